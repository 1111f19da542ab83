#include "screens/scheduler.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "opts.h"
#include "screens/screens.h"

namespace {

using Screen = void (*)(ScreenHost&);

// Entry i - 1 is screen i; the order is the one of ScreenNames and Modes.
constexpr std::array<Screen, ScreenCount> Screens = {
    OfflineScreen,       EmergencyExodusScreen, LifeFunctionsScreen, EvacuateScreen,
    RedAlertScreen,      ChangeOfHorizonScreen, LunarTimeScreen,     BlackSunScreen,
    TerraNovaScreen,     YellowAlertScreen,     SecurityAlertScreen, TitaniumScreen,
    DirectiveFourScreen,
};

constexpr int OfflineScreenNumber = 1;

std::vector<int> EnabledScreens(const TOptions& options) {
    std::vector<int> enabled;
    for (int screen = 1; screen <= ScreenCount; ++screen)
        if (options.ScreenEnabled(screen)) enabled.push_back(screen);
    if (enabled.empty()) enabled.push_back(OfflineScreenNumber);
    return enabled;
}

// A number below count, each equally likely, from the engine's raw output.
// std::uniform_int_distribution is not used: each C++ library maps the
// engine's numbers onto a range in its own way, and the same seed must give
// the same screens with every compiler the hosts are built with.
std::size_t UniformIndex(std::mt19937& random, std::size_t count) {
    constexpr std::uint64_t Outputs = std::uint64_t{1} << 32;
    const std::uint64_t accepted = Outputs - Outputs % count;  // a whole number of rounds of count
    std::uint64_t value = random();
    while (value >= accepted) value = random();
    return static_cast<std::size_t>(value % count);
}

}  // namespace

void RunScreen(int screen, ScreenHost& host) {
    if (screen >= 1 && screen <= ScreenCount) Screens[screen - 1](host);
}

std::vector<int> ScreenCandidates(const TOptions& options, int previous) {
    const std::vector<int> enabled = EnabledScreens(options);
    if (options.SingleScreen) return enabled;
    std::vector<int> others;
    std::copy_if(enabled.begin(), enabled.end(), std::back_inserter(others),
                 [previous](int screen) { return screen != previous; });
    return others.empty() ? enabled : others;
}

int PickScreen(const TOptions& options, int previous, std::mt19937& random) {
    const std::vector<int> candidates = ScreenCandidates(options, previous);
    return candidates[UniformIndex(random, candidates.size())];
}

void PlayScreens(ScreenHost& host, std::mt19937& random) {
    int previous = -1;
    while (!host.Terminating()) {
        const int screen = PickScreen(host.Settings(), previous, random);
        previous = screen;
        RunScreen(screen, host);
        host.ProcessMessages();
    }
}
