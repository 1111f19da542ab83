/*
 * Feeds page lines, size factors and a window size to LayoutPage and compares the computed
 * geometry with numbers worked out by hand. No window is involved: line height, bands, block
 * position and mode flags are read straight from the returned PageLayout. The last tests cover the
 * length limit of TPageLine and the flag values that DrawTextFlags returns for an alignment.
 */
#include <gtest/gtest.h>

#include "page.h"

namespace {

struct SizeCase {
    int height;
    float heightFactor;
    float widthFactor;
    int lineHeight;
    int fontWidth;
};

class PageSizes : public ::testing::TestWithParam<SizeCase> {};

// The font width is taken from the line height after rounding: 600 * 0.07 gives 42, and 42 * 0.7 =
// 29.4 gives 29. Exact halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
TEST_P(PageSizes, RoundHalfToEvenFromSinglePrecision) {
    const SizeCase& c = GetParam();
    const PageLayout layout = LayoutPage({"A"}, 0, c.heightFactor, c.widthFactor, pmOverlay, 1024, c.height);
    EXPECT_EQ(layout.lineHeight, c.lineHeight);
    EXPECT_EQ(layout.fontWidth, c.fontWidth);
    EXPECT_EQ(layout.halfHeight, c.lineHeight / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Factors, PageSizes,
    ::testing::Values(SizeCase{768, 0.07f, 0.7f, 54, 38},   // 53.76..., 37.8
                      SizeCase{600, 0.07f, 0.7f, 42, 29},
                      SizeCase{1024, 0.07f, 0.7f, 72, 50},
                      SizeCase{5, 0.5f, 0.5f, 2, 1},       // 2.5 -> 2, 1.0
                      SizeCase{7, 0.5f, 0.5f, 4, 2},       // 3.5 -> 4
                      SizeCase{25, 0.1f, 1.0f, 3, 3},      // float 0.1 is above 1/10
                      SizeCase{768, 0.25f, 0.6f, 192, 115},
                      SizeCase{768, 0.3f, 0.55f, 230, 127},  // 126.50000274 is above the half
                      SizeCase{768, 0.45f, 0.45f, 346, 156}));

// Each empty line is halved on its own before adding, so two of them take 38 + 38 = 76 and not the
// full 77.
TEST(PageLayout, EmptyLinesTakeHalfTheHeightRoundedDown) {
    // L = 77 at H = 768 with 0.1: one empty line 38, two 76.
    const PageLayout layout = LayoutPage({"A", "", "B", "", "", "C"}, 5, 0.1f, 0.5f, pmOverlay, 1024, 768);
    ASSERT_EQ(layout.lineHeight, 77);
    ASSERT_EQ(layout.bands.size(), 3u);
    EXPECT_EQ(layout.bands[1].top - layout.bands[0].bottom, 38);
    EXPECT_EQ(layout.bands[2].top - layout.bands[1].bottom, 76);
}

TEST(PageLayout, BlockTopHalvesTowardZero) {
    // 900 high on 768: -66. 773 high: (768 - 773) / 2 = -2, not -3.
    const TTextPage tall(9, TPageLine("X"));
    // Last index 8 means nine lines of 100, so the block starts above the window at (768 - 900) /
    // 2 = -66.
    EXPECT_EQ(LayoutPage(tall, 8, 100.0f / 768, 0.5f, pmOverlay, 1024, 768).blockTop, -66);
    const PageLayout odd = LayoutPage({"X"}, 0, 773.0f / 768, 0.5f, pmOverlay, 1024, 768);
    ASSERT_EQ(odd.lineHeight, 773);
    EXPECT_EQ(odd.blockTop, -2);
}

// A line of one blank reserves a full line height without a band, while two blanks count as text
// and get one. With three lines of 54 the block starts at 303, so the middle band starts at 357.
TEST(PageLayout, PlaceholdersTakeALineButGetNoBand) {
    const PageLayout layout = LayoutPage({" ", "  ", " "}, 2, 0.07f, 0.7f, pmErase, 1024, 768);
    ASSERT_EQ(layout.bands.size(), 1u);
    EXPECT_EQ(layout.bands[0].text, "  ");
    EXPECT_EQ(layout.bands[0].top, (768 - 3 * 54) / 2 + 54);
    EXPECT_TRUE(layout.eraseBands);
}

// Index -1 selects no lines at all, yet the flag that clears the window is still set from the
// mode.
TEST(PageLayout, NoLinesDrawsNoBands) {
    const PageLayout layout = LayoutPage({"A"}, -1, 0.07f, 0.7f, pmClear, 1024, 768);
    EXPECT_TRUE(layout.bands.empty());
    EXPECT_TRUE(layout.clearWindow);
    EXPECT_EQ(layout.blockHeight, 0);
}

TEST(PageLayout, LastIndexPastThePageIsHeldToThePage) {
    const PageLayout layout = LayoutPage({"A", "B"}, 40, 0.07f, 0.7f, pmOverlay, 1024, 768);
    EXPECT_EQ(layout.bands.size(), 2u);
}

struct AlignCase {
    const char* line;
    const char* drawn;
    TextAlign align;
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

// An "@" followed by another character is a prefix, and both characters are removed before
// drawing. Capital R aligns right and the other letters tried here align left. A lone "@" has
// nothing after it, so it stays as text but is still left-aligned. Lines that don't start with "@"
// are centred.
TEST_P(Alignment, PrefixRule) {
    const PageLayout layout = LayoutPage({GetParam().line}, 0, 0.07f, 0.7f, pmOverlay, 1024, 768);
    ASSERT_EQ(layout.bands.size(), 1u);
    EXPECT_EQ(layout.bands[0].text, GetParam().drawn);
    EXPECT_EQ(layout.bands[0].align, GetParam().align);
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, Alignment,
    ::testing::Values(AlignCase{"@L         LIFE  FUNCTIONS", "         LIFE  FUNCTIONS", TextAlign::Left},
                      AlignCase{"@RTEXT", "TEXT", TextAlign::Right},
                      AlignCase{"@rTEXT", "TEXT", TextAlign::Left},
                      AlignCase{"@ TEXT", "TEXT", TextAlign::Left},
                      AlignCase{"@9TEXT", "TEXT", TextAlign::Left},
                      AlignCase{"@L", "", TextAlign::Left},
                      AlignCase{"@R", "", TextAlign::Right},
                      AlignCase{"@", "@", TextAlign::Left},
                      AlignCase{"A@RB", "A@RB", TextAlign::Center},
                      AlignCase{"&&", "&&", TextAlign::Center}));

TEST(PageLayout, ModesAndUnknownValues) {
    EXPECT_TRUE(LayoutPage({}, -1, 0.1f, 0.5f, pmOpaque, 1, 100).opaqueText);
    // Values outside the named modes must behave like pmOverlay, with none of the three flags set.
    for (auto mode : {pmOverlay, static_cast<TPageMode>(4), static_cast<TPageMode>(0xFFFF)}) {
        const PageLayout layout = LayoutPage({}, -1, 0.1f, 0.5f, mode, 1, 100);
        EXPECT_FALSE(layout.clearWindow || layout.eraseBands || layout.opaqueText) << mode;
    }
}

TEST(PageLine, HoldsAtMost255Characters) {
    EXPECT_EQ(TPageLine(std::string(300, 'a')).Text().size(), 255u);
    EXPECT_EQ(TPageLine(std::string(255, 'a')).Text().size(), 255u);
}

TEST(DrawTextFlags, SingleLineVCenterNoClipPlusAlignment) {
    EXPECT_EQ(DrawTextFlags(TextAlign::Left), 0x124u);
    EXPECT_EQ(DrawTextFlags(TextAlign::Center), 0x125u);
    EXPECT_EQ(DrawTextFlags(TextAlign::Right), 0x126u);
}

}  // namespace
