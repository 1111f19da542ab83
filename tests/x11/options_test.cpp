// The command line: where the hack draws and the settings it plays with.
#include <gtest/gtest.h>

#include "command_line_profile.h"
#include "opts.h"
#include "options.h"
#include "screens/scheduler.h"

namespace {

using Arguments = std::vector<std::string>;

// A command line that must parse, with the values expected from it. Rows spell out the defaults
// too, so an option that disturbs a field it has no business with is caught. The label becomes
// part of the test's name and so must be unique and made of letters and digits.
struct Accepted {
    const char* label;
    Arguments arguments;
    DrawTarget target;
    // Stays 0 in the rows whose target is not WindowId.
    unsigned long windowId;
    // 1024 x 768 unless -geometry is given; a position after the size, as in "800x600+10-20", is
    // accepted and does not alter the size.
    int width, height;
    // Holds what was given, under the WIN.INI key names. An empty value is still an entry, as Rank
    // is in EverySetting, while an option not given has none.
    std::map<std::string, std::string> settings;
    // Compared as a vector, so order and repeats count.
    std::vector<int> skipped;
    std::string display;
};

// googletest finds this by the argument's type, so it has to stay in the same namespace as the
// struct; without it a failure would show the row as raw bytes.
void PrintTo(const Accepted& row, std::ostream* out) { *out << row.label; }

// An option with a value takes the next argument whatever it looks like: "--name", "-root" stores
// the name "-root" and leaves the target OwnWindow, and "-visual", "-root" swallows the "-root" as
// well. When a target or a display is given twice, the last one counts.
const Accepted AcceptedLines[] = {
    {"Nothing", {}, DrawTarget::OwnWindow, 0, 1024, 768, {}, {}, ""},
    {"Root", {"-root"}, DrawTarget::Root, 0, 1024, 768, {}, {}, ""},
    {"RootTwoDashes", {"--root"}, DrawTarget::Root, 0, 1024, 768, {}, {}, ""},
    {"WindowIdHex", {"-window-id", "0x60000a"}, DrawTarget::WindowId, 0x60000a, 1024, 768, {}, {}, ""},
    {"WindowIdDecimalTwoDashes", {"--window-id", "4194314"}, DrawTarget::WindowId, 4194314, 1024, 768, {}, {}, ""},
    {"WindowIdUpperHex", {"-window-id", "0X1F"}, DrawTarget::WindowId, 0x1f, 1024, 768, {}, {}, ""},
    {"LastTargetWins", {"-root", "-window"}, DrawTarget::OwnWindow, 0, 1024, 768, {}, {}, ""},
    {"Geometry", {"-geometry", "640x480"}, DrawTarget::OwnWindow, 0, 640, 480, {}, {}, ""},
    {"GeometryWithPosition", {"--geometry", "800x600+10-20"}, DrawTarget::OwnWindow, 0, 800, 600, {}, {}, ""},
    {"EverySetting",
     {"-modes", "X..X", "--location", "KELP  YARD", "-rank", "", "--name", "-root", "-security", "@R"},
     DrawTarget::OwnWindow, 0, 1024, 768,
     {{"Modes", "X..X"}, {"Location", "KELP  YARD"}, {"Rank", ""}, {"Name", "-root"}, {"Security", "@R"}}, {}, ""},
    {"SkipTwice", {"-skip", "3", "--skip", "13"}, DrawTarget::OwnWindow, 0, 1024, 768, {}, {3, 13}, ""},
    // XScreenSaver's generic options: -display is honoured, the others change nothing.
    {"Display", {"-display", ":7", "-root"}, DrawTarget::Root, 0, 1024, 768, {}, {}, ":7"},
    {"DisplayTwoDashesLastWins", {"--display", "host:1.0", "-display", ":2"}, DrawTarget::OwnWindow, 0, 1024, 768,
     {}, {}, ":2"},
    {"GenericFlagsOneDash", {"-root", "-install", "-noinstall", "-mono", "-fps", "-no-fps", "-pair"},
     DrawTarget::Root, 0, 1024, 768, {}, {}, ""},
    {"GenericFlagsTwoDashes", {"--install", "--noinstall", "--mono", "--fps", "--no-fps", "--pair", "--root"},
     DrawTarget::Root, 0, 1024, 768, {}, {}, ""},
    {"VisualTakesItsValue", {"-visual", "-root", "--visual", "TrueColor", "-modes", "X"}, DrawTarget::OwnWindow, 0,
     1024, 768, {{"Modes", "X"}}, {}, ""},
    {"GenericAmongTheOwn",
     {"--fps", "-window-id", "0x2a", "-visual", "default", "-mono", "-skip", "4", "-pair", "-display", ":0"},
     DrawTarget::WindowId, 0x2a, 1024, 768, {}, {4}, ":0"},
};

class CommandLine : public ::testing::TestWithParam<Accepted> {};

TEST_P(CommandLine, IsAccepted) {
    const Accepted& row = GetParam();
    const ParsedCommandLine parsed = ParseCommandLine(row.arguments);
    // An ASSERT, because the options are dereferenced right below; a refused line stops here with
    // the parser's own message.
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    const HackOptions& options = *parsed.options;
    EXPECT_EQ(options.target, row.target);
    EXPECT_EQ(options.windowId, row.windowId);
    EXPECT_EQ(options.width, row.width);
    EXPECT_EQ(options.height, row.height);
    EXPECT_EQ(options.settings, row.settings);
    EXPECT_EQ(options.skipped, row.skipped);
    EXPECT_EQ(options.display, row.display);
}

// The prefix makes this suite Lines/CommandLine, apart from the plain TEST cases that are also
// named CommandLine.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLine, ::testing::ValuesIn(AcceptedLines),
                         [](const auto& info) { return std::string(info.param.label); });

