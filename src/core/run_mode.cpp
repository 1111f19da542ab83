/*
 * Turns the raw command line into a run mode: the program name is skipped, the next argument is
 * put in upper case and then searched for the switches. Skipping and reading share one position,
 * which NextArgument moves forward. The switch tests match capitals only, so a caller must convert
 * the argument first, as RunModeOf does.
 */
#include "run_mode.h"

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and would split a
// path with accented letters.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Reads one argument starting at pos; returns it and moves pos past it.
std::string NextArgument(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && IsSeparator(line[pos])) ++pos;
    std::string argument;
    bool quoted = false;
    // Quotes may open and close inside an argument: "a b"c reads as a bc. An unclosed quote runs
    // to the end of the line.
    for (; pos < line.size() && (quoted || !IsSeparator(line[pos])); ++pos) {
        if (line[pos] == '"')
            quoted = !quoted;
        else
            argument += line[pos];
    }
    return argument;
}

char LowerCaseAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// As Windows compares paths here: ASCII letters in either case.
bool SamePath(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerCaseAscii(a[i]) != LowerCaseAscii(b[i])) return false;
    return true;
}

bool StartsWithProgramPath(std::string_view line, std::string_view programPath) {
    // The length test guards the index after it. The separator test rejects a longer name: the
    // path C:\a.scr does not match a line starting with C:\a.scrx.
    return !programPath.empty() && line.size() >= programPath.size() &&
           SamePath(line.substr(0, programPath.size()), programPath) &&
           (line.size() == programPath.size() || IsSeparator(line[programPath.size()]));
}

}  // namespace

std::string FirstArgument(std::string_view commandLine, std::string_view programPath) {
    std::size_t pos = 0;
    if (StartsWithProgramPath(commandLine, programPath))
        pos = programPath.size();
    else
        NextArgument(commandLine, pos);  // the program name
    return NextArgument(commandLine, pos);
}

std::string UpperCaseAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool IsPreviewSwitch(std::string_view upperArgument) {
    // Found anywhere in the argument, so /P:123 counts as well.
    return upperArgument.find("/P") != std::string_view::npos;
}

bool IsConfigurationSwitch(std::string_view upperArgument) {
    return upperArgument.find("/C") != std::string_view::npos;
}

RunMode RunModeOf(std::string_view commandLine, std::string_view programPath) {
    const std::string argument = UpperCaseAscii(FirstArgument(commandLine, programPath));
    // Preview is tested first and wins if both switches occur; an empty argument falls through to
    // Saver.
    if (IsPreviewSwitch(argument)) return RunMode::Preview;
    if (IsConfigurationSwitch(argument)) return RunMode::Configuration;
    return RunMode::Saver;
}
