#pragma once
#include <windows.h>

#include "canvas.h"
#include "page.h"

// Where the screens draw: text pages, the whole-window clear and the offline
// picture, straight onto a device context of width x height pixels. Nothing
// is drawn once the saver is ending. The main window draws through one on
// its own DC; tests draw through one on a bitmap.
class TPageSurface {
public:
    TPageSurface(HDC dc, int width, int height, const bool& terminating)
        : canvas_(dc), width_(width), height_(height), terminating_(terminating) {}

    TCanvas& Canvas() { return canvas_; }
    void SetBackColor(TColor color) { backColor_ = color; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    void ClearScreen();
    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode);
    // Copies a one-bit picture in pure black and white; a null picture draws nothing.
    void ShowPicture(HBITMAP picture);

private:
    TCanvas canvas_;
    int width_;
    int height_;
    const bool& terminating_;
    TColor backColor_ = clBlack;
};
