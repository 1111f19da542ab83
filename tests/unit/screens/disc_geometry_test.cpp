/*
 * Pins the size and position of the four corner discs: the margin is 5 percent and the diameter 10
 * percent of the window width, both rounded.
 */
#include <gtest/gtest.h>

#include "screens/disc_geometry.h"

namespace {

TEST(DiscGeometry, MarginAndDiameterComeFromTheWidth) {
    EXPECT_EQ(DiscSizeFor(1024).margin, 51);    // 51.2
    EXPECT_EQ(DiscSizeFor(1024).diameter, 102);  // 102.4
    EXPECT_EQ(DiscSizeFor(800).margin, 40);
    EXPECT_EQ(DiscSizeFor(800).diameter, 80);
    EXPECT_EQ(DiscSizeFor(1366).margin, 68);    // 68.3
    EXPECT_EQ(DiscSizeFor(1366).diameter, 137);  // 136.6
}

// The order is clockwise from the top left. At 1024x768 the right edge is 1024 - 51 = 973 and the
// left one 973 - 102 = 871.
TEST(DiscGeometry, FourCornersInDrawingOrder) {
    const std::array<Rect, 4> at1024 = DiscBounds(1024, 768);
    EXPECT_EQ(at1024[0], (Rect{51, 51, 153, 153}));
    EXPECT_EQ(at1024[1], (Rect{871, 51, 973, 153}));
    EXPECT_EQ(at1024[2], (Rect{871, 615, 973, 717}));
    EXPECT_EQ(at1024[3], (Rect{51, 615, 153, 717}));

    const std::array<Rect, 4> at800 = DiscBounds(800, 600);
    EXPECT_EQ(at800[0], (Rect{40, 40, 120, 120}));
    EXPECT_EQ(at800[1], (Rect{680, 40, 760, 120}));
    EXPECT_EQ(at800[2], (Rect{680, 480, 760, 560}));
    EXPECT_EQ(at800[3], (Rect{40, 480, 120, 560}));
}

// The height affects only the position, never the size, so the discs stay round.
TEST(DiscGeometry, DiscsAreCirclesOnAWideScreen) {
    for (const Rect& disc : DiscBounds(1920, 1080)) EXPECT_EQ(disc.right - disc.left, disc.bottom - disc.top);
}

}  // namespace
