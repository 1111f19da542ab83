#pragma once
#include <vector>

#include "rect.h"

// The rectangles of all monitors attached to the desktop, in screen
// coordinates, as the system lists them (mirrors and duplicates included).
std::vector<Rect> DisplayMonitors();