// Each is refused with a message that names what was wrong.
TEST(CommandLine, BadLinesAreRefusedWithTheReason) {
    struct Refused {
        Arguments arguments;
        // Text that the error message must contain somewhere; the rest of the wording is free.
        const char* named;
    };
    // Many rows are near misses. "-fps3" and "-installed" show that names are matched whole and
    // not by their beginning, and "---fps" that two dashes are the most. "0x1FFFFFFFF" needs 33
    // bits and must be refused, not cut to a valid id. As a geometry, "0x480" is a width of 0 and
    // not a hexadecimal number.
    const Refused lines[] = {
        {{"-bogus"}, "-bogus"},
        {{"root"}, "root"},
        {{"-"}, "\"-\""},
        {{"--"}, "\"--\""},
        {{"-root", "-fps3"}, "-fps3"},
        {{"-nofps"}, "-nofps"},
        {{"---fps"}, "---fps"},
        {{"-installed"}, "-installed"},
        {{"-display"}, "needs a value"},
        {{"--visual"}, "needs a value"},
        {{"-root", "-display"}, "needs a value"},
        {{"-window-id"}, "needs a value"},
        {{"-modes"}, "needs a value"},
        {{"-window-id", "xyz"}, "xyz"},
        {{"-window-id", "0"}, "not a window id"},
        {{"-window-id", "0x"}, "not a window id"},
        {{"-window-id", "-5"}, "not a window id"},
        {{"-window-id", "0x1FFFFFFFF"}, "not a window id"},
        {{"-geometry", "640"}, "640"},
        {{"-geometry", "0x480"}, "0x480"},
        {{"-geometry", "640x"}, "640x"},
        {{"-skip", "0"}, "1 to 13"},
        {{"-skip", "14"}, "1 to 13"},
        {{"-skip", "two"}, "two"},
    };
    for (const Refused& line : lines) {
        const ParsedCommandLine parsed = ParseCommandLine(line.arguments);
        EXPECT_FALSE(parsed.options.has_value()) << line.arguments[0];
        // Reached even when the line was wrongly accepted, so one run reports on all the rows.
        EXPECT_NE(parsed.error.find(line.named), std::string::npos) << parsed.error;
    }
}

// ASSERT cannot be used in a function that returns a value, so a refused line is recorded as a
// failure and the test goes on with default options.
HackOptions Parsed(const Arguments& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    return parsed.options.value_or(HackOptions{});
}

// The settings as the saver loads them from the command line.
struct LoadedFromCommandLine {
    // Members are built in the order of their declaration, and each of the three needs the one
    // before it: the parsed options feed the profile, and the profile feeds TOptions. Reordering
    // the declarations below would read members not yet built.
    explicit LoadedFromCommandLine(const Arguments& arguments)
        : hack(Parsed(arguments)), profile(hack.settings, hack.skipped), options(profile) {}
    HackOptions hack;
    CommandLineProfile profile;
    TOptions options;
};

// A command line and the screen selection that must come out once -modes and -skip have both been
// applied.
struct Loaded {
    const char* label;
    Arguments arguments;
    std::string modes;
    // True in the rows where exactly one capital X is left; false for several and also for none. A
    // small x does not count, so "x.X" is a single screen.
    bool singleScreen;
    // What ScreenCandidates gives for -1, in rising order. With no X left it is screen 1 alone, as
    // SkipEverything expects.
    std::vector<int> firstPick;
};

void PrintTo(const Loaded& row, std::ostream* out) { *out << row.label; }

// One X for each of the 13 screens. It must stay above LoadedLines, which copies it while the
// file's constants are being initialised in order.
const std::string All = "XXXXXXXXXXXXX";

