#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks.h"
#include "colors.h"

// A rectangle of pixels, right and bottom edges excluded.
struct Area {
    int left;
    int top;
    int right;
    int bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

std::string Describe(const Area& area);
std::string DescribeColor(TColor color);

using PixelTest = std::function<bool(TColor)>;

// A copy of a picture's pixels, read once after drawing.
class TPixels {
public:
    TPixels(int width, int height, std::vector<TColor> colors)
        : width_(width), height_(height), colors_(std::move(colors)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Area Whole() const { return {0, 0, width_, height_}; }
    TColor At(int x, int y) const { return colors_[static_cast<size_t>(y) * width_ + x]; }

    int Count(const Area& area, const PixelTest& test) const;
    // The first pixel, row by row, that passes the test; none when no pixel does.
    std::optional<POINT> Find(const Area& area, const PixelTest& test) const;
    // The smallest area holding every pixel that passes the test.
    std::optional<Area> Bounds(const Area& area, const PixelTest& test) const;
    // The first pixel, row by row, where two pictures of one size differ.
    std::optional<POINT> FirstDifference(const TPixels& other) const;

private:
    int width_;
    int height_;
    std::vector<TColor> colors_;
};

PixelTest Is(TColor color);
PixelTest IsNot(TColor color);
// A colour on the way from one colour to another, as antialiased glyph edges
// are: every channel lies between the two colours' channels, ends included.
PixelTest IsBlendOf(TColor from, TColor to);

// "" when every pixel of the area has the colour, else where the first one differs.
std::string FirstOther(const TPixels& pixels, const Area& area, TColor color);

// The description of a 32-bit, top-down bitmap of width x height.
BITMAPINFO TopDown32BitInfo(int width, int height);

// Every pixel of a bitmap of any depth, as colours. The bitmap must not be
// selected into a device context.
TPixels ReadBitmap(HBITMAP bitmap, int width, int height);
// The pixels of a top-down 32-bit DIB.
TPixels PixelsOfDib(int width, int height, const DWORD* bits);

// Every pixel of the area has the colour; a failure names the first that has not.
#define CHECK_AREA(checks, pixels, area, color, context)                                                   \
    do {                                                                                                   \
        const std::string other = FirstOther((pixels), (area), (color));                                   \
        (checks).Expect(other.empty(), "every pixel of " #area " is " #color, Describe(context, ": ", other), \
                        __FILE__, __LINE__);                                                               \
    } while (0)
