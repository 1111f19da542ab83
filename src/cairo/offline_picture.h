#pragma once
#include <string>

#include "arial_face.h"
#include "cairo_handles.h"

// The offline screen's picture: a one-bit width x height image (a set bit is
// black) with the emblem over the whole of it, filled even-odd without
// antialiasing, and the location text in bold black across its white
// middle strip, centred and never clipped.
SurfacePtr PrepareOfflineImage(int width, int height, const std::string& location, const ArialFace& face);
SurfacePtr PrepareOfflineImage(int width, int height, const std::u32string& location, const ArialFace& face);
