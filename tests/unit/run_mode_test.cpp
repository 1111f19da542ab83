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
