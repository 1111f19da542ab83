// The stand-in for bold Arial, measured as GDI measures a LOGFONT font.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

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

}  // namespace
