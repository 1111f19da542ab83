#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// The options that both Linux hosts take for the saver's settings: -modes,
// -location, -rank, -name and -security set the profile's keys ("Modes",
// "Location", "Rank", "Name", "Security"); -skip N turns screen N off. Each
// takes a value, and each may be written with one dash or two.

// The option's name with one dash: "--modes" is "-modes".
std::string OneDash(const std::string& argument);

// A whole non-negative number in the base, or empty.
std::optional<long> ParseInteger(const std::string& text, int base);

bool IsSettingsOption(const std::string& oneDashName);

// Keeps the option's value; the reason when the value is refused, else empty.
std::string TakeSettingsOption(const std::string& oneDashName, const std::string& value,
                               std::map<std::string, std::string>& settings, std::vector<int>& skipped);
