#pragma once
#include <functional>
#include <string>
#include <vector>

#include "colors.h"
#include "page_catalogue.h"

// Where a page's text put ink in one band: its first and last row with ink
// and its leftmost and rightmost column with ink (all -1 without ink). A
// pixel is ink when its strongest channel reaches half of the text colour's
// strongest channel, so antialiased fringes count alike on both hosts.
struct BandInk {
    int bandTop = 0, bandBottom = 0;
    int top = -1, bottom = -1, left = -1, right = -1;
};

using PixelAt = std::function<TColor(int x, int y)>;

std::vector<BandInk> InkPerBand(const CataloguedPage& page, int width, int height, const PixelAt& pixel);

// One line per band: "screen page band bandTop bandBottom top bottom left right | text".
std::string DescribeInk(const CataloguedPage& page, const std::vector<BandInk>& bands);

// Writes the pixels as a binary PPM.
bool WritePpm(const std::string& path, int width, int height, const PixelAt& pixel);
