#pragma once
#include <cairo.h>

#include "arial_face.h"

// The intro panel drawn with cairo, in the colours of a classic Windows
// button face.
class IntroPanel {
public:
    explicit IntroPanel(const ArialFace& face) : face_(face) {}
    void Draw(cairo_t* context) const;

private:
    const ArialFace& face_;
};
