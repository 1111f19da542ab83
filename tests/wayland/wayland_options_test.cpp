// The Wayland saver's command line: the output that plays and the settings.
#include <gtest/gtest.h>

#include "wayland_options.h"

namespace {

// One command line that must parse, with the results expected from it. The label becomes the
// test's name, so it has to be unique and made of letters and digits.
struct Accepted {
    const char* label;
    std::vector<std::string> arguments;
    std::string output;
    std::map<std::string, std::string> settings;
    std::vector<int> skipped;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Accepted; without it a failing row would print as raw bytes.
void PrintTo(const Accepted& row, std::ostream* out) { *out << row.label; }

// Options take one dash or two. A value is taken as it stands: "-output" after "--name" is the
// name, so the output stays empty, the double space in "KELP  YARD" survives, and an empty rank is
// still recorded as set. Each -skip adds to the list, while a later -output replaces the earlier
// one.
const Accepted AcceptedLines[] = {
    {"Nothing", {}, "", {}, {}},
    {"Output", {"-output", "DP-1"}, "DP-1", {}, {}},
    {"LastOutputWins", {"--output", "DP-1", "-output", "HDMI-A-2"}, "HDMI-A-2", {}, {}},
    {"EverySetting",
     {"-modes", "X..X", "--location", "KELP  YARD", "-rank", "", "--name", "-output", "-security", "@R"},
     "",
     {{"Modes", "X..X"}, {"Location", "KELP  YARD"}, {"Rank", ""}, {"Name", "-output"}, {"Security", "@R"}},
     {}},
    {"SkipAndOutput", {"-skip", "3", "-output", "eDP-1", "--skip", "13"}, "eDP-1", {}, {3, 13}},
};

class WaylandCommandLine : public testing::TestWithParam<Accepted> {};

TEST_P(WaylandCommandLine, IsAccepted) {
    const Accepted& row = GetParam();
    const ParsedWaylandCommandLine parsed = ParseWaylandCommandLine(row.arguments);
    // Fatal, because the lines below dereference the options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->output, row.output);
    EXPECT_EQ(parsed.options->settings, row.settings);
    EXPECT_EQ(parsed.options->skipped, row.skipped);
}

INSTANTIATE_TEST_SUITE_P(Lines, WaylandCommandLine, testing::ValuesIn(AcceptedLines),
                         [](const auto& info) { return std::string(info.param.label); });

// -h and --help ask for the usage, -stop for the end of the saver that plays;
// neither takes a value.
TEST(WaylandCommandLine, HelpAndStopAreFlags) {
    struct Row {
        std::vector<std::string> arguments;
        bool help, stop;
    };
    // In the last row, a --stop that took a value would swallow "-output" and leave "DP-1" stray.
    const Row rows[] = {
        {{}, false, false},
        {{"-h"}, true, false},
        {{"--help"}, true, false},
        {{"-stop"}, false, true},
        {{"--stop", "-output", "DP-1"}, false, true},
    };
    for (const Row& row : rows) {
        const ParsedWaylandCommandLine parsed = ParseWaylandCommandLine(row.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->help, row.help) << testing::PrintToString(row.arguments);
        EXPECT_EQ(parsed.options->stop, row.stop) << testing::PrintToString(row.arguments);
    }
}

// The X11 hack's own options mean nothing to this program.
TEST(WaylandCommandLine, RefusesTheX11HacksOptions) {
    for (const char* option : {"-root", "-window", "-window-id", "-display", "-geometry", "-fps"}) {
        // The "1" stands where a value would, and the error must name the option itself.
        const ParsedWaylandCommandLine parsed = ParseWaylandCommandLine({option, "1"});
        EXPECT_FALSE(parsed.options) << option;
        EXPECT_NE(parsed.error.find(option), std::string::npos) << parsed.error;
    }
}

}  // namespace
