/*
 * Finds a window's DPI from three sources in turn: GetDpiForWindow, looked up at run time so that
 * the program still starts where user32 lacks it, then the screen's LOGPIXELSY, then DesignDpi.
 */
#include "window_dpi.h"

#include "setup/dpi_scale.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction FindGetDpiForWindow() {
    HMODULE user32 = GetModuleHandleA("user32.dll");
    if (!user32) return nullptr;
    // Through void(*)() so the compiler accepts the change of function type.
    auto any = reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetDpiForWindow"));
    return reinterpret_cast<GetDpiForWindowFunction>(any);
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

int WindowDpi(HWND window) {
    static const GetDpiForWindowFunction getDpiForWindow = FindGetDpiForWindow();
    if (getDpiForWindow && window) {
        const UINT dpi = getDpiForWindow(window);
        // Zero means that the window handle was not valid; the screen's value then takes over.
        if (dpi > 0) return static_cast<int>(dpi);
    }
    const int dpi = ScreenDpi();
    return dpi > 0 ? dpi : DesignDpi;
}
