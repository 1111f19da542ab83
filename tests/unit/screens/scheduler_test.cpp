/*
 * Tests how screens are chosen and run, from the bottom up: running one screen by number, the loop
 * that picks screen after screen, and the list of candidates for a pick. The loop pumps messages
 * once after each screen, and the tests use those pumps both to stop it after a set number of
 * screens and to split the recorded events into screens played. Random generators get fixed seeds,
 * so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "screen_expectations.h"
#include "screens/scheduler.h"

namespace {

using namespace screen_expectations;

// --- Dispatch ---

struct DispatchCase {
    int screen;
    long long totalWait;
};

class Dispatch : public ScreenTest, public ::testing::WithParamInterface<DispatchCase> {};

// The screen is recognised by its first drawing, not by its number, so a swapped entry fails even
// when both screens wait equally long, as 8 and 9 do.
TEST_P(Dispatch, RunsTheNumberedScreenToItsEnd) {
    RunScreen(GetParam().screen, host);
    EXPECT_EQ(ScreenOf(host.Events()), GetParam().screen);
    EXPECT_EQ(host.TotalWaited(), GetParam().totalWait);
    EXPECT_EQ(host.Pumps(), 0) << "only the scheduler pumps between screens";
}

INSTANTIATE_TEST_SUITE_P(Screens, Dispatch,
                         ::testing::Values(DispatchCase{1, 10000}, DispatchCase{2, 22000}, DispatchCase{3, 10400},
                                           DispatchCase{4, 10000}, DispatchCase{5, 10000}, DispatchCase{6, 14900},
                                           DispatchCase{7, 10000}, DispatchCase{8, 10000}, DispatchCase{9, 10000},
                                           DispatchCase{10, 10000}, DispatchCase{11, 10000},
                                           DispatchCase{12, 11000}, DispatchCase{13, 7000}));

TEST_F(ScreenTest, NumbersOutsideOneToThirteenRunNothing) {
    for (int screen : {-1, 0, 14, 100}) RunScreen(screen, host);
    EXPECT_TRUE(host.Events().empty());
}

// Every screen, ended by input in its first wait, draws nothing after it.
TEST(ScreensEnding, NoScreenDrawsAfterTheInputThatEndsTheSaver) {
    for (int screen = 1; screen <= 13; ++screen) {
        SCOPED_TRACE("screen " + std::to_string(screen));
        RecordingHost host;
        host.TerminateDuringPause(1);
        RunScreen(screen, host);
        const std::vector<Event> waits = host.EventsOf(Call::Pause);
        ASSERT_FALSE(waits.empty());
        const long long end = waits.front().time + waits.front().waited;
        EXPECT_EQ(host.Now(), end);
        EXPECT_EQ(host.TotalWaited(), waits.front().waited);
        // Offline pictures, pens, brushes and ellipses are left out, because the host records
        // those even after the input.
        for (const Event& drawn : host.Drawings())
            if (drawn.call == Call::Page || drawn.call == Call::Clear) {
                EXPECT_LE(drawn.time, waits.front().time);
            }
    }
}

// --- The scheduler loop ---

class Scheduler : public ScreenTest {
protected:
    // Ends the loop at pump number `screens`, so with one pump per screen exactly that many play.
    // The settings must be loaded before PlayScreens, as loading also sets SingleScreen.
    std::vector<int> Play(const std::string& modes, int screens, unsigned seed = 7) {
        host.LoadSettings({{"Modes", modes}});
        host.TerminateAtPump(screens);
        std::mt19937 random(seed);
        PlayScreens(host, random);
        return ScreensPlayed(host);
    }
};

TEST_F(Scheduler, DefaultsNeverRepeatAndPlayAllThirteenAlike) {
    const int picks = 2600;
    const std::vector<int> played = Play("*", picks);
    ASSERT_EQ(played.size(), static_cast<std::size_t>(picks)) << "one pump after each screen";
    std::map<int, int> counts;
    for (std::size_t i = 0; i < played.size(); ++i) {
        ++counts[played[i]];
        if (i > 0) {
            ASSERT_NE(played[i], played[i - 1]) << "at pick " << i;
        }
    }
    // With 13 different keys, each found below to lie within 1 to 13, no screen can be missing.
    ASSERT_EQ(counts.size(), 13u);
    for (const auto& [screen, count] : counts) {
        EXPECT_GE(screen, 1);
        EXPECT_LE(screen, 13);
        EXPECT_NEAR(count, picks / 13, 60) << "screen " << screen;  // 200 expected, spread about 14
    }
}

// Each seed gets a new host with default options, so there is no previous screen to exclude. An
// even choice gives each screen about 31 of the 400 first picks.
TEST_F(Scheduler, FirstPickCanBeAnyEnabledScreen) {
    std::map<int, int> firsts;
    for (unsigned seed = 0; seed < 400; ++seed) {
        RecordingHost fresh;
        fresh.TerminateAtPump(1);
        std::mt19937 random(seed);
        PlayScreens(fresh, random);
        ++firsts[ScreensPlayed(fresh).at(0)];
    }
    EXPECT_EQ(firsts.size(), 13u);
}

// With 1 and 6 enabled and the previous one excluded, each later pick has one candidate left.
TEST_F(Scheduler, TwoScreensAlternateStrictly) {
    const std::vector<int> played = Play("X....X.......", 40);
    ASSERT_EQ(played.size(), 40u);
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_TRUE(played[i] == 1 || played[i] == 6) << played[i];
        if (i > 0) {
            EXPECT_NE(played[i], played[i - 1]);
        }
    }
}

TEST_F(Scheduler, OneScreenPlaysAgainAndAgain) {
    EXPECT_EQ(Play("....X........", 12), std::vector<int>(12, 5));
    EXPECT_TRUE(host.options.SingleScreen);
}

TEST_F(Scheduler, ShortModesEnablesOnlyScreensWithinItsLength) {
    const std::vector<int> played = Play("XX.X", 300);
    std::map<int, int> counts;
    for (std::size_t i = 0; i < played.size(); ++i) {
        ++counts[played[i]];
        if (i > 0) {
            EXPECT_NE(played[i], played[i - 1]);
        }
    }
    EXPECT_EQ(counts.size(), 3u);
    // Each count is 0 or 1, so the sum reaches 3 only if 1, 2 and 4 all played.
    EXPECT_EQ(counts.count(1) + counts.count(2) + counts.count(4), 3u);
}

TEST_F(Scheduler, LowerCaseXAndPositionsAfterThe13thNeverPlay) {
    const std::vector<int> played = Play("xXXXXXXXXXXXXXX", 300);
    for (int screen : played) EXPECT_TRUE(screen >= 2 && screen <= 13) << screen;
}

struct NothingToPickCase {
    const char* label;
    const char* modes;
    bool singleScreen;  // as loaded
    int plays;          // the screen played every time
};

void PrintTo(const NothingToPickCase& c, std::ostream* out) { *out << c.label; }

class NothingToPick : public Scheduler, public ::testing::WithParamInterface<NothingToPickCase> {};

TEST_P(NothingToPick, PlaysAFallbackUntilTheSaverEnds) {
    const std::vector<int> played = Play(GetParam().modes, 5);
    EXPECT_EQ(host.options.SingleScreen, GetParam().singleScreen);
    EXPECT_EQ(played, std::vector<int>(5, GetParam().plays));
}

// An X after position 13 counts towards SingleScreen but can't be played. So ".............X"
// loads as a single screen and still falls back to 1, while "X............X" does not, which
// leaves no candidate once 1 has played; the loop must then repeat 1 rather than stop.
INSTANTIATE_TEST_SUITE_P(
    Modes, NothingToPick,
    ::testing::Values(NothingToPickCase{"Empty", "", false, 1},
                      NothingToPickCase{"AllDots", ".............", false, 1},
                      NothingToPickCase{"LowerCaseOnly", "x", false, 1},
                      NothingToPickCase{"OnlyXAfter13", ".............X", true, 1},
                      NothingToPickCase{"FirstAndAfter13", "X............X", false, 1},
                      NothingToPickCase{"SecondAndAfter13", ".X...........X", false, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Scheduler, EndsWithoutPlayingWhenAlreadyTerminating) {
    host.TerminateNow();
    std::mt19937 random(1);
    PlayScreens(host, random);
    EXPECT_TRUE(host.Events().empty());
    EXPECT_EQ(host.Pumps(), 0);
}

// Screen 5 waits 10000 in all, so 2250 falls inside it. The pump after the screen still comes, and
// the loop ends before another pick.
TEST_F(Scheduler, InputDuringAScreenEndsTheLoopAfterOnePump) {
    host.LoadSettings({{"Modes", "....X........"}});
    host.TerminateAt(2250);
    std::mt19937 random(3);
    PlayScreens(host, random);
    EXPECT_EQ(ScreensPlayed(host), std::vector<int>{5});
    EXPECT_EQ(host.Pumps(), 1);
    EXPECT_EQ(host.Now(), 2250);
    EXPECT_EQ(host.Events().back().call, Call::ProcessMessages);
}

TEST_F(Scheduler, ReadsTheSelectionAtEveryPick) {
    host.LoadSettings({{"Modes", "X............"}});
    int waits = 0;
    host.OnPause([&waits](RecordingHost& h) {
        // Changes only Modes, during the first screen. SingleScreen keeps the value loaded for one
        // X, which is why 8 may follow itself.
        if (++waits == 1) h.options.Modes = ".......X.....";
    });
    host.TerminateAtPump(3);
    std::mt19937 random(5);
    PlayScreens(host, random);
    EXPECT_EQ(ScreensPlayed(host), (std::vector<int>{1, 8, 8}));
}

// --- Candidates ---

TEST(ScreenCandidates, AllButThePreviousUnlessSingleScreen) {
    MemoryProfile profile;
    TOptions options(profile);
    EXPECT_EQ(ScreenCandidates(options, -1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(ScreenCandidates(options, 13), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    options.Modes = "..X.X";
    EXPECT_EQ(ScreenCandidates(options, 3), std::vector<int>{5});
    options.Modes = "..X";
    options.SingleScreen = true;
    EXPECT_EQ(ScreenCandidates(options, 3), std::vector<int>{3});
}

}  // namespace
