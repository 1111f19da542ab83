#pragma once
#include <chrono>
#include <cstdint>
#include <random>

#include "local_clock.h"
#include "screen_host.h"

// What the Linux hosts share of a screen host: the screens' waits are a loop
// that handles what came, hands what was drawn to the display and then
// sleeps on the host's descriptors until the deadline, never busily, and
// returns at once once the saver is ending.
class WaitingHost : public ScreenHost {
public:
    explicit WaitingHost(const TOptions& settings);

    bool Terminating() const override { return terminating_; }
    const TOptions& Settings() const override { return settings_; }
    void Pause(std::uint16_t milliseconds) override;
    ClockTime LocalTime() const override { return LocalClockTime(); }

protected:
    using Clock = std::chrono::steady_clock;

    // The intro panel for its three seconds, then the screens in an order
    // seeded from the clock, until the saver ends.
    void PlayIntroThenScreens();
    virtual void ShowIntro() = 0;
    void WaitUntil(Clock::time_point deadline);
    void EndSaver() { terminating_ = true; }
    // Hands what was drawn since the last call to the display.
    virtual void Deliver() = 0;
    // Sleeps until events or an end signal come, or for the time at most.
    virtual void WaitForEvents(int milliseconds) = 0;

    bool terminating_ = false;
    bool introShown_ = false;
    const TOptions& settings_;
    std::mt19937 random_;
};
