#include "intro_panel.h"

#include "cairo_fill.h"
#include "intro_panel_layout.h"
#include "program_title.h"

namespace {

constexpr TColor ButtonFace = RGBColor(240, 240, 240), Highlight = RGBColor(255, 255, 255),
                 Shadow = RGBColor(160, 160, 160), WindowText = RGBColor(0, 0, 0);

// The program icon on its 32 x 32 grid, as res/make_icon.py draws it:
// rectangles painted in order, right and bottom edges excluded.
struct IconShape {
    Rect area;
    TColor color;
};
const IconShape IconShapes[] = {
    {{1, 3, 31, 25}, clGray},    {{2, 4, 30, 24}, clSilver},  {{4, 6, 28, 22}, clBlack},
    {{6, 9, 26, 11}, clAqua},    {{8, 13, 24, 15}, clAqua},   {{10, 17, 22, 19}, clAqua},
    {{24, 7, 27, 8}, clRed},     {{13, 25, 19, 28}, clGray},  {{8, 28, 24, 30}, clSilver},
    {{8, 29, 24, 30}, clGray},
};

}  // namespace

void IntroPanel::Draw(cairo_t* context) const {
    using namespace intro_panel;
    cairo_save(context);
    FillArea(context, Bounds, ButtonFace);
    FillArea(context, {0, 0, Width, 1}, Highlight);
    FillArea(context, {0, 0, 1, Height}, Highlight);
    FillArea(context, {0, Height - 1, Width, Height}, Shadow);
    FillArea(context, {Width - 1, 0, Width, Height}, Shadow);
    for (const IconShape& shape : IconShapes) {
        const Rect& a = shape.area;
        FillArea(context, {Icon.left + a.left, Icon.top + a.top, Icon.left + a.right, Icon.top + a.bottom},
                 shape.color);
    }
    cairo_set_font_face(context, face_.Get());
    const int size = FitTitleSize(
        [context](int candidate) {
            cairo_set_font_size(context, candidate);
            cairo_text_extents_t extents{};
            cairo_text_extents(context, ProgramTitle, &extents);
            return extents.x_advance;
        },
        [](int pixels96) { return pixels96; });
    cairo_set_font_size(context, size);
    cairo_font_extents_t font{};
    cairo_font_extents(context, &font);
    SetSourceColor(context, WindowText);
    cairo_move_to(context, TitleLabel.left, TitleLabel.top + font.ascent);
    cairo_show_text(context, ProgramTitle);
    cairo_restore(context);
}
