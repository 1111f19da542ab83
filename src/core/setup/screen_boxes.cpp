/*
 * Converts between the Modes string and the check boxes, and forms the captions of the boxes.
 */
#include "setup/screen_boxes.h"

#include "run_mode.h"

namespace {
constexpr std::size_t CaptionRestLimit = 300;
}

std::string ScreenBoxCaption(const std::string& screenName) {
    const std::size_t bracket = screenName.find('(');
    if (bracket == std::string::npos) return screenName;
    return UpperCaseAscii(screenName.substr(0, bracket)) + screenName.substr(bracket, CaptionRestLimit);
}

ScreenChecks ChecksFromModes(const std::string& modes) {
    ScreenChecks checks{};
    // Boxes beyond the end of a short string stay unchecked, and characters beyond the last box
    // are ignored. A lower-case "x" does not count.
    for (std::size_t i = 0; i < checks.size() && i < modes.size(); ++i) checks[i] = modes[i] == 'X';
    return checks;
}

std::string ModesFromChecks(const ScreenChecks& checks) {
    std::string modes;
    int checkedCount = 0;
    for (bool checked : checks) {
        modes += checked ? 'X' : '.';
        if (checked) ++checkedCount;
    }
    // The loop has already written one character per box, so position 0 exists.
    if (checkedCount == 0) modes[0] = 'X';
    return modes;
}
