/*
 * Turns a TColor, red in its low byte, into cairo's source and fills rectangles with it; the
 * source stays set afterwards.
 */
#include "cairo_fill.h"

void SetSourceColor(cairo_t* context, TColor color) {
    cairo_set_source_rgb(context, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         ((color >> 16) & 0xFF) / 255.0);
}

void FillArea(cairo_t* context, const Rect& area, TColor color) {
    SetSourceColor(context, color);
    cairo_rectangle(context, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_fill(context);
}
