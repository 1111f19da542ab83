#pragma once
// The pages every page benchmark draws, the same on each host: the Black Sun
// page (a whole-window clear and five lines) and the second Terra Nova page
// (three bands erased and redrawn).
#include "page.h"

struct BenchPage {
    const char* name;
    TTextPage lines;
    float heightFactor;
    float widthFactor;
    TColor color;
    TPageMode mode;
};

inline const BenchPage BenchPages[] = {
    {"clear page, 5 texts",
     {"UNCONDITIONAL", "", "FORECAST", "", "IT  IS  A", "", "BLACK  SUN", "", "100%  CERTAINTY"},
     0.12f, 0.6f, clWhite, pmClear},
    {"erase page, 3 texts",
     {"***RESOURCES***", "", "CAPABLE  OF  SUSTAINING", "", "HUMAN  LIFE"},
     0.07f, 0.7f, clSilver, pmErase},
};
