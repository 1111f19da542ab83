/*
 * Runs the alert screens against a recording host and compares the recorded drawings, times and
 * waits with a full timetable. Each screen function is called directly and returns when its passes
 * are done, so the assertions afterwards read a finished event list. Expected bands are pixel rows
 * in a 1024x768 window. Settings such as Rank and Security are changed through the host's options,
 * and the host can end the saver in the middle of a wait to show how a screen stops.
 */
#include <gtest/gtest.h>

#include <array>

#include "screen_expectations.h"
#include "screens/screens.h"

namespace {

using namespace screen_expectations;

// Passes are counted from 1, so the first pass is odd. In the flashing screens the odd passes show
// the cleared or dark state.
bool IsOdd(int pass) { return pass % 2 == 1; }

// --- Screen 3: Life Functions Terminated ---

const std::array<Rect, 4> Discs1024x768 = {{
    {51, 51, 153, 153}, {871, 51, 973, 153}, {871, 615, 973, 717}, {51, 615, 153, 717}}};

// The line height is 768 * 0.075 = 57.6, rounded to 58, and the three empty lines between take 29
// each. The block is 4 * 58 + 3 * 29 = 319 high and starts at (768 - 319) / 2 = 224. The next line
// follows at 224 + 58 + 29 = 311.
const std::vector<Band> RosterBands = {
    {224, 282, "         TECHNICIAN", TextAlign::Left},
    {311, 369, "         ORIN  TALVESK", TextAlign::Left},
    {398, 456, "         LIFE  FUNCTIONS", TextAlign::Left},
    {485, 543, "         TERMINATED", TextAlign::Left},
};

// The events of one disc pass: pen, brush, then the four discs in corner order.
void ExpectDiscPass(const std::vector<Event>& events, std::size_t first, long long time, TColor color,
                    const std::array<Rect, 4>& discs) {
    // Guards the indexing below when a screen recorded too few events. A failed ASSERT leaves only
    // this helper, so the calling test goes on to its next pass.
    ASSERT_GE(events.size(), first + 6);
    EXPECT_EQ(events[first].call, Call::PenColor);
    EXPECT_EQ(events[first].color, color);
    EXPECT_EQ(events[first + 1].call, Call::BrushColor);
    EXPECT_EQ(events[first + 1].color, color);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Event& disc = events[first + 2 + corner];
        EXPECT_EQ(disc.call, Call::Ellipse);
        EXPECT_EQ(disc.bounds, discs[corner]) << "corner " << corner;
        EXPECT_EQ(disc.time, time);
    }
}

// One page and 26 passes of six events make 157 drawings. The page clears the window once, and
// after that only the pen, brush and discs change.
TEST_F(ScreenTest, LifeFunctionsDrawsTheRosterOnceThenBlinksTheDiscs26Times) {
    LifeFunctionsScreen(host);
    const std::vector<Event> drawings = host.Drawings();
    ASSERT_EQ(drawings.size(), 1u + 26 * 6);
    ExpectPage(drawings[0], {0,
                             {"@L         TECHNICIAN", E, "@L         ORIN  TALVESK", E, "@L         LIFE  FUNCTIONS", E,
                              "@L         TERMINATED"},
                             0.075f, 0.6f, clAqua, pmClear, RosterBands});
    for (int pass = 1; pass <= 26; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        // Event 0 is the page, so pass 1 starts at event 1 and pass 26 at event 151. Pass 26
        // begins at 25 * 400 = 10000 ms and is even, hence aqua.
        ExpectDiscPass(drawings, 1 + (pass - 1) * 6, (pass - 1) * 400, IsOdd(pass) ? clBlack : clAqua,
                       Discs1024x768);
    }
    EXPECT_EQ(Waits(host), std::vector<int>(26, 400));
    EXPECT_EQ(host.TotalWaited(), 10400);
    EXPECT_EQ(drawings.back().time, 10000) << "the last discs, aqua, come 400 ms before the end";
}

// This screen leaves its loop when the saver ends, unlike the blinking screens further down, which
// still go through their remaining passes. The seventh wait starts at 2400 ms and is cut off after
// 200 ms. Pass 7 is odd, so black is the last pen colour.
TEST_F(ScreenTest, LifeFunctionsStopsRightAfterTheWaitThatEndedTheSaver) {
    host.TerminateDuringPause(7);
    LifeFunctionsScreen(host);
    EXPECT_EQ(host.EventsOf(Call::Ellipse).size(), 7u * 4) << "no disc of pass 8";
    EXPECT_EQ(host.EventsOf(Call::Pause).size(), 7u) << "nothing is left to run out";
    EXPECT_EQ(host.EventsOf(Call::PenColor).back().color, clBlack);
    EXPECT_EQ(host.Now(), 6 * 400 + 200);
}

