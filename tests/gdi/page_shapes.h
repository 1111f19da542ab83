#pragma once
#include "colors.h"
#include "page.h"
#include "pixels.h"

// Drawn on a bitmap before a page so that whatever the page leaves alone
// shows: no page of the saver uses this colour.
constexpr TColor OldColor = RGBColor(200, 60, 150);

struct Rows {
    int top;
    int bottom;  // excluded
};

// A page of three texts with an empty line between each two, at 0.07 H
// (the Terra Nova pages): at 1024 x 768 L = 54, block 3 x 54 + 2 x 27 = 216,
// top 276; at 800 x 600 L = 42, block 3 x 42 + 2 x 21 = 168, top 216.
// The middle band is also where a page of one line at 0.07 H stands.
struct ThreeBandShape {
    int width;
    int height;
    int lineHeight;
    Rows bands[3];
};

inline const ThreeBandShape ThreeBandShapes[] = {
    {1024, 768, 54, {{276, 330}, {357, 411}, {438, 492}}},
    {800, 600, 42, {{216, 258}, {279, 321}, {342, 384}}},
};

constexpr float ThreeBandHeight = 0.07f;
constexpr float ThreeBandWidth = 0.7f;

inline TTextPage ThreeBandPage(const char* first, const char* second, const char* third) {
    return {first, "", second, "", third};
}

inline Area FullWidth(int width, Rows rows) { return {0, rows.top, width, rows.bottom}; }

// The rows above, between and below the three bands, across the full width.
inline std::vector<Area> Gaps(const ThreeBandShape& shape) {
    const Rows* b = shape.bands;
    return {FullWidth(shape.width, {0, b[0].top}), FullWidth(shape.width, {b[0].bottom, b[1].top}),
            FullWidth(shape.width, {b[1].bottom, b[2].top}), FullWidth(shape.width, {b[2].bottom, shape.height})};
}
