/*
 * Recognises the settings options of the command line and collects their values in the map and the
 * list that the caller passes in. A name goes through OneDash first, then IsSettingsOption, and
 * only then to TakeSettingsOption.
 */
#include "settings_options.h"

#include <cerrno>
#include <cstdlib>

#include "opts.h"

namespace {

// The texts that the settings keys take, by option name.
const std::map<std::string, std::string> SettingKeys = {
    {"-modes", "Modes"}, {"-location", "Location"}, {"-rank", "Rank"}, {"-name", "Name"}, {"-security", "Security"},
};

}  // namespace

std::string OneDash(const std::string& argument) {
    // "--skip" becomes "-skip", while a bare "--" stays as it is.
    if (argument.size() > 2 && argument.compare(0, 2, "--") == 0) return argument.substr(1);
    return argument;
}

std::optional<long> ParseInteger(const std::string& text, int base) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, base);
    // Text left over after the number, as in "12a", a value out of range and a negative one all
    // give nothing.
    if (errno != 0 || *end != '\0' || value < 0) return std::nullopt;
    return value;
}

bool IsSettingsOption(const std::string& oneDashName) {
    return oneDashName == "-skip" || SettingKeys.count(oneDashName) > 0;
}

// Returns an empty string on success and otherwise the error message. The name must have passed
// IsSettingsOption, because at() throws for an unknown key.
std::string TakeSettingsOption(const std::string& oneDashName, const std::string& value,
                               std::map<std::string, std::string>& settings, std::vector<int>& skipped) {
    if (oneDashName != "-skip") {
        // A repeated text option replaces the earlier value, whereas repeated -skip options add
        // up.
        settings[SettingKeys.at(oneDashName)] = value;
        return "";
    }
    const std::optional<long> screen = ParseInteger(value, 10);
    if (!screen || *screen < 1 || *screen > ScreenCount)
        return "\"" + value + "\" is not a screen number from 1 to 13";
    skipped.push_back(static_cast<int>(*screen));
    return "";
}
