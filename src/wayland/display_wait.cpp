/*
 * Waits for compositor events and end signals in a single poll, using libwayland's prepare, flush,
 * poll, then read or cancel sequence. Roundtrip repeats that wait until its sync callback has set
 * a flag.
 */
#include "display_wait.h"

#include <poll.h>

#include <cerrno>
#include <cstdint>

#include "end_signals.h"

DisplayWait DispatchWithin(wl_display* display, int signals, int timeoutMilliseconds) {
    // Preparing fails while events are still queued, so they are dispatched first; each prepared
    // read must then be read or cancelled on every path.
    while (wl_display_prepare_read(display) != 0)
        if (wl_display_dispatch_pending(display) < 0) return DisplayWait::Failed;
    // EAGAIN means the socket is full; what is left stays queued for a later flush.
    if (wl_display_flush(display) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display);
        return DisplayWait::Failed;
    }
    pollfd waitFor[2] = {{wl_display_get_fd(display), POLLIN, 0}, {signals, POLLIN, 0}};
    // An interrupted poll leaves both revents at 0, so the read is cancelled below and the call
    // ends as Handled.
    if (poll(waitFor, signals >= 0 ? 2 : 1, timeoutMilliseconds) < 0 && errno != EINTR) {
        wl_display_cancel_read(display);
        return DisplayWait::Failed;
    }
    if (waitFor[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        if (wl_display_read_events(display) < 0) return DisplayWait::Failed;
    } else {
        wl_display_cancel_read(display);
    }
    if (wl_display_dispatch_pending(display) < 0) return DisplayWait::Failed;
    if (waitFor[1].revents & POLLIN && TakeEndSignal(signals)) return DisplayWait::EndSignal;
    return DisplayWait::Handled;
}

namespace {

void Answered(void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }

}  // namespace

DisplayWait Roundtrip(wl_display* display, int signals) {
    bool answered = false;
    wl_callback* sync = wl_display_sync(display);
    static const wl_callback_listener listener = {Answered};
    wl_callback_add_listener(sync, &listener, &answered);
    DisplayWait result = DisplayWait::Handled;
    while (!answered && result == DisplayWait::Handled) result = DispatchWithin(display, signals, -1);
    // Destroyed on every outcome, because the listener points at a local variable.
    wl_callback_destroy(sync);
    return result;
}
