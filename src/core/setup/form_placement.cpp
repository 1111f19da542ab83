/*
 * Centres a form in an area, each axis on its own.
 */
#include "setup/form_placement.h"

#include <algorithm>

namespace {

// A length of 1200 in 0..1000 would start at -100; max keeps it at 0.
int CentredStart(int start, int end, int length) { return std::max(start, start + (end - start - length) / 2); }

}  // namespace

Bounds CentredIn(const Rect& area, int width, int height) {
    return {CentredStart(area.left, area.right, width), CentredStart(area.top, area.bottom, height), width, height};
}
