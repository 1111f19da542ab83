#pragma once
#include "rect.h"
#include "setup/dpi_scale.h"

// Where a form of width x height opens in `area` (the work area of its
// monitor: the part the taskbar and docked bars leave free): centred, and
// where it is larger than the area, with its top-left corner in the area,
// so that its caption stays within reach.
Bounds CentredIn(const Rect& area, int width, int height);
