/*
 * Kills and sets one Windows timer again as its interval or enabled state changes, and passes its
 * ticks to the callback.
 */
#include "timer.h"

void TTimer::SetInterval(UINT milliseconds) {
    interval_ = milliseconds;
    if (enabled_) Restart();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart() {
    KillTimer(owner_, id_);
    if (enabled_ && interval_ > 0 && owner_) SetTimer(owner_, id_, interval_, nullptr);
}

bool TTimer::HandleTimer(UINT_PTR id) {
    if (id != id_) return false;
    // A WM_TIMER still queued when the timer was disabled is claimed here but raises nothing.
    if (enabled_ && onTimer_) onTimer_();
    return true;
}
