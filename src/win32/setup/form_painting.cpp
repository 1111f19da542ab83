/*
 * Paints the bevel and icon controls in system colours and loads the icon from the program's own
 * resources.
 */
#include "setup/form_painting.h"

#include "resource_ids.h"

namespace {

void HorizontalLine(HDC dc, int left, int right, int y, int colorIndex) {
    // FillRect leaves out the bottom edge, so y to y + 1 fills exactly one row of pixels.
    RECT line{left, y, right, y + 1};
    FillRect(dc, &line, GetSysColorBrush(colorIndex));
}

}  // namespace

void DrawTopLineBevel(HDC dc, const RECT& bounds, BevelStyle style) {
    const bool raised = style == BevelStyle::Raised;
    FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
    HorizontalLine(dc, bounds.left, bounds.right, bounds.top, raised ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    HorizontalLine(dc, bounds.left, bounds.right, bounds.top + 1, raised ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
}

void DrawProgramIcon(HDC dc, const RECT& bounds, HICON icon, int size) {
    // Filled even when icon is null, so the control then shows as plain background.
    FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
    if (icon) DrawIconEx(dc, bounds.left, bounds.top, icon, size, size, 0, nullptr, DI_NORMAL);
}

HICON LoadProgramIcon(int size) {
    // Without LR_SHARED each call makes a separate icon, which its caller may destroy.
    return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_MAINICON), IMAGE_ICON,
                                         size, size, LR_DEFAULTCOLOR));
}
