/*
 * Turns bitmaps into TPixels, plain arrays of colours, and answers questions about rectangles of
 * them. ReadBitmap has GDI convert a bitmap to 32 bits and hands the buffer to PixelsOfDib, which
 * reorders the channels. Count, Find and Bounds then scan an area row by row with a PixelTest,
 * such as those built by Is, IsNot and IsBlendOf. FirstOther puts Find and the describing
 * functions together into the failure text for CHECK_AREA.
 */
#include "pixels.h"

#include <algorithm>

#include "checks.h"

std::string Describe(const Area& area) {
    return Describe("(", area.left, ", ", area.top, ") - (", area.right, ", ", area.bottom, ")");
}

// Red is in the lowest byte: 0x963CC8 reads as rgb(200, 60, 150).
std::string DescribeColor(TColor color) {
    return Describe("rgb(", color & 0xFF, ", ", (color >> 8) & 0xFF, ", ", (color >> 16) & 0xFF, ")");
}

// Areas are not clipped to the picture, so they must lie inside it. An area without rows or
// columns counts 0.
int TPixels::Count(const Area& area, const PixelTest& test) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (test(At(x, y))) ++count;
    return count;
}

std::optional<POINT> TPixels::Find(const Area& area, const PixelTest& test) const {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (test(At(x, y))) return POINT{x, y};
    return std::nullopt;
}

std::optional<Area> TPixels::Bounds(const Area& area, const PixelTest& test) const {
    std::optional<Area> bounds;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!test(At(x, y))) continue;
            if (!bounds) {
                // Rows are visited from top to bottom, so the first hit fixes the top for good and
                // later hits can only move the other three edges. Hits at (5, 2) and (3, 4) give
                // (3, 2) - (6, 5).
                bounds = Area{x, y, x + 1, y + 1};
                continue;
            }
            bounds->left = std::min(bounds->left, x);
            bounds->right = std::max(bounds->right, x + 1);
            bounds->bottom = y + 1;
        }
    return bounds;
}

std::optional<POINT> TPixels::FirstDifference(const TPixels& other) const {
    // Only the length of this picture bounds the comparison, so the other must hold at least as
    // many pixels.
    const auto [mine, theirs] = std::mismatch(colors_.begin(), colors_.end(), other.colors_.begin());
    if (mine == colors_.end()) return std::nullopt;
    const int index = static_cast<int>(mine - colors_.begin());
    // Pixels are stored row after row: at a width of 800, index 1605 is (5, 2).
    return POINT{index % width_, index / width_};
}

PixelTest Is(TColor color) {
    return [color](TColor pixel) { return pixel == color; };
}

PixelTest IsNot(TColor color) {
    return [color](TColor pixel) { return pixel != color; };
}

PixelTest IsBlendOf(TColor from, TColor to) {
    return [from, to](TColor pixel) {
        for (int shift = 0; shift < 24; shift += 8) {
            // Channels are judged one by one and in either direction, so from and to may be
            // swapped. The test is wider than a true blend: between black and white it accepts any
            // colour.
            const unsigned a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF, p = (pixel >> shift) & 0xFF;
            if (p < std::min(a, b) || p > std::max(a, b)) return false;
        }
        return true;
    };
}

std::string FirstOther(const TPixels& pixels, const Area& area, TColor color) {
    const std::optional<POINT> other = pixels.Find(area, IsNot(color));
    if (!other) return "";
    return Describe("in ", Describe(area), " pixel (", other->x, ", ", other->y, ") is ",
                    DescribeColor(pixels.At(other->x, other->y)), ", not ", DescribeColor(color));
}

BITMAPINFO TopDown32BitInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

TPixels ReadBitmap(HBITMAP bitmap, int width, int height) {
    BITMAPINFO info = TopDown32BitInfo(width, height);
    // Rows of 32-bit pixels need no padding, so width x height DWORDs are exactly what GetDIBits
    // writes.
    std::vector<DWORD> bits(static_cast<size_t>(width) * height);
    HDC dc = CreateCompatibleDC(nullptr);
    GetDIBits(dc, bitmap, 0, height, bits.data(), &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    return PixelsOfDib(width, height, bits.data());
}

TPixels PixelsOfDib(int width, int height, const DWORD* bits) {
    // The colours are copied, so the result stays as it is when the DIB is drawn on again or
    // freed.
    std::vector<TColor> colors(static_cast<size_t>(width) * height);
    // A 32-bit DIB holds 0x00RRGGBB; a colour is 0x00BBGGRR.
    std::transform(bits, bits + colors.size(), colors.begin(), [](DWORD rgb) {
        return RGBColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    });
    return TPixels(width, height, std::move(colors));
}
