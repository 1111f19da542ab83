#pragma once
#include <array>
#include <string>

#include "opts.h"

// Checked state of the Setup dialog's boxes; element i - 1 belongs to screen i.
using ScreenChecks = std::array<bool, ScreenCount>;

// The text a screen's check box shows: the part before the first "(" in
// capitals (ASCII letters only), the rest from the "(" on unchanged but cut
// to 300 characters. A caption without "(" stays exactly as it is.
std::string ScreenBoxCaption(const std::string& screenName);

// A box starts checked when Modes holds an upper-case "X" at its position.
ScreenChecks ChecksFromModes(const std::string& modes);

// Thirteen characters, "X" for a checked box and "." for the others. With no
// box checked the first character becomes "X", so screen 1 alone plays.
std::string ModesFromChecks(const ScreenChecks& checks);