TEST(LifeFunctionsScreen, DiscsAt800x600) {
    RecordingHost host(800, 600);
    LifeFunctionsScreen(host);
    const std::array<Rect, 4> discs = {{{40, 40, 120, 120}, {680, 40, 760, 120}, {680, 480, 760, 560}, {40, 480, 120, 560}}};
    const std::vector<Event> ellipses = host.EventsOf(Call::Ellipse);
    ASSERT_EQ(ellipses.size(), 26u * 4);
    // The discs repeat in the same corner order on each pass, so the index modulo 4 gives the
    // corner.
    for (std::size_t i = 0; i < ellipses.size(); ++i) EXPECT_EQ(ellipses[i].bounds, discs[i % 4]) << i;
}

struct RosterCase {
    const char* label;
    std::string rank;
    std::string name;
    std::string line0;   // as put on the page
    std::string shown0;  // as drawn, from the left edge
};

void PrintTo(const RosterCase& c, std::ostream* out) { *out << c.label; }

class RosterSettings : public ScreenTest, public ::testing::WithParamInterface<RosterCase> {};

// The page line is "@L", nine blanks and the setting, cut to 255 characters as a whole. That
// leaves 255 - 11 = 244 characters of a long setting. The prefix is removed for drawing, so the
// band text is two characters shorter than the line.
TEST_P(RosterSettings, SettingBecomesALeftAlignedLineCutTo255) {
    const RosterCase& c = GetParam();
    host.options.Rank = c.rank;
    host.options.Name = c.name;
    LifeFunctionsScreen(host);
    const Event page = host.EventsOf(Call::Page).at(0);
    EXPECT_EQ(page.lines.at(0).Text(), c.line0);
    EXPECT_EQ(page.lines.at(2).Text(), c.line0) << "Name follows the same rule";
    const std::vector<Band> bands = BandsAt1024x768(page);
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands[0], (Band{224, 282, c.shown0, TextAlign::Left}));
    EXPECT_EQ(bands[1], (Band{311, 369, c.shown0, TextAlign::Left}));
    // Even an empty setting leaves nine blanks, which count as text and keep the full line height.
    // The block therefore doesn't shrink and the lower lines don't move.
    EXPECT_EQ(bands[2], RosterBands[2]) << "the fixed lines stay where they are";
    EXPECT_EQ(bands[3], RosterBands[3]);
}

// The repeating alphabet gives neighbouring positions different letters, so a cut at the wrong
// place shows up in the comparison.
const std::string Long250 = [] {
    std::string text;
    for (int i = 0; i < 250; ++i) text += static_cast<char>('A' + i % 26);
    return text;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, RosterSettings,
    ::testing::Values(RosterCase{"Empty", "", "", "@L         ", "         "},
                      RosterCase{"OneSpace", " ", " ", "@L          ", "          "},
                      RosterCase{"Long250", Long250, Long250, "@L         " + Long250.substr(0, 244),
                                 "         " + Long250.substr(0, 244)}),
    [](const auto& info) { return std::string(info.param.label); });

// Both runs share one host, so the second page shows whether the screen takes the rank afresh or
// keeps the earlier one.
TEST_F(ScreenTest, LifeFunctionsReadsTheSettingsWhenItRuns) {
    LifeFunctionsScreen(host);
    host.options.Rank = "COMMANDER";
    LifeFunctionsScreen(host);
    const std::vector<Event> pages = host.EventsOf(Call::Page);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].lines.at(0).Text(), "@L         TECHNICIAN");
    EXPECT_EQ(pages[1].lines.at(0).Text(), "@L         COMMANDER");
}

// --- Screens 4, 5, 10 and 11: twenty passes of 500 ms ---

TEST_F(ScreenTest, EvacuateFlashesOnEveryEvenPass) {
    EvacuateScreen(host);
    const std::vector<Event> drawings = host.Drawings();
    ASSERT_EQ(drawings.size(), 20u);
    for (int pass = 1; pass <= 20; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        const Event& drawn = drawings[pass - 1];
        const long long time = (pass - 1) * 500;
        if (IsOdd(pass)) {
            EXPECT_EQ(drawn.call, Call::Clear);
            EXPECT_EQ(drawn.time, time);
        } else {
            // One line of 768 * 0.27 = 207.36, rounded to 207, starts at (768 - 207) / 2 = 280 and
            // ends at 487.
            ExpectPage(drawn, {time, {"EVACUATE"}, 0.27f, 0.4f, clWhite, pmOverlay, {{280, 487, "EVACUATE"}}});
        }
    }
    EXPECT_EQ(host.EventsOf(Call::Page).front().time, 500);
    EXPECT_EQ(host.EventsOf(Call::Page).size(), 10u);
    EXPECT_EQ(Waits(host), std::vector<int>(20, 500));
    EXPECT_EQ(host.TotalWaited(), 10000);
}

