// orvane-kestrune-wayland: the saver on a Wayland compositor that has the
// layer shell (sway, Hyprland, KDE Plasma, niri, labwc, river...), started
// by an idle daemon such as swayidle or hypridle. It is not a lock screen.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line_profile.h"
#include "display_wait.h"
#include "end_signals.h"
#include "instance_lock.h"
#include "opts.h"
#include "wayland_globals.h"
#include "wayland_options.h"
#include "wayland_saver.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "orvane-kestrune-wayland: %s\n", message.c_str());
    return 1;
}

std::string DisplayName() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return name && *name ? name : "wayland-0";
}

// What the compositor lacks, or empty when it has all the saver needs.
std::string Missing(const WaylandGlobals& globals) {
    if (!globals.layerShell)
        return "this compositor has no layer shell (zwlr_layer_shell_v1), so no saver can cover its screens; "
               "GNOME has none: there, open orvane-kestrune-" ORVANE_RELEASE_VERSION "-web.html in a browser, full screen";
    if (!globals.compositor) return "this compositor has no wl_compositor of version 4 or later";
    if (!globals.shm) return "this compositor has no shared-memory buffers (wl_shm)";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedWaylandCommandLine parsed = ParseWaylandCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "orvane-kestrune-wayland: %s\n%s", parsed.error.c_str(), WaylandUsage);
        return 2;
    }
    const WaylandOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(WaylandUsage, stdout);
        return 0;
    }
    if (options.stop)
        return StopRunningSaver(InstanceLock::PathForSession()) ? 0 : Fail("the saver that plays did not end");
    // A second saver in the session changes nothing: the first plays on.
    const InstanceLock lock(InstanceLock::PathForSession());
    if (!lock.Held()) return 0;
    CommandLineProfile profile(options.settings, options.skipped);
    const TOptions settings(profile);

    const int signals = WatchEndSignals();
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return Fail("cannot connect to the Wayland display \"" + DisplayName() + "\": no Wayland session here");
    int status = 0;
    {
        WaylandGlobals globals(display);
        const DisplayWait first = Roundtrip(display, signals);
        if (first == DisplayWait::Failed) {
            status = Fail("lost the connection to the Wayland compositor");
        } else if (first == DisplayWait::EndSignal) {
            // Ended before it began.
        } else if (const std::string missing = Missing(globals); !missing.empty()) {
            status = Fail(missing);
        } else {
            WaylandSaver saver(display, globals, settings, options.output, signals);
            saver.Run();
            // For the tests and the benchmark: what it drew and what it showed again.
            if (std::getenv("ORVANE_WAYLAND_COUNTS")) saver.PrintCounts(stderr);
            if (saver.ProtocolError()) status = Fail("the Wayland compositor refused a request of the saver");
        }
    }
    wl_display_disconnect(display);
    // Nothing of cairo's or fontconfig's is alive now: let them free their
    // caches, so that a leak checker sees only what the program leaks.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
}
