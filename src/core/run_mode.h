#pragma once
#include <string>
#include <string_view>

// How Windows starts a screen saver: "/s" shows it, "/c" opens its settings,
// "/p HWND" asks for a preview. Only the first argument counts.
enum class RunMode { Preview, Configuration, Saver };

// The first argument after the program name, split as the C runtime splits
// a command line: white space separates, double quotes group and vanish.
// Windows passes a saver's long path with blanks as SCRNSAVE.EXE holds it,
// unquoted; so when the line starts with `programPath` itself (the program's
// own path, ASCII letters in either case) followed by white space or the
// end, that whole path is the program name.
std::string FirstArgument(std::string_view commandLine, std::string_view programPath = {});

// ASCII a..z become A..Z; every other byte stays.
std::string UpperCaseAscii(std::string text);

// Tested by the program entry, before any window exists.
bool IsPreviewSwitch(std::string_view upperArgument);
// Tested first thing in the main window's creation.
bool IsConfigurationSwitch(std::string_view upperArgument);

// Both tests in their order, for the whole command line.
RunMode RunModeOf(std::string_view commandLine, std::string_view programPath = {});
