#pragma once
#include <cstdint>

#include "colors.h"

// What the page's script does for the module (page/canvas_drawing.js and
// page/saver.js). Coordinates are device pixels on the current target: the
// saver's canvas, or the offline picture while it is being made.
#define ORVANE_IMPORT(name) __attribute__((import_module("env"), import_name(#name)))

extern "C" {
// Suspends the module until the wait is over or the saver ends.
ORVANE_IMPORT(host_pause) void host_pause(int milliseconds);

ORVANE_IMPORT(host_fill) void host_fill(int left, int top, int right, int bottom, TColor color);
// One line of text as DrawText draws it with DT_SINGLELINE | DT_VCENTER |
// DT_NOCLIP: bold Arial of the given cell height, stretched to the average
// width; background < 0 leaves the cells unfilled.
ORVANE_IMPORT(host_text)
void host_text(const char* text, int length, int left, int top, int right, int bottom, int align, int cellHeight,
               int averageWidth, TColor color, int background, int antialias);
// GDI's Ellipse within the bounds less their right and bottom edges.
ORVANE_IMPORT(host_ellipse) void host_ellipse(int left, int top, int right, int bottom, TColor pen, TColor brush);

// The offline picture: begun white, filled with even-odd polygons, then
// reduced to pure black and white and kept for host_show_picture.
ORVANE_IMPORT(host_picture_begin) void host_picture_begin(int width, int height);
ORVANE_IMPORT(host_polygon) void host_polygon(const std::int32_t* xy, int points, int black);
ORVANE_IMPORT(host_picture_end) void host_picture_end();
ORVANE_IMPORT(host_show_picture) void host_show_picture();

// Plain bold text at a pixel size, unstretched, as the intro panel's title.
ORVANE_IMPORT(host_title_width) int host_title_width(const char* text, int length, int size);
ORVANE_IMPORT(host_title) void host_title(const char* text, int length, int left, int top, int size, TColor color);

// Minutes since local midnight.
ORVANE_IMPORT(host_local_minutes) int host_local_minutes();
// Writes one setting where the page keeps them.
ORVANE_IMPORT(host_store) void host_store(const char* key, int keyLength, const char* value, int valueLength);
}
