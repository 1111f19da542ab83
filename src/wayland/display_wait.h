#pragma once
#include <wayland-client.h>

// Waits on the compositor's connection and the end signals' descriptor at
// once, so that SIGTERM, SIGINT and SIGHUP are heard however long the
// compositor takes to answer, or if it never does.
enum class DisplayWait { Handled, EndSignal, Failed };

// Sends what is queued, waits up to the timeout (-1: without end) for
// events or an end signal, and dispatches the events that came. Failed when
// the connection broke.
DisplayWait DispatchWithin(wl_display* display, int signals, int timeoutMilliseconds);

// A round trip that an end signal cuts short.
DisplayWait Roundtrip(wl_display* display, int signals);
