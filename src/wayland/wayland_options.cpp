#include "wayland_options.h"

#include "settings_options.h"

const char* const WaylandUsage =
    "usage: orvane-kestrune-wayland [-output NAME] [-modes STRING] [-location TEXT] [-rank TEXT]\n"
    "                               [-name TEXT] [-security TEXT] [-skip N]...\n"
    "Every option may also be written with two dashes.\n";

ParsedWaylandCommandLine ParseWaylandCommandLine(const std::vector<std::string>& arguments) {
    WaylandOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = OneDash(arguments[i]);
        if (name != "-output" && !IsSettingsOption(name))
            return {std::nullopt, "unknown option \"" + arguments[i] + "\""};
        if (i + 1 >= arguments.size()) return {std::nullopt, "option \"" + arguments[i] + "\" needs a value"};
        const std::string& value = arguments[++i];
        if (name == "-output") {
            options.output = value;
            continue;
        }
        const std::string refused = TakeSettingsOption(name, value, options.settings, options.skipped);
        if (!refused.empty()) return {std::nullopt, refused};
    }
    return {options, ""};
}
