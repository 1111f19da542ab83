#pragma once
#include "colors.h"
#include "rect.h"

// The program's icon, a small monitor showing an aqua read-out and a red alert
// light: rectangles on a 32 x 32 grid, painted in order, right and bottom edges
// excluded. The Linux intro panel paints this table, and res/make_icon.py reads
// it to draw the Windows icon and the Linux theme icons, so keep each shape on
// a line of its own in the form {{left, top, right, bottom}, clName}, with a
// colour of colors.h.
struct IconShape {
    Rect area;
    TColor color;
};

constexpr int IconGrid = 32;

constexpr IconShape ProgramIcon[] = {
    {{1, 3, 31, 25}, clGray},     // bezel edge
    {{2, 4, 30, 24}, clSilver},   // bezel
    {{4, 6, 28, 22}, clBlack},    // screen
    {{6, 9, 26, 11}, clAqua},     // read-out lines
    {{8, 13, 24, 15}, clAqua},
    {{10, 17, 22, 19}, clAqua},
    {{24, 7, 27, 8}, clRed},      // alert light
    {{13, 25, 19, 28}, clGray},   // stand
    {{8, 28, 24, 30}, clSilver},  // foot
    {{8, 29, 24, 30}, clGray},
};
