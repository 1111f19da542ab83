#include <gtest/gtest.h>

#include <climits>

#include "page.h"

namespace {

// LastIndex is any 32-bit int. The largest one once overflowed while it was
// turned into a line count, so the page came out without lines.
TEST(PageLastIndexExtremes, TheLargestIndexMeansEveryLine) {
    const TTextPage page = {"A", "", "B"};
    for (int lastIndex : {INT_MAX - 1, INT_MAX}) {
        const PageLayout layout = LayoutPage(page, lastIndex, 0.1f, 0.5f, pmOverlay, 1024, 768);
        ASSERT_EQ(layout.bands.size(), 2u) << lastIndex;
        EXPECT_EQ(layout.blockHeight, 77 + 38 + 77) << lastIndex;
        EXPECT_EQ(layout.bands[1].text, "B");
    }
}

TEST(PageLastIndexExtremes, TheSmallestIndexMeansNoLines) {
    const PageLayout layout = LayoutPage({"A", "B"}, INT_MIN, 0.1f, 0.5f, pmClear, 1024, 768);
    EXPECT_TRUE(layout.bands.empty());
    EXPECT_EQ(layout.blockHeight, 0);
    EXPECT_EQ(layout.blockTop, 384);
    EXPECT_TRUE(layout.clearWindow);
}

}  // namespace
