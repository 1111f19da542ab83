// The hand-edited and hostile settings that the Windows saver meets in
// WIN.INI, given here on the command line: they load as WIN.INI loads them,
// and the saver plays the screens they enable, and only those, on a real
// cairo picture without a hang or a crash.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <random>
#include <set>

#include "cairo_page_surface.h"
#include "command_line_profile.h"
#include "hostile/hostile_settings.h"
#include "image_pixels.h"  // FilledImage
#include "memory_profile.h"
#include "offline_picture.h"
#include "options.h"
#include "opts.h"
#include "screens/scheduler.h"
#include "screens/screen_expectations.h"

void PrintTo(const HostileSettings& row, std::ostream* out) { *out << row.label; }

namespace {

const std::map<std::string, std::string> OptionOfKey = {
    {"Modes", "-modes"}, {"Location", "--location"}, {"Rank", "-rank"}, {"Name", "--name"}, {"Security", "-security"},
};

std::vector<std::string> CommandLineOf(const HostileSettings& row) {
    std::vector<std::string> arguments = {"-root"};
    for (const auto& [key, value] : row.keys) {
        arguments.push_back(OptionOfKey.at(key));
        arguments.push_back(value);
    }
    return arguments;
}

using screen_expectations::Call;

// The screens that have played so far, each once, in order of their numbers:
// each run between two pumps of the scheduler is named by its first drawing
// (0 when that is no screen's).
std::vector<int> ScreensThatPlayed(const RecordingHost& host) {
    std::set<int> screens;
    bool named = false;
    for (const RecordingHost::Event& e : host.Events()) {
        if (e.call == Call::ProcessMessages) {
            named = false;
        } else if (!named && (e.call == Call::Page || e.call == Call::Offline)) {
            screens.insert(screen_expectations::ScreenOf({e}));
            named = true;
        }
    }
    return {screens.begin(), screens.end()};
}

// The saver on a picture instead of a window: every call is recorded with
// the virtual time that only the waits move on, and pages, clears, the
// offline picture and the discs are drawn for real with cairo.
class PictureHost : public RecordingHost {
public:
    PictureHost(const TOptions& settings, int width, int height)
        : RecordingHost(width, height),
          settings_(settings),
          image_(FilledImage(width, height, clBlack)),
          surface_(image_.get(), width, height, ending_, face_),
          picture_(PrepareOfflineImage(width, height, settings.Location, face_)) {}

    const TOptions& Settings() const override { return settings_; }
    void Pause(std::uint16_t milliseconds) override {
        RecordingHost::Pause(milliseconds);
        ending_ = Terminating();
    }
    // The scheduler's pump between two screens: the input that ends the
    // saver comes once the given screens have all played, not before the
    // given virtual time.
    void ProcessMessages() override {
        RecordingHost::ProcessMessages();
        if (Now() >= notBefore_ && ScreensThatPlayed(*this) == endAfter_) TerminateNow();
        ending_ = Terminating();
    }
    void EndOnceTheseHavePlayed(std::vector<int> screens, long long notBefore) {
        endAfter_ = std::move(screens);
        notBefore_ = notBefore;
    }
    void ClearScreen() override {
        RecordingHost::ClearScreen();
        surface_.ClearScreen();
    }
    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode) override {
        RecordingHost::ShowPage(lines, lastIndex, heightFactor, widthFactor, color, mode);
        surface_.ShowPage(lines, lastIndex, heightFactor, widthFactor, color, mode);
    }
    void ShowOffline() override {
        RecordingHost::ShowOffline();
        surface_.ShowPicture(picture_.get());
    }
    void SetPenColor(TColor color) override {
        RecordingHost::SetPenColor(color);
        surface_.SetPenColor(color);
    }
    void SetBrushColor(TColor color) override {
        RecordingHost::SetBrushColor(color);
        surface_.SetBrushColor(color);
    }
    void Ellipse(const Rect& bounds) override {
        RecordingHost::Ellipse(bounds);
        surface_.Ellipse(bounds);
    }

private:
    const TOptions& settings_;
    std::vector<int> endAfter_;
    long long notBefore_ = 0;
    bool ending_ = false;
    ArialFace face_;
    SurfacePtr image_;
    CairoPageSurface surface_;
    SurfacePtr picture_;
};

// Far more than the picks that a fair draw needs to reach every screen.
constexpr long long PlayLimit = 60LL * 60 * 1000;

class HostileOnTheCommandLine : public ::testing::TestWithParam<HostileSettings> {};

TEST_P(HostileOnTheCommandLine, LoadsAsWinIniDoesAndPlays) {
    const HostileSettings& row = GetParam();
    const ParsedCommandLine parsed = ParseCommandLine(CommandLineOf(row));
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    CommandLineProfile commandLine(parsed.options->settings, parsed.options->skipped);
    const TOptions options(commandLine);

    MemoryProfile winIni;
    for (const auto& [key, value] : row.keys) winIni.Set(key, value);
    const TOptions fromWinIni(winIni);
    EXPECT_EQ(options.Modes, fromWinIni.Modes);
    EXPECT_EQ(options.SingleScreen, fromWinIni.SingleScreen);
    EXPECT_EQ(options.Location, fromWinIni.Location);
    EXPECT_EQ(options.Rank, fromWinIni.Rank);
    EXPECT_EQ(options.Name, fromWinIni.Name);
    EXPECT_EQ(options.Security, fromWinIni.Security);
    EXPECT_EQ(ScreenCandidates(options, -1), row.mayPlay);

    // Played on a real cairo picture for two minutes and then until every
    // screen that the row may pick has had its turn, for at most an hour of
    // virtual time: exactly those screens play, each known by its first drawing.
    PictureHost host(options, 640, 480);
    host.EndOnceTheseHavePlayed(row.mayPlay, 120000);
    host.TerminateAt(PlayLimit);
    std::mt19937 random(20240611);
    PlayScreens(host, random);
    EXPECT_EQ(ScreensThatPlayed(host), row.mayPlay) << "in " << host.Now() << " ms of virtual time";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileOnTheCommandLine, ::testing::ValuesIn(HostileSettingsTable()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
