#include "command_line_profile.h"

#include "opts.h"
#include "text_decoding.h"

std::string CommandLineProfile::ReadString(const std::string&, const std::string& key,
                                           const std::string& defaultValue, std::size_t bufferSize) {
    const auto given = keys_.find(key);
    std::string value = given != keys_.end() ? given->second : defaultValue;
    if (key == "Modes") value = WithSkippedScreensOff(std::move(value));
    // The buffer holds characters here, as WIN.INI's hold bytes that are
    // characters there: 255 letters of any script, none cut in two.
    if (bufferSize > 0) value.resize(CharactersLength(value, bufferSize - 1));
    return value;
}

std::string CommandLineProfile::WithSkippedScreensOff(std::string modes) const {
    if (skipped_.empty()) return modes;
    if (modes == "*") modes = std::string(ScreenCount, 'X');
    for (int screen : skipped_)
        if (screen >= 1 && screen <= static_cast<int>(modes.size())) modes[screen - 1] = '.';
    return modes;
}
