#pragma once
#include <string>

#include "screen_host.h"

// The factor of screen 6 for pass k: "0  .  0  k" for k = 0..9.
std::string HorizonFactorText(int k);

// The time of screen 7, pattern "hh nn": two-digit 24-hour hour, a space,
// two-digit minutes.
std::string LunarTimeText(ClockTime time);
