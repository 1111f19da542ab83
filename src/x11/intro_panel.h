#pragma once
#include <cairo.h>

#include "arial_face.h"
#include "screen_host.h"

// The small panel in the top-left corner during the first three seconds: the
// program icon and its name on a raised button-face panel.
class IntroPanel {
public:
    static constexpr int Width = 233, Height = 49;
    static constexpr Rect Bounds{0, 0, Width, Height};

    explicit IntroPanel(const ArialFace& face) : face_(face) {}
    void Draw(cairo_t* context) const;

private:
    const ArialFace& face_;
};
