#include "end_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <initializer_list>

int WatchEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    sigset_t previous;
    if (sigprocmask(SIG_BLOCK, &signals, &previous) != 0) return -1;
    const int descriptor = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
    // Blocked signals that no descriptor reports would never end the hack:
    // without one, they keep their default action, which ends the process.
    if (descriptor < 0) sigprocmask(SIG_SETMASK, &previous, nullptr);
    return descriptor;
}

bool TakeEndSignal(int descriptor) {
    if (descriptor < 0) return false;
    signalfd_siginfo info;
    bool arrived = false;
    while (read(descriptor, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) arrived = true;
    return arrived;
}
