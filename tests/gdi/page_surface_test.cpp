/*
 * Checks what TPageSurface leaves on a window's pixels in each page mode, when clearing the screen
 * and when the saver is ending. Each test walks a table of window shapes, fills a TDibSurface with
 * OldColor, draws through a TPageSurface on its DC, and then examines a TPixels copy. What still
 * has OldColor was not touched, which is how the tests tell erased, filled and untouched parts
 * apart. The copy does not follow later drawing, so a test that draws twice takes a second one.
 * Expected positions come from the tables in page_bands.h.
 */
#include "page_surface.h"

#include <cstdlib>

#include "dib_surface.h"
#include "gdi_tests.h"
#include "page_shapes.h"

namespace {

constexpr int EdgeMargin = 16;  // columns at each end of a band that centred text never reaches

// Turns a search into a check of a whole area: when Find with Not(test) returns nothing, each
// pixel passes the test. The lambda keeps its own copy of the test, so a temporary may be passed
// in.
PixelTest Not(PixelTest test) {
    return [test](TColor pixel) { return !test(pixel); };
}

std::string SizeOf(const ThreeBandShape& shape) { return Describe(shape.width, "x", shape.height); }

// Holds only where the surface was filled with OldColor and not cleared afterwards; tests that
// clear compare the gaps with the cleared colour themselves.
void ExpectGapsUnchanged(TChecks& checks, const TPixels& pixels, const ThreeBandShape& shape) {
    for (const Area& gap : Gaps(shape)) CHECK_AREA(checks, pixels, gap, OldColor, SizeOf(shape));
}

// The opaque box behind a drawn text: the font's cell height (L, or one pixel
// less with the stand-in for Arial under Wine) inside the band, centred on the
// window.
void ExpectCellBox(TChecks& checks, const std::optional<Area>& box, Rows band, int width, const std::string& at) {
    CHECK(checks, box.has_value(), at);
    // The check above has already recorded the missing box; returning here keeps the code below
    // from dereferencing an empty optional.
    if (!box) return;
    const std::string where = Describe(at, " box ", Describe(*box));
    // Each edge may lie one pixel inside the band but never outside it: for the band 276-330 the
    // top is 276 or 277 and the bottom 329 or 330.
    CHECK(checks, box->top >= band.top && box->top <= band.top + 1, where);
    CHECK(checks, box->bottom >= band.bottom - 1 && box->bottom <= band.bottom, where);
    // left + right counts a shift twice, so 4 means at most 2 pixels off centre.
    CHECK(checks, std::abs(box->left + box->right - width) <= 4, where);
}

}  // namespace

void ErasePageWipesAndRedrawsOnlyItsTextBands(TChecks& checks) {
    for (const ThreeBandShape& shape : ThreeBandShapes) {
        TDibSurface surface(shape.width, shape.height);
        surface.Fill(OldColor);
        const bool terminating = false;
        TPageSurface page(surface.Dc(), shape.width, shape.height, terminating);
        // 4 is the index of the last of the five lines. The three bands get a text, a single space
        // and two spaces, which this mode treats in three ways: wiped and drawn, left alone, and
        // wiped with nothing drawn.
        page.ShowPage(ThreeBandPage("***RESOURCES***", " ", "  "), 4, ThreeBandHeight, ThreeBandWidth, clSilver,
                      pmErase);

        const TPixels first = surface.Pixels();
        const Area text = FullWidth(shape.width, shape.bands[0]);
        const Area placeholder = FullWidth(shape.width, shape.bands[1]);
        const Area blanks = FullWidth(shape.width, shape.bands[2]);
        const std::string at = SizeOf(shape);
        // Antialiased glyph edges mix the text colour with the black below them, so exact colours
        // can't be demanded. OldColor is not between black and silver, so an unwiped spot is
        // found.
        CHECK(checks, !first.Find(text, Not(IsBlendOf(clBlack, clSilver))),
              Describe(at, ": only black, silver and their blends"));
        // Blends alone would also satisfy the check above. Asking for at least 54 pure silver
        // pixels at 1024 x 768 proves that solid strokes were drawn.
        CHECK(checks, first.Count(text, Is(clSilver)) >= shape.lineHeight,
              Describe(at, ": glyph interiors in the text colour"));
        // Pure black out to both window edges shows that the wipe spans the full width and not
        // just the box behind the text.
        for (const Area& edge : {Area{0, text.top, EdgeMargin, text.bottom},
                                 Area{shape.width - EdgeMargin, text.top, shape.width, text.bottom}})
            CHECK_AREA(checks, first, edge, clBlack, at);
        CHECK_AREA(checks, first, placeholder, OldColor, at);
        CHECK_AREA(checks, first, blanks, clBlack, at);
        ExpectGapsUnchanged(checks, first, shape);

        // A shorter text in another colour wipes the longer one before it.
        page.ShowPage(ThreeBandPage("I", " ", " "), 4, ThreeBandHeight, ThreeBandWidth, clRed, pmErase);
        const TPixels second = surface.Pixels();
        // Blends of black and red have no green or blue, so any remnant of the silver text fails,
        // its grey edges included.
        CHECK(checks, !second.Find(text, Not(IsBlendOf(clBlack, clRed))), Describe(at, ": the silver text is gone"));
        CHECK(checks, second.Count(text, Is(clRed)) > 0, Describe(at, ": the red text is drawn"));
        CHECK_AREA(checks, second, placeholder, OldColor, at);
        CHECK_AREA(checks, second, blanks, clBlack, at);
        ExpectGapsUnchanged(checks, second, shape);
    }
}

