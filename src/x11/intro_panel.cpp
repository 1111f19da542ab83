#include "intro_panel.h"

#include "draw_text.h"

namespace {

const char* const Title = "orvane kestrune";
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

void Fill(cairo_t* context, const Rect& area, TColor color) {
    SetSourceColor(context, color);
    cairo_rectangle(context, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_fill(context);
}

}  // namespace

void IntroPanel::Draw(cairo_t* context) const {
    cairo_save(context);
    Fill(context, Bounds, ButtonFace);
    Fill(context, {0, 0, Width, 1}, Highlight);
    Fill(context, {0, 0, 1, Height}, Highlight);
    Fill(context, {0, Height - 1, Width, Height}, Shadow);
    Fill(context, {Width - 1, 0, Width, Height}, Shadow);
    for (const IconShape& shape : IconShapes) {
        const Rect& a = shape.area;
        Fill(context, {8 + a.left, 8 + a.top, 8 + a.right, 8 + a.bottom}, shape.color);
    }
    // Bold 24-pixel type, smaller where the name would not fit its 178-pixel label.
    cairo_set_font_face(context, face_.Get());
    cairo_text_extents_t extents{};
    for (int size = 24; size >= 12; --size) {
        cairo_set_font_size(context, size);
        cairo_text_extents(context, Title, &extents);
        if (extents.x_advance <= 178) break;
    }
    cairo_font_extents_t font{};
    cairo_font_extents(context, &font);
    SetSourceColor(context, WindowText);
    cairo_move_to(context, 48, 8 + font.ascent);
    cairo_show_text(context, Title);
    cairo_restore(context);
}
