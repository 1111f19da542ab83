// What the screens' scripts ask of a host in a stretch of play: how many
// waits, and how many of them follow a change of the picture. It replays
// the core's loop with the seed that a saver started with, on a host with a
// virtual clock that only the waits move on, so a host that wakes once per
// wait and never otherwise is the floor of a real one.
// Usage: orvane_x11_script_count SEED FROM_MS TO_MS [MODES]
//   (times from the first screen's start; MODES as -modes, default "*")
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include "opts.h"
#include "profile.h"
#include "screens/scheduler.h"

namespace {

class ModesOnly : public Profile {
public:
    explicit ModesOnly(std::string modes) : modes_(std::move(modes)) {}
    std::string ReadString(const std::string&, const std::string& key, const std::string& defaultValue,
                           std::size_t) override {
        return key == "Modes" ? modes_ : defaultValue;
    }
    void WriteString(const std::string&, const std::string&, const std::string&) override {}

private:
    std::string modes_;
};

class CountingHost : public ScreenHost {
public:
    CountingHost(const TOptions& settings, long long from, long long to) : settings_(settings), from_(from), to_(to) {}

    int Width() const override { return 1024; }
    int Height() const override { return 768; }
    bool Terminating() const override { return now_ >= to_; }
    const TOptions& Settings() const override { return settings_; }
    void Pause(std::uint16_t milliseconds) override {
        if (Terminating()) return;
        if (now_ >= from_ && milliseconds > 0) {
            ++waits_;
            if (changed_) ++changes_;
        }
        changed_ = false;
        now_ += milliseconds;
    }
    void ProcessMessages() override {}
    void ClearScreen() override { Changed(); }
    void ShowPage(const TTextPage&, int, float, float, TColor, TPageMode) override { Changed(); }
    void ShowOffline() override { Changed(); }
    void SetPenColor(TColor) override {}
    void SetBrushColor(TColor) override {}
    void Ellipse(const Rect&) override { Changed(); }
    ClockTime LocalTime() const override { return {0, 0}; }

    long long Waits() const { return waits_; }
    long long Changes() const { return changes_; }

private:
    void Changed() {
        if (!Terminating()) changed_ = true;
    }

    const TOptions& settings_;
    long long from_, to_;
    long long now_ = 0;
    long long waits_ = 0, changes_ = 0;
    bool changed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: orvane_x11_script_count SEED FROM_MS TO_MS [MODES]\n", stderr);
        return 2;
    }
    ModesOnly profile(argc > 4 ? argv[4] : "*");
    const TOptions settings(profile);
    CountingHost host(settings, std::atoll(argv[2]), std::atoll(argv[3]));
    std::mt19937 random(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    PlayScreens(host, random);
    std::printf("%lld %lld\n", host.Waits(), host.Changes());
    return 0;
}