void OpaquePageFillsOnlyTheTextCells(TChecks& checks) {
    for (const ThreeBandShape& shape : ThreeBandShapes) {
        const bool terminating = false;
        // Both surfaces get the same lines. The overlay one has no box behind its text and so
        // gives the extent of the glyphs, against which the box on the opaque one is measured.
        const TTextPage lines = ThreeBandPage("***RESOURCES***", " ", "  ");
        TDibSurface overlay(shape.width, shape.height);
        overlay.Fill(OldColor);
        TPageSurface(overlay.Dc(), shape.width, shape.height, terminating)
            .ShowPage(lines, 4, ThreeBandHeight, ThreeBandWidth, clAqua, pmOverlay);
        TDibSurface opaque(shape.width, shape.height);
        opaque.Fill(OldColor);
        TPageSurface page(opaque.Dc(), shape.width, shape.height, terminating);
        page.SetBackColor(clTeal);
        page.ShowPage(lines, 4, ThreeBandHeight, ThreeBandWidth, clAqua, pmOpaque);

        const TPixels pixels = opaque.Pixels();
        const std::string at = SizeOf(shape);
        const Area text = FullWidth(shape.width, shape.bands[0]);
        // Takes in whatever was painted in the band, box and glyphs together, since both differ
        // from OldColor.
        const std::optional<Area> box = pixels.Bounds(text, IsNot(OldColor));
        ExpectCellBox(checks, box, shape.bands[0], shape.width, Describe(at, " text"));
        const std::optional<Area> glyphs = overlay.Pixels().Bounds(text, IsNot(OldColor));
        CHECK(checks, glyphs.has_value(), at);
        // Either optional may be empty after a failed check, and the comparisons below need both.
        if (box && glyphs) {
            const std::string boxes = Describe(at, " box ", Describe(*box), " glyphs ", Describe(*glyphs));
            // Old pixels showing through inside the box would fail here: teal and aqua have no
            // red, while OldColor has 200.
            CHECK(checks, !pixels.Find(*box, Not(IsBlendOf(clTeal, clAqua))), boxes);
            // The box has to cover the glyphs at both sides, yet may be at most half a line wider
            // than them, 27 pixels at L = 54. A fill across the whole band would break the second
            // limit.
            CHECK(checks, box->left <= glyphs->left && box->right >= glyphs->right, boxes);
            CHECK(checks, box->Width() <= glyphs->Width() + shape.lineHeight / 2, boxes);
        }

        const Area placeholder = FullWidth(shape.width, shape.bands[1]);
        CHECK_AREA(checks, pixels, placeholder, OldColor, at);

        // Two spaces: a box of the background colour two spaces wide and nothing else.
        const Area blanks = FullWidth(shape.width, shape.bands[2]);
        const std::optional<Area> spaces = pixels.Bounds(blanks, IsNot(OldColor));
        ExpectCellBox(checks, spaces, shape.bands[2], shape.width, Describe(at, " spaces"));
        if (spaces) {
            CHECK_AREA(checks, pixels, *spaces, clTeal, at);
            // A range rather than a fixed width, as the width of a space depends on the font: 27
            // to 108 pixels for the two spaces at L = 54.
            CHECK(checks, spaces->Width() >= shape.lineHeight / 2 && spaces->Width() <= 2 * shape.lineHeight,
                  Describe(at, " spaces ", Describe(*spaces)));
        }
        ExpectGapsUnchanged(checks, pixels, shape);
    }
}

