#pragma once
#include <vector>

// The emblem of the offline picture: 15 filled polygons in logical units
// (x to the right, y upward) over the window (-7874, 5906) .. (7874, -5905),
// drawn in table order on white, even-odd filling, no outline.
struct EmblemPoint {
    int x;
    int y;
};

struct EmblemPolygon {
    bool black;
    std::vector<EmblemPoint> points;  // as stored: the last point repeats the first
};

const std::vector<EmblemPolygon>& OfflineEmblem();

// Where a logical point lands on a W x H picture that the emblem covers
// exactly: x' = (x + 7874) * W / 15748, y' = (5906 - y) * H / 11811, rounded
// to the nearest pixel.
EmblemPoint MapEmblemPoint(EmblemPoint logical, int width, int height);

// The location font of the offline picture: height H * 0.13, width that
// height * 0.37, both in extended precision, rounded half to even.
struct FontSize {
    int height;
    int width;
};

FontSize LocationFontSize(int screenHeight);
