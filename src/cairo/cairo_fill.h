#pragma once
#include <cairo.h>

#include "colors.h"
#include "rect.h"

void SetSourceColor(cairo_t* context, TColor color);

// FillRect's rule: the area in one colour, its right and bottom edges excluded.
void FillArea(cairo_t* context, const Rect& area, TColor color);
