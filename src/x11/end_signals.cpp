/*
 * Turns SIGTERM, SIGINT and SIGHUP into a readable descriptor, so that the main loop can poll for
 * them beside its other input.
 */
#include "end_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <initializer_list>

int WatchEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    // Blocked first: an unblocked signal would take its default action and kill the process
    // instead of waiting in the descriptor.
    if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) return -1;
    return signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
}

bool TakeEndSignal(int descriptor) {
    if (descriptor < 0) return false;
    signalfd_siginfo info;
    // Reads until the non-blocking descriptor is empty, so several waiting signals count as one
    // request to end.
    bool arrived = false;
    while (read(descriptor, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) arrived = true;
    return arrived;
}
