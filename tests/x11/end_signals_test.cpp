// The end signals reach the hack whether or not their descriptor can be made.
// Each case runs in a child process of its own, whose signal mask and
// descriptor limit it may change.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "end_signals.h"

namespace {

// Raises the signal and reports what the hack would see: 0 when the
// descriptor tells of it, 1 when it went unseen.
[[noreturn]] void RaiseAndReport(int descriptor, int signal) {
    raise(signal);
    _exit(TakeEndSignal(descriptor) && !TakeEndSignal(descriptor) ? 0 : 1);
}

TEST(EndSignals, EachArrivesOnceThroughTheDescriptor) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EXIT(RaiseAndReport(WatchEndSignals(), signal), ::testing::ExitedWithCode(0), "");
    }
}

// With no descriptor left to make, the signals must not stay blocked: they
// end the process by their default action.
TEST(EndSignals, WithoutADescriptorTheyStillEndTheProcess) {
    const auto withNoFreeDescriptor = [](int signal) {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        const int descriptor = WatchEndSignals();
        if (descriptor >= 0) _exit(2);
        RaiseAndReport(descriptor, signal);
    };
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EXIT(withNoFreeDescriptor(signal), ::testing::KilledBySignal(signal), "");
    }
}

}  // namespace
