// The hack itself on private Xvfb displays: where it draws, how it follows
// its window and how it ends. Each test has its own display; waits check
// states with generous limits, not timings.
// gtest first: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>

#include <cstdio>
#include <thread>

#include "xvfb_session.h"

namespace {

using namespace std::chrono_literals;

constexpr Rgb Black = 0x000000, White = 0xFFFFFF, ButtonFace = 0xF0F0F0, Green = 0x008000;
constexpr int ScreenWidth = 1024, ScreenHeight = 768;
constexpr auto DrawLimit = 10s;  // the intro takes three seconds; the machine may be slow
constexpr auto EndLimit = 2s;    // ending takes under 0.5 s; this only guards a gross failure

std::string Hex(Window window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

// A window such as XScreenSaver's daemon or its settings dialog makes for the hack.
Window MakeWindow(Display* display, int width, int height, long events = 0) {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, WhitePixel(display, 0));
    if (events) XSelectInput(display, window, events);
    XMapWindow(display, window);
    XSync(display, False);
    return window;
}

// The intro panel stands in the top-left corner on black.
bool ShowsIntro(Display* display, Window window) {
    const WindowPixels pixels(display, window);
    return pixels.Width() > 300 && pixels.At(150, 4) == ButtonFace && pixels.At(290, 60) == Black &&
           pixels.At(pixels.Width() - 5, pixels.Height() - 5) == Black;
}

// A screen is playing: the panel is gone and some text is on the window.
bool ShowsAPage(Display* display, Window window, Rgb textColor) {
    const WindowPixels pixels(display, window);
    return pixels.Width() > 0 && pixels.At(150, 4) != ButtonFace &&
           pixels.Count(0, 0, pixels.Width(), pixels.Height(), [&](Rgb p) { return p == textColor; }) > 100;
}

std::map<std::string, std::string> On(const XvfbServer& server) { return {{"DISPLAY", server.Name()}}; }

// -root with XSCREENSAVER_WINDOW draws on that window, not on the root.
TEST(Xvfb, RootDrawsOnTheWindowXScreenSaverNames) {
    XvfbServer server(ScreenWidth, ScreenHeight);
    Display* display = server.Connection();
    // The daemon holds the button presses on its window, as only one client may.
    const Window saverWindow = MakeWindow(display, 640, 480, ButtonPressMask | KeyPressMask);
    auto environment = On(server);
    environment["XSCREENSAVER_WINDOW"] = Hex(saverWindow);
    HackProcess hack({"--root", "-modes", ".X"}, environment);

    EXPECT_TRUE(WaitUntil([&] { return ShowsIntro(display, saverWindow); }, DrawLimit)) << hack.ErrorOutput();
    EXPECT_TRUE(WaitUntil([&] { return ShowsAPage(display, saverWindow, Green); }, DrawLimit));
    EXPECT_EQ(WindowPixels(display, server.Root()).At(ScreenWidth - 10, ScreenHeight - 10), White)
        << "the root window is left alone";
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0) << hack.ErrorOutput();
}

// The intro panel stands for the three seconds the saver promises, then
// screens play: timed here, in-process, where polling the window costs a few
// milliseconds. The window is a second monitor's, as the daemon makes one
// per monitor. The clock starts before the hack does, so a page seen sooner
// than three seconds after it is an intro cut short, however slow the machine.
TEST(Xvfb, IntroStandsThreeSecondsThenScreensPlay) {
    constexpr auto IntroLength = 3s;
    XvfbServer server(ScreenWidth, ScreenHeight);
    Display* display = server.Connection();
    const Window saverWindow = MakeWindow(display, 800, 600);
    auto environment = On(server);
    environment["XSCREENSAVER_WINDOW"] = Hex(saverWindow);
    const auto started = std::chrono::steady_clock::now();
    HackProcess hack({"-root", "-modes", ".X"}, environment);

    ASSERT_TRUE(WaitUntil([&] { return ShowsIntro(display, saverWindow); }, DrawLimit)) << hack.ErrorOutput();
    ASSERT_TRUE(WaitUntil([&] { return ShowsAPage(display, saverWindow, Green); }, IntroLength + DrawLimit));
    const auto pageAfter = std::chrono::steady_clock::now() - started;
    EXPECT_GE(pageAfter, IntroLength) << "a page after "
                                      << std::chrono::duration_cast<std::chrono::milliseconds>(pageAfter).count()
                                      << " ms";
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0) << hack.ErrorOutput();
}

