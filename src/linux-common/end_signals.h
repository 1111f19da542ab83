#pragma once

// SIGTERM, SIGINT and SIGHUP, blocked and delivered through a descriptor
// that the event loop polls beside the X connection. -1 if that fails; the
// signals are then left unblocked, so that they still end the process.
int WatchEndSignals();
// True when one of them has arrived since the last call; never blocks.
bool TakeEndSignal(int descriptor);
