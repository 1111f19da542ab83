/*
 * Checks two pieces of rectangle geometry: which monitors need covering besides the primary one,
 * and what is left of a rectangle once another is cut out of it. Both run mainly as tables of
 * named layouts compared with exact vectors, so the order of the resulting rectangles is part of
 * the expectation. Right and bottom edges are exclusive: rectangles that merely share an edge do
 * not overlap.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

#include "monitor_cover.h"

// Kept at global scope because gtest finds it by argument-dependent lookup on Rect; in the unnamed
// namespace it would be missed and failures would print raw bytes.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

const Rect Primary{0, 0, 1024, 768};

// The name also becomes the gtest test name, so it must be unique and hold no spaces or
// punctuation.
struct CoverCase {
    const char* name;
    std::vector<Rect> monitors;
    std::vector<Rect> expected;
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class MonitorCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(MonitorCoverTest, CoversEveryMonitorOutsideThePrimaryOnce) {
    // A monitor is dropped when the primary and the others listed hide it together, even if none
    // does alone: {512,0,1536,768} is hidden up to x = 1024 by Primary and from there on by
    // {1024,0,2048,768}. One hidden only in part is expected whole, not trimmed.
    EXPECT_EQ(MonitorsToCover(Primary, GetParam().monitors), GetParam().expected);
}

// The second empty rectangle has both sides inverted: -1000 times -400 is a positive 400000, so
// its area alone would not show it as empty. The whole plane's area, (2^32 - 1)^2, fits an
// unsigned 64-bit integer but not a signed one.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MonitorCoverTest,
    ::testing::Values(
        CoverCase{"SingleMonitor", {Primary}, {}},
        CoverCase{"NoMonitorListed", {}, {}},
        CoverCase{"SideBySide", {Primary, {1024, 0, 2304, 1024}}, {{1024, 0, 2304, 1024}}},
        CoverCase{"Stacked", {Primary, {0, 768, 1024, 1536}}, {{0, 768, 1024, 1536}}},
        CoverCase{"LeftOfPrimary", {{-1280, -256, 0, 768}, Primary}, {{-1280, -256, 0, 768}}},
        CoverCase{"AbovePrimary", {{0, -600, 800, 0}, Primary}, {{0, -600, 800, 0}}},
        // Larger first; equal sizes in the order listed.
        CoverCase{"ThreeInARow",
                  {{1024, 0, 1824, 600}, Primary, {-1920, 0, 0, 1080}},
                  {{-1920, 0, 0, 1080}, {1024, 0, 1824, 600}}},
        CoverCase{"FourEqualAroundPrimary",
                  {{0, 768, 1024, 1536}, {-1024, 0, 0, 768}, Primary, {1024, 0, 2048, 768}, {0, -768, 1024, 0}},
                  {{0, 768, 1024, 1536}, {-1024, 0, 0, 768}, {1024, 0, 2048, 768}, {0, -768, 1024, 0}}},
        CoverCase{"MirrorOfPrimary", {Primary, Primary}, {}},
        CoverCase{"MirroredPairBesidePrimary",
                  {Primary, {1024, 0, 2048, 768}, {1024, 0, 2048, 768}},
                  {{1024, 0, 2048, 768}}},
        CoverCase{"InsidePrimary", {Primary, {100, 100, 900, 700}}, {}},
        CoverCase{"PrimaryInsideLargerMirror", {{0, 0, 1280, 1024}, Primary}, {{0, 0, 1280, 1024}}},
        CoverCase{"OverlapsPrimaryInPartCoveredWhole", {Primary, {512, 384, 1536, 1152}}, {{512, 384, 1536, 1152}}},
        CoverCase{"SmallerInsideAnotherListedFirst",
                  {Primary, {1100, 100, 1300, 300}, {1024, 0, 2048, 768}},
                  {{1024, 0, 2048, 768}}},
        CoverCase{"HiddenByPrimaryAndAnotherTogether",
                  {Primary, {1024, 0, 2048, 768}, {512, 0, 1536, 768}},
                  {{1024, 0, 2048, 768}}},
        CoverCase{"TwoOverlappingBothCovered",
                  {Primary, {1024, 0, 2048, 768}, {1536, 384, 2560, 1152}},
                  {{1024, 0, 2048, 768}, {1536, 384, 2560, 1152}}},
        CoverCase{"EmptyRectanglesIgnored",
                  {Primary, {2000, 0, 2000, 768}, {3000, 500, 2000, 100}},
                  {}},
        CoverCase{"FarCoordinatesDoNotOverflow",
                  {Primary, {INT_MIN, INT_MIN, -1, -1}, {1024, 0, INT_MAX, INT_MAX}},
                  {{INT_MIN, INT_MIN, -1, -1}, {1024, 0, INT_MAX, INT_MAX}}},
        // Sides of 2^32 - 1: the whole plane's area needs all 64 bits, and it
        // still counts as the largest.
        CoverCase{"WholePlaneTakenBeforeAFarSmallerOne",
                  {Primary, {2000, 0, 2800, 600}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
                  {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return info.param.name; });

TEST(MonitorCoverTest, PrimaryElsewhereIsStillLeftToTheMainWindow) {
    // The primary is given by the caller, not inferred from the origin: here the monitor at 0,0 is
    // the one to cover.
    const Rect primary{1920, 0, 3200, 1024};
    EXPECT_EQ(MonitorsToCover(primary, {{0, 0, 1920, 1080}, primary}), (std::vector<Rect>{{0, 0, 1920, 1080}}));
}

struct SubtractCase {
    const char* name;
    Rect area, hole;
    std::vector<Rect> expected;
};

void PrintTo(const SubtractCase& c, std::ostream* out) { *out << c.name; }

class SubtractRectTest : public ::testing::TestWithParam<SubtractCase> {};

TEST_P(SubtractRectTest, LeavesWhatLiesOutsideTheHole) {
    EXPECT_EQ(SubtractRect(GetParam().area, GetParam().hole), GetParam().expected);
}

// Pieces are expected in the order top, bottom, left, right. The sides span only the hole's rows,
// so no pieces overlap: for the hole in the middle, 30 + 20 + 10 + 20 = 80, and the hole's own 20
// completes the area's 100. An empty hole leaves the area in one piece even when it lies inside.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SubtractRectTest,
    ::testing::Values(
        SubtractCase{"HoleInTheMiddle", {0, 0, 10, 10}, {2, 3, 6, 8},
                     {{0, 0, 10, 3}, {0, 8, 10, 10}, {0, 3, 2, 8}, {6, 3, 10, 8}}},
        SubtractCase{"HoleOverRightHalf", {0, 0, 10, 10}, {5, -5, 20, 20}, {{0, 0, 5, 10}}},
        SubtractCase{"HoleCoversAll", {0, 0, 10, 10}, {-1, -1, 11, 11}, {}},
        SubtractCase{"HoleOnlyTouches", {0, 0, 10, 10}, {10, 0, 20, 10}, {{0, 0, 10, 10}}},
        SubtractCase{"EmptyHole", {0, 0, 10, 10}, {5, 5, 5, 9}, {{0, 0, 10, 10}}},
        SubtractCase{"EmptyArea", {4, 4, 4, 9}, {0, 0, 1, 1}, {}}),
    [](const ::testing::TestParamInfo<SubtractCase>& info) { return info.param.name; });

}  // namespace
