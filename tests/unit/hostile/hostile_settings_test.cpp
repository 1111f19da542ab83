#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>

#include "hostile/hostile_settings.h"
#include "screens/scheduler.h"
#include "screens/screen_expectations.h"

// gtest prints a failing row by its label, not its bytes.
void PrintTo(const HostileSettings& row, std::ostream* out) { *out << row.label; }

// Every row of the table is loaded from the profile as the saver loads it at
// start, then played: the saver must play, draw only where the page rules
// put text, leave no font or picture alive, and stop at once on a key.
namespace {

using namespace screen_expectations;

constexpr int Width = 1024;
constexpr int Height = 768;
constexpr int ScreensToPlay = 200;
constexpr unsigned Seed = 20240611;

class Hostile : public ::testing::TestWithParam<HostileSettings> {
protected:
    void Load(RecordingHost& host) const { host.LoadSettings(GetParam().keys); }
};

// Text bands follow each other inside the block, and the block inside the window.
void ExpectBandsWithinTheRules(const Event& page) {
    for (const TPageLine& line : page.lines) EXPECT_LE(line.Text().size(), TPageLine::Capacity);
    const PageLayout layout =
        LayoutPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.mode, Width, Height);
    EXPECT_GE(layout.blockTop, 0);
    EXPECT_LE(layout.blockTop + layout.blockHeight, Height);
    int previousBottom = layout.blockTop;
    for (const PageBand& band : layout.bands) {
        EXPECT_EQ(band.bottom - band.top, layout.lineHeight);
        EXPECT_GE(band.top, previousBottom);
        EXPECT_LE(band.text.size(), TPageLine::Capacity);
        previousBottom = band.bottom;
    }
    EXPECT_LE(previousBottom, layout.blockTop + layout.blockHeight);
}

void ExpectNothingLeftAlive(const RecordingHost& host) {
    EXPECT_EQ(host.LiveFonts(), 0);
    EXPECT_EQ(host.LivePictures(), 0);
    const std::vector<Event> pages = host.EventsOf(Call::Page);
    EXPECT_EQ(host.FontsMade(), static_cast<int>(pages.size()));
    for (const Event& page : pages) EXPECT_EQ(page.fontsAliveWhileDrawing, 1);
}

// The bands of the first page whose line `marker` reads `text`.
std::vector<PageBand> BandsOfFirstPage(const RecordingHost& host, std::size_t marker, const std::string& text) {
    for (const Event& page : host.EventsOf(Call::Page))
        if (page.lines.size() > marker && page.lines[marker].Text() == text)
            return LayoutPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.mode, Width,
                              Height)
                .bands;
    ADD_FAILURE() << "no page with \"" << text << "\" on line " << marker;
    return {};
}

void ExpectShown(const RecordingHost& host, const HostileSettings& row) {
    if (row.shownKey.empty()) return;
    std::vector<PageBand> bands;
    std::size_t index = 0;
    if (row.shownKey == "Security") {
        bands = BandsOfFirstPage(host, 0, "SECURITY");  // "SECURITY", "ALERT", "", the location
        index = 2;
    } else {
        bands = BandsOfFirstPage(host, 4, "@L         LIFE  FUNCTIONS");  // rank, "", name, ...
        index = row.shownKey == "Rank" ? 0 : 1;
    }
    if (!row.shown) {
        EXPECT_EQ(bands.size(), index) << "the line takes its place but draws nothing";
        return;
    }
    ASSERT_GT(bands.size(), index);
    EXPECT_EQ(bands[index].text, row.shown->text);
    EXPECT_EQ(bands[index].align, row.shown->align);
}

const std::string& FieldOf(const TOptions& options, const std::string& key) {
    if (key == "Modes") return options.Modes;
    if (key == "Location") return options.Location;
    if (key == "Rank") return options.Rank;
    if (key == "Name") return options.Name;
    return options.Security;
}

TEST_P(Hostile, LoadsCutTo255Characters) {
    RecordingHost host;
    Load(host);
    for (const auto& [key, value] : GetParam().keys)
        EXPECT_EQ(FieldOf(host.Settings(), key), value.substr(0, 255)) << key;
}

TEST_P(Hostile, PlaysOnlyThePickableScreensAndDrawsWithinTheRules) {
    RecordingHost host(Width, Height);
    Load(host);
    host.TerminateAtPump(ScreensToPlay);
    std::mt19937 random(Seed);
    PlayScreens(host, random);

    const std::vector<int> played = ScreensPlayed(host);
    ASSERT_EQ(played.size(), static_cast<std::size_t>(ScreensToPlay));
    const std::vector<int>& mayPlay = GetParam().mayPlay;
    const std::set<int> distinct(played.begin(), played.end());
    EXPECT_EQ(std::vector<int>(distinct.begin(), distinct.end()), mayPlay) << "every pickable screen, no other";
    if (mayPlay.size() >= 2) {
        EXPECT_EQ(std::adjacent_find(played.begin(), played.end()), played.end()) << "a screen followed itself";
    }

    for (const Event& page : host.EventsOf(Call::Page)) ExpectBandsWithinTheRules(page);
    ExpectNothingLeftAlive(host);
    ExpectShown(host, GetParam());
}

// A key at a virtual time: handled in the wait it cuts short (or in the
// scheduler's pump), after which nothing is drawn or waited, one pump follows
// and the scheduler returns.
TEST_P(Hostile, EndsAtOnceOnAKey) {
    for (long long key : {0LL, 2500LL, 17321LL, 61234LL}) {
        SCOPED_TRACE("key at " + std::to_string(key) + " ms");
        RecordingHost host(Width, Height);
        Load(host);
        host.TerminateAt(key);
        host.TerminateAtPump(1000);  // a loop that missed the key ends here and fails below
        std::mt19937 random(Seed);
        PlayScreens(host, random);

        const std::vector<Event>& events = host.Events();
        EXPECT_FALSE(host.Drawings().empty()) << "the first screen plays";
        EXPECT_EQ(host.Now(), key) << "no waiting after the key";
        const auto handled = std::find_if(events.begin(), events.end(), [key](const Event& e) {
            return (e.call == Call::Pause && e.time + e.waited >= key) ||
                   (e.call == Call::ProcessMessages && e.time >= key);
        });
        ASSERT_NE(handled, events.end()) << "the key was never handled";
        const std::vector<Event> after(handled + 1, events.end());
        for (const Event& e : after) {
            EXPECT_TRUE(e.call == Call::Pause || e.call == Call::ProcessMessages) << "drawn after the key";
            EXPECT_EQ(e.waited, 0);
        }
        const auto pumpsAfter = std::count_if(after.begin(), after.end(),
                                              [](const Event& e) { return e.call == Call::ProcessMessages; });
        EXPECT_EQ(pumpsAfter, handled->call == Call::ProcessMessages ? 0 : 1);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().call, Call::ProcessMessages) << "the scheduler returns after its pump";
        ExpectNothingLeftAlive(host);
    }
}

INSTANTIATE_TEST_SUITE_P(WinIniSections, Hostile, ::testing::ValuesIn(HostileSettingsTable()),
                         [](const ::testing::TestParamInfo<HostileSettings>& info) { return info.param.label; });

}  // namespace
