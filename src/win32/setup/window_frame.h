#pragma once
#include <windows.h>

// The outer size of a window, with its own style, whose client area is
// `client` at `dpi`: the frame at that DPI where the system can say
// (AdjustWindowRectExForDpi, Windows 10 1607 and later), otherwise the frame
// at the system's DPI.
SIZE WindowSizeForClient(HWND window, SIZE client, int dpi);

// Sizes the window, where it stands, so that its client area is exactly
// `client`: the frame estimate first, then corrected by what the client area
// became, since captions and borders do not always scale as estimated.
// Returns the window's outer size.
SIZE FitClientArea(HWND window, SIZE client, int dpi);
