#include "screens/screen_texts.h"

#include <cstdio>

namespace {

// k in decimal, right-aligned in a field of two characters.
std::string RightAligned2(int k) {
    std::string text = std::to_string(k);
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    return text;
}

std::string TwoDigits(int value) {
    char text[12];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::string HorizonFactorText(int k) {
    std::string text = RightAligned2(k);
    if (text[0] == ' ') text[0] = '0';
    text.insert(1, "  ");
    return "0  .  " + text;
}

std::string LunarTimeText(ClockTime time) { return TwoDigits(time.hour) + " " + TwoDigits(time.minute); }
