#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "page.h"

// A WIN.INI section that a hand edit or another program could leave, and
// what the saver must make of it.
struct HostileSettings {
    std::string label;
    std::vector<std::pair<std::string, std::string>> keys;  // the keys stored; others are missing
    std::vector<int> mayPlay;  // the screens the saver may pick, in order
    // For a row about Rank, Name or Security: that key, and how its line is
    // drawn (no band when the line is empty or one space).
    std::string shownKey;
    std::optional<PageBand> shown;
};

const std::vector<HostileSettings>& HostileSettingsTable();
