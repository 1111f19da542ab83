/*
 * Checks the stored polygons of the offline emblem, their mapping to window pixels and the font
 * size of the location text. The polygons use logical coordinates with y pointing up, from -7874
 * to 7874 across and from -5905 to 5906 in height. MapEmblemPoint scales them to a window whose y
 * points down, so a change to the table or the mapping affects the same picture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "screens/emblem.h"

namespace {

// The counts include the repeated first point: a polygon stored with 7 points has 6 corners. The
// stored order decides which entry is which, and the tests below rely on it.
TEST(OfflineEmblem, FifteenPolygonsWithTheirColoursAndSizes) {
    const auto& emblem = OfflineEmblem();
    ASSERT_EQ(emblem.size(), 15u);
    const bool black[] = {true, true, true, true, true, false, false, true,
                          false, false, false, false, false, true, true};
    const std::size_t counts[] = {7, 8, 4, 4, 5, 5, 5, 5, 7, 8, 4, 4, 5, 5, 5};
    for (std::size_t i = 0; i < emblem.size(); ++i) {
        SCOPED_TRACE("polygon " + std::to_string(i + 1));
        EXPECT_EQ(emblem[i].black, black[i]);
        ASSERT_EQ(emblem[i].points.size(), counts[i]);
        EXPECT_EQ(emblem[i].points.front().x, emblem[i].points.back().x) << "closed as stored";
        EXPECT_EQ(emblem[i].points.front().y, emblem[i].points.back().y);
    }
}

// Polygons 9 to 15 pair with 1 to 7, and the eighth has no partner here. The mirror is 1 - y, not
// -y, because the window runs from -5905 to 5906: the lower edge -984 maps to 985 and -5905 to
// 5906.
TEST(OfflineEmblem, UpperHalfMirrorsTheLowerHalfInReversedColours) {
    const auto& emblem = OfflineEmblem();
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("polygon " + std::to_string(i + 9) + " against " + std::to_string(i + 1));
        const EmblemPolygon& lower = emblem[i];
        const EmblemPolygon& upper = emblem[i + 8];
        EXPECT_NE(upper.black, lower.black);
        ASSERT_EQ(upper.points.size(), lower.points.size());
        for (std::size_t p = 0; p < lower.points.size(); ++p) {
            EXPECT_EQ(upper.points[p].x, lower.points[p].x) << p;
            EXPECT_EQ(upper.points[p].y, 1 - lower.points[p].y) << p;
        }
    }
}

TEST(OfflineEmblem, LeavesTheMiddleStripEmptyAndStaysInsideItsWindow) {
    for (const EmblemPolygon& polygon : OfflineEmblem())
        for (const EmblemPoint& point : polygon.points) {
            // No corner lies strictly between -984 and 985, which keeps the strip in the middle
            // free for the location text.
            EXPECT_TRUE(point.y <= -984 || point.y >= 985) << point.x << "," << point.y;
            EXPECT_TRUE(point.x >= -7874 && point.x <= 7874) << point.x;
            EXPECT_TRUE(point.y >= -5905 && point.y <= 5906) << point.y;
        }
}

TEST(OfflineEmblem, SpotChecksAgainstTheTable) {
    const auto& emblem = OfflineEmblem();
    // The black band across the top, and the inner chevron's tip.
    const std::vector<std::pair<int, int>> band = {{-7874, 5906}, {7874, 5906}, {7874, 985}, {-7874, 985}, {-7874, 5906}};
    for (std::size_t p = 0; p < band.size(); ++p) {
        EXPECT_EQ(emblem[7].points[p].x, band[p].first);
        EXPECT_EQ(emblem[7].points[p].y, band[p].second);
    }
    EXPECT_EQ(emblem[0].points[1].y, -4330);
    EXPECT_EQ(emblem[1].points[4].x, 443);
    EXPECT_EQ(emblem[1].points[5].x, -394);
    EXPECT_EQ(emblem[3].points[1].x, 1132);
    EXPECT_EQ(emblem[2].points[1].x, -1083);
    EXPECT_EQ(emblem[5].points[0].y, -2558);
    EXPECT_EQ(emblem[4].points[1].y, -2559);
}

struct MapCase {
    EmblemPoint logical;
    EmblemPoint mapped;
};

class EmblemMapping : public ::testing::TestWithParam<MapCase> {};

// Across, the pixel is (x + 7874) * width / 15748, and down it is (5906 - y) * height / 11811,
// both rounded to the nearest. For x = -1083 that is 6791 * 1024 / 15748 = 441.6, hence 442.
TEST_P(EmblemMapping, At1024x768) {
    const EmblemPoint mapped = MapEmblemPoint(GetParam().logical, 1024, 768);
    EXPECT_EQ(mapped.x, GetParam().mapped.x);
    EXPECT_EQ(mapped.y, GetParam().mapped.y);
}

INSTANTIATE_TEST_SUITE_P(
    Points, EmblemMapping,
    ::testing::Values(MapCase{{-7874, 5906}, {0, 0}},      // top-left corner
                      MapCase{{7874, -5905}, {1024, 768}},  // bottom-right corner
                      MapCase{{0, 0}, {512, 384}},         // 5906 * 768 / 11811 = 384.03
                      MapCase{{0, 985}, {512, 320}},       // 319.98
                      MapCase{{0, -984}, {512, 448}},      // 448.02
                      MapCase{{443, -5905}, {541, 768}},   // 8317 * 1024 / 15748 = 540.8
                      MapCase{{-1083, -5905}, {442, 768}}  // 441.6
                      ));

// The strip runs from row 320 to row 448 of 768, so the fractions are 0.4167 and 0.5833.
TEST(EmblemMapping, TheWhiteStripLiesBetween41And59PercentOfTheHeight) {
    const double top = MapEmblemPoint({0, 985}, 1024, 768).y / 768.0;
    const double bottom = MapEmblemPoint({0, -984}, 1024, 768).y / 768.0;
    EXPECT_NEAR(top, 0.417, 0.001);
    EXPECT_NEAR(bottom, 0.583, 0.001);
}

// The far corner maps to the full width and height, one past the last pixel, and rounding must not
// move it at sizes with another aspect ratio.
TEST(EmblemMapping, CornersLandOnTheEdgesAtOtherSizes) {
    for (auto [w, h] : {std::pair{800, 600}, {1280, 1024}, {1680, 1050}}) {
        EXPECT_EQ(MapEmblemPoint({-7874, 5906}, w, h).x, 0);
        EXPECT_EQ(MapEmblemPoint({-7874, 5906}, w, h).y, 0);
        EXPECT_EQ(MapEmblemPoint({7874, -5905}, w, h).x, w);
        EXPECT_EQ(MapEmblemPoint({7874, -5905}, w, h).y, h);
    }
}

struct FontCase {
    int screenHeight;
    int height;
    int width;
};

class LocationFont : public ::testing::TestWithParam<FontCase> {};

// The height is 13 percent of the screen height, and the width is 37 percent of the already
// rounded height: 600 gives 78, and 78 * 0.37 = 28.86 gives 29.
TEST_P(LocationFont, ExtendedPrecisionHalfToEven) {
    const FontSize size = LocationFontSize(GetParam().screenHeight);
    EXPECT_EQ(size.height, GetParam().height);
    EXPECT_EQ(size.width, GetParam().width);
}

// The last two rows depend on the precision of the product. At 1050 it is an exact half and goes
// to the even 136. At 950 it falls just short of 123.5 and gives 123, where an exact half would
// have gone to 124.
INSTANTIATE_TEST_SUITE_P(
    Heights, LocationFont,
    ::testing::Values(FontCase{768, 100, 37},    // 99.84, 37.0
                      FontCase{600, 78, 29},     // 78.0, 28.86
                      FontCase{1024, 133, 49},   // 133.12, 49.21
                      FontCase{1050, 136, 50},   // exactly 136.5: to the even 136; 50.32
                      FontCase{950, 123, 46}));  // just below 123.5; 45.51

}  // namespace
