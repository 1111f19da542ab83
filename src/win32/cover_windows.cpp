#include "cover_windows.h"

#include <windowsx.h>

namespace {
const char* const CoverClass = "TOrvaneCover";
}  // namespace

TCoverWindows::TCoverWindows(HINSTANCE instance, Triggers triggers)
    : instance_(instance), triggers_(std::move(triggers)) {
    WNDCLASSA coverClass{};
    coverClass.lpfnWndProc = WindowProc;
    coverClass.hInstance = instance;
    coverClass.hCursor = nullptr;  // no cursor over the covers
    coverClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    coverClass.lpszClassName = CoverClass;
    RegisterClassA(&coverClass);
}

TCoverWindows::~TCoverWindows() {
    for (HWND window : windows_) DestroyWindow(window);
}

void TCoverWindows::Cover(const std::vector<Rect>& areas, HWND mainWindow) {
    while (windows_.size() > areas.size()) {
        DestroyWindow(windows_.back());
        windows_.pop_back();
    }
    while (windows_.size() < areas.size()) windows_.push_back(CreateCover());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Rect& area = areas[i];
        SetWindowPos(windows_[i], HWND_TOPMOST, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    // Then the main window back above them all, where a cover overlaps it.
    // Wine stacks a window only when its order really changes, and lowering
    // a cover below the main window left the cover on top in X.
    if (!areas.empty()) SetWindowPos(mainWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Topmost, without a taskbar button, and never activated: the main window
// keeps the focus, since losing it to another program ends the saver.
HWND TCoverWindows::CreateCover() {
    return CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, CoverClass, "", WS_POPUP, 0, 0, 0,
                           0, nullptr, nullptr, instance_, this);
}

LRESULT CALLBACK TCoverWindows::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* covers = reinterpret_cast<TCoverWindows*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (covers) return covers->HandleMessage(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT TCoverWindows::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        triggers_.mouseDown();
        return 0;
    case WM_MOUSEMOVE: {
        POINT where{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(window, &where);
        triggers_.mouseMove(where.x, where.y);
        return 0;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;  // the click still comes, as a button message
    case WM_SETCURSOR:
        SetCursor(nullptr);
        return TRUE;
    case WM_CLOSE:
        return 0;  // the covers go with the saver, not before
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
