// The least a saver window does: a black, borderless, topmost window over the
// primary screen, the cursor hidden, that closes on a key, a mouse button or
// a movement of the mouse away from where it stood at start. bench/run.sh
// times its input-to-desktop beside the saver's.
#include <windows.h>
#include <windowsx.h>

namespace {

constexpr const char* WindowClass = "OrvaneCloseOnInput";

struct StartPoint {
    POINT cursor;
};

void Close(HWND window) { DestroyWindow(window); }

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* start = reinterpret_cast<StartPoint*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Close(window);
        return 0;
    case WM_MOUSEMOVE: {
        POINT where{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(window, &where);
        if (start && (where.x != start->cursor.x || where.y != start->cursor.y)) Close(window);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = WindowClass;
    RegisterClassA(&windowClass);
    StartPoint start{};
    GetCursorPos(&start.cursor);
    HWND window = CreateWindowExA(WS_EX_TOPMOST, WindowClass, "Close On Input", WS_POPUP, 0, 0,
                                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                  instance, &start);
    ShowCursor(FALSE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
