#include "run_mode.h"

namespace {

bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Reads one argument starting at pos; returns it and moves pos past it.
std::string NextArgument(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && IsSeparator(line[pos])) ++pos;
    std::string argument;
    bool quoted = false;
    for (; pos < line.size() && (quoted || !IsSeparator(line[pos])); ++pos) {
        if (line[pos] == '"')
            quoted = !quoted;
        else
            argument += line[pos];
    }
    return argument;
}

}  // namespace

std::string FirstArgument(std::string_view commandLine) {
    std::size_t pos = 0;
    NextArgument(commandLine, pos);  // the program name
    return NextArgument(commandLine, pos);
}

std::string UpperCaseAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool IsPreviewSwitch(std::string_view upperArgument) {
    return upperArgument.find("/P") != std::string_view::npos;
}

bool IsConfigurationSwitch(std::string_view upperArgument) {
    return upperArgument.find("/C") != std::string_view::npos;
}

RunMode RunModeOf(std::string_view commandLine) {
    const std::string argument = UpperCaseAscii(FirstArgument(commandLine));
    if (IsPreviewSwitch(argument)) return RunMode::Preview;
    if (IsConfigurationSwitch(argument)) return RunMode::Configuration;
    return RunMode::Saver;
}
