/*
 * Makes the fonts for a cell height and average width, and lays text out as positioned glyphs. The
 * constructor derives em size, ascent and stretch, and MakeFonts makes a pair from them: a
 * stretched font to draw with and an unstretched one to measure with. Layout strips the prefixes,
 * picks the main or a fallback face for each character and moves one shared x along. Fallback
 * pairs are made on first need and kept in a mutable map, so even a const Layout may write to the
 * object.
 */
#include "gdi_font.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>

#include "text_decoding.h"

namespace {

// The glyph of the character in the font's face; 0 (the empty box) when it has none.
unsigned long GlyphIndex(cairo_scaled_font_t* font, char32_t character) {
    FT_Face face = cairo_ft_scaled_font_lock_face(font);
    if (!face) return 0;
    const unsigned long index = FT_Get_Char_Index(face, character);
    cairo_ft_scaled_font_unlock_face(font);
    return index;
}

// Finds the font's list or adds one. Adding may move the lists, so a reference is good only until
// the next call; Layout drops it after one character.
std::vector<cairo_glyph_t>& GlyphsOf(GdiFont::Run& run, cairo_scaled_font_t* font) {
    for (auto& fallback : run.fallbacks)
        if (fallback.font == font) return fallback.glyphs;
    run.fallbacks.push_back({font, {}});
    return run.fallbacks.back().glyphs;
}

struct VisibleChar {
    char32_t character;
    bool underlined;
};

// What DrawText shows of a text with mnemonic prefixes.
std::vector<VisibleChar> WithoutPrefixes(const std::u32string& text) {
    std::vector<VisibleChar> shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'&') {
            shown.push_back({text[i], false});
        } else if (i + 1 < text.size()) {
            // "&File" shows "File" with the F underlined, "A&&B" shows "A&B" without a line, and
            // an "&" at the very end vanishes.
            const char32_t next = text[++i];
            shown.push_back({next, next != U'&'});
        }
    }
    return shown;
}

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

namespace {

ScaledFontPtr MakeScaledFont(cairo_font_face_t* face, double width, double height, cairo_antialias_t antialias,
                             cairo_hint_metrics_t hintMetrics) {
    cairo_matrix_t fontMatrix, userToDevice;
    cairo_matrix_init_scale(&fontMatrix, width, height);
    cairo_matrix_init_identity(&userToDevice);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, hintMetrics);
    ScaledFontPtr font(cairo_scaled_font_create(face, &fontMatrix, &userToDevice, options));
    cairo_font_options_destroy(options);
    return font;
}

}  // namespace

// GDI realises the font at a whole number of pixels per em, where the
// average width is a whole number too, and stretches by width / average.
// Each advance is the unstretched advance in whole pixels, stretched and
// rounded up.
GdiFont::GdiFont(const ArialFace& face, int cellHeight, int averageWidth, cairo_antialias_t antialias)
    : face_(&face),
      antialias_(antialias),
      em_(std::nearbyint(cellHeight * UnitsPerEm / CellUnits)),
      cellHeight_(cellHeight),
      ascent_(Rounded(cellHeight * AscentUnits / CellUnits)) {
    // Cell height 100 gives an em of 89.51, rounded to 90, and an average of 43.07, rounded to 43;
    // an asked width of 50 then stretches by 50 / 43, about 1.163.
    const double average = std::nearbyint(AverageBoldUnits / UnitsPerEm * em_);
    // A width of 0 keeps the natural shape, and a tiny font whose average rounds to 0 must not
    // divide by it.
    stretch_ = averageWidth > 0 && average > 0 ? averageWidth / average : 1.0;
    Fonts fonts = MakeFonts(face.Get());
    scaled_ = std::move(fonts.scaled);
    unstretched_ = std::move(fonts.unstretched);
}

GdiFont::Fonts GdiFont::MakeFonts(cairo_font_face_t* face) const {
    // Metric hinting is on only for the measuring font, whose advances must be whole pixels before
    // they are stretched.
    return {MakeScaledFont(face, em_ * stretch_, em_, antialias_, CAIRO_HINT_METRICS_OFF),
            MakeScaledFont(face, em_, em_, antialias_, CAIRO_HINT_METRICS_ON)};
}

const GdiFont::Fonts* GdiFont::FallbackFonts(char32_t character) const {
    cairo_font_face_t* face = face_->FallbackFor(character);
    if (!face) return nullptr;
    auto made = fallbackFonts_.find(face);
    if (made == fallbackFonts_.end()) made = fallbackFonts_.emplace(face, MakeFonts(face)).first;
    // A pair that cairo could not make stays in the map but is refused here, so the character
    // falls back to the main face's empty box.
    if (cairo_scaled_font_status(made->second.scaled.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return &made->second;
}

GdiFont::Run GdiFont::Layout(const std::string& text) const { return Layout(DecodeText(text)); }

GdiFont::Run GdiFont::Layout(const std::u32string& text) const {
    Run run;
    const std::vector<VisibleChar> shown = WithoutPrefixes(text);
    if (shown.empty() || cairo_scaled_font_status(scaled_.get()) != CAIRO_STATUS_SUCCESS) return run;
    FT_Face face = cairo_ft_scaled_font_lock_face(scaled_.get());
    if (!face) return run;
    const double pixelsPerUnit = cellHeight_ / CellUnits;
    // FreeType gives the position in font units, negative below the baseline, so it is negated
    // into a distance downwards. The minimum of 1 keeps the line visible and off the baseline.
    run.underlineTop = std::max(1, Rounded(-face->underline_position * pixelsPerUnit));
    run.underlineHeight = std::max(1, Rounded(face->underline_thickness * pixelsPerUnit));

    run.glyphs.reserve(shown.size());
    int x = 0;
    for (const VisibleChar& c : shown) {
        cairo_glyph_t glyph{FT_Get_Char_Index(face, c.character), double(x), 0.0};
        cairo_scaled_font_t* measured = unstretched_.get();
        std::vector<cairo_glyph_t>* glyphs = &run.glyphs;
        // Control characters below the space never start a fallback search; they keep glyph 0 if
        // the face lacks them.
        const Fonts* fallback = glyph.index == 0 && c.character >= U' ' ? FallbackFonts(c.character) : nullptr;
        const unsigned long fallbackIndex = fallback ? GlyphIndex(fallback->scaled.get(), c.character) : 0;
        // Glyph, measuring font and target list must change together, since an index means
        // something only in its own face.
        if (fallbackIndex != 0) {
            glyph.index = fallbackIndex;
            measured = fallback->unstretched.get();
            glyphs = &GlyphsOf(run, fallback->scaled.get());
        }
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(measured, &glyph, 1, &extents);
        // With a stretch of 50 / 43 an advance of 10 becomes 11.63 and so 12. The small
        // subtraction keeps a product such as 20.0000000001, off by floating-point error, from
        // becoming 21.
        const int advance = static_cast<int>(std::ceil(std::nearbyint(extents.x_advance) * stretch_ - 1e-9));
        if (c.underlined) run.underlines.push_back({x, x + advance});
        glyphs->push_back(glyph);
        x += advance;
    }
    // Pairs with the lock taken before the loop; a return added in between would have to unlock
    // too.
    cairo_ft_scaled_font_unlock_face(scaled_.get());
    run.width = x;
    return run;
}
