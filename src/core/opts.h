#pragma once
#include <array>
#include <string>

#include "profile.h"

constexpr int ScreenCount = 13;

// Captions of screens 1 to 13; ScreenNames[i - 1] belongs to screen i.
extern const std::array<const char*, ScreenCount> ScreenNames;

// The saver's settings, kept in the profile section "OrvaneKestrune".
class TOptions {
public:
    static constexpr const char* Section = "OrvaneKestrune";
    static constexpr std::size_t ReadBufferSize = 256;

    explicit TOptions(Profile& profile);  // loads at once

    void Load();
    void Save();

    // Screen i (1..13) is enabled when Modes holds an upper-case "X" at position i.
    bool ScreenEnabled(int screen) const;

    std::string Modes;
    bool SingleScreen = false;
    std::string Location;
    std::string Rank;
    std::string Name;
    std::string Security;

private:
    std::string Read(const char* key, const char* defaultValue);

    Profile& profile_;
};
