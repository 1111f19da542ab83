#pragma once
#include <windows.h>

#include <string>

// The offline screen's picture: a one-bit W x H bitmap with the emblem over
// the whole of it and the location text across its white middle strip.
// The caller owns the bitmap.
HBITMAP PrepareOfflineImage(int width, int height, const std::string& location);
