/*
 * Keeps the settings in step with one section of the profile: construction loads them, Save writes
 * the five texts back. Modes holds one character per screen, which ScreenEnabled looks up by a
 * number counted from 1. SingleScreen is worked out in Load and not stored, so changing Modes
 * leaves it as it was until the next Load.
 */
#include "opts.h"

#include <algorithm>

const std::array<const char*, ScreenCount> ScreenNames = {
    "Offline Screen (Season Two)",
    "Emergency Operation Exodus (Breakaway)",
    "Life Functions Terminated (Force Of Life)",
    "Evacuate (Season Two)",
    "Red Alert (Both Seasons)",
    "Change of Horizon (Brian The Brain)",
    "Lunar Time (Season One)",
    "Black Sun (Black Sun)",
    "Terra Nova (Matter Of Life And Death)",
    "Yellow Alert (Matter Of Life And Death)",
    "Security Alert (Matter Of Life And Death)",
    "Titanium (The Metamorph)",
    "Directive Four (The Metamorph)",
};

namespace {
const char* const AllScreens = "*";
}

TOptions::TOptions(Profile& profile) : profile_(profile) { Load(); }

std::string TOptions::Read(const char* key, const char* defaultValue) {
    // The profile cuts to the buffer, by its own measure of a character.
    return profile_.ReadString(Section, key, defaultValue, ReadBufferSize);
}

void TOptions::Load() {
    Modes = Read("Modes", AllScreens);
    // A missing key and a stored "*" both arrive here as "*" and become thirteen X marks, so a
    // later Save writes the long form.
    if (Modes == AllScreens) {
        Modes = std::string(ScreenCount, 'X');
        SingleScreen = false;
    } else {
        SingleScreen = std::count(Modes.begin(), Modes.end(), 'X') == 1;
    }
    Location = Read("Location", "COMMAND  CENTER");
    Rank = Read("Rank", "TECHNICIAN");
    Name = Read("Name", "ORIN  TALVESK");
    Security = Read("Security", "CARE  UNIT  3");
}

void TOptions::Save() {
    profile_.WriteString(Section, "Modes", Modes);
    profile_.WriteString(Section, "Location", Location);
    profile_.WriteString(Section, "Rank", Rank);
    profile_.WriteString(Section, "Name", Name);
    profile_.WriteString(Section, "Security", Security);
}

bool TOptions::ScreenEnabled(int screen) const {
    // The range tests must come before the index, since a stored text may be shorter than thirteen
    // characters. With "X-X" screens 1 and 3 are on, and 4 and above are off.
    return screen >= 1 && screen <= ScreenCount && screen <= static_cast<int>(Modes.size()) && Modes[screen - 1] == 'X';
}
