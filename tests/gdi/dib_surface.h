#pragma once
#include <windows.h>

#include "colors.h"
#include "pixels.h"

// A width x height 32-bit DIB section selected into a memory device context:
// what the drawing code draws on here can be read back pixel by pixel.
class TDibSurface {
public:
    TDibSurface(int width, int height);
    ~TDibSurface();
    TDibSurface(const TDibSurface&) = delete;
    TDibSurface& operator=(const TDibSurface&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(TColor color);
    TPixels Pixels() const;

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    DWORD* bits_ = nullptr;
};
