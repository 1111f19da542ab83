/*
 * Makes the font from a zeroed LOGFONTA by filling in its size, weight and face name.
 */
#include "page_font.h"

HFONT CreateBoldArial(int height, int width) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfWeight = FW_BOLD;
    lstrcpynA(font.lfFaceName, "Arial", LF_FACESIZE);
    return CreateFontIndirectA(&font);
}
