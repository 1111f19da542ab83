// orvane-kestrune: the saver as an XScreenSaver hack. It draws on the window
// that XScreenSaver gives it (-root with XSCREENSAVER_WINDOW, or -window-id)
// or on a window of its own, until SIGTERM.
#include <X11/Xlib.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command_line_profile.h"
#include "end_signals.h"
#include "opts.h"
#include "saver_window.h"

namespace {

// A failed request ends the saver instead of the process: the window may
// have gone while a page was being drawn.
int OnXError(Display*, XErrorEvent* error) {
    if (MainForm) MainForm->XErrorOccurred(*error);
    return 0;
}

[[noreturn]] int OnConnectionLost(Display*) {
    std::fputs("orvane-kestrune: lost the connection to the X server\n", stderr);
    std::_Exit(1);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "orvane-kestrune: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "orvane-kestrune: %s\n%s", parsed.error.c_str(), Usage);
        return 2;
    }
    const HackOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    CommandLineProfile profile(options.settings, options.skipped);
    const TOptions settings(profile);

    const int signals = WatchEndSignals();
    const char* displayName = options.display.empty() ? nullptr : options.display.c_str();
    Display* display = XOpenDisplay(displayName);
    if (!display) return Fail(std::string("cannot open display \"") + XDisplayName(displayName) + "\"");
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnConnectionLost);

    std::string error;
    const std::optional<TargetWindow> window = OpenTargetWindow(display, options, error);
    if (!window) {
        XCloseDisplay(display);
        return Fail(error);
    }
    {
        SaverWindow saver(display, *window, settings, signals);
        MainForm = &saver;
        XSync(display, False);
        saver.Run();
        MainForm = nullptr;
    }
    XCloseDisplay(display);
    // Nothing of cairo's or fontconfig's is alive now: let them free their
    // caches, so that a leak checker sees only what the program leaks.
    cairo_debug_reset_static_data();
    FcFini();
    return 0;
}
