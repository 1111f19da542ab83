// The hand-edited and hostile settings that the Windows saver meets in
// WIN.INI, given here on the command line: they load as WIN.INI loads them,
// and the saver plays them on a real cairo picture without a hang or a crash.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <random>

#include "cairo_page_surface.h"
#include "command_line_profile.h"
#include "hostile/hostile_settings.h"
#include "image_pixels.h"  // FilledImage
#include "memory_profile.h"
#include "offline_picture.h"
#include "options.h"
#include "opts.h"
#include "screens/scheduler.h"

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

// The saver on a picture instead of a window, with a clock that only the
// waits move on; it ends once a given stretch of virtual time has passed.
class PictureHost : public ScreenHost {
public:
    PictureHost(const TOptions& settings, int width, int height, long long playMilliseconds)
        : settings_(settings),
          width_(width),
          height_(height),
          end_(playMilliseconds),
          image_(FilledImage(width, height, clBlack)),
          surface_(image_.get(), width, height, terminating_, face_),
          picture_(PrepareOfflineImage(width, height, settings.Location, face_)) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Terminating() const override { return terminating_; }
    const TOptions& Settings() const override { return settings_; }
    void Pause(std::uint16_t milliseconds) override {
        if (terminating_) return;
        now_ += milliseconds;
        ProcessMessages();
    }
    void ProcessMessages() override {
        ++pumps_;
        if (now_ >= end_) terminating_ = true;
    }
    void ClearScreen() override { surface_.ClearScreen(); }
    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode) override {
        if (!terminating_) ++pages_;
        surface_.ShowPage(lines, lastIndex, heightFactor, widthFactor, color, mode);
    }
    void ShowOffline() override {
        ++pictures_;
        surface_.ShowPicture(picture_.get());
    }
    void SetPenColor(TColor color) override { surface_.SetPenColor(color); }
    void SetBrushColor(TColor color) override { surface_.SetBrushColor(color); }
    void Ellipse(const Rect& bounds) override { surface_.Ellipse(bounds); }
    ClockTime LocalTime() const override { return {12, 34}; }

    int Drawings() const { return pages_ + pictures_; }
    long long Now() const { return now_; }

private:
    const TOptions& settings_;
    int width_, height_;
    long long end_;
    long long now_ = 0;
    int pumps_ = 0, pages_ = 0, pictures_ = 0;
    bool terminating_ = false;
    ArialFace face_;
    SurfacePtr image_;
    CairoPageSurface surface_;
    SurfacePtr picture_;
};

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

    // Two minutes of play, drawn for real: every screen of the row has its turn.
    PictureHost host(options, 640, 480, 120000);
    std::mt19937 random(20240611);
    PlayScreens(host, random);
    EXPECT_TRUE(host.Terminating());
    EXPECT_GE(host.Now(), 120000);
    EXPECT_GT(host.Drawings(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileOnTheCommandLine, ::testing::ValuesIn(HostileSettingsTable()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
