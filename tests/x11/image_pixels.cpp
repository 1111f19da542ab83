/*
 * Copies a finished cairo image into an array of colours and answers questions about rectangles of
 * it: how many pixels pass a test, where the first one is, what area they span. The tests are
 * small predicates from Is, IsNot, Not and IsBlendOf, and FirstOther turns a search into text that
 * a test compares with "". The copy is made at construction, so later drawing is not seen. Areas
 * are scanned row by row from the top and are not clipped, so a caller must keep them inside the
 * image. FilledImage makes the pictures that tests draw on.
 */
#include "image_pixels.h"

#include <algorithm>
#include <sstream>

#include "draw_text.h"

std::string Describe(const Area& area) {
    std::ostringstream text;
    text << "(" << area.left << ", " << area.top << ") - (" << area.right << ", " << area.bottom << ")";
    return text.str();
}

std::string DescribeColor(TColor color) {
    std::ostringstream text;
    // Red is the lowest byte of a TColor, then green, then blue: 0x0000FF prints as rgb(255, 0,
    // 0).
    text << "rgb(" << (color & 0xFF) << ", " << ((color >> 8) & 0xFF) << ", " << ((color >> 16) & 0xFF) << ")";
    return text.str();
}

PixelTest Is(TColor color) {
    return [color](TColor pixel) { return pixel == color; };
}
PixelTest IsNot(TColor color) {
    return [color](TColor pixel) { return pixel != color; };
}
PixelTest Not(PixelTest test) {
    return [test](TColor pixel) { return !test(pixel); };
}
PixelTest IsBlendOf(TColor from, TColor to) {
    return [from, to](TColor pixel) {
        for (int shift : {0, 8, 16}) {
            const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF, p = (pixel >> shift) & 0xFF;
            // Taking min and max lets a channel rise or fall between the two colours. Channels are
            // judged one by one, so rgb(10, 200, 0) passes as a blend of black and white.
            if (p < std::min(a, b) || p > std::max(a, b)) return false;
        }
        return true;
    };
}

ImagePixels::ImagePixels(cairo_surface_t* image)
    : width_(cairo_image_surface_get_width(image)), height_(cairo_image_surface_get_height(image)) {
    // Cairo may hold drawing back, so the flush has to come before the pixel memory is read.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const bool oneBit = cairo_image_surface_get_format(image) == CAIRO_FORMAT_A1;
    colors_.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // Rows are stride bytes apart, which can be more than the pixels need.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width_; ++x) {
            if (oneBit) {
                const std::uint32_t word = reinterpret_cast<const std::uint32_t*>(row)[x / 32];
                // Pixel 33, for example, is bit 1 of word 1.
                const bool set = (word >> (x % 32)) & 1u;  // little-endian bit order
                colors_.push_back(set ? clBlack : clWhite);
            } else {
                const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
                // Cairo keeps red in bits 16 to 23 and blue lowest, the reverse of TColor; the top
                // byte is dropped.
                colors_.push_back(RGBColor((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF));
            }
        }
    }
}

int ImagePixels::Count(const Area& area, const PixelTest& test) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (test(At(x, y))) ++count;
    return count;
}

std::optional<std::pair<int, int>> ImagePixels::Find(const Area& area, const PixelTest& test) const {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (test(At(x, y))) return std::make_pair(x, y);
    return std::nullopt;
}

std::optional<Area> ImagePixels::Bounds(const Area& area, const PixelTest& test) const {
    std::optional<Area> bounds;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!test(At(x, y))) continue;
            // Rows come in rising order, so the first hit fixes the top and the bottom follows the
            // current row, while left and right may still move. Hits at (5, 2) and (3, 4) give (3,
            // 2) - (6, 5).
            if (!bounds) bounds = Area{x, y, x + 1, y + 1};
            bounds->left = std::min(bounds->left, x);
            bounds->right = std::max(bounds->right, x + 1);
            bounds->bottom = y + 1;
        }
    return bounds;
}

std::string ImagePixels::FirstOther(const Area& area, TColor color) const {
    const auto other = Find(area, IsNot(color));
    if (!other) return "";
    std::ostringstream text;
    text << "(" << other->first << ", " << other->second << ") in " << Describe(area) << " is "
         << DescribeColor(At(other->first, other->second)) << ", not " << DescribeColor(color);
    return text.str();
}

SurfacePtr FilledImage(int width, int height, TColor color) {
    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    ContextPtr context(cairo_create(image.get()));
    SetSourceColor(context.get(), color);
    cairo_paint(context.get());
    return image;
}
