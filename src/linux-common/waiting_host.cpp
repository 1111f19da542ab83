/*
 * Runs the intro and the screens on one thread, with every wait going through WaitUntil, where
 * messages are handled and drawings delivered.
 */
#include "waiting_host.h"

#include "saver_start.h"
#include "screens/scheduler.h"

WaitingHost::WaitingHost(const TOptions& settings) : settings_(settings) {
    random_.seed(ScreenOrderSeed(UnixMilliseconds()));
}

void WaitingHost::PlayIntroThenScreens() {
    introShown_ = true;
    ShowIntro();
    WaitUntil(Clock::now() + std::chrono::milliseconds(IntroMilliseconds));
    introShown_ = false;
    if (terminating_) return;
    ClearScreen();  // the panel goes
    PlayScreens(*this, random_);
    Deliver();
}

void WaitingHost::Pause(std::uint16_t milliseconds) {
    if (terminating_) return;
    WaitUntil(Clock::now() + std::chrono::milliseconds(milliseconds));
}

void WaitingHost::WaitUntil(Clock::time_point deadline) {
    for (;;) {
        ProcessMessages();
        // Delivered before the sleep, or a drawing would stay unseen until the wait ends.
        Deliver();
        if (terminating_) return;
        // Rounded up: 0.4 ms left sleeps 1 ms, where rounding down would end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return;
        WaitForEvents(static_cast<int>(left.count()));
    }
}
