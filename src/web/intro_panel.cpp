/*
 * Paints the program icon and the intro panel with filled rectangles and one line of title text,
 * all sent to the page through the host imports. Panel measures are given for 96 DPI and pass
 * through Scaled, while the icon's shapes stand on a grid of their own that is mapped to the
 * wanted side length.
 */
#include "intro_panel.h"

#include "host_imports.h"
#include "intro_panel_layout.h"
#include "program_icon.h"
#include "program_title.h"

namespace {

constexpr int TitleLength = sizeof ProgramTitle - 1;

// Adding 50 before the division rounds to the nearest pixel: 3 at 150 percent gives 500 / 100 = 5,
// not 4.
int Scaled(int pixels96, int scalePercent) { return (pixels96 * scalePercent + 50) / 100; }

void Fill(const Rect& area, TColor color) { host_fill(area.left, area.top, area.right, area.bottom, color); }

}  // namespace

void DrawProgramIcon(int left, int top, int iconSize) {
    // Each edge is mapped by itself, multiplied before it is divided, so shapes that share a grid
    // line also share the pixel edge and leave no gap.
    const auto at = [iconSize](int grid) { return grid * iconSize / IconGrid; };
    for (const IconShape& shape : ProgramIcon) {
        const Rect& a = shape.area;
        Fill({left + at(a.left), top + at(a.top), left + at(a.right), top + at(a.bottom)}, shape.color);
    }
}

void DrawIntroPanel(int scalePercent) {
    using namespace intro_panel;
    const auto scale = [scalePercent](int pixels96) { return Scaled(pixels96, scalePercent); };
    const int width = scale(Width), height = scale(Height), line = scale(1);
    Fill({0, 0, width, height}, FaceColor);
    Fill({0, 0, width, line}, HighlightColor);
    Fill({0, 0, line, height}, HighlightColor);
    // Drawn after the highlight edges, so the shadow takes the bottom left and top right corners
    // where they overlap.
    Fill({0, height - line, width, height}, ShadowColor);
    Fill({width - line, 0, width, height}, ShadowColor);
    DrawProgramIcon(scale(Icon.left), scale(Icon.top), scale(Icon.right - Icon.left));
    const int size = FitTitleSize([](int candidate) { return host_title_width(ProgramTitle, TitleLength, candidate); },
                                  scale);
    host_title(ProgramTitle, TitleLength, scale(TitleLabel.left), scale(TitleLabel.top), size, TextColor);
}
