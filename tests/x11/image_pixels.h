#pragma once
#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cairo_handles.h"
#include "colors.h"
#include "page_bands.h"

// A rectangle of pixels, right and bottom edges excluded.
struct Area {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

std::string Describe(const Area& area);
std::string DescribeColor(TColor color);
inline Area FullWidth(int width, Rows rows) { return {0, rows.top, width, rows.bottom}; }

using PixelTest = std::function<bool(TColor)>;
PixelTest Is(TColor color);
PixelTest IsNot(TColor color);
PixelTest Not(PixelTest test);
// A colour on the way from one colour to another, as antialiased glyph
// edges are: every channel between the two colours' channels, ends included.
PixelTest IsBlendOf(TColor from, TColor to);

// The pixels of a cairo image surface (RGB24/ARGB32 as colours; A1 as
// black for a set bit and white for a clear one), read once after drawing.
class ImagePixels {
public:
    explicit ImagePixels(cairo_surface_t* image);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Area Whole() const { return {0, 0, width_, height_}; }
    TColor At(int x, int y) const { return colors_[static_cast<std::size_t>(y) * width_ + x]; }

    int Count(const Area& area, const PixelTest& test) const;
    std::optional<std::pair<int, int>> Find(const Area& area, const PixelTest& test) const;
    // The smallest area holding every pixel that passes the test.
    std::optional<Area> Bounds(const Area& area, const PixelTest& test) const;
    // "" when every pixel of the area has the colour, else where the first one differs.
    std::string FirstOther(const Area& area, TColor color) const;

private:
    int width_, height_;
    std::vector<TColor> colors_;
};

// A colour picture of width x height filled with one colour.
SurfacePtr FilledImage(int width, int height, TColor color);
