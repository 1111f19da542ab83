/*
 * Replays the horizon, lunar time and offline screens on a recording host and compares their
 * pages, bands and waits with fixed timetables. The two text helpers, HorizonFactorText and
 * LunarTimeText, are also called on their own. The clock tests set the host's local time first,
 * because the screen reads it while it runs.
 */
#include <gtest/gtest.h>

#include "screen_expectations.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

namespace {

using namespace screen_expectations;

// --- Screen 6: Change of Horizon ---

const char* const FactorValues[] = {"0  .  0  0", "0  .  0  1", "0  .  0  2", "0  .  0  3",
                                    "0  .  0  4", "0  .  0  5", "0  .  0  6"};

// The caption page has seven full lines of 92 and two empty ones of 46, 736 in total, so it starts
// at 16. Its placeholders reserve room below FACTOR. The value page uses lines of 192: its block
// starts at (768 - 576) / 2 = 96 and the third line at 480, clear of the caption's last row at
// 384.
TEST_F(ScreenTest, ChangeOfHorizonCountsTheFactorUnderItsCaption) {
    ChangeOfHorizonScreen(host);
    std::vector<ExpectedPage> expected = {
        {0, {"CHANGE"}, 0.12f, 0.6f, clWhite, pmClear, {{338, 430, "CHANGE"}}},
        {3000, {"CHANGE", E, "OF  HORIZON", E, "FACTOR", P, P, P, P}, 0.12f, 0.6f, clWhite, pmClear,
         {{16, 108, "CHANGE"}, {154, 246, "OF  HORIZON"}, {292, 384, "FACTOR"}}},
    };
    // The first value appears together with the caption at 3000 ms, and the others follow 1700 ms
    // apart. The last one also gets its full wait: 3000 + 7 * 1700 = 14900.
    const long long valueTimes[] = {3000, 4700, 6400, 8100, 9800, 11500, 13200};
    for (int k = 0; k <= 6; ++k)
        expected.push_back({valueTimes[k], {P, P, FactorValues[k]}, 0.25f, 0.6f, clWhite, pmOpaque,
                            {{480, 672, FactorValues[k]}}});
    ExpectPages(host.EventsOf(Call::Page), expected);
    EXPECT_EQ(Waits(host), (std::vector<int>{3000, 1700, 1700, 1700, 1700, 1700, 1700, 1700}));
    EXPECT_EQ(host.TotalWaited(), 14900);
    EXPECT_TRUE(host.EventsOf(Call::Clear).empty());
}

// The cut falls between the values at 4700 and 6400 ms. The loop still runs to its end, so the
// draws for k = 2 to 6 reach the host and are ignored, which makes five.
TEST_F(ScreenTest, ChangeOfHorizonRunsOutWhenTheSaverEnds) {
    host.TerminateAt(5000);  // during the wait after the value 0.01
    ChangeOfHorizonScreen(host);
    const std::vector<Event> pages = host.EventsOf(Call::Page);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages.back().lines.at(2).Text(), "0  .  0  1");
    EXPECT_EQ(host.Now(), 5000);
    EXPECT_EQ(host.DrawsIgnored(), 5);
}

struct FactorCase {
    int k;
    const char* text;
};

class HorizonFactor : public ::testing::TestWithParam<FactorCase> {};

// The argument counts hundredths and is padded to two digits: 1 gives 0 and 1, while 12 gives 1
// and 2.
TEST_P(HorizonFactor, DigitsSeparatedByTwoSpaces) {
    EXPECT_EQ(HorizonFactorText(GetParam().k), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, HorizonFactor,
                         ::testing::Values(FactorCase{0, "0  .  0  0"}, FactorCase{1, "0  .  0  1"},
                                           FactorCase{2, "0  .  0  2"}, FactorCase{3, "0  .  0  3"},
                                           FactorCase{4, "0  .  0  4"}, FactorCase{5, "0  .  0  5"},
                                           FactorCase{6, "0  .  0  6"}, FactorCase{9, "0  .  0  9"},
                                           // Two digits fill the field: no zero in front.
                                           FactorCase{12, "0  .  1  2"}));

// --- Screen 7: Lunar Time ---

struct ClockCase {
    int hour;
    int minute;
    const char* text;
};

class LunarTime : public ScreenTest, public ::testing::WithParamInterface<ClockCase> {};

// Both pages are drawn at 0 ms, the second over the first. Three lines of 115 put the caption at
// 211 to 326. Two lines of 346 start at 38, so the time occupies 384 to 730 and doesn't touch the
// caption.
TEST_P(LunarTime, ShowsHoursAndMinutesUnderTheCaption) {
    host.SetLocalTime(GetParam().hour, GetParam().minute);
    LunarTimeScreen(host);
    ExpectPages(host.EventsOf(Call::Page),
                {{0, {"LUNAR  TIME", P, P}, 0.15f, 0.6f, clWhite, pmClear, {{211, 326, "LUNAR  TIME"}}},
                 {0, {P, GetParam().text}, 0.45f, 0.45f, clWhite, pmOverlay, {{384, 730, GetParam().text}}}});
    EXPECT_EQ(Waits(host), std::vector<int>{10000});
    EXPECT_EQ(host.TotalWaited(), 10000);
    EXPECT_EQ(LunarTimeText({GetParam().hour, GetParam().minute}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, LunarTime,
                         ::testing::Values(ClockCase{0, 0, "00 00"}, ClockCase{9, 5, "09 05"},
                                           ClockCase{23, 59, "23 59"}, ClockCase{7, 5, "07 05"},
                                           ClockCase{19, 45, "19 45"}));

// Ten seconds after 12:59:58 the minute has changed, but the page must still show the time read at
// the start. The read count is checked before the test itself asks for the time.
TEST_F(ScreenTest, LunarTimeReadsTheClockOnceAndKeepsIt) {
    host.SetLocalTime(12, 59, 58);
    LunarTimeScreen(host);
    EXPECT_EQ(host.LocalTimeReads(), 1);
    EXPECT_EQ(host.EventsOf(Call::Page).at(1).lines.at(1).Text(), "12 59");
    EXPECT_EQ(LunarTimeText(host.LocalTime()), "13 00") << "the minute has changed by the end of the wait";
}

// --- Screen 1: the offline picture ---

TEST_F(ScreenTest, OfflineShowsThePictureForTenSeconds) {
    OfflineScreen(host);
    const std::vector<Event> drawings = host.Drawings();
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].call, Call::Offline);
    EXPECT_EQ(drawings[0].time, 0);
    EXPECT_EQ(Waits(host), std::vector<int>{10000});
}

}  // namespace
