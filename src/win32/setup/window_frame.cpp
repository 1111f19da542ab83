/*
 * Turns a wanted client area into an outer window size and applies it. WindowSizeForClient only
 * computes, from the window's current styles and a frame function looked up once at run time;
 * FitClientArea sizes the window with that result, measures the client area it got and corrects
 * once by the difference.
 */
#include "setup/window_frame.h"

namespace {

using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

AdjustForDpiFunction FindAdjustForDpi() {
    HMODULE user32 = GetModuleHandleA("user32.dll");
    if (!user32) return nullptr;
    // Through void(*)() so the compiler accepts the change of function type.
    auto any = reinterpret_cast<void (*)()>(GetProcAddress(user32, "AdjustWindowRectExForDpi"));
    return reinterpret_cast<AdjustForDpiFunction>(any);
}

void MoveSize(HWND window, SIZE size) {
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

SIZE WindowSizeForClient(HWND window, SIZE client, int dpi) {
    static const AdjustForDpiFunction adjustForDpi = FindAdjustForDpi();
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
    RECT frame{0, 0, client.cx, client.cy};
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    // The adjustment pushes left and top below zero, so the size is a difference: a client 300
    // wide with 8-pixel borders becomes -8 to 308, which is 316.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

SIZE FitClientArea(HWND window, SIZE client, int dpi) {
    SIZE outer = WindowSizeForClient(window, client, dpi);
    MoveSize(window, outer);
    RECT now;
    GetClientRect(window, &now);
    if (now.right != client.cx || now.bottom != client.cy) {
        // Wanted 300 but got 296: the outer width grows by 4. A client area that came out too
        // large shrinks the same way.
        outer.cx += client.cx - now.right;
        outer.cy += client.cy - now.bottom;
        MoveSize(window, outer);
    }
    return outer;
}
