/*
 * Ties four kinds of cairo object to the destroy call that drops a reference, so a handle holds
 * one reference and gives it up on reset or destruction. unique_ptr skips the deleter for null,
 * and a pointer from get() is only borrowed.
 */
#pragma once
#include <cairo.h>

#include <memory>

// Owning handles for cairo objects.
struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct CairoFontFaceDeleter {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
struct CairoScaledFontDeleter {
    void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using FontFacePtr = std::unique_ptr<cairo_font_face_t, CairoFontFaceDeleter>;
using ScaledFontPtr = std::unique_ptr<cairo_scaled_font_t, CairoScaledFontDeleter>;
