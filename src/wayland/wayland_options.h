#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// The command line of orvane-kestrune-wayland, parsed: the settings options
// that the X11 hack takes, and the output that plays the pages.
struct WaylandOptions {
    std::string output;  // -output NAME; empty: the first the compositor announces
    bool stop = false;   // -stop: end the saver that plays, and nothing else
    bool help = false;   // -h, --help: the usage, and nothing else
    std::map<std::string, std::string> settings;
    std::vector<int> skipped;
};

struct ParsedWaylandCommandLine {
    std::optional<WaylandOptions> options;
    std::string error;  // set when options is empty
};

ParsedWaylandCommandLine ParseWaylandCommandLine(const std::vector<std::string>& arguments);

extern const char* const WaylandUsage;
