#pragma once
#include <string>

#include "cairo_handles.h"

// The face that stands in for bold Arial: Liberation Sans Bold, which has
// Arial's advance widths, found through fontconfig.
class ArialFace {
public:
    ArialFace();
    cairo_font_face_t* Get() const { return face_.get(); }
    // The family fontconfig gave; another than Liberation Sans means a fallback.
    const std::string& Family() const { return family_; }

private:
    FontFacePtr face_;
    std::string family_;
};
