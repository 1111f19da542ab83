/*
 * Drives the recording host directly, with no screen or scheduler, and checks its virtual clock,
 * its handling of input and its count of fonts. Each test makes its own host, so no time or input
 * carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "recording_host.h"

// The screens' tests lean on the double behaving like the saver window; these
// pin down the parts they lean on.
namespace {

using Call = RecordingHost::Call;

TEST(RecordingHost, InputEndsTheWaitUnderWayAndEveryLaterOne) {
    RecordingHost host;
    host.TerminateAt(1300);
    host.Pause(1000);
    EXPECT_FALSE(host.Terminating());
    // Runs from 1000 and is cut at 1300, so only 300 of it counts.
    host.Pause(1000);
    EXPECT_TRUE(host.Terminating());
    EXPECT_EQ(host.Now(), 1300);
    host.Pause(1000);
    EXPECT_EQ(host.Now(), 1300);
    EXPECT_EQ(host.TotalWaited(), 1300);
}

TEST(RecordingHost, PagesAndClearsDrawNothingOnceTerminating) {
    RecordingHost host;
    host.TerminateNow();
    host.ShowPage({"A"}, 0, 0.1f, 0.5f, clWhite, pmClear);
    host.ClearScreen();
    EXPECT_TRUE(host.Events().empty());
    EXPECT_EQ(host.DrawsIgnored(), 2);
    // The host turns the page away before it counts a font.
    EXPECT_EQ(host.FontsMade(), 0);
}

TEST(RecordingHost, InputBetweenWaitsIsSeenAtThePump) {
    RecordingHost host;
    host.TerminateAt(0);
    EXPECT_FALSE(host.Terminating()) << "nothing is handled outside a message pass";
    host.ProcessMessages();
    EXPECT_TRUE(host.Terminating());
}

TEST(RecordingHost, InputInTheNthWaitComesHalfwayThrough) {
    RecordingHost host;
    host.TerminateDuringPause(2);
    host.Pause(400);
    host.Pause(400);
    EXPECT_TRUE(host.Terminating());
    // The whole first wait plus half of the second: 400 + 200.
    EXPECT_EQ(host.Now(), 600);
}

TEST(RecordingHost, OneFontLivesOnlyWhileAPageIsDrawn) {
    RecordingHost host;
    host.ShowPage({"A"}, 0, 0.1f, 0.5f, clWhite, pmClear);
    host.ShowOffline();
    EXPECT_EQ(host.EventsOf(Call::Page).at(0).fontsAliveWhileDrawing, 1);
    EXPECT_EQ(host.FontsMade(), 1);
    EXPECT_EQ(host.LiveFonts(), 0);
    EXPECT_EQ(host.LivePictures(), 0);
}

TEST(RecordingHost, LocalTimeFollowsTheVirtualClock) {
    RecordingHost host;
    host.SetLocalTime(23, 59, 30);
    // 23:59:30 plus 30 seconds is second 86400, which wraps to 0.
    host.Pause(30000);
    const ClockTime time = host.LocalTime();
    EXPECT_EQ(time.hour, 0);
    EXPECT_EQ(time.minute, 0);
}

}  // namespace
