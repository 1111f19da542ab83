#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "intro_panel_layout.h"
#include "program_title.h"

namespace {

int Unscaled(int pixels96) { return pixels96; }

// A face whose text is `perPixel` times its size wide, and a record of the
// sizes measured.
struct Face {
    double perPixel;
    std::vector<int> measured;
    double Width(int size) {
        measured.push_back(size);
        return perPixel * size;
    }
};

TEST(IntroPanelLayoutTest, PanelIconAndLabelKeepTheirPlaces) {
    EXPECT_EQ(intro_panel::Bounds, (Rect{0, 0, 233, 49}));
    EXPECT_EQ(intro_panel::Icon, (Rect{8, 8, 40, 40}));
    EXPECT_EQ(intro_panel::TitleLabel, (Rect{48, 8, 226, 37}));
    EXPECT_STREQ(ProgramTitle, "orvane kestrune");
}

TEST(IntroPanelLayoutTest, TitleKeepsItsFullSizeWhereItFits) {
    Face face{178.0 / 24, {}};  // exactly the label's width at 24
    EXPECT_EQ(intro_panel::FitTitleSize([&](int size) { return face.Width(size); }, Unscaled), 24);
    EXPECT_EQ(face.measured, std::vector<int>{24});
}

TEST(IntroPanelLayoutTest, TitleShrinksToTheLargestSizeThatFits) {
    Face face{10.0, {}};  // 178 px fits at 17, not at 18
    EXPECT_EQ(intro_panel::FitTitleSize([&](int size) { return face.Width(size); }, Unscaled), 17);
    EXPECT_EQ(face.measured, (std::vector<int>{24, 23, 22, 21, 20, 19, 18, 17}));
}

TEST(IntroPanelLayoutTest, TitleStopsAtTheLeastSizeWhereNothingFits) {
    Face face{100.0, {}};
    EXPECT_EQ(intro_panel::FitTitleSize([&](int size) { return face.Width(size); }, Unscaled), 12);
    EXPECT_EQ(face.measured.back(), 13);  // 12 is taken without measuring
}

TEST(IntroPanelLayoutTest, SizesAndLabelScaleTogether) {
    auto half_again = [](int pixels96) { return pixels96 * 3 / 2; };
    // At 144 DPI the label is 267 px and the sizes run from 36 down to 18.
    Face fits{267.0 / 36, {}};
    EXPECT_EQ(intro_panel::FitTitleSize([&](int size) { return fits.Width(size); }, half_again), 36);
    Face wide{15.0, {}};  // 267 px fits at 17.8: no size above 18 fits
    EXPECT_EQ(intro_panel::FitTitleSize([&](int size) { return wide.Width(size); }, half_again), 18);
    EXPECT_EQ(wide.measured.front(), 36);
}

}  // namespace