TEST(Xvfb, RootWithoutXScreenSaverDrawsOnTheRoot) {
    XvfbServer server(ScreenWidth, ScreenHeight);
    Display* display = server.Connection();
    HackProcess hack({"-root"}, On(server));
    EXPECT_TRUE(WaitUntil([&] { return ShowsIntro(display, server.Root()); }, DrawLimit)) << hack.ErrorOutput();
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0);
}

// -display names the server, whatever DISPLAY says, and the generic options
// that launchers add change nothing.
TEST(Xvfb, DisplayOptionNamesTheServer) {
    XvfbServer server(ScreenWidth, ScreenHeight);
    HackProcess hack({"--display", server.Name(), "-root", "-fps", "-visual", "default", "--install", "-mono"},
                     {{"DISPLAY", ":65000"}});
    EXPECT_TRUE(WaitUntil([&] { return ShowsIntro(server.Connection(), server.Root()); }, DrawLimit))
        << hack.ErrorOutput();
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0) << hack.ErrorOutput();
}

// -window-id draws on a window the test made, scaled to its height, and
// leaves its button presses to others.
TEST(Xvfb, WindowIdDrawsOnThatWindowAndLeavesButtonsToOthers) {
    XvfbServer server(ScreenWidth, ScreenHeight);
    Display* display = server.Connection();
    const Window preview = MakeWindow(display, 400, 300);
    HackProcess hack({"-window-id", Hex(preview), "-modes", ".X"}, On(server));

    EXPECT_TRUE(WaitUntil([&] { return ShowsIntro(display, preview); }, DrawLimit)) << hack.ErrorOutput();
    EXPECT_TRUE(WaitUntil([&] { return ShowsAPage(display, preview, Green); }, DrawLimit));
    // Only one client may select button presses: the hack must not hold them.
    XSync(display, False);
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(display, preview, ButtonPressMask);
    XSync(display, False);
    XSetErrorHandler(previous);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, preview, &attributes);
    const bool refused = !(attributes.your_event_mask & ButtonPressMask);
    EXPECT_FALSE(refused);
    EXPECT_EQ(hack.WaitForExit(0ms), -1) << "still running";
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0);
}

TEST(Xvfb, OwnWindowDrawsTheOfflinePicture) {
    XvfbServer server(ScreenWidth, ScreenHeight);
    Display* display = server.Connection();
    HackProcess hack({"-geometry", "640x480", "-modes", "X"}, On(server));
    std::optional<Window> window;
    ASSERT_TRUE(WaitUntil([&] { return (window = FindHackWindow(display)).has_value(); }, DrawLimit))
        << hack.ErrorOutput();
    EXPECT_TRUE(WaitUntil([&] { return ShowsIntro(display, *window); }, DrawLimit));
    // The picture: pure black and white, the black band on top, the strip white.
    EXPECT_TRUE(WaitUntil(
        [&] {
            const WindowPixels pixels(display, *window);
            const int other = pixels.Count(0, 0, 640, 480, [](Rgb p) { return p != Black && p != White; });
            return pixels.Width() == 640 && other == 0 && pixels.At(320, 96) == Black && pixels.At(10, 240) == White;
        },
        DrawLimit));
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0);
}

// SIGTERM (the daemon's) and SIGINT end it cleanly, in the intro and while a screen plays.
TEST(Xvfb, EndSignalsEndItWithStatusZero) {
    struct Case {
        int signal;
        bool duringPlay;
    };
    for (const Case& c : {Case{SIGTERM, false}, Case{SIGTERM, true}, Case{SIGINT, false}, Case{SIGHUP, true}}) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.duringPlay ? " during play" : " during the intro"));
        XvfbServer server(640, 480);
        Display* display = server.Connection();
        HackProcess hack({"-root", "-modes", "....X"}, On(server));
        ASSERT_TRUE(WaitUntil([&] { return ShowsIntro(display, server.Root()); }, DrawLimit));
        if (c.duringPlay) {
            ASSERT_TRUE(WaitUntil([&] { return ShowsAPage(display, server.Root(), 0xFF0000); }, DrawLimit));
        }
        hack.Signal(c.signal);
        EXPECT_EQ(hack.WaitForExit(EndLimit), 0) << hack.ErrorOutput();
        EXPECT_EQ(hack.ErrorOutput(), "");
    }
}

