/*
 * Tests CentredIn, which places a window of a given size in the middle of a work area. The area is
 * a Rect of four edges and may start at any coordinate, even a negative one, while the result is a
 * Bounds of corner and size. Fixed cases pin exact positions, and a sweep over sizes then checks
 * the symmetry.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "setup/form_placement.h"

namespace {

struct PlacementCase {
    const char* what;
    Rect area;
    int width, height;
    Bounds expected;
};

class FormPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FormPlacementTest, CentredInTheWorkArea) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(CentredIn(c.area, c.width, c.height), c.expected) << c.what;
}

// Half the leftover space is added to the area's own corner: with the bar on the left, 60 + (964 -
// 294) / 2 = 395. A leftover of 51 gives 25. When the window is larger than the area the offset is
// held at zero in that direction alone, so "wider only" keeps left at 0 but is still centred at
// top 230. The index serves as test name because the descriptions contain blanks.
INSTANTIATE_TEST_SUITE_P(
    Areas, FormPlacementTest,
    ::testing::Values(
        // The About box (288 x 318 client, 294 x 347 with its frame) on 1024 x 768.
        PlacementCase{"a whole screen", {0, 0, 1024, 768}, 294, 347, {365, 210, 294, 347}},
        PlacementCase{"above a 40-pixel taskbar", {0, 0, 1024, 728}, 294, 347, {365, 190, 294, 347}},
        PlacementCase{"right of a bar docked left", {60, 0, 1024, 768}, 294, 347, {395, 210, 294, 347}},
        PlacementCase{"a second monitor left of and above the primary", {-1280, -200, 0, 824}, 300, 400,
                      {-790, 112, 300, 400}},
        PlacementCase{"an odd leftover rounds towards the top left", {0, 0, 101, 101}, 50, 50, {25, 25, 50, 50}},
        PlacementCase{"larger than the area: the corner stays in it", {100, 50, 900, 650}, 1000, 700,
                      {100, 50, 1000, 700}},
        PlacementCase{"wider only", {0, 30, 800, 630}, 900, 200, {0, 230, 900, 200}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return "Case" + std::to_string(info.index); });

// Centred means the same room on either side, to a pixel.
TEST(FormPlacement, LeavesEqualRoomOnEitherSide) {
    const Rect area{-1920, 40, 0, 1080};
    // All sizes are smaller than the 1920 x 1040 area, so the corner rule for oversized windows
    // stays out of play. Width 1919 leaves a single pixel, which can only go to one side.
    for (int width : {1, 294, 757, 1919}) {
        for (int height : {2, 347, 1039}) {
            const Bounds placed = CentredIn(area, width, height);
            const int left = placed.Left - area.left, right = area.right - (placed.Left + width);
            const int top = placed.Top - area.top, bottom = area.bottom - (placed.Top + height);
            EXPECT_LE(std::abs(left - right), 1) << width << " x " << height;
            EXPECT_LE(std::abs(top - bottom), 1) << width << " x " << height;
        }
    }
}

}  // namespace
