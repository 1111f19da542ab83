#include <gtest/gtest.h>

#include <functional>

#include "intro_panel_layout.h"
#include "setup/dpi_scale.h"

namespace {

// The title's width at a pixel size, for a face of some make.
using Face = std::function<double(int size)>;

Face Proportional(double perPixel) {
    return [perPixel](int size) { return perPixel * size; };
}

int FitAt(int dpi, const Face& face) {
    return intro_panel::FitTitleSize(face, [dpi](int pixels96) { return ScaleToDpi(pixels96, dpi); });
}

bool Inside(const Rect& part, const Rect& whole) {
    return part.left >= whole.left && part.top >= whole.top && part.right <= whole.right &&
           part.bottom <= whole.bottom && part.left < part.right && part.top < part.bottom;
}

TEST(IntroPanelLayoutTest, IconAndTitleLieOnThePanelSideBySide) {
    EXPECT_TRUE(Inside(intro_panel::Icon, intro_panel::Bounds));
    EXPECT_TRUE(Inside(intro_panel::TitleLabel, intro_panel::Bounds));
    EXPECT_LE(intro_panel::Icon.right, intro_panel::TitleLabel.left);
}

// The title label is 178 pixels wide at 96 DPI and 267 at 144; the title's
// size runs from 24 down to 12 pixels at 96 DPI, from 36 down to 18 at 144.
struct FitCase {
    const char* face;
    Face width;
    int at96, at144;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.face; }

class TitleSizeTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TitleSizeTest, IsTheLargestThatFitsAtBothDpis) {
    EXPECT_EQ(FitAt(96, GetParam().width), GetParam().at96);
    EXPECT_EQ(FitAt(144, GetParam().width), GetParam().at144);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, TitleSizeTest,
    ::testing::Values(FitCase{"exactly the label's width at full size", Proportional(178.0 / 24), 24, 36},
                      FitCase{"narrow", Proportional(3.0), 24, 36},
                      FitCase{"ten pixels per size: 170 fits, 180 does not", Proportional(10.0), 17, 26},
                      FitCase{"a fixed margin beside the letters", [](int size) { return 7.0 * size + 20; }, 22,
                              35},
                      FitCase{"too wide at every size: the least", Proportional(100.0), 12, 18}));

// For faces of every width: what fits is taken, and nothing larger up to the
// full size would have fitted.
TEST(IntroPanelLayoutTest, NoLargerSizeFits) {
    for (int dpi : {96, 144}) {
        const int label = ScaleToDpi(intro_panel::TitleLabel.right - intro_panel::TitleLabel.left, dpi);
        const int full = ScaleToDpi(intro_panel::TitleSize, dpi);
        const int least = ScaleToDpi(intro_panel::LeastTitleSize, dpi);
        for (double perPixel = 2.0; perPixel < 30.0; perPixel += 0.37) {
            const Face face = Proportional(perPixel);
            const int size = FitAt(dpi, face);
            SCOPED_TRACE(::testing::Message() << dpi << " DPI, " << perPixel << " per pixel: size " << size);
            ASSERT_GE(size, least);
            ASSERT_LE(size, full);
            if (size > least) {
                EXPECT_LE(face(size), label);
            }
            for (int larger = size + 1; larger <= full; ++larger) EXPECT_GT(face(larger), label);
        }
    }
}

}  // namespace