// In its own window: q, Q and Escape end it, and so does a close request
// (WM_DELETE_WINDOW in a WM_PROTOCOLS message); other keys and other client
// messages that carry the same atom do not.
TEST(Xvfb, OwnWindowEndsOnQuitKeysAndCloseRequest) {
    struct Case {
        const char* what;
        KeySym key;               // NoSymbol: a client message of this type instead
        unsigned int state;
        const char* messageType;
        bool ends;
    };
    const Case cases[] = {
        {"q", XK_q, 0, nullptr, true},
        {"Q", XK_q, ShiftMask, nullptr, true},
        {"Escape", XK_Escape, 0, nullptr, true},
        {"close", NoSymbol, 0, "WM_PROTOCOLS", true},
        {"a", XK_a, 0, nullptr, false},
        {"WM_DELETE_WINDOW in another message", NoSymbol, 0, "ORVANE_TEST_MESSAGE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XvfbServer server(640, 480);
        Display* display = server.Connection();
        HackProcess hack({"-geometry", "320x240"}, On(server));
        std::optional<Window> window;
        ASSERT_TRUE(WaitUntil([&] { return (window = FindHackWindow(display)).has_value(); }, DrawLimit));
        ASSERT_TRUE(WaitUntil([&] { return ShowsIntro(display, *window); }, DrawLimit));
        XEvent event{};
        if (c.key == NoSymbol) {
            event.xclient.type = ClientMessage;
            event.xclient.window = *window;
            event.xclient.message_type = XInternAtom(display, c.messageType, False);
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
            XSendEvent(display, *window, False, NoEventMask, &event);
        } else {
            event.xkey.type = KeyPress;
            event.xkey.display = display;
            event.xkey.window = *window;
            event.xkey.root = server.Root();
            event.xkey.same_screen = True;
            event.xkey.keycode = XKeysymToKeycode(display, c.key);
            event.xkey.state = c.state;
            XSendEvent(display, *window, False, KeyPressMask, &event);
        }
        XFlush(display);
        if (!c.ends) {
            EXPECT_EQ(hack.WaitForExit(1s), -1) << "it goes on";
            hack.Signal(SIGTERM);
        }
        EXPECT_EQ(hack.WaitForExit(EndLimit), 0) << hack.ErrorOutput();
    }
}

// While the red alert plays, the picture changes twice a second, and the
// hack wakes about that often: not once more for every copy to the window
// (a NoExpose event each) or for anything else. A count, not a timing; the
// bound only guards against a wake-up beside each change.
TEST(Xvfb, WakesAboutOncePerPageChange) {
    XvfbServer server(640, 480);
    Display* display = server.Connection();
    HackProcess hack({"-root", "-modes", "....X"}, On(server));
    ASSERT_TRUE(WaitUntil([&] { return ShowsAPage(display, server.Root(), 0xFF0000); }, DrawLimit))
        << hack.ErrorOutput();
    const auto start = std::chrono::steady_clock::now();
    const long before = hack.WakeUps();
    std::this_thread::sleep_for(8s);
    const long wakeUps = hack.WakeUps() - before;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double changes = 2 * seconds;
    EXPECT_LE(wakeUps, 1.4 * changes + 2) << wakeUps << " wake-ups for " << changes << " page changes";
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0);
}

