#pragma once
#include <array>

#include "screen_host.h"

// The four corner discs of screen 3. Margin and diameter both come from the
// window width, also as vertical distances, so the discs are circles.
struct DiscSize {
    int margin;    // W * 0.05
    int diameter;  // W * 0.1
};

DiscSize DiscSizeFor(int width);

// Bounding rectangles in drawing order: top-left, top-right, bottom-right, bottom-left.
std::array<Rect, 4> DiscBounds(int width, int height);
