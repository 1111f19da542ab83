#pragma once
#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "options.h"

// The window the hack draws on, and whether it made it itself.
struct TargetWindow {
    Window id = 0;
    bool own = false;
    Visual* visual = nullptr;
    int depth = 0;
    int width = 0;
    int height = 0;
    Atom protocols = 0;     // WM_PROTOCOLS, own window only
    Atom deleteWindow = 0;  // WM_DELETE_WINDOW, own window only
};

// Finds the window that the options name, or makes one, and selects the
// events the hack may have on it. On a window that another client owns
// that is exposure and structure changes only: no button press, which only
// one client may select and XScreenSaver's daemon may hold. Empty, with the
// reason in error, when the window named does not exist.
std::optional<TargetWindow> OpenTargetWindow(Display* display, const HackOptions& options, std::string& error);
