/*
 * Parses the arguments in one pass from left to right; the first error ends it, and the result
 * then holds a message and no options.
 */
#include "wayland_options.h"

#include "settings_options.h"

const char* const WaylandUsage =
    "usage: orvane-kestrune-wayland [-output NAME] [-modes STRING] [-location TEXT] [-rank TEXT]\n"
    "                               [-name TEXT] [-security TEXT] [-skip N]...\n"
    "       orvane-kestrune-wayland -stop\n"
    "       orvane-kestrune-wayland -h\n"
    "One saver plays per session: a second exits at once. -stop ends the one that\n"
    "plays and returns once it has gone. Every option may also be written with two dashes.\n";

ParsedWaylandCommandLine ParseWaylandCommandLine(const std::vector<std::string>& arguments) {
    WaylandOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = OneDash(arguments[i]);
        if (name == "-h" || name == "-help") {
            // Parsing goes on, so a wrong option after -h is still an error.
            options.help = true;
            continue;
        }
        if (name == "-stop") {
            options.stop = true;
            continue;
        }
        if (name != "-output" && !IsSettingsOption(name))
            return {std::nullopt, "unknown option \"" + arguments[i] + "\""};
        if (i + 1 >= arguments.size()) return {std::nullopt, "option \"" + arguments[i] + "\" needs a value"};
        // Steps past the value, so it is not read as an option even if it looks like one: "-output
        // -stop" names an output "-stop". When -output is repeated, the last one counts.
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
