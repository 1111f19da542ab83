// The run-mode rules on fuzzed command lines.
//
// Input: the command line itself, any bytes. Read a second way too: up to the
// first '\n' the program's own path, after it the switches that follow it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "run_mode.h"

namespace {

void CheckUpperCase(const std::string& text) {
    const std::string upper = UpperCaseAscii(text);
    FUZZ_REQUIRE(upper.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool lower = text[i] >= 'a' && text[i] <= 'z';
        FUZZ_REQUIRE(upper[i] == (lower ? static_cast<char>(text[i] - 32) : text[i]));
    }
    FUZZ_REQUIRE(UpperCaseAscii(upper) == upper);
}

RunMode ModeOfArgument(const std::string& argument) {
    const std::string upper = UpperCaseAscii(argument);
    FUZZ_REQUIRE(IsPreviewSwitch(upper) == (upper.find("/P") != std::string::npos));
    FUZZ_REQUIRE(IsConfigurationSwitch(upper) == (upper.find("/C") != std::string::npos));
    if (IsPreviewSwitch(upper)) return RunMode::Preview;
    if (IsConfigurationSwitch(upper)) return RunMode::Configuration;
    return RunMode::Saver;
}

template <typename Unwanted>
std::string Without(std::string text, Unwanted unwanted) {
    text.erase(std::remove_if(text.begin(), text.end(), unwanted), text.end());
    return text;
}

bool StartsWithIgnoringAsciiCase(const std::string& text, const std::string& start) {
    return UpperCaseAscii(text).compare(0, start.size(), UpperCaseAscii(start)) == 0;
}

// The own path, unquoted at the start of the line and in any ASCII case, is
// the program name however it splits; elsewhere it changes nothing.
void CheckOwnPath(const std::string& input) {
    const std::size_t newline = input.find('\n');
    if (newline == std::string::npos || newline == 0) return;
    const std::string path = input.substr(0, newline);
    const std::string switches = input.substr(newline + 1);
    const std::string expected = FirstArgument("saver.scr " + switches);
    FUZZ_REQUIRE(FirstArgument(path + " " + switches, path) == expected);
    FUZZ_REQUIRE(FirstArgument(UpperCaseAscii(path) + "\t" + switches, path) == expected);
    FUZZ_REQUIRE(RunModeOf(path + " " + switches, path) == ModeOfArgument(expected));
    if (FirstArgument(input, path) != FirstArgument(input)) FUZZ_REQUIRE(StartsWithIgnoringAsciiCase(input, path));
    if (FirstArgument(switches, path) != FirstArgument(switches))
        FUZZ_REQUIRE(StartsWithIgnoringAsciiCase(switches, path));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);

    const std::string first = FirstArgument(line);
    FUZZ_REQUIRE(first.size() <= line.size());
    FUZZ_REQUIRE(first.find('"') == std::string::npos);  // quotes group and vanish
    CheckUpperCase(line);
    CheckUpperCase(first);
    FUZZ_REQUIRE(RunModeOf(line) == ModeOfArgument(first));

    // Whatever follows the first argument is never read.
    const std::string bare = Without(line, [](char c) { return c == '"' || static_cast<unsigned char>(c) <= ' '; });
    if (!bare.empty()) {
        FUZZ_REQUIRE(FirstArgument("saver.scr " + bare + " " + line) == bare);
        FUZZ_REQUIRE(RunModeOf("saver.scr " + bare + " " + line) == ModeOfArgument(bare));
    }
    // Quotes keep white space inside one argument, around the program name too.
    const std::string unquoted = Without(line, [](char c) { return c == '"'; });
    const std::string quoted = "\"C:\\My Savers\\saver.scr\" \"" + unquoted + "\" /p " + line;
    FUZZ_REQUIRE(FirstArgument(quoted) == unquoted);

    CheckOwnPath(line);
    return 0;
}
