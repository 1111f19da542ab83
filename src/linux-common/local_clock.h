#pragma once
#include <cstdint>

#include "screen_host.h"

// The wall clock, as the screens and the order of screens read it.
std::int64_t UnixMilliseconds();
ClockTime LocalClockTime();
