/*
 * Turns the options' draw target into a filled TargetWindow. The root and window-id targets both
 * end in ForeignWindow, which reads an existing window's attributes; the remaining target creates
 * and maps a window. Events are selected on either kind before the caller gets it, and a failure
 * travels back as an empty optional with its reason in the caller's string.
 */
#include "x_window.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr long ForeignWindowEvents = ExposureMask | StructureNotifyMask;
constexpr long OwnWindowEvents = ForeignWindowEvents | KeyPressMask;

std::string Hex(unsigned long id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    return text;
}

// XScreenSaver names its window in XSCREENSAVER_WINDOW; without it, the root.
std::optional<Window> RootTarget(Display* display, std::string& error) {
    const char* named = std::getenv("XSCREENSAVER_WINDOW");
    // An empty variable counts as unset and gives the root; text that does not parse is an error
    // instead of a fallback.
    if (!named || !*named) return DefaultRootWindow(display);
    const std::optional<unsigned long> id = ParseWindowId(named);
    if (!id) {
        error = std::string("XSCREENSAVER_WINDOW \"") + named + "\" is not a window id";
        return std::nullopt;
    }
    return static_cast<Window>(*id);
}

std::optional<TargetWindow> ForeignWindow(Display* display, Window id, std::string& error) {
    XWindowAttributes attributes;
    // An unknown id also raises an X error, and Xlib's default handler exits the process, so this
    // branch needs a handler that returns.
    if (!XGetWindowAttributes(display, id, &attributes)) {
        error = "window " + Hex(id) + " does not exist";
        return std::nullopt;
    }
    // This replaces only this client's own event mask on the window; what other clients selected
    // stays in force.
    XSelectInput(display, id, ForeignWindowEvents);
    TargetWindow target;
    target.id = id;
    // Visual and depth come from the window itself, since they may differ from the screen's
    // defaults and XCopyArea needs equal depths.
    target.visual = attributes.visual;
    target.depth = attributes.depth;
    target.width = attributes.width;
    target.height = attributes.height;
    return target;
}

TargetWindow OwnWindow(Display* display, int width, int height) {
    const int screen = DefaultScreen(display);
    TargetWindow target;
    target.own = true;
    target.id = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width, height, 0,
                                    BlackPixel(display, screen), BlackPixel(display, screen));
    target.visual = DefaultVisual(display, screen);
    target.depth = DefaultDepth(display, screen);
    target.width = width;
    target.height = height;
    XStoreName(display, target.id, "Orvane Kestrune");
    XClassHint hint{const_cast<char*>("orvane-kestrune"), const_cast<char*>("XScreenSaver")};
    XSetClassHint(display, target.id, &hint);
    target.protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    target.deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // With this protocol set, a close request arrives as a ClientMessage instead of the window
    // manager cutting the connection.
    XSetWMProtocols(display, target.id, &target.deleteWindow, 1);
    // Events are selected before the window is mapped, so its first Expose is not missed.
    XSelectInput(display, target.id, OwnWindowEvents);
    XMapRaised(display, target.id);
    return target;
}

}  // namespace

std::optional<TargetWindow> OpenTargetWindow(Display* display, const HackOptions& options, std::string& error) {
    switch (options.target) {
    case DrawTarget::Root: {
        const std::optional<Window> root = RootTarget(display, error);
        if (!root) return std::nullopt;
        return ForeignWindow(display, *root, error);
    }
    case DrawTarget::WindowId:
        return ForeignWindow(display, options.windowId, error);
    case DrawTarget::OwnWindow:
        break;
    }
    return OwnWindow(display, options.width, options.height);
}
