/*
 * Runs five screens built from timed text pages against a recording host and compares what it
 * recorded with hand-written scripts. Each builder function returns one script, and a
 * parameterized fixture plays it twice: once to check the whole sequence of pages and waits, once
 * to check the opening clear. Time is virtual and moves only inside waits, so page times follow
 * exactly from the waits before them. A separate test ends the saver early.
 */
#include <gtest/gtest.h>

#include "screen_expectations.h"
#include "screens/screens.h"

namespace {

using namespace screen_expectations;

// Page times, waits and total describe one timeline, so changing a wait means moving the later
// page times and the total with it.
struct Script {
    const char* name;
    void (*screen)(ScreenHost&);
    std::vector<ExpectedPage> pages;
    // Leaves out waits that took no time. Two pages may share a time, so this can be shorter than
    // pages.
    std::vector<int> waits;
    long long total;
};

void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

// Also used by the early-ending test. The placeholders count towards the height though they give
// no band: at 0.07 of 768 a line is 54 pixels, eleven make 594, and centring leaves (768 - 594) /
// 2 = 87 above.
const std::vector<std::string> HeaderLines01 = {"EMERGENCY  OPERATION", "EXODUS", P, P, P, P, P, P, P, P, P};

// Nine pages but eight waits, because the two pages at 11000 come back to back. On the 0.05 pages
// a line is 38 pixels and an empty line half that: eight full and three half lines make 361, which
// leaves 203 above, so the fifth line starts at 203 + 4 * 38 = 355. A blank text line, unlike a
// placeholder, gives a band.
Script Exodus() {
    return {"EmergencyExodus",
            EmergencyExodusScreen,
            {
                {0, HeaderLines01, 0.07f, 0.7f, clGreen, pmClear,
                 {{87, 141, "EMERGENCY  OPERATION"}, {141, 195, "EXODUS"}}},
                {1000, {P, P, "INDEFINITE  FACTORS", P, P, P, P, P, P, P, P}, 0.07f, 0.7f, clGreen, pmOverlay,
                 {{195, 249, "INDEFINITE  FACTORS"}}},
                {2000, {P, P, P, P, "1.    MOON  ON  UNKNOWN", E, "      TRAJECTORY", E, B, E, B}, 0.05f, 0.7f,
                 clGreen, pmErase,
                 {{355, 393, "1.    MOON  ON  UNKNOWN"}, {412, 450, "      TRAJECTORY"}, {469, 507, B},
                  {526, 564, B}}},
                {5000,
                 {P, P, P, P, "2.    CONSTANTLY  CHANGING", E, "      G  FORCES  DUE  TO", E,
                  "      MOON'S  MOVEMENT", E, "      AWAY  FROM  EARTH"},
                 0.05f, 0.7f, clGreen, pmErase,
                 {{355, 393, "2.    CONSTANTLY  CHANGING"}, {412, 450, "      G  FORCES  DUE  TO"},
                  {469, 507, "      MOON'S  MOVEMENT"}, {526, 564, "      AWAY  FROM  EARTH"}}},
                {8000,
                 {P, P, P, P, "3.    INSUFFICIENT  DATA", E, "      TO  COMPUTE", E, "      FLIGHT  PLAN", E, B},
                 0.05f, 0.7f, clGreen, pmErase,
                 {{355, 393, "3.    INSUFFICIENT  DATA"}, {412, 450, "      TO  COMPUTE"},
                  {469, 507, "      FLIGHT  PLAN"}, {526, 564, B}}},
                {11000, {P, P, B, P, P, P, P, P, P, P, P}, 0.07f, 0.7f, clGreen, pmErase, {{195, 249, B}}},
                {11000,
                 {P, P, P, P, "ALL  FACTORS  IN  MEMORY  BANK", E, "RELATING  TO", E, "OPERATION  EXODUS", E,
                  "INAPPLICABLE"},
                 0.05f, 0.7f, clGreen, pmErase,
                 {{355, 393, "ALL  FACTORS  IN  MEMORY  BANK"}, {412, 450, "RELATING  TO"},
                  {469, 507, "OPERATION  EXODUS"}, {526, 564, "INAPPLICABLE"}}},
                {14000,
                 {P, P, P, P, "INSUFFICIENT  DATA", E, "AVAILABLE  UNDER  PREVAILING", E, "CIRCUMSTANCES", E, B},
                 0.05f, 0.7f, clGreen, pmErase,
                 {{355, 393, "INSUFFICIENT  DATA"}, {412, 450, "AVAILABLE  UNDER  PREVAILING"},
                  {469, 507, "CIRCUMSTANCES"}, {526, 564, B}}},
                {17000, {"HUMAN", E, "DECISION", E, "REQUIRED"}, 0.1f, 0.7f, clGreen, pmClear,
                 {{230, 307, "HUMAN"}, {345, 422, "DECISION"}, {460, 537, "REQUIRED"}}},
            },
            {1000, 1000, 3000, 3000, 3000, 3000, 3000, 5000},
            22000};
}

Script BlackSun() {
    return {"BlackSun",
            BlackSunScreen,
            {{0,
              {"UNCONDITIONAL", E, "FORECAST", E, "IT  IS  A", E, "BLACK  SUN", E, "100%  CERTAINTY"},
              0.12f, 0.6f, clWhite, pmClear,
              {{62, 154, "UNCONDITIONAL"}, {200, 292, "FORECAST"}, {338, 430, "IT  IS  A"},
               {476, 568, "BLACK  SUN"}, {614, 706, "100%  CERTAINTY"}}}},
            {10000},
            10000};
}

// Both pages hold three lines of 54 and two gaps of 27, so their bands coincide and the second
// text lands where the first stood.
Script TerraNova() {
    return {"TerraNova",
            TerraNovaScreen,
            {
                {0, {"***SUBJECT    PLANET***", E, "DESIGNATED    CODENAME", E, " TERRA    NOVA"}, 0.07f, 0.7f,
                 clSilver, pmClear,
                 {{276, 330, "***SUBJECT    PLANET***"}, {357, 411, "DESIGNATED    CODENAME"},
                  {438, 492, " TERRA    NOVA"}}},
                {5000, {"***RESOURCES***", E, "CAPABLE  OF  SUSTAINING", E, "HUMAN  LIFE"}, 0.07f, 0.7f, clSilver,
                 pmErase,
                 {{276, 330, "***RESOURCES***"}, {357, 411, "CAPABLE  OF  SUSTAINING"},
                  {438, 492, "HUMAN  LIFE"}}},
            },
            {5000, 5000},
            10000};
}

// Each overlay repeats the ten-line grid, since dropping a placeholder would change the centring
// and shift the name. Ten lines of 61 leave 79 above, so the third line starts at 79 + 2 * 61 =
// 201.
Script Titanium() {
    return {"Titanium",
            TitaniumScreen,
            {
                {0, {"MANGANESE  TRICILICATE", P, P, P, P, P, P, P, P, P}, 0.08f, 0.5f, clAqua, pmClear,
                 {{79, 140, "MANGANESE  TRICILICATE"}}},
                {1500, {P, P, "MAGNESIUM  PHOSPHATE", P, P, P, P, P, P, P}, 0.08f, 0.5f, clAqua, pmOverlay,
                 {{201, 262, "MAGNESIUM  PHOSPHATE"}}},
                {3000, {P, P, P, P, "LITHIUM", P, P, P, P, P}, 0.08f, 0.5f, clAqua, pmOverlay,
                 {{323, 384, "LITHIUM"}}},
                {4500, {P, P, P, P, P, P, "TITANIUM", P, P, P}, 0.08f, 0.5f, clAqua, pmOverlay,
                 {{445, 506, "TITANIUM"}}},
                {6000, {"TITANIUM"}, 0.25f, 0.5f, clAqua, pmClear, {{288, 480, "TITANIUM"}}},
            },
            {1500, 1500, 1500, 1500, 5000},
            11000};
}

// Half of a 61 pixel line rounds down to 30, so the page is 3 * 61 + 2 * 30 = 243 high and starts
// at 262.
Script DirectiveFour() {
    return {"DirectiveFour",
            DirectiveFourScreen,
            {
                {0, {"DIRECTIVE    FOUR              ", E, P, E, P}, 0.08f, 0.6f, clAqua, pmClear,
                 {{262, 323, "DIRECTIVE    FOUR              "}}},
                {1000, {P, E, "DATA    DENIED ", E, P}, 0.08f, 0.6f, clAqua, pmOverlay,
                 {{353, 414, "DATA    DENIED "}}},
                {2000, {P, E, P, E, " REFER  TO    COMMANDER"}, 0.08f, 0.6f, clAqua, pmOverlay,
                 {{444, 505, " REFER  TO    COMMANDER"}}},
            },
            {1000, 1000, 5000},
            7000};
}

class ReadoutScript : public ScreenTest, public ::testing::WithParamInterface<Script> {};

TEST_P(ReadoutScript, DrawsEveryPageAtItsTimeAndWaitsAsWritten) {
    const Script& script = GetParam();
    script.screen(host);
    ExpectPages(host.EventsOf(Call::Page), script.pages);
    EXPECT_EQ(Waits(host), script.waits);
    EXPECT_EQ(host.TotalWaited(), script.total);
    EXPECT_EQ(host.Now(), script.total);
    EXPECT_TRUE(host.EventsOf(Call::Clear).empty()) << "these screens clear only through pmClear pages";
    EXPECT_EQ(host.Events().back().call, Call::Pause) << "a read-out ends with its last wait";
}

TEST_P(ReadoutScript, StartsByClearingTheWindow) {
    GetParam().screen(host);
    ASSERT_FALSE(host.Drawings().empty());
    // An event that is not a page keeps the default pmOverlay, so this also fails if the screen
    // opens with another drawing.
    EXPECT_EQ(host.Drawings().front().mode, pmClear);
}

// GoogleTest requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ReadoutScript,
                         ::testing::Values(Exodus(), BlackSun(), TerraNova(), Titanium(), DirectiveFour()),
                         [](const auto& info) { return std::string(info.param.name); });

// Input comes halfway through the first wait of 1000, hence 500. The screen still makes its
// remaining calls: the other eight of its nine pages are counted as ignored, and later waits add
// nothing.
TEST_F(ScreenTest, ExodusEndsAfterItsFirstWaitWhenTheSaverEnds) {
    host.TerminateDuringPause(1);
    EmergencyExodusScreen(host);
    ASSERT_EQ(host.EventsOf(Call::Page).size(), 1u);
    EXPECT_EQ(Texts(host.EventsOf(Call::Page)[0].lines), HeaderLines01);
    EXPECT_EQ(host.TotalWaited(), 500) << "the first wait ends at the input, no later one waits";
    EXPECT_EQ(host.Now(), 500);
    EXPECT_EQ(host.DrawsIgnored(), 8) << "pages B to I still come, and draw nothing";
}

}  // namespace
