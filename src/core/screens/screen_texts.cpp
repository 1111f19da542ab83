#include "screens/screen_texts.h"

namespace {

// k in decimal, right-aligned in a field of two characters.
std::string RightAligned2(int k) {
    std::string text = std::to_string(k);
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    return text;
}

// value in decimal, zero-padded to two characters, as printf's "%02d" writes it.
// Built from std::to_string: the printf family would bring a whole formatter
// into the program for this one number.
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 1, '0');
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
