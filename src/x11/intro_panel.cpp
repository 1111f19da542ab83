/*
 * Paints the intro panel at the context's origin: a face with light and dark edges, the icon, then
 * the title in the largest size that fits. The cairo state is saved and restored around it, so the
 * caller's font and colour survive.
 */
#include "intro_panel.h"

#include "draw_text.h"
#include "program_icon.h"

namespace {

const char* const Title = "orvane kestrune";
constexpr TColor ButtonFace = RGBColor(240, 240, 240), Highlight = RGBColor(255, 255, 255),
                 Shadow = RGBColor(160, 160, 160), WindowText = RGBColor(0, 0, 0);

void Fill(cairo_t* context, const Rect& area, TColor color) {
    SetSourceColor(context, color);
    cairo_rectangle(context, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_fill(context);
}

// The program icon at one pixel per grid step, its top-left corner at (left, top).
void DrawIcon(cairo_t* context, int left, int top) {
    for (const IconShape& shape : ProgramIcon) {
        const Rect& a = shape.area;
        Fill(context, {left + a.left, top + a.top, left + a.right, top + a.bottom}, shape.color);
    }
}

}  // namespace

void IntroPanel::Draw(cairo_t* context) const {
    cairo_save(context);
    Fill(context, Bounds, ButtonFace);
    Fill(context, {0, 0, Width, 1}, Highlight);
    Fill(context, {0, 0, 1, Height}, Highlight);
    // The shadow comes after the highlight and so takes the two corners they share, top right and
    // bottom left.
    Fill(context, {0, Height - 1, Width, Height}, Shadow);
    Fill(context, {Width - 1, 0, Width, Height}, Shadow);
    DrawIcon(context, 8, 8);
    // Bold 24-pixel type, smaller where the name would not fit its 178-pixel label.
    cairo_set_font_face(context, face_.Get());
    cairo_text_extents_t extents{};
    // Tries 24, 23 and so on, and stops at the first size whose advance is at most 178. If none
    // fits, 12 stays set and the title runs past that width.
    for (int size = 24; size >= 12; --size) {
        cairo_set_font_size(context, size);
        cairo_text_extents(context, Title, &extents);
        if (extents.x_advance <= 178) break;
    }
    cairo_font_extents_t font{};
    // Measured after the loop, since the ascent depends on the size chosen there.
    cairo_font_extents(context, &font);
    SetSourceColor(context, WindowText);
    // cairo places text by its baseline, so the ascent is added to put the top of the line at 8.
    cairo_move_to(context, 48, 8 + font.ascent);
    cairo_show_text(context, Title);
    cairo_restore(context);
}
