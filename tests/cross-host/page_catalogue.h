#pragma once
#include <vector>

#include "colors.h"
#include "page.h"

// One distinct page that a text screen draws, as it reaches ShowPage.
struct CataloguedPage {
    int screen = 0;  // 2..13
    int index = 0;   // from 1, in the order the screen first draws it
    TTextPage lines;
    int lastIndex = 0;
    float heightFactor = 0;
    float widthFactor = 0;
    TColor color = 0;
    TPageMode mode = pmOverlay;
};

// Every distinct visible page of the twelve text screens, each screen run
// once with the default settings on a recording host at 12:34. Pages that
// differ only in their mode count once; pages in black show no ink and are
// left out.
std::vector<CataloguedPage> TextScreenPages(int width, int height);
