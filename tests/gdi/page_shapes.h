#pragma once
#include "page_bands.h"
#include "pixels.h"

inline Area FullWidth(int width, Rows rows) { return {0, rows.top, width, rows.bottom}; }

// The rows above, between and below the three bands, across the full width.
inline std::vector<Area> Gaps(const ThreeBandShape& shape) {
    const Rows* b = shape.bands;
    return {FullWidth(shape.width, {0, b[0].top}), FullWidth(shape.width, {b[0].bottom, b[1].top}),
            FullWidth(shape.width, {b[1].bottom, b[2].top}), FullWidth(shape.width, {b[2].bottom, shape.height})};
}
