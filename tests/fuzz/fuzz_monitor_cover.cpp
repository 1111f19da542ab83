// The cover rule for several monitors on fuzzed monitor layouts.
//
// Input: one byte that picks the coordinate range, then rectangles of four
// numbers each (left, top, right, bottom); the first is the primary monitor.
// Small ranges make overlaps, mirrors and shared edges common; the full range
// tries the arithmetic at the ends of int.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "monitor_cover.h"

namespace {

constexpr std::size_t MostMonitors = 12;

// A side spans at most 2^32 - 1, so the product needs all 64 bits unsigned.
std::uint64_t Area(const Rect& r) {
    if (IsEmptyRect(r)) return 0;
    return std::uint64_t(std::int64_t{r.right} - r.left) * std::uint64_t(std::int64_t{r.bottom} - r.top);
}

Rect Overlap(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Subtraction leaves disjoint pieces inside the area and outside the hole,
// whose areas add up to the area less the overlap.
void CheckSubtraction(const Rect& area, const Rect& hole) {
    const std::vector<Rect> pieces = SubtractRect(area, hole);
    FUZZ_REQUIRE(pieces.size() <= 4);
    __int128 total = 0;  // four areas near 2^64 each overflow 64 bits
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        FUZZ_REQUIRE(!IsEmptyRect(pieces[i]));
        FUZZ_REQUIRE(Inside(pieces[i], area));
        FUZZ_REQUIRE(IsEmptyRect(hole) || IsEmptyRect(Overlap(pieces[i], hole)));
        for (std::size_t j = i + 1; j < pieces.size(); ++j) FUZZ_REQUIRE(IsEmptyRect(Overlap(pieces[i], pieces[j])));
        total += Area(pieces[i]);
    }
    const std::uint64_t overlap = IsEmptyRect(hole) ? 0 : Area(Overlap(area, hole));
    FUZZ_REQUIRE(total == __int128{Area(area)} - overlap);
}

bool Hidden(const Rect& area, const std::vector<Rect>& covers) {
    std::vector<Rect> visible{area};
    for (const Rect& cover : covers) {
        std::vector<Rect> rest;
        for (const Rect& piece : visible)
            for (const Rect& part : SubtractRect(piece, cover)) rest.push_back(part);
        visible.swap(rest);
    }
    return visible.empty();
}

Rect TakeRect(FuzzInput& input, std::uint8_t range) {
    auto coordinate = [&] {
        const auto raw = input.Take<std::int32_t>();
        return range % 2 ? raw : raw % 64;
    };
    Rect r;
    r.left = coordinate();
    r.top = coordinate();
    r.right = coordinate();
    r.bottom = coordinate();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto range = input.Take<std::uint8_t>();
    const Rect primary = TakeRect(input, range);
    std::vector<Rect> monitors{primary};
    const std::size_t count = std::min(MostMonitors, (size > 17 ? size - 17 : 0) / 16);
    for (std::size_t i = 0; i < count; ++i) monitors.push_back(TakeRect(input, range));

    for (const Rect& a : monitors)
        for (const Rect& b : monitors) CheckSubtraction(a, b);

    const std::vector<Rect> covers = MonitorsToCover(primary, monitors);
    std::vector<Rect> coveredSoFar{primary};
    for (std::size_t i = 0; i < covers.size(); ++i) {
        // Each window covers one whole listed monitor, never the primary's
        // area alone, and shows something that the earlier ones leave bare.
        FUZZ_REQUIRE(std::find(monitors.begin(), monitors.end(), covers[i]) != monitors.end());
        FUZZ_REQUIRE(!IsEmptyRect(covers[i]));
        FUZZ_REQUIRE(!Hidden(covers[i], coveredSoFar));
        if (i > 0) FUZZ_REQUIRE(Area(covers[i - 1]) >= Area(covers[i]));
        coveredSoFar.push_back(covers[i]);
    }
    // No monitor is left showing the desktop.
    for (const Rect& monitor : monitors) FUZZ_REQUIRE(Hidden(monitor, coveredSoFar));
    return 0;
}