// The screen clears once and then draws the same two words over themselves in alternating colours.
// Text and size must stay the same on each pass, since nothing removes the previous letters.
TEST_F(ScreenTest, RedAlertChangesColourWithoutEverClearingAgain) {
    RedAlertScreen(host);
    const std::vector<Event> drawings = host.Drawings();
    ASSERT_EQ(drawings.size(), 21u);
    EXPECT_EQ(drawings[0].call, Call::Clear);
    EXPECT_EQ(drawings[0].time, 0);
    for (int pass = 1; pass <= 20; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        // The single Clear sits at index 0, so the pass number is also the index of its page. Both
        // the Clear and pass 1 happen at 0 ms.
        ExpectPage(drawings[pass], {(pass - 1) * 500, {"RED", "ALERT"}, 0.3f, 0.55f, IsOdd(pass) ? clRed : clGray,
                                    pmOverlay, {{154, 384, "RED"}, {384, 614, "ALERT"}}});
    }
    EXPECT_EQ(drawings.back().color, clGray);
    EXPECT_EQ(host.TotalWaited(), 10000);
}

// All three kinds of page share one layout: three full lines of 154 and an empty one of 77, 539 in
// total, starting at 114. The placeholders P hold the place of words that a page leaves alone, so
// the others keep their rows. Without them the flashing words would be centred afresh and move.
TEST_F(ScreenTest, YellowAlertKeepsEmergencyAndFlashesTheTwoWordsBelow) {
    YellowAlertScreen(host);
    const std::vector<Event> pages = host.EventsOf(Call::Page);
    ASSERT_EQ(pages.size(), 21u);
    ExpectPage(pages[0], {0, {"EMERGENCY", E, P, P}, 0.2f, 0.4f, clAqua, pmClear, {{114, 268, "EMERGENCY"}}});
    for (int pass = 1; pass <= 20; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        const long long time = (pass - 1) * 500;
        // Odd passes draw the blank lines B in erase mode. Unlike P they do get bands, at 345 and
        // 499, exactly where YELLOW and ALERT appear on even passes. EMERGENCY has no band on
        // either page and so stays visible.
        if (IsOdd(pass))
            ExpectPage(pages[pass], {time, {P, E, B, B}, 0.2f, 0.4f, clAqua, pmErase, {{345, 499, B}, {499, 653, B}}});
        else
            ExpectPage(pages[pass], {time, {P, E, "YELLOW", "ALERT"}, 0.2f, 0.4f, clAqua, pmOverlay,
                                     {{345, 499, "YELLOW"}, {499, 653, "ALERT"}}});
    }
    // The window is cleared by the mode of the first page, so no separate Clear call is expected.
    EXPECT_TRUE(host.EventsOf(Call::Clear).empty());
    EXPECT_EQ(Waits(host), std::vector<int>(20, 500));
    EXPECT_EQ(host.TotalWaited(), 10000);
}

// Lines of 154 with an empty line of 77 before the last: 114 + 154 + 154 + 77 = 499.
const std::vector<Band> SecurityBands = {{114, 268, "SECURITY"}, {268, 422, "ALERT"}, {499, 653, "CARE  UNIT  3"}};

TEST_F(ScreenTest, SecurityAlertShowsThePageOnEveryEvenPass) {
    SecurityAlertScreen(host);
    const std::vector<Event> drawings = host.Drawings();
    ASSERT_EQ(drawings.size(), 20u);
    for (int pass = 1; pass <= 20; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        const long long time = (pass - 1) * 500;
        if (IsOdd(pass)) {
            EXPECT_EQ(drawings[pass - 1].call, Call::Clear);
            EXPECT_EQ(drawings[pass - 1].time, time);
        } else {
            ExpectPage(drawings[pass - 1],
                       {time, {"SECURITY", "ALERT", E, "CARE  UNIT  3"}, 0.2f, 0.4f, clAqua, pmOverlay, SecurityBands});
        }
    }
    EXPECT_EQ(host.TotalWaited(), 10000);
}

struct SecurityCase {
    const char* label;
    std::string security;
    std::string line3;
    std::vector<Band> bands;
};

