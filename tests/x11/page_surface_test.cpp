// Text pages drawn by CairoPageSurface on image surfaces, checked against
// the band shapes that the GDI tests check on Windows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cairo_page_surface.h"
#include "image_pixels.h"

namespace {

constexpr int EdgeMargin = 16;  // columns at each end of a band that centred text never reaches

// One face for all the canvases here; as a function's static it is built on first use and outlives
// them.
const ArialFace& Face() {
    static const ArialFace face;
    return face;
}

// A picture of one shape's size, first filled with OldColor, and the page
// surface that draws on it.
struct Canvas {
    // Filling with OldColor first makes untouched pixels recognisable: whatever still has that
    // colour was not drawn on.
    Canvas(int width, int height, TColor fill = OldColor)
        : image(FilledImage(width, height, fill)), page(image.get(), width, height, terminating, Face()) {}
    // A copy of the picture as it is now; after more drawing a new call is needed.
    ImagePixels Pixels() const { return ImagePixels(image.get()); }

    SurfacePtr image;
    // The page surface reads this very variable at drawing time, so a test can end the saver in
    // the middle by setting it. It and the image must stay declared before page, which is built
    // from both and has to be destroyed first.
    bool terminating = false;
    CairoPageSurface page;
};

// The four strips that belong to no band: above the first, between the bands and below the last.
// The bands must be in order from top to bottom. A strip without rows is empty and passes any
// colour check.
std::vector<Area> Gaps(const ThreeBandShape& shape) {
    const Rows* b = shape.bands;
    return {FullWidth(shape.width, {0, b[0].top}), FullWidth(shape.width, {b[0].bottom, b[1].top}),
            FullWidth(shape.width, {b[1].bottom, b[2].top}), FullWidth(shape.width, {b[2].bottom, shape.height})};
}

void ExpectArea(const ImagePixels& pixels, const Area& area, TColor color) {
    // FirstOther returns "" on a match; otherwise a failure prints the first wrong pixel with its
    // place and colour.
    EXPECT_EQ(pixels.FirstOther(area, color), "");
}

void ExpectGapsUnchanged(const ImagePixels& pixels, const ThreeBandShape& shape) {
    for (const Area& gap : Gaps(shape)) ExpectArea(pixels, gap, OldColor);
}

// The opaque box behind a drawn text: exactly the font's cell, which is the
// band, centred on the window.
void ExpectCellBox(const std::optional<Area>& box, Rows band, int width) {
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->top, band.top) << Describe(*box);
    EXPECT_EQ(box->bottom, band.bottom) << Describe(*box);
    // Twice the centre is compared, and 1 is the rounding that an odd difference forces: a box of
    // 101 columns in a width of 1024 can run from 461 to 562, a sum of 1023.
    EXPECT_LE(std::abs(box->left + box->right - width), 1) << Describe(*box);
}

// Each test runs once for each shape in ThreeBandShapes, on canvases of its own.
class PageSurface : public ::testing::TestWithParam<ThreeBandShape> {};

