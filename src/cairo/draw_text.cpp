#include "draw_text.h"

namespace {

int LeftOf(const Rect& area, int textWidth, TextAlign align) {
    switch (align) {
    case TextAlign::Left: return area.left;
    case TextAlign::Right: return area.right - textWidth;
    case TextAlign::Center: break;
    }
    return area.left + (area.right - area.left - textWidth) / 2;
}

void DrawRun(cairo_t* context, const GdiFont& font, GdiFont::Run run, const Rect& area, TextAlign align,
             TColor color, std::optional<TColor> background) {
    if (run.glyphs.empty()) return;
    const int left = LeftOf(area, run.width, align);
    const int top = area.top + (area.bottom - area.top - font.CellHeight()) / 2;
    const int baseline = top + font.Ascent();

    cairo_save(context);
    if (background) {
        FillArea(context, {left, top, left + run.width, top + font.CellHeight()}, *background);
    }
    for (cairo_glyph_t& glyph : run.glyphs) {
        glyph.x += left;
        glyph.y = baseline;
    }
    SetSourceColor(context, color);
    cairo_set_scaled_font(context, font.Scaled());
    cairo_show_glyphs(context, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    const int underlineTop = baseline + run.underlineTop;
    for (const GdiFont::Run::Underline& line : run.underlines)
        FillArea(context, {left + line.left, underlineTop, left + line.right, underlineTop + run.underlineHeight}, color);
    cairo_restore(context);
}

}  // namespace

void DrawSingleLine(cairo_t* context, const GdiFont& font, const std::string& text, const Rect& area,
                    TextAlign align, TColor color, std::optional<TColor> background) {
    DrawRun(context, font, font.Layout(text), area, align, color, background);
}

void DrawSingleLine(cairo_t* context, const GdiFont& font, const std::u32string& text, const Rect& area,
                    TextAlign align, TColor color, std::optional<TColor> background) {
    DrawRun(context, font, font.Layout(text), area, align, color, background);
}