void PrintTo(const SecurityCase& c, std::ostream* out) { *out << c.label; }

class SecuritySetting : public ScreenTest, public ::testing::WithParamInterface<SecurityCase> {};

// The setting goes on the page with nothing in front of it, so its own first characters decide the
// alignment: "@RBAY  4" is drawn as "BAY  4" on the right. The full 255 characters are available
// to it, so the 300-character case keeps five of its z's.
TEST_P(SecuritySetting, LocationLineAndLayout) {
    host.options.Security = GetParam().security;
    SecurityAlertScreen(host);
    const std::vector<Event> pages = host.EventsOf(Call::Page);
    ASSERT_EQ(pages.size(), 10u);
    for (const Event& page : pages) {
        EXPECT_EQ(page.lines.at(3).Text(), GetParam().line3);
        EXPECT_EQ(BandsAt1024x768(page), GetParam().bands);
    }
}

// With an empty location the block is 2 * 154 + 2 * 77 = 462 high and starts at (768 - 462) / 2 =
// 153. A single blank still takes a full line, so the other words keep their usual rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecuritySetting,
    ::testing::Values(
        // An empty location is an empty line: the block shrinks and moves down a quarter line.
        SecurityCase{"Empty", "", "", {{153, 307, "SECURITY"}, {307, 461, "ALERT"}}},
        SecurityCase{"OneSpace", " ", " ", {{114, 268, "SECURITY"}, {268, 422, "ALERT"}}},
        SecurityCase{"Long250", Long250, Long250,
                     {{114, 268, "SECURITY"}, {268, 422, "ALERT"}, {499, 653, Long250}}},
        SecurityCase{"Long300Cut", Long250 + std::string(50, 'z'), Long250 + std::string(5, 'z'),
                     {{114, 268, "SECURITY"}, {268, 422, "ALERT"}, {499, 653, Long250 + std::string(5, 'z')}}},
        SecurityCase{"RightPrefix", "@RBAY  4", "@RBAY  4",
                     {{114, 268, "SECURITY"}, {268, 422, "ALERT"}, {499, 653, "BAY  4", TextAlign::Right}}}),
    [](const auto& info) { return std::string(info.param.label); });

// Pages come on even passes, so page index i belongs to pass 2 * i + 2. The setting changes in the
// tenth wait, after pass 10 has been drawn, and must appear on the next page without a restart of
// the screen.
TEST_F(ScreenTest, SecurityAlertReadsTheSettingForEachPage) {
    int waits = 0;
    host.OnPause([&waits](RecordingHost& h) {
        if (++waits == 10) h.options.Security = "MEDICAL  BAY";
    });
    SecurityAlertScreen(host);
    const std::vector<Event> pages = host.EventsOf(Call::Page);
    ASSERT_EQ(pages.size(), 10u);
    EXPECT_EQ(pages[4].lines.at(3).Text(), "CARE  UNIT  3");   // pass 10
    EXPECT_EQ(pages[5].lines.at(3).Text(), "MEDICAL  BAY");    // pass 12
}

// --- Ending: the blinking screens run out without drawing or waiting ---

struct BlinkCase {
    const char* label;
    void (*screen)(ScreenHost&);
    std::size_t drawingsBeforeEnd;  // drawings made in the first 1250 ms
};

void PrintTo(const BlinkCase& c, std::ostream* out) { *out << c.label; }

class BlinkEnding : public ScreenTest, public ::testing::WithParamInterface<BlinkCase> {};

// Passes 1 to 3 draw at 0, 500 and 1000 ms, and the third wait is cut at 1250 ms. RedAlert and
// YellowAlert have one more drawing because of their opening Clear or page. The later passes still
// call Pause, but they take no time and record no drawing.
TEST_P(BlinkEnding, InputInTheThirdWaitStopsAllLaterDrawingAndWaiting) {
    host.TerminateAt(1250);
    GetParam().screen(host);
    EXPECT_EQ(host.Drawings().size(), GetParam().drawingsBeforeEnd);
    EXPECT_EQ(host.Now(), 1250);
    EXPECT_EQ(host.EventsOf(Call::Pause).size(), 20u) << "the remaining passes still run, at once";
    EXPECT_EQ(Waits(host).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Screens, BlinkEnding,
                         ::testing::Values(BlinkCase{"Evacuate", EvacuateScreen, 3},
                                           BlinkCase{"RedAlert", RedAlertScreen, 4},
                                           BlinkCase{"YellowAlert", YellowAlertScreen, 4},
                                           BlinkCase{"SecurityAlert", SecurityAlertScreen, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
