/*
 * Parses the hack's command line in one pass from left to right. Each argument is reduced to its
 * one-dash name, then handled as a flag, an ignored flag or an option that takes the next argument
 * as its value. The first mistake ends the parse with a message and no options; otherwise later
 * arguments overwrite earlier ones, as with -root after -window. Settings such as the texts and
 * the skipped screens go through TakeSettingsOption.
 */
#include "options.h"

#include <set>

#include "settings_options.h"

const char* const Usage =
    "usage: orvane-kestrune [-display NAME] [-root | -window | -window-id ID] [-geometry WxH]\n"
    "                       [-modes STRING] [-location TEXT] [-rank TEXT] [-name TEXT]\n"
    "                       [-security TEXT] [-skip N]...\n"
    "       orvane-kestrune -h\n"
    "Every option may also be written with two dashes. XScreenSaver's other\n"
    "generic options -visual NAME, -install, -noinstall, -mono, -fps, -no-fps\n"
    "and -pair are accepted and ignored.\n";

namespace {

// XScreenSaver's generic options that mean nothing here: the hack draws on
// the window's own visual and colours, shows no frame rate and plays no pair.
const std::set<std::string> IgnoredFlags = {"-install", "-noinstall", "-mono", "-fps", "-no-fps", "-pair"};
// Kept apart from the flags because the value must be consumed too, or it would be read as the
// next option.
const std::set<std::string> IgnoredWithValue = {"-visual"};

// Reads WxH and drops any position behind it: in "1024x768+10-5" the x is at 4 and the plus at 8,
// so the height is the 3 characters from 5. Without a sign, end is npos and the count reaches past
// the end of the text, which substr cuts to the rest.
std::optional<std::pair<int, int>> ParseGeometry(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    const std::size_t end = text.find_first_of("+-", x);
    const std::optional<long> width = ParseInteger(text.substr(0, x), 10);
    const std::optional<long> height = ParseInteger(text.substr(x + 1, end - x - 1), 10);
    if (!width || !height || *width < 1 || *height < 1 || *width > 32767 || *height > 32767) return std::nullopt;
    return std::make_pair(static_cast<int>(*width), static_cast<int>(*height));
}

ParsedCommandLine Failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::optional<unsigned long> ParseWindowId(const std::string& text) {
    // The prefix needs at least one character after it; a bare "0x" is passed on as decimal text.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::optional<long> value = ParseInteger(hex ? text.substr(2) : text, hex ? 16 : 10);
    // Zero is X's None and names no window.
    if (!value || *value == 0 || *value > 0xFFFFFFFFL) return std::nullopt;
    return static_cast<unsigned long>(*value);
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    HackOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = OneDash(arguments[i]);
        if (name == "-h" || name == "-help") {
            // Parsing goes on after the help flag, so a mistake further along still gives an error
            // instead of the help.
            options.help = true;
            continue;
        }
        if (name == "-root") {
            options.target = DrawTarget::Root;
            continue;
        }
        if (name == "-window") {
            options.target = DrawTarget::OwnWindow;
            continue;
        }
        if (IgnoredFlags.count(name) > 0) continue;
        const bool takesValue = name == "-display" || name == "-window-id" || name == "-geometry" ||
                                IgnoredWithValue.count(name) > 0 || IsSettingsOption(name);
        // The messages quote the argument as typed, with one dash or two, not the reduced name.
        if (!takesValue) return Failure("unknown option \"" + arguments[i] + "\"");
        if (i + 1 >= arguments.size()) return Failure("option \"" + arguments[i] + "\" needs a value");
        // The value is taken whatever it looks like: "-name -root" sets the name to "-root" and
        // leaves the target alone.
        const std::string& value = arguments[++i];

        if (IgnoredWithValue.count(name) > 0) continue;
        if (name == "-display") {
            options.display = value;
        } else if (name == "-window-id") {
            const std::optional<unsigned long> id = ParseWindowId(value);
            if (!id) return Failure("\"" + value + "\" is not a window id");
            // An id also selects the target, so no separate flag is needed; a later -root or
            // -window changes the target back.
            options.target = DrawTarget::WindowId;
            options.windowId = *id;
        } else if (name == "-geometry") {
            const auto size = ParseGeometry(value);
            if (!size) return Failure("\"" + value + "\" is not a geometry WxH");
            options.width = size->first;
            options.height = size->second;
        } else {
            // An empty result means that the option was taken; otherwise it is the message to
            // show.
            const std::string refused = TakeSettingsOption(name, value, options.settings, options.skipped);
            if (!refused.empty()) return Failure(refused);
        }
    }
    return {options, ""};
}
