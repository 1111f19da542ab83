#pragma once
#include <cairo.h>

#include <optional>
#include <string>

#include "cairo_fill.h"
#include "colors.h"
#include "gdi_font.h"
#include "page.h"
#include "row_span.h"
#include "screen_host.h"

// DrawTextA with DT_SINGLELINE | DT_VCENTER | DT_NOCLIP and an alignment:
// one line, its cell centred vertically in the rectangle, placed at the
// left edge, centred, or ending at the right edge, never clipped. With a
// background colour the text's character cells are filled with it first
// (OPAQUE background mode); without one only the glyphs are painted.
// The text's bytes are read as GdiFont::Layout reads them. Gives the rows
// it may have changed: the glyphs' ink, the cells filled, the underlines.
RowSpan DrawSingleLine(cairo_t* context, const GdiFont& font, const std::string& text, const Rect& area,
                       TextAlign align, TColor color, std::optional<TColor> background);
RowSpan DrawSingleLine(cairo_t* context, const GdiFont& font, const std::u32string& text, const Rect& area,
                       TextAlign align, TColor color, std::optional<TColor> background);
