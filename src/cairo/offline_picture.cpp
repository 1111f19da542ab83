/*
 * Builds the one-bit offline picture: the emblem scaled to the whole image, then the location text
 * over it. The two public overloads differ only in their text type and share one template, which
 * leads to the matching DrawSingleLine. The caller owns the returned surface.
 */
#include "offline_picture.h"

#include "draw_text.h"
#include "gdi_font.h"
#include "screens/emblem.h"

namespace {

// On a one-bit image only alpha counts: opaque sets a bit (black), clear
// clears it (white).
void SetInk(cairo_t* context, bool black) { cairo_set_source_rgba(context, 0, 0, 0, black ? 1 : 0); }

void DrawEmblem(cairo_t* context, int width, int height) {
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    // Replaces bits instead of blending them; with the default operator a transparent polygon
    // would leave the black beneath it standing.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    for (const EmblemPolygon& polygon : OfflineEmblem()) {
        for (EmblemPoint logical : polygon.points) {
            const EmblemPoint pixel = MapEmblemPoint(logical, width, height);
            // cairo_fill empties the path, so each polygon's first point acts as a move rather
            // than a line from the last polygon.
            cairo_line_to(context, pixel.x, pixel.y);
        }
        cairo_close_path(context);
        SetInk(context, polygon.black);
        cairo_fill(context);
    }
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
}

template <typename Text>
SurfacePtr OfflineImage(int width, int height, const Text& location, const ArialFace& face) {
    SurfacePtr picture(cairo_image_surface_create(CAIRO_FORMAT_A1, width, height));
    ContextPtr context(cairo_create(picture.get()));
    DrawEmblem(context.get(), width, height);
    const FontSize size = LocationFontSize(height);
    const GdiFont font(face, size.height, size.width, CAIRO_ANTIALIAS_NONE);
    DrawSingleLine(context.get(), font, location, Rect{0, 0, width, height}, TextAlign::Center, clBlack,
                   std::nullopt);
    // The context is released and the surface flushed before anyone reads the pixels.
    context.reset();
    cairo_surface_flush(picture.get());
    return picture;
}

}  // namespace

SurfacePtr PrepareOfflineImage(int width, int height, const std::string& location, const ArialFace& face) {
    return OfflineImage(width, height, location, face);
}

SurfacePtr PrepareOfflineImage(int width, int height, const std::u32string& location, const ArialFace& face) {
    return OfflineImage(width, height, location, face);
}
