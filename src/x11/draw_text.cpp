/*
 * Draws one line of text with cairo, placed in a rectangle as GDI would place it: aligned
 * horizontally, centred vertically by the font's cell height. The font lays the text out as glyphs
 * and underlines relative to the start of the run, and DrawSingleLine moves both to their place.
 */
#include "draw_text.h"

void SetSourceColor(cairo_t* context, TColor color) {
    // The lowest byte is red, then green, then blue: 0x0000FF gives cairo (1, 0, 0).
    cairo_set_source_rgb(context, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         ((color >> 16) & 0xFF) / 255.0);
}

namespace {

int LeftOf(const Rect& area, int textWidth, TextAlign align) {
    switch (align) {
    case TextAlign::Left: return area.left;
    case TextAlign::Right: return area.right - textWidth;
    case TextAlign::Center: break;
    }
    return area.left + (area.right - area.left - textWidth) / 2;
}

void FillBox(cairo_t* context, int left, int top, int width, int height) {
    cairo_rectangle(context, left, top, width, height);
    cairo_fill(context);
}

}  // namespace

void DrawSingleLine(cairo_t* context, const GdiFont& font, const std::string& text, const Rect& area,
                    TextAlign align, TColor color, std::optional<TColor> background) {
    GdiFont::Run run = font.Layout(text);
    if (run.glyphs.empty()) return;
    const int left = LeftOf(area, run.width, align);
    // A cell of 40 in an area 100 high starts 30 below its top; a cell taller than the area sticks
    // out above and below.
    const int top = area.top + (area.bottom - area.top - font.CellHeight()) / 2;
    const int baseline = top + font.Ascent();

    cairo_save(context);
    if (background) {
        SetSourceColor(context, *background);
        FillBox(context, left, top, run.width, font.CellHeight());
    }
    for (cairo_glyph_t& glyph : run.glyphs) {
        // Only x is an offset from the layout; y is overwritten, so the whole run sits on one
        // baseline.
        glyph.x += left;
        glyph.y = baseline;
    }
    SetSourceColor(context, color);
    cairo_set_scaled_font(context, font.Scaled());
    cairo_show_glyphs(context, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    for (const GdiFont::Run::Underline& line : run.underlines)
        FillBox(context, left + line.left, baseline + run.underlineTop, line.right - line.left, run.underlineHeight);
    cairo_restore(context);
}
