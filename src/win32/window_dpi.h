#pragma once
#include <windows.h>

// The DPI the window is shown at: GetDpiForWindow where the system has it
// (Windows 10 1607 and later), otherwise the screen's logical pixels per inch.
int WindowDpi(HWND window);
