#pragma once
#include <windows.h>

#include <functional>

// A window timer that raises OnTimer once per interval while enabled.
// Enabling starts the count afresh; with interval 0 it never fires.
class TTimer {
public:
    TTimer(UINT_PTR id, std::function<void()> onTimer) : id_(id), onTimer_(std::move(onTimer)) {}
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    void Attach(HWND owner) { owner_ = owner; }
    void SetInterval(UINT milliseconds);
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // Called for the owner's WM_TIMER; true when the message was this timer's.
    bool HandleTimer(UINT_PTR id);

private:
    void Restart();

    UINT_PTR id_;
    std::function<void()> onTimer_;
    HWND owner_ = nullptr;
    UINT interval_ = 0;
    bool enabled_ = false;
};
