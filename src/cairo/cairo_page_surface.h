#pragma once
#include <functional>

#include "arial_face.h"
#include "cairo_handles.h"
#include "page.h"
#include "row_span.h"
#include "screen_host.h"

// Where the screens draw on this host: text pages, the whole-window clear,
// the offline picture and the discs, straight onto a cairo surface of
// width x height pixels (the window's, or an image in tests), drawn by
// GDI's rules. Nothing is drawn once the saver is ending.
class CairoPageSurface {
public:
    CairoPageSurface(cairo_surface_t* target, int width, int height, const bool& terminating,
                     const ArialFace& face);

    void SetBackColor(TColor color) { backColor_ = color; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Draws on another surface from now on (the next buffer of a window
    // drawn double-buffered), with the same colours.
    void SetTarget(cairo_surface_t* target) { context_.reset(cairo_create(target)); }
    cairo_t* Context() const { return context_.get(); }
    // How the whole surface turns the back colour: a fill, unless the host
    // has a cheaper way (a buffer that reads black once it is released).
    void SetClearer(std::function<void()> clearer) { clearer_ = std::move(clearer); }

    void ClearScreen();
    // Gives the rows it may have changed besides the clear of pmClear, a
    // span for each line.
    RowSpans ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                      TPageMode mode);
    // Copies a one-bit picture (a set bit is black) in pure black and white;
    // a null picture draws nothing.
    void ShowPicture(cairo_surface_t* picture);

    // GDI's Ellipse: the inside filled with the brush, outlined with a
    // one-pixel pen, within the bounds less their right and bottom edges.
    void SetPenColor(TColor color) { penColor_ = color; }
    void SetBrushColor(TColor color) { brushColor_ = color; }
    void Ellipse(const Rect& bounds);

private:
    void Fill(const Rect& area, TColor color);

    ContextPtr context_;
    int width_;
    int height_;
    const bool& terminating_;
    const ArialFace& face_;
    TColor backColor_ = clBlack;
    TColor penColor_ = clBlack;
    TColor brushColor_ = clWhite;
    std::function<void()> clearer_;
};