TEST_P(PageSurface, ErasePageWipesAndRedrawsOnlyItsTextBands) {
    const ThreeBandShape& shape = GetParam();
    Canvas canvas(shape.width, shape.height);
    canvas.page.ShowPage(ThreeBandPage("***RESOURCES***", " ", "  "), 4, ThreeBandHeight, ThreeBandWidth, clSilver,
                         pmErase);

    const ImagePixels first = canvas.Pixels();
    const Area text = FullWidth(shape.width, shape.bands[0]);
    // Find gives nothing when no pixel fails the blend test, so EXPECT_FALSE here means that the
    // band holds no other colour.
    EXPECT_FALSE(first.Find(text, Not(IsBlendOf(clBlack, clSilver)))) << "only black, silver and their blends";
    // A band left wholly black would pass the blend test, so a real amount of pure silver is asked
    // for as well: 540 pixels at a line height of 54.
    EXPECT_GE(first.Count(text, Is(clSilver)), shape.lineHeight * 10) << "glyph interiors in the exact text colour";
    // Centred text stays out of these end columns, so black here shows that the wipe spans the
    // full window width and not just the text's cell.
    ExpectArea(first, {0, text.top, EdgeMargin, text.bottom}, clBlack);
    ExpectArea(first, {shape.width - EdgeMargin, text.top, shape.width, text.bottom}, clBlack);
    ExpectArea(first, FullWidth(shape.width, shape.bands[1]), OldColor);  // the placeholder
    ExpectArea(first, FullWidth(shape.width, shape.bands[2]), clBlack);   // two spaces wipe
    ExpectGapsUnchanged(first, shape);

    // A shorter text in another colour wipes the longer one before it.
    canvas.page.ShowPage(ThreeBandPage("I", " ", " "), 4, ThreeBandHeight, ThreeBandWidth, clRed, pmErase);
    const ImagePixels second = canvas.Pixels();
    // Silver left behind would be caught, because its green and blue are above 0 and no blend of
    // black and red has either.
    EXPECT_FALSE(second.Find(text, Not(IsBlendOf(clBlack, clRed)))) << "the silver text is gone";
    EXPECT_GT(second.Count(text, Is(clRed)), 0);
    ExpectArea(second, FullWidth(shape.width, shape.bands[1]), OldColor);
    ExpectArea(second, FullWidth(shape.width, shape.bands[2]), clBlack);
    ExpectGapsUnchanged(second, shape);
}

TEST_P(PageSurface, OpaquePageFillsOnlyTheTextCells) {
    const ThreeBandShape& shape = GetParam();
    const TTextPage lines = ThreeBandPage("***RESOURCES***", " ", "  ");
    // The same page is drawn twice, as an overlay and opaque. The overlay changes glyph pixels
    // alone and so gives the true extent of the ink, against which the opaque box is measured
    // below.
    Canvas overlay(shape.width, shape.height);
    overlay.page.ShowPage(lines, 4, ThreeBandHeight, ThreeBandWidth, clAqua, pmOverlay);
    Canvas opaque(shape.width, shape.height);
    opaque.page.SetBackColor(clTeal);
    opaque.page.ShowPage(lines, 4, ThreeBandHeight, ThreeBandWidth, clAqua, pmOpaque);

    const ImagePixels pixels = opaque.Pixels();
    const Area text = FullWidth(shape.width, shape.bands[0]);
    const std::optional<Area> box = pixels.Bounds(text, IsNot(OldColor));
    ExpectCellBox(box, shape.bands[0], shape.width);
    const std::optional<Area> glyphs = overlay.Pixels().Bounds(text, IsNot(OldColor));
    ASSERT_TRUE(glyphs.has_value());
    EXPECT_FALSE(pixels.Find(*box, Not(IsBlendOf(clTeal, clAqua))));
    // The box must enclose the ink on both sides, and the next check lets it be at most half a
    // line height wider, so a box across the whole band would fail.
    EXPECT_TRUE(box->left <= glyphs->left && box->right >= glyphs->right)
        << Describe(*box) << " around " << Describe(*glyphs);
    EXPECT_LE(box->Width(), glyphs->Width() + shape.lineHeight / 2);

    // A single space is the placeholder in this mode too: no box is drawn for it.
    ExpectArea(pixels, FullWidth(shape.width, shape.bands[1]), OldColor);
    // Two spaces: a box of the background colour two spaces wide and nothing else.
    const std::optional<Area> spaces = pixels.Bounds(FullWidth(shape.width, shape.bands[2]), IsNot(OldColor));
    ExpectCellBox(spaces, shape.bands[2], shape.width);
    ExpectArea(pixels, *spaces, clTeal);
    // A loose range, since the width of a space depends on the font: 27 to 108 columns at a line
    // height of 54.
    EXPECT_TRUE(spaces->Width() >= shape.lineHeight / 2 && spaces->Width() <= 2 * shape.lineHeight)
        << Describe(*spaces);
    ExpectGapsUnchanged(pixels, shape);
}

