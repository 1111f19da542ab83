/*
 * Draws one line of text placed by a rectangle and reports the rows it may have changed. Both
 * DrawSingleLine overloads let the font lay out the text and hand the run to DrawRun, which works
 * out the left edge and baseline. It then paints background, main glyphs, fallback glyphs and
 * underlines in that order, joining their rows into one span.
 */
#include "draw_text.h"

#include <cmath>

namespace {

int LeftOf(const Rect& area, int textWidth, TextAlign align) {
    switch (align) {
    case TextAlign::Left: return area.left;
    case TextAlign::Right: return area.right - textWidth;
    case TextAlign::Center: break;
    }
    // Text wider than the area overhangs on both sides: 120 pixels in an area of 100 start 10
    // pixels left of it.
    return area.left + (area.right - area.left - textWidth) / 2;
}

// Places the glyphs on the baseline after the left edge, draws them, and
// gives the rows of their ink, a row more on either side for the edges.
RowSpan ShowGlyphs(cairo_t* context, cairo_scaled_font_t* font, std::vector<cairo_glyph_t>& glyphs, int left,
                   int baseline) {
    if (glyphs.empty()) return {};
    for (cairo_glyph_t& glyph : glyphs) {
        // Moves the glyphs in place, so a list can be placed only once; DrawRun works on its own
        // copy of the run.
        glyph.x += left;
        glyph.y = baseline;
    }
    cairo_set_scaled_font(context, font);
    const int count = static_cast<int>(glyphs.size());
    cairo_show_glyphs(context, glyphs.data(), count);
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(font, glyphs.data(), count, &ink);
    // Glyphs without ink, such as spaces, change no rows.
    if (ink.width <= 0 || ink.height <= 0) return {};
    // The bearing is measured from the first glyph's origin.
    return {baseline + static_cast<int>(std::floor(ink.y_bearing)) - 1,
            baseline + static_cast<int>(std::ceil(ink.y_bearing + ink.height)) + 1};
}

RowSpan DrawRun(cairo_t* context, const GdiFont& font, GdiFont::Run run, const Rect& area, TextAlign align,
                TColor color, std::optional<TColor> background) {
    // Layout gives no glyphs for an empty text or a font in error; then the background is not
    // painted either.
    if (run.glyphs.empty() && run.fallbacks.empty()) return {};
    const int left = LeftOf(area, run.width, align);
    // A cell of 20 in an area of 40 starts 10 rows down; a cell of 50 starts 5 rows above the
    // area.
    const int top = area.top + (area.bottom - area.top - font.CellHeight()) / 2;
    const int baseline = top + font.Ascent();

    RowSpan rows;
    cairo_save(context);
    if (background) {
        // Must precede the glyphs, which it would otherwise cover.
        FillArea(context, {left, top, left + run.width, top + font.CellHeight()}, *background);
        rows.Add({top, top + font.CellHeight()});
    }
    SetSourceColor(context, color);
    rows.Add(ShowGlyphs(context, font.Scaled(), run.glyphs, left, baseline));
    for (GdiFont::Run::FallbackGlyphs& fallback : run.fallbacks)
        rows.Add(ShowGlyphs(context, fallback.font, fallback.glyphs, left, baseline));
    const int underlineTop = baseline + run.underlineTop;
    for (const GdiFont::Run::Underline& line : run.underlines) {
        FillArea(context, {left + line.left, underlineTop, left + line.right, underlineTop + run.underlineHeight}, color);
        rows.Add({underlineTop, underlineTop + run.underlineHeight});
    }
    cairo_restore(context);
    return rows;
}

}  // namespace

RowSpan DrawSingleLine(cairo_t* context, const GdiFont& font, const std::string& text, const Rect& area,
                       TextAlign align, TColor color, std::optional<TColor> background) {
    return DrawRun(context, font, font.Layout(text), area, align, color, background);
}

RowSpan DrawSingleLine(cairo_t* context, const GdiFont& font, const std::u32string& text, const Rect& area,
                       TextAlign align, TColor color, std::optional<TColor> background) {
    return DrawRun(context, font, font.Layout(text), area, align, color, background);
}
