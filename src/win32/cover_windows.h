#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "rect.h"

// Black, borderless, topmost windows over the monitors that the main window
// leaves bare. They stay just below the main window, hide the cursor, and
// hand every mouse button and mouse movement over them to the main window's
// exit triggers. They never take the focus, so keys never reach them: a key
// goes to the main window, which keeps the focus wherever the pointer is.
class TCoverWindows {
public:
    struct Triggers {
        std::function<void()> mouseDown;
        std::function<void(int screenX, int screenY)> mouseMove;
    };

    TCoverWindows(HINSTANCE instance, Triggers triggers);
    ~TCoverWindows();
    TCoverWindows(const TCoverWindows&) = delete;
    TCoverWindows& operator=(const TCoverWindows&) = delete;

    // One window per area (screen coordinates), below `mainWindow`; windows
    // left over from an earlier call are moved or destroyed.
    void Cover(const std::vector<Rect>& areas, HWND mainWindow);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND CreateCover();

    HINSTANCE instance_;
    Triggers triggers_;
    std::vector<HWND> windows_;
};
