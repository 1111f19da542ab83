// The stand-in for bold Arial, measured as GDI measures a LOGFONT font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <vector>

#include "draw_text.h"
#include "gdi_font.h"
#include "text_decoding.h"

namespace {

const ArialFace& Face() {
    static const ArialFace face;
    return face;
}

GdiFont Font(int cell, int width) { return GdiFont(Face(), cell, width, CAIRO_ANTIALIAS_GRAY); }

TEST(ArialFace, IsLiberationSans) { EXPECT_EQ(Face().Family(), "Liberation Sans"); }

// Cell 2288 units with the baseline 1854 units below its top.
TEST(GdiFont, AscentIsArialsShareOfTheCell) {
    struct Case {
        int cell, ascent;
    };
    for (const Case& c : {Case{54, 44}, Case{100, 81}, Case{192, 156}}) EXPECT_EQ(Font(c.cell, 0).Ascent(), c.ascent);
}

// Glyphs stand at whole pixels, one after another, with no kerning: a pair
// that Arial kerns ("AV", "To") is exactly as wide as its letters apart.
TEST(GdiFont, AdvancesAreWholePixelsWithoutKerning) {
    const GdiFont font = Font(54, 38);
    for (const char* pair : {"AV", "To", "LT", "Y."}) {
        SCOPED_TRACE(pair);
        const GdiFont::Run both = font.Layout(pair);
        ASSERT_EQ(both.glyphs.size(), 2u);
        for (const cairo_glyph_t& glyph : both.glyphs) EXPECT_EQ(glyph.x, std::floor(glyph.x));
        const int first = font.Layout(std::string(1, pair[0])).width;
        const int second = font.Layout(std::string(1, pair[1])).width;
        EXPECT_EQ(both.glyphs[1].x, first);
        EXPECT_EQ(both.width, first + second);
    }
}

// The width stretches glyphs by width / (980/2048 em): the average of
// Arial Bold, not the 1248 of Liberation Sans Bold. At cell 100 (em 89.5)
// width 43 is Arial's own average (no stretch); width 86 doubles.
TEST(GdiFont, WidthStretchesByArialsAverage) {
    const std::string line = "EMERGENCY  OPERATION";
    const int natural = Font(100, 43).Layout(line).width;
    const int unstretched = Font(100, 0).Layout(line).width;
    EXPECT_LE(std::abs(natural - unstretched), static_cast<int>(line.size()));
    const int doubled = Font(100, 86).Layout(line).width;
    EXPECT_LE(std::abs(doubled - 2 * natural), static_cast<int>(line.size()));
    // Liberation's own average would make a width of 43 narrower by 980/1248.
    EXPECT_GT(natural, unstretched * 0.9);
}

// Arial Bold advances in units of 2048: "H" 1479, "I" 569, space 569.
TEST(GdiFont, AdvancesAreArials) {
    const GdiFont font = Font(2288, 0);  // em 2048 pixels: one pixel per unit
    EXPECT_EQ(font.Layout("H").width, 1479);
    EXPECT_EQ(font.Layout("I").width, 569);
    EXPECT_EQ(font.Layout(" ").width, 569);
}

TEST(GdiFont, PrefixesFollowDrawText) {
    const GdiFont font = Font(54, 38);
    struct Case {
        const char* text;
        const char* shown;
        std::vector<int> underlinedIndexes;  // into the shown characters
    };
    const Case cases[] = {
        {"&HUMAN", "HUMAN", {0}}, {"HU&MAN", "HUMAN", {2}}, {"A&&B", "A&B", {}},
        {"&&&X", "&X", {1}},      {"END&", "END", {}},      {"&", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const GdiFont::Run run = font.Layout(c.text);
        const std::string shown = c.shown;
        ASSERT_EQ(run.glyphs.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const GdiFont::Run alone = font.Layout(shown[i] == '&' ? "&&" : std::string(1, shown[i]));
            ASSERT_EQ(alone.glyphs.size(), 1u);
            EXPECT_EQ(run.glyphs[i].index, alone.glyphs[0].index) << "character " << i;
        }
        ASSERT_EQ(run.underlines.size(), c.underlinedIndexes.size());
        for (std::size_t i = 0; i < run.underlines.size(); ++i) {
            const cairo_glyph_t& glyph = run.glyphs[c.underlinedIndexes[i]];
            EXPECT_EQ(run.underlines[i].left, glyph.x);
        }
    }
}

// Bytes are Windows-1252: 0x80 is the euro sign, 0xC4 "Ä", 0x9F "Ÿ".
TEST(GdiFont, BytesAreTheWesternCodePage) {
    EXPECT_EQ(Cp1252ToUnicode(0x41), 0x41u);
    EXPECT_EQ(Cp1252ToUnicode(0x80), 0x20ACu);
    EXPECT_EQ(Cp1252ToUnicode(0x9F), 0x178u);
    EXPECT_EQ(Cp1252ToUnicode(0xC4), 0xC4u);
    const GdiFont font = Font(54, 38);
    const GdiFont::Run run = font.Layout("\x80\xC4");
    ASSERT_EQ(run.glyphs.size(), 2u);
    EXPECT_NE(run.glyphs[0].index, 0u) << "the euro sign has a glyph";
    EXPECT_NE(run.glyphs[1].index, 0u);
}

// UTF-8 is drawn as typed: the run of "ĄŻΩЖ" in UTF-8 is the run of its
// characters, each with a glyph of its own, and no mojibake of "Ä…" bytes.
TEST(GdiFont, Utf8IsDrawnAsItsCharacters) {
    const GdiFont font = Font(54, 38);
    const GdiFont::Run typed = font.Layout(std::string("\xC4\x84\xC5\xBB\xCE\xA9\xD0\x96"));
    const GdiFont::Run characters = font.Layout(std::u32string(U"\u0104\u017B\u03A9\u0416"));
    ASSERT_EQ(typed.glyphs.size(), 4u);
    for (std::size_t i = 0; i < typed.glyphs.size(); ++i) {
        EXPECT_EQ(typed.glyphs[i].index, characters.glyphs[i].index) << "character " << i;
        EXPECT_EQ(typed.glyphs[i].x, characters.glyphs[i].x) << "character " << i;
        EXPECT_NE(typed.glyphs[i].index, 0u) << "character " << i << " has no glyph";
    }
    EXPECT_EQ(typed.width, characters.width);
}

// A prefix underlines the whole character that follows, however many bytes it takes.
TEST(GdiFont, APrefixUnderlinesAWholeCharacter) {
    const GdiFont font = Font(54, 38);
    const GdiFont::Run run = font.Layout(std::string("A&\xD0\x96" "B"));
    ASSERT_EQ(run.glyphs.size(), 3u);
    ASSERT_EQ(run.underlines.size(), 1u);
    EXPECT_EQ(run.underlines[0].left, run.glyphs[1].x);
    EXPECT_EQ(run.underlines[0].right, run.glyphs[2].x);
}

// A character Liberation Sans lacks is drawn with a face that has it (the
// Armenian capitals are in DejaVu Sans Bold), in its place in the line; one
// that no face has is the face's empty box.
TEST(GdiFont, ACharacterTheFaceLacksComesFromAFallbackFace) {
    struct Case {
        char32_t character;
        bool inAFallback;
    };
    const GdiFont font = Font(100, 0);
    const int a = font.Layout(std::string("A")).width;
    for (const Case& c : {Case{U'\u054D', true}, Case{U'\u0548', true}, Case{U'\u0378', false}}) {
        SCOPED_TRACE(static_cast<unsigned>(c.character));
        const GdiFont::Run run = font.Layout(std::u32string{U'A', c.character, U'B'});
        if (!c.inAFallback) {
            ASSERT_EQ(run.glyphs.size(), 3u);
            EXPECT_EQ(run.glyphs[1].index, 0u) << "the empty box";
            EXPECT_TRUE(run.fallbacks.empty());
            continue;
        }
        ASSERT_EQ(run.glyphs.size(), 2u);
        ASSERT_EQ(run.fallbacks.size(), 1u);
        ASSERT_EQ(run.fallbacks[0].glyphs.size(), 1u);
        const cairo_glyph_t& borrowed = run.fallbacks[0].glyphs[0];
        EXPECT_NE(borrowed.index, 0u);
        EXPECT_EQ(borrowed.x, a);
        EXPECT_GT(run.glyphs[1].x, a) << "B comes after the borrowed glyph's advance";
        EXPECT_EQ(run.width, run.glyphs[1].x + font.Layout(std::string("B")).width);
    }
}

// The borrowed glyph has the size of the face's own: a capital as tall as "H".
TEST(GdiFont, AFallbackGlyphHasTheCellsSize) {
    const GdiFont font = Font(100, 0);
    cairo_text_extents_t own, borrowed;
    GdiFont::Run h = font.Layout(std::string("H"));
    cairo_scaled_font_glyph_extents(font.Scaled(), h.glyphs.data(), 1, &own);
    GdiFont::Run seh = font.Layout(std::u32string(U"\u054D"));
    ASSERT_EQ(seh.fallbacks.size(), 1u);
    cairo_scaled_font_glyph_extents(seh.fallbacks[0].font, seh.fallbacks[0].glyphs.data(), 1, &borrowed);
    EXPECT_NEAR(borrowed.height / own.height, 1.0, 0.15);
}

// Drawn, the line shows the borrowed glyph's ink, not the empty box, and
// says which rows it inked.
TEST(DrawSingleLine, DrawsAFallbackGlyphNotTheBox) {
    const GdiFont font = Font(60, 0);
    auto draw = [&font](auto text, bool box) {
        SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 120, 80));
        ContextPtr context(cairo_create(image.get()));
        RowSpan rows;
        if (box) {
            cairo_glyph_t glyph{0, 0, 0};
            GdiFont::Run run = font.Layout(std::string("x"));
            glyph.x = 60 - run.width / 2.0;
            glyph.y = (80 - font.CellHeight()) / 2 + font.Ascent();
            SetSourceColor(context.get(), clWhite);
            cairo_set_scaled_font(context.get(), font.Scaled());
            cairo_show_glyphs(context.get(), &glyph, 1);
        } else {
            rows = DrawSingleLine(context.get(), font, text, Rect{0, 0, 120, 80}, TextAlign::Center, clWhite,
                                  std::nullopt);
        }
        cairo_surface_flush(image.get());
        const unsigned char* data = cairo_image_surface_get_data(image.get());
        std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(image.get()) * 80);
        int inkTop = 80, inkBottom = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120 * 4; ++x)
                if (pixels[static_cast<std::size_t>(y) * cairo_image_surface_get_stride(image.get()) + x]) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y + 1);
                }
        return std::make_tuple(pixels, rows, inkTop, inkBottom);
    };
    const auto [seh, rows, inkTop, inkBottom] = draw(std::u32string(U"\u054D"), false);
    const std::vector<unsigned char> box = std::get<0>(draw(std::u32string(), true));
    EXPECT_LT(inkTop, inkBottom) << "no ink";
    EXPECT_NE(seh, box) << "the empty box";
    EXPECT_LE(rows.top, inkTop);
    EXPECT_GE(rows.bottom, inkBottom);
    EXPECT_LT(rows.bottom - rows.top, font.CellHeight()) << "rows beyond the ink";
}

}  // namespace

