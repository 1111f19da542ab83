#pragma once
#include <windows.h>

// Bold Arial whose cell height is height pixels and whose average character
// width is width pixels; every other LOGFONT field is zero. The caller deletes it.
HFONT CreateBoldArial(int height, int width);