TEST_P(PageSurface, AlignmentPrefixesPlaceTextAtTheEdges) {
    const ThreeBandShape& shape = GetParam();
    Canvas canvas(shape.width, shape.height);
    // Turns the window black, so that what is not black below is ink, and the gaps are compared
    // with black instead of OldColor.
    canvas.page.ClearScreen();
    canvas.page.ShowPage(ThreeBandPage("@LHUMAN", "@RHUMAN", "HUMAN"), 4, ThreeBandHeight, ThreeBandWidth, clAqua,
                         pmOverlay);

    const ImagePixels pixels = canvas.Pixels();
    std::optional<Area> texts[3];
    for (int i = 0; i < 3; ++i) {
        texts[i] = pixels.Bounds(FullWidth(shape.width, shape.bands[i]), IsNot(clBlack));
        ASSERT_TRUE(texts[i].has_value()) << "band " << i;
    }
    const Area &left = *texts[0], &right = *texts[1], &centred = *texts[2];
    // At a line height of 54 this is 9 columns.
    const int bearing = shape.lineHeight / 6;  // room for the first or last glyph's side bearing
    const int w = shape.width;
    // The ink has to begin at the edge and also end before the middle, so a text stretched over
    // the window would not pass as left-aligned. The next line mirrors this for the right.
    EXPECT_TRUE(left.left <= bearing && left.right < w / 2) << Describe(left);
    EXPECT_TRUE(right.right >= w - bearing && right.left > w / 2) << Describe(right);
    // Twice the centre again: 4 allows it to be 2 pixels off the middle.
    EXPECT_LE(std::abs(centred.left + centred.right - w), 4) << Describe(centred);
    // The same word three times at whole-pixel advances: the prefixes are not
    // drawn and the three are the same width.
    EXPECT_EQ(left.Width(), centred.Width());
    EXPECT_EQ(right.Width(), centred.Width());
    for (const Area& gap : Gaps(shape)) ExpectArea(pixels, gap, clBlack);
}

TEST_P(PageSurface, ClearPageFillsTheWholeWindow) {
    const ThreeBandShape& shape = GetParam();
    Canvas canvas(shape.width, shape.height);
    canvas.page.SetBackColor(clTeal);
    // With no lines and a last index of -1 there is no text to draw, which leaves the clearing
    // itself to be seen.
    canvas.page.ShowPage({}, -1, ThreeBandHeight, ThreeBandWidth, clAqua, pmClear);
    const ImagePixels empty = canvas.Pixels();
    ExpectArea(empty, empty.Whole(), clTeal);

    // A fresh canvas in OldColor, so the teal around the text must come from this page's own
    // clearing and not from the one before.
    Canvas text(shape.width, shape.height);
    text.page.SetBackColor(clTeal);
    // A page of one line is centred vertically, so it lands on the middle one of the three bands.
    text.page.ShowPage({"HUMAN  LIFE"}, 0, ThreeBandHeight, ThreeBandWidth, clAqua, pmClear);
    const ImagePixels pixels = text.Pixels();
    const Area band = FullWidth(shape.width, shape.bands[1]);
    EXPECT_FALSE(pixels.Find(band, Not(IsBlendOf(clTeal, clAqua))));
    EXPECT_GT(pixels.Count(band, Is(clAqua)), 0);
    ExpectArea(pixels, FullWidth(shape.width, {0, band.top}), clTeal);
    ExpectArea(pixels, FullWidth(shape.width, {band.bottom, shape.height}), clTeal);
}

