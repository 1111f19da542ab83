#pragma once
#include <string>

#include "cairo_handles.h"
#include "fallback_faces.h"

// The face that stands in for bold Arial: Liberation Sans Bold, which has
// Arial's advance widths, found through fontconfig.
class ArialFace {
public:
    ArialFace();
    cairo_font_face_t* Get() const { return face_.get(); }
    // The family fontconfig gave; another than Liberation Sans means a fallback.
    const std::string& Family() const { return family_; }
    // A face for a character this one lacks (see FallbackFaces); the lookup
    // is kept, so it is a cache that a const face may fill.
    cairo_font_face_t* FallbackFor(char32_t character) const { return fallbacks_.For(character); }

private:
    FontFacePtr face_;
    std::string family_;
    mutable FallbackFaces fallbacks_;
};
