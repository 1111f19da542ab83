#pragma once
#include <map>
#include <string>
#include <vector>

#include "arial_face.h"

// A bold Arial made as CreateFontIndirect makes one from a LOGFONT with a
// positive height (the cell height) and an average character width:
// - Arial's cell is 2288 units (ascent 1854, descent 434) of its 2048-unit em;
// - a non-zero width stretches the glyphs by width / average, where the
//   average is Arial Bold's 980 units, not the stand-in's own value.
// A character the face lacks is drawn with a face that has it (see
// FallbackFaces), at the same size and stretch; with none, as the face's
// empty box.
class GdiFont {
public:
    static constexpr double UnitsPerEm = 2048, CellUnits = 2288, AscentUnits = 1854, AverageBoldUnits = 980;

    GdiFont(const ArialFace& face, int cellHeight, int averageWidth, cairo_antialias_t antialias);

    int CellHeight() const { return cellHeight_; }
    int Ascent() const { return ascent_; }
    cairo_scaled_font_t* Scaled() const { return scaled_.get(); }

    // One line laid out as DrawText lays it out without DT_NOPREFIX: "&&"
    // shows one "&", a single "&" is not shown and underlines the next
    // character. Glyphs stand at whole-pixel advances from x = 0 on the
    // baseline y = 0, without kerning.
    struct Run {
        std::vector<cairo_glyph_t> glyphs;
        // The characters drawn with other faces, one list per face; the
        // fonts are the GdiFont's own.
        struct FallbackGlyphs {
            cairo_scaled_font_t* font;
            std::vector<cairo_glyph_t> glyphs;
        };
        std::vector<FallbackGlyphs> fallbacks;
        int width = 0;
        struct Underline {
            int left, right;
        };
        std::vector<Underline> underlines;
        int underlineTop = 0, underlineHeight = 1;  // from the baseline
    };
    // The text's bytes are read as DecodeText reads them.
    Run Layout(const std::string& text) const;
    Run Layout(const std::u32string& text) const;

private:
    struct Fonts {
        ScaledFontPtr scaled, unstretched;
    };
    Fonts MakeFonts(cairo_font_face_t* face) const;
    // The fonts of a face that has the character, or null.
    const Fonts* FallbackFonts(char32_t character) const;

    const ArialFace* face_;
    cairo_antialias_t antialias_;
    double em_ = 0;
    int cellHeight_;
    int ascent_;
    double stretch_ = 1.0;
    ScaledFontPtr scaled_;       // the glyphs, stretched
    ScaledFontPtr unstretched_;  // the advances before stretching, in whole pixels
    mutable std::map<cairo_font_face_t*, Fonts> fallbackFonts_;  // made when a text first needs them
};