// Skipping puts a dot at the screen's position and does not lengthen the string: "XX" without
// screen 1 is ".X", while "X" without screen 5 stays "X". In ModesCutTo255 the string keeps 255 of
// its 300 characters, yet the picks still end at 13.
const Loaded LoadedLines[] = {
    {"Defaults", {}, All, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"Asterisk", {"-modes", "*"}, All, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"SkipFromAll", {"-skip", "2"}, "X.XXXXXXXXXXX", false, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"SkipAllButOne",
     {"-skip", "1", "-skip", "2", "-skip", "3", "-skip", "4", "-skip", "5", "-skip", "6", "-skip", "7", "-skip", "8",
      "-skip", "9", "-skip", "10", "-skip", "11", "-skip", "13"},
     "...........X.", true, {12}},
    {"SkipEverything",
     {"-skip", "1", "-skip", "2", "-skip", "3", "-skip", "4", "-skip", "5", "-skip", "6", "-skip", "7", "-skip", "8",
      "-skip", "9", "-skip", "10", "-skip", "11", "-skip", "12", "-skip", "13"},
     ".............", false, {1}},
    {"SkipInGivenModes", {"-modes", "XX", "-skip", "1"}, ".X", true, {2}},
    {"SkipPastTheEndOfModes", {"-modes", "X", "-skip", "5"}, "X", true, {1}},
    {"SkipTheSameTwice", {"-modes", "XXX", "-skip", "2", "-skip", "2"}, "X.X", false, {1, 3}},
    {"LowerCaseX", {"-modes", "x.X"}, "x.X", true, {3}},
    {"ModesCutTo255", {"-modes", std::string(300, 'X')}, std::string(255, 'X'), false,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
};

class LoadedSettings : public ::testing::TestWithParam<Loaded> {};

TEST_P(LoadedSettings, SelectScreensAsWinIniWould) {
    // Kept in a named local, since options below is a reference into it.
    const LoadedFromCommandLine loaded(GetParam().arguments);
    const TOptions& options = loaded.options;
    EXPECT_EQ(options.Modes, GetParam().modes);
    EXPECT_EQ(options.SingleScreen, GetParam().singleScreen);
    EXPECT_EQ(ScreenCandidates(options, -1), GetParam().firstPick);
}

INSTANTIATE_TEST_SUITE_P(Lines, LoadedSettings, ::testing::ValuesIn(LoadedLines),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LoadedSettings, TextsTakeTheDefaultsAndTheCut) {
    const LoadedFromCommandLine none({});
    const TOptions& defaults = none.options;
    EXPECT_EQ(defaults.Location, "COMMAND  CENTER");
    EXPECT_EQ(defaults.Rank, "TECHNICIAN");
    EXPECT_EQ(defaults.Name, "ORIN  TALVESK");
    EXPECT_EQ(defaults.Security, "CARE  UNIT  3");

    // A value that was given replaces the default even when it is empty, so Rank ends as "" and
    // not "TECHNICIAN". The "T" is character 256 of its text and is cut off.
    const LoadedFromCommandLine texts({"-location", std::string(300, 'L'), "-rank", "", "-name", "&", "-security",
                                       std::string(255, 'S') + "T"});
    const TOptions& given = texts.options;
    EXPECT_EQ(given.Location, std::string(255, 'L'));
    EXPECT_EQ(given.Rank, "");
    EXPECT_EQ(given.Name, "&");
    EXPECT_EQ(given.Security, std::string(255, 'S'));

    // A text keeps 255 characters of any script, as WIN.INI keeps 255 bytes.
    std::string cyrillic;
    // 256 letters of two bytes each, 512 bytes in all.
    for (int letter = 0; letter < 256; ++letter) cyrillic += "\xD0\x96";  // Ж
    // The two-byte letter is character 255 and fills bytes 255 and 256. A cut after 255 bytes
    // would split it; the cut by characters keeps it whole and drops just the last "L".
    const LoadedFromCommandLine longer({"-location", std::string(254, 'L') + "\xC5\x81" + "L", "-name", cyrillic});
    EXPECT_EQ(longer.options.Location, std::string(254, 'L') + "\xC5\x81");
    // 255 letters are 510 of the 512 bytes.
    EXPECT_EQ(longer.options.Name, cyrillic.substr(0, 2 * 255));
}

TEST(CommandLine, HelpAsksForTheUsage) {
    for (const Arguments& arguments : {Arguments{"-h"}, Arguments{"--help"}, Arguments{"-root", "-help"}}) {
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        // Asking for help is a successful parse with a flag set, not an error, even after other
        // options.
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_TRUE(parsed.options->help) << arguments.back();
    }
    EXPECT_FALSE(ParseCommandLine({"-root"}).options->help);
}

}  // namespace
