/*
 * Draws text pages, clears, a mask picture and ellipses through one cairo context kept between
 * calls. ShowPage gets its layout from LayoutPage, clears if asked, then erases and writes band by
 * band and gathers the changed rows. The terminating flag and the face are held by reference, so
 * both must outlive this object.
 */
#include "cairo_page_surface.h"

#include <algorithm>
#include <cmath>

#include "draw_text.h"
#include "gdi_font.h"

CairoPageSurface::CairoPageSurface(cairo_surface_t* target, int width, int height, const bool& terminating,
                                   const ArialFace& face)
    : context_(cairo_create(target)), width_(width), height_(height), terminating_(terminating), face_(face) {}

void CairoPageSurface::Fill(const Rect& area, TColor color) { FillArea(context_.get(), area, color); }

void CairoPageSurface::ClearScreen() {
    if (terminating_) return;
    if (clearer_) clearer_();
    else Fill(Rect{0, 0, width_, height_}, backColor_);
}

RowSpans CairoPageSurface::ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                                    TColor color, TPageMode mode) {
    if (terminating_) return {};
    const PageLayout layout = LayoutPage(lines, lastIndex, heightFactor, widthFactor, mode, width_, height_);
    // Comes before the check for bands, since a layout without text may still ask for a clear.
    if (layout.clearWindow) ClearScreen();
    if (layout.bands.empty()) return {};
    const GdiFont font(face_, layout.lineHeight, layout.fontWidth, CAIRO_ANTIALIAS_GRAY);
    const std::optional<TColor> background =
        layout.opaqueText ? std::optional<TColor>(backColor_) : std::nullopt;
    RowSpans rows;
    for (const PageBand& band : layout.bands) {
        const Rect area{0, band.top, width_, band.bottom};
        RowSpan line;
        if (layout.eraseBands) {
            Fill(area, backColor_);
            // The whole erased band counts as changed, even where the new text leaves it blank;
            // text taller than the band widens the span.
            line.Add({band.top, band.bottom});
        }
        line.Add(DrawSingleLine(context_.get(), font, band.text, area, band.align, color, background));
        if (!line.Empty()) rows.push_back(line);
    }
    return rows;
}

void CairoPageSurface::ShowPicture(cairo_surface_t* picture) {
    if (!picture) return;
    cairo_t* context = context_.get();
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    // The mask paints only where a bit is set, so the clear bits get their white from this fill.
    Fill(Rect{0, 0, width, height}, clWhite);
    SetSourceColor(context, clBlack);
    cairo_mask_surface(context, picture, 0, 0);
}

void CairoPageSurface::Ellipse(const Rect& bounds) {
    if (bounds.right - bounds.left < 1 || bounds.bottom - bounds.top < 1) return;
    cairo_t* context = context_.get();
    cairo_save(context);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
    // The pen's centre line runs through the centres of the outermost pixels.
    const double centreX = (bounds.left + bounds.right) / 2.0, centreY = (bounds.top + bounds.bottom) / 2.0;
    // Bounds from 0 to 10 give centre 5 and radius 4.5, so the one-pixel pen covers exactly 0 to
    // 10.
    const double radiusX = (bounds.right - bounds.left - 1) / 2.0, radiusY = (bounds.bottom - bounds.top - 1) / 2.0;
    cairo_save(context);
    cairo_translate(context, centreX, centreY);
    // Bounds one pixel wide give radius 0, and a zero scale would put the context into an error
    // state.
    cairo_scale(context, std::max(radiusX, 0.25), std::max(radiusY, 0.25));
    cairo_arc(context, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore while the scale does not, so the pen below stays one pixel
    // wide on both axes.
    cairo_restore(context);
    SetSourceColor(context, brushColor_);
    cairo_fill_preserve(context);
    SetSourceColor(context, penColor_);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
    cairo_restore(context);
}