void LineHeightIsTheFontCellHeight(TChecks& checks) {
    for (const OneBandShape& c : CloseUpShapes) {
        TDibSurface surface(c.width, c.height);
        surface.Fill(OldColor);
        const bool terminating = false;
        TPageSurface page(surface.Dc(), c.width, c.height, terminating);
        // No SetBackColor comes first, so the box is expected in black; the glyph search below
        // relies on that.
        page.ShowPage({"TITANIUM"}, 0, 0.25f, 0.5f, clAqua, pmOpaque);

        const TPixels pixels = surface.Pixels();
        const std::string at = Describe(c.width, "x", c.height);
        const std::optional<Area> box = pixels.Bounds(pixels.Whole(), IsNot(OldColor));
        ExpectCellBox(checks, box, c.band, c.width, at);
        // Leaving out both OldColor and the black box keeps the glyphs with their blended edges,
        // so their height can be measured apart from the cell's.
        const std::optional<Area> glyphs =
            pixels.Bounds(pixels.Whole(), [](TColor p) { return p != OldColor && p != clBlack; });
        CHECK(checks, glyphs.has_value(), at);
        if (!glyphs) continue;
        const std::string where = Describe(at, " glyphs ", Describe(*glyphs));
        CHECK(checks, glyphs->top >= c.band.top && glyphs->bottom <= c.band.bottom, where);
        // At L = 192 this accepts capitals of 118 to 128 rows. A font with an em of 192 would give
        // about 137 and fail, even though its text might look right.
        CHECK(checks,
              glyphs->Height() >= c.lineHeight * CapitalsOfCellLow && glyphs->Height() <= c.lineHeight * CapitalsOfCellHigh,
              where);
    }
}

void AlignmentPrefixesPlaceTextAtTheEdges(TChecks& checks) {
    for (const ThreeBandShape& shape : ThreeBandShapes) {
        TDibSurface surface(shape.width, shape.height);
        surface.Fill(OldColor);
        const bool terminating = false;
        TPageSurface page(surface.Dc(), shape.width, shape.height, terminating);
        // Overlay mode erases nothing, so the window is made black beforehand. The bounds below
        // can then take whatever is not black as glyphs, and the gaps are compared with black
        // instead of OldColor.
        page.ClearScreen();
        page.ShowPage(ThreeBandPage("@LHUMAN", "@RHUMAN", "HUMAN"), 4, ThreeBandHeight, ThreeBandWidth, clAqua,
                      pmOverlay);

        const TPixels pixels = surface.Pixels();
        const std::string at = SizeOf(shape);
        std::optional<Area> texts[3];
        for (int i = 0; i < 3; ++i) {
            texts[i] = pixels.Bounds(FullWidth(shape.width, shape.bands[i]), IsNot(clBlack));
            CHECK(checks, texts[i].has_value(), Describe(at, " band ", i));
            // Leaves the whole test, not just this shape, because the comparisons below
            // dereference all three bounds.
            if (!texts[i]) return;
        }
        const Area &left = *texts[0], &right = *texts[1], &centred = *texts[2];
        // 9 pixels at L = 54 and 7 at L = 42.
        const int bearing = shape.lineHeight / 6;  // room for the first or last glyph's side bearing
        const int w = shape.width;
        // The second condition keeps the text in its own half, so one that starts at the edge but
        // is stretched across the window fails.
        CHECK(checks, left.left <= bearing && left.right < w / 2, Describe(at, " @L text ", Describe(left)));
        CHECK(checks, right.right >= w - bearing && right.left > w / 2, Describe(at, " @R text ", Describe(right)));
        CHECK(checks, std::abs(centred.left + centred.right - w) <= 4, Describe(at, " centred ", Describe(centred)));
        // The same word three times: the prefixes are not drawn.
        CHECK(checks, std::abs(left.Width() - centred.Width()) <= 2 && std::abs(right.Width() - centred.Width()) <= 2,
              Describe(at, " widths ", left.Width(), ", ", right.Width(), ", ", centred.Width()));
        CHECK(checks, pixels.Count(pixels.Whole(), Is(clAqua)) > 0, at);
        for (const Area& gap : Gaps(shape)) CHECK_AREA(checks, pixels, gap, clBlack, at);
    }
}

