#include <gtest/gtest.h>

#include "run_mode.h"

namespace {

struct RunModeCase {
    const char* commandLine;
    RunMode expected;
};

class RunModeTest : public ::testing::TestWithParam<RunModeCase> {};

TEST_P(RunModeTest, FirstArgumentDecides) {
    EXPECT_EQ(RunModeOf(GetParam().commandLine), GetParam().expected) << GetParam().commandLine;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunModeTest,
    ::testing::Values(
        RunModeCase{"OrvaneKestrune.scr", RunMode::Saver},
        RunModeCase{"OrvaneKestrune.scr   ", RunMode::Saver},
        RunModeCase{"OrvaneKestrune.scr /s", RunMode::Saver},
        RunModeCase{"OrvaneKestrune.scr /S", RunMode::Saver},
        RunModeCase{"OrvaneKestrune.scr /a", RunMode::Saver},
        RunModeCase{"OrvaneKestrune.scr /p 1234", RunMode::Preview},
        RunModeCase{"OrvaneKestrune.scr /P", RunMode::Preview},
        RunModeCase{"OrvaneKestrune.scr x/p", RunMode::Preview},
        RunModeCase{"OrvaneKestrune.scr /c/p", RunMode::Preview},
        RunModeCase{"OrvaneKestrune.scr /c:1234", RunMode::Configuration},
        RunModeCase{"OrvaneKestrune.scr /c", RunMode::Configuration},
        RunModeCase{"OrvaneKestrune.scr /C 99", RunMode::Configuration},
        // Only the first argument is read.
        RunModeCase{"OrvaneKestrune.scr /s /c", RunMode::Saver},
        RunModeCase{"OrvaneKestrune.scr /s /p", RunMode::Saver},
        // The program name never counts, even when it holds a switch.
        RunModeCase{"C:\\x/p\\OrvaneKestrune.scr", RunMode::Saver},
        RunModeCase{"\"C:\\Program Files\\/c\\Orvane.scr\" /s", RunMode::Saver},
        // Quotes group and vanish.
        RunModeCase{"\"C:\\Program Files\\Orvane.scr\" \"/c:12\"", RunMode::Configuration},
        RunModeCase{"Orvane.scr \"/\"c", RunMode::Configuration},
        RunModeCase{"Orvane.scr \"x /p\" /s", RunMode::Preview},
        // Tabs separate arguments like blanks.
        RunModeCase{"Orvane.scr\t/p", RunMode::Preview}));

// How Windows may start the saver: from a path with or without blanks,
// quoted or not (a long SCRNSAVE.EXE with blanks comes unquoted), with each
// switch it passes. The program knows its own path.
struct StartCase {
    const char* switches;
    RunMode expected;
};

constexpr StartCase Starts[] = {
    {"", RunMode::Saver},
    {" /s", RunMode::Saver},
    {" /c", RunMode::Configuration},
    {" /c:1234", RunMode::Configuration},
    {" /p 1234", RunMode::Preview},
};

constexpr const char* OwnPaths[] = {
    "C:\\Savers\\OrvaneKestrune.scr",
    "C:\\Users\\Orsi Talmek\\AppData\\Local\\Programs\\Orvane Kestrune\\OrvaneKestrune.scr",
    "C:\\Users\\A B\\x y\\S.scr",
};

TEST(RunModeOf, SwitchesDecideAfterTheOwnPathQuotedOrNot) {
    for (const std::string path : OwnPaths) {
        for (const StartCase& start : Starts) {
            for (const std::string& line : {path + start.switches, "\"" + path + "\"" + start.switches}) {
                EXPECT_EQ(RunModeOf(line, path), start.expected) << line;
                EXPECT_EQ(FirstArgument(line, path), FirstArgument(std::string("saver.scr") + start.switches))
                    << line;
            }
        }
    }
}

// Without the own path, an unquoted path with blanks splits, as it always did:
// a fragment of the path is taken as the first argument.
TEST(RunModeOf, UnquotedPathWithBlanksSplitsWhereItIsNotTheOwnPath) {
    const std::string path = "C:\\Orvane Kestrune\\OrvaneKestrune.scr";
    const std::string line = path + " /p 1234";
    EXPECT_EQ(FirstArgument(line), "Kestrune\\OrvaneKestrune.scr");
    EXPECT_EQ(RunModeOf(line), RunMode::Saver);
    EXPECT_EQ(RunModeOf(line, "C:\\Other Place\\OrvaneKestrune.scr"), RunMode::Saver);
}

struct OwnPathCase {
    const char* commandLine;
    const char* ownPath;
    const char* firstArgument;
};

class OwnPathTest : public ::testing::TestWithParam<OwnPathCase> {};

TEST_P(OwnPathTest, SkipsOnlyTheWholeOwnPath) {
    EXPECT_EQ(FirstArgument(GetParam().commandLine, GetParam().ownPath), GetParam().firstArgument)
        << GetParam().commandLine;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, OwnPathTest,
    ::testing::Values(
        // ASCII letters in either case name the same path.
        OwnPathCase{"c:\\orvane kestrune\\ORVANEKESTRUNE.SCR /c", "C:\\Orvane Kestrune\\OrvaneKestrune.scr", "/c"},
        // A tab ends the path like a blank.
        OwnPathCase{"C:\\A B\\s.scr\t/p 1", "C:\\A B\\s.scr", "/p"},
        // Only where the path ends the program name: a longer name is another program.
        OwnPathCase{"C:\\A B\\s.scr.old /p", "C:\\A B\\s.scr", "B\\s.scr.old"},
        // Only at the start of the line.
        OwnPathCase{" C:\\A B\\s.scr /p", "C:\\A B\\s.scr", "B\\s.scr"},
        // Another byte outside ASCII letters is another path.
        OwnPathCase{"C:\\A B\\s\xe9.scr /p", "C:\\A B\\s\xc9.scr", "B\\s\xe9.scr"},
        // A short path is one argument anyway; the long one is not in the line.
        OwnPathCase{"C:\\ORVANE~1\\ORVANE~1.SCR /c:77", "C:\\Orvane Kestrune\\OrvaneKestrune.scr", "/c:77"},
        OwnPathCase{"C:\\A B\\s.scr", "C:\\A B\\s.scr", ""}));

TEST(FirstArgument, SkipsProgramNameAndSplitsOnWhiteSpace) {
    EXPECT_EQ(FirstArgument("prog /c:1234 /p"), "/c:1234");
    EXPECT_EQ(FirstArgument("\"my prog\" \"a b\" c"), "a b");
    EXPECT_EQ(FirstArgument("prog"), "");
    EXPECT_EQ(FirstArgument(""), "");
}

TEST(UpperCaseAscii, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCaseAscii("/c:ab-z\xe9\xff"), "/C:AB-Z\xe9\xff");
}

}  // namespace
