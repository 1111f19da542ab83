// The scheduler and the thirteen screens under fuzzed settings.
//
// Input: the generator's seed (uint32), how many screens to play (one byte,
// folded to 1..24), W and H (two bytes each, folded to 1..10000), the virtual
// time of a key press (uint32: below 2^31 it is a time in ms, folded to under
// 400 s; otherwise no key), then Modes, Location, Rank, Name and Security
// separated by '\n' (a key with no value is missing).
//
// The saver plays on the recording host until the screen count is reached or
// the key comes. libFuzzer's -timeout catches a loop that never ends.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_input.h"
#include "page_checks.h"
#include "recording_host.h"
#include "screens/scheduler.h"

namespace {

using Event = RecordingHost::Event;
using Call = RecordingHost::Call;
using Settings = std::vector<std::pair<std::string, std::string>>;

constexpr int MostScreens = 24;
constexpr long long LatestKey = 400000;

Settings SettingsFrom(const std::string& text) {
    static const char* const keys[] = {"Modes", "Location", "Rank", "Name", "Security"};
    const std::vector<std::string> values = SplitLines(text);
    Settings settings;
    for (std::size_t k = 0; k < values.size() && k < std::size(keys); ++k) settings.emplace_back(keys[k], values[k]);
    return settings;
}

// The screens a pick may choose, straight from the Modes rule; screen 1 when
// the settings leave none.
std::vector<int> PickableScreens(const TOptions& options) {
    std::vector<int> screens;
    for (int screen = 1; screen <= ScreenCount && screen <= static_cast<int>(options.Modes.size()); ++screen)
        if (options.Modes[screen - 1] == 'X') screens.push_back(screen);
    if (screens.empty()) screens.push_back(1);
    return screens;
}

// What identifies a screen's run regardless of when it ran: its calls, and
// for pages their shape (screen 7's clock text depends on the time).
struct Step {
    Call call;
    int lastIndex;
    float heightFactor;
    TPageMode mode;
    std::uint16_t requested;
    bool operator==(const Step& o) const {
        return call == o.call && lastIndex == o.lastIndex && heightFactor == o.heightFactor && mode == o.mode &&
               requested == o.requested;
    }
};

Step StepOf(const Event& e) { return {e.call, e.lastIndex, e.heightFactor, e.mode, e.requested}; }

std::vector<Step> ScreenAlone(int screen, const Settings& settings, int width, int height) {
    RecordingHost host(width, height);
    host.LoadSettings(settings);
    RunScreen(screen, host);
    std::vector<Step> steps;
    for (const Event& e : host.Events()) steps.push_back(StepOf(e));
    return steps;
}

bool IsDrawing(Call call) { return call != Call::Pause && call != Call::ProcessMessages; }

// The event in which the key is handled: the wait it cuts short, or the pump
// that meets it. Events.size() when it never came.
std::size_t KeyHandledAt(const std::vector<Event>& events, long long key) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        if (e.call == Call::Pause && e.time + e.waited >= key) return i;
        if (e.call == Call::ProcessMessages && e.time >= key) return i;
    }
    return events.size();
}

void CheckPages(const RecordingHost& host) {
    for (const Event& page : host.EventsOf(Call::Page)) {
        FUZZ_REQUIRE(page.fontsAliveWhileDrawing == 1);
        CheckedLayout(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.mode, host.Width(),
                      host.Height());
    }
    FUZZ_REQUIRE(host.LiveFonts() == 0);
    FUZZ_REQUIRE(host.LivePictures() == 0);
    FUZZ_REQUIRE(host.FontsMade() == static_cast<int>(host.EventsOf(Call::Page).size()));
}

// Nothing drawn and nothing waited once the key is handled; the running
// screen runs out and the scheduler pumps once more, then returns.
void CheckEnding(const RecordingHost& host, long long key) {
    const std::vector<Event>& events = host.Events();
    const std::size_t handled = KeyHandledAt(events, key);
    if (handled == events.size()) return;
    FUZZ_REQUIRE(host.Now() == key);
    int pumpsAfter = 0;
    for (std::size_t i = handled + 1; i < events.size(); ++i) {
        FUZZ_REQUIRE(!IsDrawing(events[i].call));
        FUZZ_REQUIRE(events[i].waited == 0);
        if (events[i].call == Call::ProcessMessages) ++pumpsAfter;
    }
    FUZZ_REQUIRE(pumpsAfter == (events[handled].call == Call::ProcessMessages ? 0 : 1));
}

// Each run between two pumps is one whole screen, the one the scheduler's
// rules pick with the same generator; the last one may be cut short by the key.
void CheckScreensPlayed(const RecordingHost& host, const Settings& settings, std::uint32_t seed, long long key) {
    const std::vector<Event>& events = host.Events();
    FUZZ_REQUIRE(!events.empty() && events.back().call == Call::ProcessMessages);
    const std::size_t handled = KeyHandledAt(events, key);
    const std::vector<int> pickable = PickableScreens(host.Settings());

    std::mt19937 replay(seed);
    int previous = -1;
    std::size_t start = 0;
    while (start < events.size()) {
        std::size_t pump = start;
        while (events[pump].call != Call::ProcessMessages) ++pump;
        const int screen = PickScreen(host.Settings(), previous, replay);
        FUZZ_REQUIRE(std::find(pickable.begin(), pickable.end(), screen) != pickable.end());
        if (pickable.size() >= 2) FUZZ_REQUIRE(screen != previous);
        previous = screen;

        const std::vector<Step> alone = ScreenAlone(screen, settings, host.Width(), host.Height());
        const std::size_t compared = std::min(pump, handled + 1) - start;
        FUZZ_REQUIRE(compared <= alone.size());
        for (std::size_t i = 0; i < compared; ++i) FUZZ_REQUIRE(StepOf(events[start + i]) == alone[i]);
        if (handled >= pump) FUZZ_REQUIRE(compared == alone.size());
        start = pump + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint32_t seed = input.Take<std::uint32_t>();
    const int screens = InRange(input.Take<std::uint8_t>(), MostScreens);
    const int width = InRange(input.Take<std::uint16_t>(), 10000);
    const int height = InRange(input.Take<std::uint16_t>(), 10000);
    const std::uint32_t rawKey = input.Take<std::uint32_t>();
    const long long key = rawKey < 0x80000000u ? rawKey % LatestKey : LLONG_MAX;
    const Settings settings = SettingsFrom(input.Rest());

    RecordingHost host(width, height);
    host.LoadSettings(settings);
    host.TerminateAtPump(screens);
    host.TerminateAt(key);
    std::mt19937 random(seed);
    PlayScreens(host, random);

    FUZZ_REQUIRE(host.Terminating());
    FUZZ_REQUIRE(host.Pumps() >= 1 && host.Pumps() <= screens);
    FUZZ_REQUIRE(host.Now() <= key);
    for (const Event& page : host.EventsOf(Call::Page))
        for (const TPageLine& line : page.lines) FUZZ_REQUIRE(line.Text().size() <= TPageLine::Capacity);
    CheckPages(host);
    CheckEnding(host, key);
    CheckScreensPlayed(host, settings, seed, key);
    return 0;
}