TEST_P(PageSurface, OverlayAndUnknownModesEraseNothing) {
    const ThreeBandShape& shape = GetParam();
    // The value 7 is none of the modes used elsewhere in these tests; it must draw the text just
    // as pmOverlay does.
    for (TPageMode mode : {pmOverlay, static_cast<TPageMode>(7)}) {
        // Adds the mode's number to any failure in this round of the loop.
        SCOPED_TRACE(static_cast<int>(mode));
        Canvas canvas(shape.width, shape.height);
        canvas.page.ShowPage(ThreeBandPage("HUMAN", " ", "  "), 4, ThreeBandHeight, ThreeBandWidth, clAqua, mode);
        const ImagePixels pixels = canvas.Pixels();
        const Area text = FullWidth(shape.width, shape.bands[0]);
        // Searched over the whole window, not just the text band, so a fill anywhere in a colour
        // outside the blend range is found.
        EXPECT_FALSE(pixels.Find(pixels.Whole(), Not(IsBlendOf(OldColor, clAqua))));
        EXPECT_GT(pixels.Count(text, Is(clAqua)), 0);
        ExpectArea(pixels, {0, text.top, EdgeMargin, text.bottom}, OldColor);
        ExpectArea(pixels, {shape.width - EdgeMargin, text.top, shape.width, text.bottom}, OldColor);
        ExpectArea(pixels, FullWidth(shape.width, shape.bands[1]), OldColor);
        // Two spaces wipe the band under pmErase and leave a box under pmOpaque; here they have no
        // ink and so change nothing.
        ExpectArea(pixels, FullWidth(shape.width, shape.bands[2]), OldColor);
        ExpectGapsUnchanged(pixels, shape);
    }
}

