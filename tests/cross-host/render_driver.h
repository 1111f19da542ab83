#pragma once
#include "colors.h"
#include "page_catalogue.h"

// What each host gives the page dump: a black window of Width x Height on
// which one page is drawn at a time, and its pixels.
class PageRenderer {
public:
    static constexpr int Width = 1024, Height = 768;
    virtual ~PageRenderer() = default;
    // Clears the window to black, then draws the page as the saver would.
    virtual void Draw(const CataloguedPage& page) = 0;
    virtual TColor At(int x, int y) const = 0;
};

// Draws every page of the text screens and prints where each band's ink
// lies (band_ink.h). Arguments: [--picture SCREEN PAGE FILE.ppm]... saves
// those pages' pixels as well. Returns the exit status.
int DumpPages(int argc, char** argv, PageRenderer& renderer);
