#include "gdi_font.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>

#include "text_decoding.h"

namespace {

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
            const char32_t next = text[++i];
            shown.push_back({next, next != U'&'});
        }
    }
    return shown;
}

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

namespace {

ScaledFontPtr MakeScaledFont(const ArialFace& face, double width, double height, cairo_antialias_t antialias,
                             cairo_hint_metrics_t hintMetrics) {
    cairo_matrix_t fontMatrix, userToDevice;
    cairo_matrix_init_scale(&fontMatrix, width, height);
    cairo_matrix_init_identity(&userToDevice);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, hintMetrics);
    ScaledFontPtr font(cairo_scaled_font_create(face.Get(), &fontMatrix, &userToDevice, options));
    cairo_font_options_destroy(options);
    return font;
}

}  // namespace

// GDI realises the font at a whole number of pixels per em, where the
// average width is a whole number too, and stretches by width / average.
// Each advance is the unstretched advance in whole pixels, stretched and
// rounded up.
GdiFont::GdiFont(const ArialFace& face, int cellHeight, int averageWidth, cairo_antialias_t antialias)
    : cellHeight_(cellHeight), ascent_(Rounded(cellHeight * AscentUnits / CellUnits)) {
    const double em = std::nearbyint(cellHeight * UnitsPerEm / CellUnits);
    const double average = std::nearbyint(AverageBoldUnits / UnitsPerEm * em);
    stretch_ = averageWidth > 0 && average > 0 ? averageWidth / average : 1.0;
    scaled_ = MakeScaledFont(face, em * stretch_, em, antialias, CAIRO_HINT_METRICS_OFF);
    unstretched_ = MakeScaledFont(face, em, em, antialias, CAIRO_HINT_METRICS_ON);
}

GdiFont::Run GdiFont::Layout(const std::string& text) const { return Layout(DecodeText(text)); }

GdiFont::Run GdiFont::Layout(const std::u32string& text) const {
    Run run;
    const std::vector<VisibleChar> shown = WithoutPrefixes(text);
    if (shown.empty() || cairo_scaled_font_status(scaled_.get()) != CAIRO_STATUS_SUCCESS) return run;
    FT_Face face = cairo_ft_scaled_font_lock_face(scaled_.get());
    if (!face) return run;
    const double pixelsPerUnit = cellHeight_ / CellUnits;
    run.underlineTop = std::max(1, Rounded(-face->underline_position * pixelsPerUnit));
    run.underlineHeight = std::max(1, Rounded(face->underline_thickness * pixelsPerUnit));

    run.glyphs.reserve(shown.size());
    int x = 0;
    for (const VisibleChar& c : shown) {
        cairo_glyph_t glyph{FT_Get_Char_Index(face, c.character), double(x), 0.0};
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(unstretched_.get(), &glyph, 1, &extents);
        const int advance = static_cast<int>(std::ceil(std::nearbyint(extents.x_advance) * stretch_ - 1e-9));
        if (c.underlined) run.underlines.push_back({x, x + advance});
        run.glyphs.push_back(glyph);
        x += advance;
    }
    cairo_ft_scaled_font_unlock_face(scaled_.get());
    run.width = x;
    return run;
}
