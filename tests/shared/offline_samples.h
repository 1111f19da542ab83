#pragma once
// Where the offline picture must be black or white, for the pixel tests of
// both hosts: points of the emblem's logical window, each at least five
// pixels inside the figure it names at both picture sizes.
#include <cmath>

#include "page_bands.h"

struct ScreenSize {
    int width;
    int height;
};

inline const ScreenSize PictureSizes[] = {{1024, 768}, {800, 600}};
constexpr const char* PictureLocation = "COMMAND  CENTER";

struct PixelAt {
    int x, y;
};

// The emblem's logical window spans x -7874..7874 (left to right) and
// y 5906..-5905 (top to bottom); the picture covers it exactly.
inline PixelAt EmblemPixel(int x, int y, ScreenSize size) {
    return {static_cast<int>(std::floor((x + 7874) * double(size.width) / 15748)),
            static_cast<int>(std::floor((5906 - y) * double(size.height) / 11811))};
}

// The white strip between the two halves: y from 985 down to -984, that is
// from 41.7 % to 58.3 % of the height; two rows are left for the edges.
inline Rows StripRows(ScreenSize size) {
    return {static_cast<int>(std::ceil(0.4167 * size.height)) + 2,
            static_cast<int>(std::floor(0.5833 * size.height)) - 2};
}

// The location text's line: 0.13 H centred on H / 2, from 0.435 H to 0.565 H.
inline Rows TextRows(ScreenSize size) {
    return {static_cast<int>(std::floor(0.435 * size.height)), static_cast<int>(std::ceil(0.565 * size.height))};
}

struct EmblemSample {
    int x, y;
    bool black;
    const char* what;
};

inline const EmblemSample EmblemSamples[] = {
    // Upper half: a black band with the figure mirrored in white, chevrons pointing up.
    {0, 4900, false, "tip of the upper inner chevron"},
    {0, 3544, true, "band between the upper chevron and bar"},
    {0, 2166, false, "upper bar"},
    {0, 1378, true, "band just above the strip"},
    {-7500, 5500, false, "top-left white triangle"},
    {7500, 5500, false, "top-right white triangle"},
    {-4100, 2165, true, "black stroke across the upper left arm"},
    {4100, 2165, true, "black stroke across the upper right arm"},
    // Lower half: black figures on white, chevrons pointing down.
    {0, -2165, true, "lower bar"},
    {0, -3445, false, "between the lower bar and the chevron tip"},
    {0, -4500, true, "tip of the lower inner chevron"},
    {-1181, -3330, true, "left arm of the lower inner chevron, higher than its tip"},
    {1181, -3330, true, "right arm of the lower inner chevron, higher than its tip"},
    {-1181, -4500, false, "beside the lower chevron tip"},
    {0, -5750, false, "below the lower inner chevron, between the outer arms"},
    {-7500, -5500, true, "bottom-left black triangle"},
    {7500, -5500, true, "bottom-right black triangle"},
    {-4100, -2164, false, "white stroke across the lower left arm"},
    {4100, -2164, false, "white stroke across the lower right arm"},
    // The strip, beside the text.
    {-7000, 0, false, "left end of the strip"},
    {7000, 0, false, "right end of the strip"},
};
