#pragma once
// Page shapes that the pixel tests of both hosts check: numbers worked out
// by hand from the page rules, not from the layout code.
#include "colors.h"
#include "page.h"

// Drawn on a picture before a page so that whatever the page leaves alone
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

// One line at 0.25 H (the Titanium close-up): L = 192, band 288-480 at
// 1024 x 768; L = 150, band 225-375 at 800 x 600.
struct OneBandShape {
    int width, height, lineHeight;
    Rows band;
};

inline const OneBandShape CloseUpShapes[] = {{1024, 768, 192, {288, 480}}, {800, 600, 150, {225, 375}}};

// Arial's capitals stand 1467 of its 2288 cell units (0.641 of the cell)
// tall: a font whose em, not its cell, were L would make them 0.716 L.
constexpr double CapitalsOfCellLow = 0.61, CapitalsOfCellHigh = 0.67;
