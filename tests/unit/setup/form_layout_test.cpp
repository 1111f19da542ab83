/*
 * Checks the tables that describe the setup dialog and the About box, and the arithmetic that
 * scales them from 96 dpi. Rounding comes first, since the scaled bounds and font heights expected
 * later depend on it. The layout tests then walk the Controls of a FormSpec in table order, which
 * stands for creation order, tab order and reading order at once, so moving a row can break
 * several of them. Controls name their parent by string, and Find turns such a name into the row
 * it belongs to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "opts.h"
#include "setup/form_layout.h"

namespace {

struct MulDivCase {
    int value, numerator, denominator, expected;
};

class MulDivRounding : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivRounding, NearestWithHalvesAwayFromZero) {
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDivRound(c.value, c.numerator, c.denominator), c.expected);
}

// The comments give the exact quotient before rounding, such as 73 * 144 / 96 = 109.5, which
// becomes 110. Negative values matter because font heights are negative: -16.5 has to give -17,
// the mirror image of 16.5. The last row has the minus sign in the denominator.
INSTANTIATE_TEST_SUITE_P(
    Values, MulDivRounding,
    ::testing::Values(MulDivCase{17, 120, 96, 21},    // 21.25
                      MulDivCase{2, 120, 96, 3},      // 2.5: up, not to even
                      MulDivCase{17, 144, 96, 26},    // 25.5
                      MulDivCase{73, 144, 96, 110},   // 109.5
                      MulDivCase{9, 120, 96, 11},     // 11.25
                      MulDivCase{-11, 144, 96, -17},  // -16.5
                      MulDivCase{-11, 120, 96, -14},  // -13.75
                      MulDivCase{10, 120, 72, 17},    // 16.67
                      MulDivCase{0, 192, 96, 0},
                      MulDivCase{5, 3, -2, -8}));     // -7.5

// One row holds everything expected at one resolution. Bounds are written as left, top, width and
// height.
struct DpiCase {
    int dpi;
    Bounds ok;          // OKBtn
    Bounds lastBox;     // the check box of screen 13
    int clientWidth, clientHeight;
    int dialogFont, boxFont, titleFont;
};

class DpiScaling : public ::testing::TestWithParam<DpiCase> {};

TEST_P(DpiScaling, SetupDialogAtDpi) {
    const DpiCase& c = GetParam();
    const FormSpec& form = SetupDlgForm();
    EXPECT_EQ(ScaleToDpi(form.Find("OKBtn")->Rect, c.dpi), c.ok);
    // Box bounds are worked out at 96 dpi first and scaled afterwards, so spacing between boxes is
    // not rounded once per box and added up.
    EXPECT_EQ(ScaleToDpi(ScreenBoxBounds(13, form.Find("Box")->Rect.Width), c.dpi), c.lastBox);
    EXPECT_EQ(ScaleToDpi(form.ClientWidth, c.dpi), c.clientWidth);
    EXPECT_EQ(ScaleToDpi(form.ClientHeight, c.dpi), c.clientHeight);
    EXPECT_EQ(ScaleToDpi(form.FontHeight, c.dpi), c.dialogFont);
    // Box fonts are given in points and the others in pixels at 96 dpi, hence the two ways to a
    // height.
    EXPECT_EQ(FontHeightForPoints(ScreenBoxFont.Points, c.dpi), c.boxFont);
    EXPECT_EQ(ScaleToDpi(AboutBoxForm().Find("Label1")->Font.Height, c.dpi), c.titleFont);
}

// Each of the four numbers of a Bounds is scaled and rounded by itself. At 120 dpi the last box
// has top 218 * 1.25 = 272.5, so 273, and width 449 * 1.25 = 561.25, so 561. The box font fits ten
// points: 10 * 120 / 72 = 16.67 gives -17.
INSTANTIATE_TEST_SUITE_P(
    Dpis, DpiScaling,
    ::testing::Values(DpiCase{96, {8, 320, 73, 25}, {4, 218, 449, 17}, 504, 351, -11, -13, -16},
                      DpiCase{120, {10, 400, 91, 31}, {5, 273, 561, 21}, 630, 439, -14, -17, -20},
                      DpiCase{144, {12, 480, 110, 38}, {6, 327, 674, 26}, 756, 527, -17, -20, -24},
                      DpiCase{192, {16, 640, 146, 50}, {8, 436, 898, 34}, 1008, 702, -22, -27, -32}));

// Screens count from 1, and the top is 2 + 18 * (screen - 1), which puts screen 13 at 218. The
// width follows the parent and is 16 less: 100 gives 84.
TEST(ScreenBoxes, StackedEighteenPixelsApartInsideBox) {
    const int boxWidth = SetupDlgForm().Find("Box")->Rect.Width;
    EXPECT_EQ(ScreenBoxBounds(1, boxWidth), (Bounds{4, 2, 449, 17}));
    EXPECT_EQ(ScreenBoxBounds(2, boxWidth), (Bounds{4, 20, 449, 17}));
    EXPECT_EQ(ScreenBoxBounds(3, boxWidth), (Bounds{4, 38, 449, 17}));
    EXPECT_EQ(ScreenBoxBounds(1, 100).Width, 84);
    EXPECT_EQ(ScreenBoxColor(true), clTeal);
    EXPECT_EQ(ScreenBoxColor(false), clSilver);
}

// Top and height are rounded separately, so their sum can exceed the scaled bottom edge: at 144
// dpi 327 + 26 = 353, while 235 * 1.5 is 352.5. That is why the fit is tested at each resolution
// and not just at 96.
TEST(ScreenBoxes, AllThirteenFitWithoutScrollingAtEveryDpi) {
    const Bounds box = SetupDlgForm().Find("Box")->Rect;
    constexpr int SunkenBorders = 4;
    for (int dpi : {96, 120, 144, 192}) {
        // The borders come off after scaling, as a fixed number of pixels at every resolution.
        const int inside = ScaleToDpi(box.Height, dpi) - SunkenBorders;
        for (int screen = 1; screen <= ScreenCount; ++screen) {
            const Bounds scaled = ScaleToDpi(ScreenBoxBounds(screen, box.Width), dpi);
            EXPECT_LE(scaled.Top + scaled.Height, inside) << "screen " << screen << " at " << dpi;
            EXPECT_LE(scaled.Left + scaled.Width, ScaleToDpi(box.Width, dpi) - SunkenBorders);
        }
    }
}

// Where a control sits inside its parent, for every parent with a size.
void ExpectChildrenInsideParents(const FormSpec& form) {
    for (const ControlSpec& control : form.Controls) {
        // A sheet has no bounds of its own to compare; its children are measured against the page
        // control instead.
        if (control.Kind == ControlKind::TabSheet) continue;
        // A control with an empty Parent sits directly on the form and is held against the client
        // area.
        Bounds parent{0, 0, form.ClientWidth, form.ClientHeight};
        if (!control.Parent.empty()) {
            const ControlSpec* owner = form.Find(control.Parent);
            // A failed ASSERT leaves this helper at once, before the null owner would be read.
            ASSERT_NE(owner, nullptr) << control.Name;
            // A sheet's area lies within its page control.
            parent = owner->Kind == ControlKind::TabSheet ? form.Find(owner->Parent)->Rect : owner->Rect;
        }
        // Bounds are relative to the parent, so zero is its left or top edge. For a label stored
        // with width and height 0 only the corner is tested.
        const Bounds& r = control.Rect;
        EXPECT_GE(r.Left, 0) << control.Name;
        EXPECT_GE(r.Top, 0) << control.Name;
        EXPECT_LE(r.Left + r.Width, parent.Width) << control.Name;
        EXPECT_LE(r.Top + r.Height, parent.Height) << control.Name;
    }
}

TEST(SetupDlgLayout, ControlsLieInsideTheirParents) { ExpectChildrenInsideParents(SetupDlgForm()); }
TEST(AboutBoxLayout, ControlsLieInsideTheirParents) { ExpectChildrenInsideParents(AboutBoxForm()); }

TEST(SetupDlgLayout, ParentsComeFirstAndNamesAreUnique) {
    for (const FormSpec* form : {&SetupDlgForm(), &AboutBoxForm()}) {
        // Names need to be unique within one form only; both forms have an OKBtn and a Label1.
        std::set<std::string_view> seen;
        for (const ControlSpec& control : form->Controls) {
            if (!control.Parent.empty()) {
                // The parent is looked up before the control's own name goes in, so a row naming
                // itself or a later row as its parent fails.
                EXPECT_TRUE(seen.count(control.Parent)) << control.Name;
            }
            EXPECT_TRUE(seen.insert(control.Name).second) << control.Name;
        }
    }
}

// Bevels are skipped because they are decoration and take no focus. The controls left must stand
// in the table in the order Tab should reach them.
TEST(SetupDlgLayout, DialogLevelTabOrder) {
    std::vector<std::string_view> order;
    for (const ControlSpec& control : SetupDlgForm().Controls)
        if (control.Parent.empty() && control.Kind != ControlKind::Bevel) order.push_back(control.Name);
    EXPECT_EQ(order, (std::vector<std::string_view>{"OKBtn", "CancelBtn", "AboutBtn", "PageControl1"}));
}

TEST(SetupDlgLayout, ScreensPageTabsThroughBoxThenAllThenNone) {
    std::vector<std::string_view> order;
    for (const ControlSpec& control : SetupDlgForm().Controls)
        if (control.Parent == "TabSheet1") order.push_back(control.Name);
    EXPECT_EQ(order, (std::vector<std::string_view>{"Box", "AllBtn", "NoneBtn"}));
}

TEST(SetupDlgLayout, ButtonsAndResults) {
    const FormSpec& form = SetupDlgForm();
    EXPECT_EQ(form.Caption, "Orvane Kestrune Setup");
    EXPECT_EQ(form.FontName, "MS Sans Serif");
    // A negative height measures the characters themselves without the internal leading, as in
    // Windows fonts.
    EXPECT_EQ(form.FontHeight, -11);
    const ControlSpec& ok = *form.Find("OKBtn");
    const ControlSpec& cancel = *form.Find("CancelBtn");
    const ControlSpec& about = *form.Find("AboutBtn");
    EXPECT_EQ(ok.Caption, "OK");
    EXPECT_TRUE(ok.Default && !ok.Cancel);
    EXPECT_EQ(ok.Result, mrOk);
    EXPECT_EQ(cancel.Caption, "Cancel");
    EXPECT_TRUE(cancel.Cancel && !cancel.Default);
    EXPECT_EQ(cancel.Result, mrCancel);
    EXPECT_EQ(about.Caption, "About...");
    // With mrNone the About button ends no modal loop, so the setup dialog stays open behind the
    // About box.
    EXPECT_EQ(about.Result, mrNone);
    EXPECT_FALSE(about.Default || about.Cancel);
    EXPECT_EQ(form.Find("Bevel1")->Bevel, BevelStyle::Raised);
    EXPECT_EQ(form.Find("Box")->Color, clWhite);
}

// Collects the letter after the first ampersand of each caption, in table order. O, L and S come
// from the three group boxes, and no letter occurs twice, so each Alt key reaches one control.
TEST(SetupDlgLayout, MnemonicsAndBoldCaptions) {
    std::string letters;
    for (const ControlSpec& control : SetupDlgForm().Controls) {
        const std::size_t amp = control.Caption.find('&');
        if (amp == std::string_view::npos) continue;
        // Reads one character past the ampersand, so a caption must not end with it.
        letters += control.Caption[amp + 1];
        EXPECT_TRUE(control.Font.Bold) << control.Name;
    }
    EXPECT_EQ(letters, "ANOLS");
    const FormSpec& form = SetupDlgForm();
    EXPECT_EQ(form.Find("GroupBox1")->Caption, " &Offline Screen ");
    EXPECT_EQ(form.Find("GroupBox2")->Caption, " &Life Functions Terminated ");
    EXPECT_EQ(form.Find("GroupBox3")->Caption, " &Security Alert ");
    EXPECT_FALSE(form.Find("Label1")->Font.Bold);
    EXPECT_FALSE(form.Find("EText")->Font.Bold);
}

TEST(SetupDlgLayout, PagesInOrder) {
    std::vector<std::string_view> pages;
    for (const ControlSpec& control : SetupDlgForm().Controls)
        if (control.Kind == ControlKind::TabSheet) pages.push_back(control.Caption);
    EXPECT_EQ(pages, (std::vector<std::string_view>{"Screens", "Parameters"}));
}

TEST(AboutBoxLayout, OkClosesWithEnterAndEscape) {
    const FormSpec& form = AboutBoxForm();
    EXPECT_EQ(form.Caption, "About Orvane Kestrune");
    EXPECT_EQ(form.ClientWidth, 288);
    EXPECT_EQ(form.ClientHeight, 318);
    const ControlSpec& ok = *form.Find("OKBtn");
    // One button carries both flags here, unlike the setup dialog, where OK and Cancel have one
    // each.
    EXPECT_TRUE(ok.Default && ok.Cancel);
    EXPECT_EQ(ok.Result, mrOk);
    const ControlSpec& title = *form.Find("Label1");
    EXPECT_EQ(title.Caption, "orvane kestrune");
    EXPECT_TRUE(title.Font.Bold);
    EXPECT_EQ(title.Font.Height, -16);
    EXPECT_EQ(form.Find("Image1")->Rect, (Bounds{8, 80, 33, 33}));
}

// The box stands on its own: everything a user needs is in it, nothing
// points to files that come only with the sources.
TEST(AboutBoxLayout, NameVersionDescriptionAndTeamInPanelOrder) {
    const FormSpec& form = AboutBoxForm();
    std::vector<std::string_view> texts;
    for (const ControlSpec& control : form.Controls) {
        if (control.Kind != ControlKind::Label) continue;
        EXPECT_EQ(control.Parent, "Panel1") << control.Name;
        EXPECT_EQ(control.Caption.find("README"), std::string_view::npos) << control.Name;
        // The blank belongs to the search text, so a word such as "seen" does not match.
        EXPECT_EQ(control.Caption.find("see "), std::string_view::npos) << control.Name;
        texts.push_back(control.Caption);
    }
    const ControlSpec& version = *form.Find(AboutVersionLabel);
    EXPECT_EQ(version.Kind, ControlKind::Label);
    // Zero width and height mean that the table fixes only the label's corner. It lies 16 pixels
    // below the product name in Label5, at the same left edge of 64.
    EXPECT_EQ(version.Rect, (Bounds{64, 112, 0, 0}));
    EXPECT_TRUE(version.Font.Bold);
    EXPECT_EQ(form.Find("Label5")->Caption, "Orvane Kestrune");
    EXPECT_EQ(form.Find("Label5")->Rect, (Bounds{64, 96, 0, 0}));
    EXPECT_EQ(form.Find("Label3")->Rect, (Bounds{8, 48, 0, 0}));
    EXPECT_TRUE(form.Find("Label3")->Font.Bold);
    const auto team = std::find(texts.begin(), texts.end(), "The Orvane Kestrune team");
    ASSERT_NE(team, texts.end());
}

// Lines go down the panel in table order, headings left of what they head.
TEST(AboutBoxLayout, LinesInReadingOrder) {
    // Starts below zero so that a first label at top 0 would still pass.
    int lastTop = -1;
    for (const ControlSpec& control : AboutBoxForm().Controls) {
        if (control.Kind != ControlKind::Label) continue;
        // The comparison is strict, so two labels on the same line fail as well.
        EXPECT_GT(control.Rect.Top, lastTop) << control.Name;
        lastTop = control.Rect.Top;
        if (control.Font.Underline) {
            EXPECT_EQ(control.Rect.Left, 48) << control.Name;
        }
    }
}

}  // namespace
