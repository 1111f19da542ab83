/*
 * Picks the monitors that need a window by subtracting rectangles. Candidates are taken largest
 * first; each is cut by the primary and by the monitors already picked, and is picked itself when
 * some piece remains. Because the uncovered pieces are carried from one cut to the next, a monitor
 * hidden only by several others together is recognised too.
 */
#include "monitor_cover.h"

#include <algorithm>
#include <cstdint>

namespace {

// A side spans at most 2^32 - 1 pixels, so the product needs all 64 bits unsigned.
std::uint64_t Area(const Rect& rect) {
    if (IsEmptyRect(rect)) return 0;
    // Widened before subtracting: from INT_MIN to INT_MAX the difference does not fit an int.
    return std::uint64_t(std::int64_t{rect.right} - rect.left) * std::uint64_t(std::int64_t{rect.bottom} - rect.top);
}

// True when the union of `covered` hides all of `area`.
bool HiddenBy(const Rect& area, const std::vector<Rect>& covered) {
    std::vector<Rect> visible{area};
    for (const Rect& cover : covered) {
        std::vector<Rect> rest;
        for (const Rect& piece : visible) {
            const std::vector<Rect> pieces = SubtractRect(piece, cover);
            rest.insert(rest.end(), pieces.begin(), pieces.end());
        }
        visible.swap(rest);
        if (visible.empty()) return true;
    }
    return false;
}

}  // namespace

bool IsEmptyRect(const Rect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

std::vector<Rect> SubtractRect(const Rect& area, const Rect& hole) {
    if (IsEmptyRect(area)) return {};
    // For area {0, 0, 100, 100} and hole {20, 30, 60, 70} the pieces are {0, 0, 100, 30}, {0, 70,
    // 100, 100}, {0, 30, 20, 70} and {60, 30, 100, 70}; they never overlap one another.
    const Rect overlap{std::max(area.left, hole.left), std::max(area.top, hole.top),
                       std::min(area.right, hole.right), std::min(area.bottom, hole.bottom)};
    // Rectangles that merely touch have an overlap of zero width or height, so the area comes back
    // whole.
    if (IsEmptyRect(overlap)) return {area};
    // Full-width bands above and below the overlap, then the pieces left and right of it.
    const Rect pieces[] = {
        {area.left, area.top, area.right, overlap.top},
        {area.left, overlap.bottom, area.right, area.bottom},
        {area.left, overlap.top, overlap.left, overlap.bottom},
        {overlap.right, overlap.top, area.right, overlap.bottom},
    };
    std::vector<Rect> rest;
    for (const Rect& piece : pieces)
        if (!IsEmptyRect(piece)) rest.push_back(piece);
    return rest;
}

std::vector<Rect> MonitorsToCover(const Rect& primary, const std::vector<Rect>& monitors) {
    std::vector<Rect> byArea;
    for (const Rect& monitor : monitors)
        if (!IsEmptyRect(monitor)) byArea.push_back(monitor);
    // Were a small monitor taken before a larger one around it, both would get a window.
    std::stable_sort(byArea.begin(), byArea.end(),
                     [](const Rect& a, const Rect& b) { return Area(a) > Area(b); });

    // The primary hides others but is not put in covers, so it is not returned for a window.
    std::vector<Rect> covered{primary};
    std::vector<Rect> covers;
    for (const Rect& monitor : byArea) {
        if (HiddenBy(monitor, covered)) continue;
        covered.push_back(monitor);
        covers.push_back(monitor);
    }
    return covers;
}
