#pragma once
#include <windows.h>

#include "setup/form_layout.h"

// A bevel of the top-line shape: two lines along its top edge, the light one
// above the dark one when raised, the other way round when lowered.
void DrawTopLineBevel(HDC dc, const RECT& bounds, BevelStyle style);

// The program's icon at the top-left corner of an image control.
void DrawProgramIcon(HDC dc, const RECT& bounds, HICON icon, int size);

// The program's main icon at size x size pixels, or nullptr; free it with DestroyIcon.
HICON LoadProgramIcon(int size);