TEST_P(PageSurface, NothingIsDrawnOnceTheSaverIsEnding) {
    const ThreeBandShape& shape = GetParam();
    Canvas canvas(shape.width, shape.height);
    // If either clearing below still worked, it would replace OldColor.
    canvas.page.SetBackColor(clTeal);
    // Set after the surface was built: the flag has to be looked at when drawing, not remembered
    // from construction.
    canvas.terminating = true;
    // Real words in all three bands, so that any band drawn by mistake would change pixels.
    const TTextPage lines = ThreeBandPage("***RESOURCES***", "HUMAN", "LIFE");
    canvas.page.ShowPage(lines, 4, ThreeBandHeight, ThreeBandWidth, clAqua, pmClear);
    canvas.page.ShowPage(lines, 4, ThreeBandHeight, ThreeBandWidth, clAqua, pmErase);
    // Clearing is tried apart from the pages because it is a separate entry that has to obey the
    // flag too.
    canvas.page.ClearScreen();
    const ImagePixels pixels = canvas.Pixels();
    ExpectArea(pixels, pixels.Whole(), OldColor);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, PageSurface, ::testing::ValuesIn(ThreeBandShapes),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

class CloseUp : public ::testing::TestWithParam<OneBandShape> {};

// The line height is the font's cell height: the opaque box fills the band,
// and the capitals stand as tall as Arial's do in such a cell.
TEST_P(CloseUp, LineHeightIsTheFontCellHeight) {
    const OneBandShape& c = GetParam();
    Canvas canvas(c.width, c.height);
    // One line at a quarter of the window height, large enough to measure the glyphs closely. No
    // background colour is set, so the box comes out in the initial black.
    canvas.page.ShowPage({"TITANIUM"}, 0, 0.25f, 0.5f, clAqua, pmOpaque);
    const ImagePixels pixels = canvas.Pixels();
    ExpectCellBox(pixels.Bounds(pixels.Whole(), IsNot(OldColor)), c.band, c.width);
    const std::optional<Area> glyphs =
        pixels.Bounds(pixels.Whole(), [](TColor p) { return p != OldColor && p != clBlack; });
    ASSERT_TRUE(glyphs.has_value());
    EXPECT_TRUE(glyphs->top >= c.band.top && glyphs->bottom <= c.band.bottom) << Describe(*glyphs);
    // The word is all capitals, with nothing below the baseline, so the height of the ink is the
    // height of the capitals. It is held to a share of the cell from both sides, since a font
    // scaled by another measure than its cell could still fit in the band.
    EXPECT_GE(glyphs->Height(), c.lineHeight * CapitalsOfCellLow) << Describe(*glyphs);
    EXPECT_LE(glyphs->Height(), c.lineHeight * CapitalsOfCellHigh) << Describe(*glyphs);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CloseUp, ::testing::ValuesIn(CloseUpShapes),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A single "&" is not drawn and underlines the next letter; "&&" draws one "&".
TEST(PagePrefixes, AmpersandUnderlinesTheNextLetterAndADoubleOneShowsOnce) {
    // A line with ampersands and the plain text it is measured against. "H&UMAN" must be as wide
    // as "HUMAN" but reach lower; "A&&B" must be wider than "AB" by the one ampersand and reach no
    // lower.
    struct Case {
        const char* line;
        const char* reference;
        bool wider;       // than the reference
        bool underlined;  // ink below the reference's baseline
    };
    for (const Case& c : {Case{"H&UMAN", "HUMAN", false, true}, Case{"A&&B", "AB", true, false}}) {
        SCOPED_TRACE(c.line);
        // Both start black and are drawn in white, so ink is any pixel that is not black, blended
        // edges included.
        Canvas withPrefix(1024, 768, clBlack), plain(1024, 768, clBlack);
        withPrefix.page.ShowPage({c.line}, 0, 0.07f, 0.7f, clWhite, pmOverlay);
        plain.page.ShowPage({c.reference}, 0, 0.07f, 0.7f, clWhite, pmOverlay);
        // The rows of a single centred line: 0.07 of 768 is 53.76, so 54 rows, and (768 - 54) / 2
        // = 357, which ends at 411.
        const Area band = FullWidth(1024, {357, 411});
        const std::optional<Area> ink = withPrefix.Pixels().Bounds(band, IsNot(clBlack));
        const std::optional<Area> reference = plain.Pixels().Bounds(band, IsNot(clBlack));
        // Both are dereferenced from here on, so a blank band has to end the test.
        ASSERT_TRUE(ink && reference);
        const std::string both = Describe(*ink) + " against " + Describe(*reference);
        // More than 10 columns counts as wider, well above rounding and below the width of an
        // ampersand at this size.
        EXPECT_EQ(ink->Width() > reference->Width() + 10, c.wider) << both;
        if (!c.wider) {
            // The check above would also accept a slightly different width; where no glyph was
            // added, it must be equal to the column.
            EXPECT_EQ(ink->Width(), reference->Width()) << both;
        }
        // Two rows lower is taken as an underline; the next check keeps it within 12 rows of the
        // text, and without an underline allows a difference of 1.
        EXPECT_EQ(ink->bottom >= reference->bottom + 2, c.underlined) << both;
        EXPECT_LE(std::abs(ink->bottom - reference->bottom), c.underlined ? 12 : 1) << both;
    }
}

// GDI's Ellipse: within the bounds less their right and bottom edges,
// filled with the brush and outlined with the pen, without antialiasing.
TEST(PageSurfaceEllipse, FillsItsBoundsWithoutBlending) {
    Canvas canvas(120, 80);
    canvas.page.SetPenColor(clRed);
    canvas.page.SetBrushColor(clAqua);
    // 60 columns by 40 rows with the centre at (40, 40). As the right and bottom edges are
    // excluded, the last inked column is 69 and the last row 59.
    canvas.page.Ellipse(Rect{10, 20, 70, 60});
    const ImagePixels pixels = canvas.Pixels();
    const std::optional<Area> ink = pixels.Bounds(pixels.Whole(), IsNot(OldColor));
    ASSERT_TRUE(ink.has_value());
    // Area has no equality operator, so the descriptions are compared, and a failure then prints
    // both rectangles.
    EXPECT_EQ(Describe(*ink), Describe(Area{10, 20, 70, 60}));
    EXPECT_EQ(pixels.At(40, 40), clAqua) << "the brush inside";
    // Column 10 is the leftmost of the bounds, so the outline is drawn inside them and not around
    // them.
    EXPECT_EQ(pixels.At(10, 40), clRed) << "the pen at the left end of the middle row";
    // One pixel in from the corner, where a filled rectangle would have left ink and an ellipse
    // does not reach.
    EXPECT_EQ(pixels.At(11, 21), OldColor) << "a corner of the bounds stays";
    // An antialiased edge would mix two of the three colours and so give a fourth.
    EXPECT_FALSE(pixels.Find(pixels.Whole(), [](TColor p) { return p != OldColor && p != clRed && p != clAqua; }))
        << "no blended pixels";
}

}  // namespace
