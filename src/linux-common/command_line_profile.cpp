#include "command_line_profile.h"

#include "opts.h"
#include "text_decoding.h"

std::string CommandLineProfile::ReadString(const std::string&, const std::string& key,
                                           const std::string& defaultValue, std::size_t bufferSize) {
    const auto given = keys_.find(key);
    std::string value = given != keys_.end() ? given->second : defaultValue;
    if (key == "Modes") value = WithSkippedScreensOff(std::move(value));
    // Cut where no character is cut in two: the texts are UTF-8 here.
    if (bufferSize > 0 && value.size() > bufferSize - 1) value.resize(Utf8Boundary(value, bufferSize - 1));
    return value;
}

std::string CommandLineProfile::WithSkippedScreensOff(std::string modes) const {
    if (skipped_.empty()) return modes;
    if (modes == "*") modes = std::string(ScreenCount, 'X');
    for (int screen : skipped_)
        if (screen >= 1 && screen <= static_cast<int>(modes.size())) modes[screen - 1] = '.';
    return modes;
}