// What another window covered comes back when it goes: on the root, where
// the server would otherwise paint the root's white background.
TEST(Xvfb, ExposedPartsAreRepainted) {
    XvfbServer server(640, 480);
    Display* display = server.Connection();
    HackProcess hack({"-root", "-modes", "X"}, On(server));
    const auto showsPicture = [&] {
        const WindowPixels pixels(display, server.Root());
        return pixels.At(320, 96) == Black && pixels.At(10, 240) == White && pixels.At(150, 4) != ButtonFace;
    };
    ASSERT_TRUE(WaitUntil(showsPicture, DrawLimit)) << hack.ErrorOutput();
    const WindowPixels before(display, server.Root());
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = 0x00FF00;
    const Window cover = XCreateWindow(display, server.Root(), 200, 100, 300, 250, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
    const auto restored = [&] {
        const WindowPixels after(display, server.Root());
        for (int y = 100; y < 350; ++y)
            for (int x = 200; x < 500; ++x)
                if (after.At(x, y) != before.At(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(WaitUntil(restored, 3s));
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0);
}

// A resize is followed: the next pages fill the new size.
TEST(Xvfb, ResizeIsFollowed) {
    XvfbServer server(ScreenWidth, ScreenHeight);
    Display* display = server.Connection();
    HackProcess hack({"-geometry", "400x300", "-modes", "....X"}, On(server));
    std::optional<Window> window;
    ASSERT_TRUE(WaitUntil([&] { return (window = FindHackWindow(display)).has_value(); }, DrawLimit));
    ASSERT_TRUE(WaitUntil([&] { return ShowsIntro(display, *window); }, DrawLimit));
    XResizeWindow(display, *window, 900, 700);
    XSync(display, False);
    const auto textBeyondTheOldSize = [&] {
        const WindowPixels pixels(display, *window);
        return pixels.Width() == 900 &&
               pixels.Count(420, 320, 900, 700, [](Rgb p) { return p == 0xFF0000 || p == 0x808080; }) > 500;
    };
    EXPECT_TRUE(WaitUntil(textBeyondTheOldSize, DrawLimit)) << hack.ErrorOutput();
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitForExit(EndLimit), 0);
}

// The window it draws on is destroyed: it ends cleanly, in the intro and while a screen plays.
TEST(Xvfb, DestroyedWindowEndsItCleanly) {
    for (bool duringPlay : {false, true}) {
        SCOPED_TRACE(duringPlay ? "during play" : "during the intro");
        XvfbServer server(640, 480);
        Display* display = server.Connection();
        const Window preview = MakeWindow(display, 320, 240);
        HackProcess hack({"-window-id", Hex(preview), "-modes", "....X"}, On(server));
        ASSERT_TRUE(WaitUntil([&] { return ShowsIntro(display, preview); }, DrawLimit));
        if (duringPlay) {
            ASSERT_TRUE(WaitUntil([&] { return ShowsAPage(display, preview, 0x808080); }, DrawLimit));
        }
        XDestroyWindow(display, preview);
        XSync(display, False);
        EXPECT_EQ(hack.WaitForExit(EndLimit), 0) << hack.ErrorOutput();
    }
}

// Bad input: a clear message and a defined status, never a hang.
TEST(Xvfb, BadInputGetsAMessageAndAStatus) {
    XvfbServer server(320, 240);
    struct Case {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"-bogus"}, On(server), 2, "usage: orvane-kestrune"},
        {{"-window-id"}, On(server), 2, "usage: orvane-kestrune"},
        {{"-window-id", "0x7ffffff"}, On(server), 1, "window 0x7ffffff does not exist"},
        {{"-root"}, {{"DISPLAY", server.Name()}, {"XSCREENSAVER_WINDOW", "0x7ffffff"}}, 1, "does not exist"},
        {{"-root"}, {{"DISPLAY", server.Name()}, {"XSCREENSAVER_WINDOW", "junk"}}, 1, "not a window id"},
        {{}, {{"DISPLAY", ":65000"}}, 1, "cannot open display \":65000\""},
        {{"-display", ":65001", "-root"}, On(server), 1, "cannot open display \":65001\""},
        {{"-root", "-display"}, On(server), 2, "needs a value"},
        {{"-nofps"}, On(server), 2, "usage: orvane-kestrune"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        HackProcess hack(c.arguments, c.environment);
        EXPECT_EQ(hack.WaitForExit(5s), c.status);
        const std::string error = hack.ErrorOutput();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        if (c.status == 1) {
            EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line: " << error;
        }
    }
}

}  // namespace