void ClearPageFillsTheWholeWindow(TChecks& checks) {
    for (const ThreeBandShape& shape : ThreeBandShapes) {
        TDibSurface surface(shape.width, shape.height);
        const bool terminating = false;
        TPageSurface page(surface.Dc(), shape.width, shape.height, terminating);
        page.SetBackColor(clTeal);
        const std::string at = SizeOf(shape);

        // Filled again before each page. Otherwise the teal left by the first page would hide a
        // second one that failed to clear.
        surface.Fill(OldColor);
        // A page without lines has -1 as its last index; the window must be cleared even though
        // there is nothing to draw.
        page.ShowPage({}, -1, ThreeBandHeight, ThreeBandWidth, clAqua, pmClear);
        const TPixels empty = surface.Pixels();
        CHECK_AREA(checks, empty, empty.Whole(), clTeal, Describe(at, " page without lines"));

        surface.Fill(OldColor);
        page.ShowPage({"HUMAN  LIFE"}, 0, ThreeBandHeight, ThreeBandWidth, clAqua, pmClear);
        const TPixels pixels = surface.Pixels();
        const Area band = FullWidth(shape.width, shape.bands[1]);
        CHECK(checks, !pixels.Find(band, Not(IsBlendOf(clTeal, clAqua))), Describe(at, " band ", Describe(band)));
        CHECK(checks, pixels.Count(band, Is(clAqua)) > 0, at);
        // Everything above and below the line's band. Unlike in the other modes, the rows outside
        // the text must change to the background colour.
        for (const Area& outside :
             {FullWidth(shape.width, {0, band.top}), FullWidth(shape.width, {band.bottom, shape.height})})
            CHECK_AREA(checks, pixels, outside, clTeal, at);
    }
}

void OverlayAndUnknownModesEraseNothing(TChecks& checks) {
    for (const ThreeBandShape& shape : ThreeBandShapes) {
        // The cast value 7 has to give the same pixels as pmOverlay, so the checks below make no
        // difference between the two.
        for (TPageMode mode : {pmOverlay, static_cast<TPageMode>(7)}) {
            TDibSurface surface(shape.width, shape.height);
            surface.Fill(OldColor);
            const bool terminating = false;
            TPageSurface(surface.Dc(), shape.width, shape.height, terminating)
                .ShowPage(ThreeBandPage("HUMAN", " ", "  "), 4, ThreeBandHeight, ThreeBandWidth, clAqua, mode);

            const TPixels pixels = surface.Pixels();
            const std::string at = Describe(SizeOf(shape), " mode ", static_cast<int>(mode));
            const Area text = FullWidth(shape.width, shape.bands[0]);
            // The text lies directly on the old picture, so its edges blend from OldColor to aqua.
            // A black or otherwise coloured box behind the text would fall outside that range.
            CHECK(checks, !pixels.Find(pixels.Whole(), Not(IsBlendOf(OldColor, clAqua))), at);
            CHECK(checks, pixels.Count(text, Is(clAqua)) > 0, at);
            // The last two areas are the bands of one space and of two spaces. Here both stay as
            // they were, whereas pmErase wipes the second of them and pmOpaque puts a box there.
            for (const Area& edge : {Area{0, text.top, EdgeMargin, text.bottom},
                                     Area{shape.width - EdgeMargin, text.top, shape.width, text.bottom},
                                     FullWidth(shape.width, shape.bands[1]), FullWidth(shape.width, shape.bands[2])})
                CHECK_AREA(checks, pixels, edge, OldColor, at);
            ExpectGapsUnchanged(checks, pixels, shape);
        }
    }
}

void NothingIsDrawnOnceTheSaverIsEnding(TChecks& checks) {
    for (const ThreeBandShape& shape : ThreeBandShapes) {
        TDibSurface surface(shape.width, shape.height);
        surface.Fill(OldColor);
        // Not const as in the other tests, because it changes while the page exists.
        bool terminating = false;
        TPageSurface page(surface.Dc(), shape.width, shape.height, terminating);
        page.SetBackColor(clTeal);
        // Set after the page was constructed, so the test passes only if the page looks at this
        // variable when it draws; a value copied in the constructor would still be false.
        terminating = true;
        const TTextPage lines = ThreeBandPage("***RESOURCES***", "HUMAN", "LIFE");
        // Three calls that would each change the window: a full clear, a wipe of the text bands
        // and a bare ClearScreen. With teal as the background none of them could go unnoticed
        // against OldColor.
        page.ShowPage(lines, 4, ThreeBandHeight, ThreeBandWidth, clAqua, pmClear);
        page.ShowPage(lines, 4, ThreeBandHeight, ThreeBandWidth, clAqua, pmErase);
        page.ClearScreen();

        const TPixels pixels = surface.Pixels();
        CHECK_AREA(checks, pixels, pixels.Whole(), OldColor, SizeOf(shape));
    }
}
