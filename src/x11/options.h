#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// Where the hack draws, as XScreenSaver's conventions name it.
enum class DrawTarget { OwnWindow, Root, WindowId };

// The command line, parsed. Settings keys are the profile's ("Modes",
// "Location", "Rank", "Name", "Security"); a key not given keeps its default.
struct HackOptions {
    std::string display;         // -display; empty: $DISPLAY
    DrawTarget target = DrawTarget::OwnWindow;
    unsigned long windowId = 0;  // -window-id
    int width = 1024;            // -geometry, own window only
    int height = 768;
    std::map<std::string, std::string> settings;
    std::vector<int> skipped;    // -skip N, screens 1..13
    bool help = false;           // -h, --help: the usage, and nothing else
};

struct ParsedCommandLine {
    std::optional<HackOptions> options;
    std::string error;  // set when options is empty
};

// Every option is accepted with one dash or with two, and so are the generic
// options that launchers give any XScreenSaver hack (-visual NAME, -install,
// -noinstall, -mono, -fps, -no-fps, -pair), which change nothing here.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// A window id as XScreenSaver passes one: hexadecimal with 0x, else decimal.
std::optional<unsigned long> ParseWindowId(const std::string& text);

extern const char* const Usage;
