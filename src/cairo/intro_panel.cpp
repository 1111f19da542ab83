/*
 * Paints the intro panel at the context's origin: the face colour, one-pixel edges, the icon and
 * then the title. The title's size comes from FitTitleSize, which measures through a callback on
 * this same context, so the font face must be set before it runs. The save and restore keep the
 * caller's font and colour unchanged.
 */
#include "intro_panel.h"

#include "cairo_fill.h"
#include "intro_panel_layout.h"
#include "program_icon.h"
#include "program_title.h"

namespace {

// The program icon at one pixel per grid step, its top-left corner at (left, top).
void DrawIcon(cairo_t* context, int left, int top) {
    for (const IconShape& shape : ProgramIcon) {
        const Rect& a = shape.area;
        FillArea(context, {left + a.left, top + a.top, left + a.right, top + a.bottom}, shape.color);
    }
}

}  // namespace

void IntroPanel::Draw(cairo_t* context) const {
    using namespace intro_panel;
    cairo_save(context);
    FillArea(context, Bounds, FaceColor);
    FillArea(context, {0, 0, Width, 1}, HighlightColor);
    FillArea(context, {0, 0, 1, Height}, HighlightColor);
    // Drawn after the highlights, so the bottom-left and top-right corner pixels take the shadow
    // colour.
    FillArea(context, {0, Height - 1, Width, Height}, ShadowColor);
    FillArea(context, {Width - 1, 0, Width, Height}, ShadowColor);
    DrawIcon(context, Icon.left, Icon.top);
    cairo_set_font_face(context, face_.Get());
    const int size = FitTitleSize(
        [context](int candidate) {
            cairo_set_font_size(context, candidate);
            cairo_text_extents_t extents{};
            cairo_text_extents(context, ProgramTitle, &extents);
            return extents.x_advance;
        },
        [](int pixels96) { return pixels96; });
    // Measuring leaves a candidate's size on the context, so the chosen one is set again.
    cairo_set_font_size(context, size);
    cairo_font_extents_t font{};
    cairo_font_extents(context, &font);
    SetSourceColor(context, TextColor);
    cairo_move_to(context, TitleLabel.left, TitleLabel.top + font.ascent);
    cairo_show_text(context, ProgramTitle);
    cairo_restore(context);
}
