#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "memory_profile.h"
#include "opts.h"
#include "screen_host.h"

// A saver window without a window: records every call with the virtual time
// at which it came, and keeps its own clock, which only waits move on.
// It treats Terminating as the real window does: set only while messages are
// handled (inside a wait or the scheduler's pump); once set, waits return at
// once and pages and clears draw (and here record) nothing. The offline
// picture, the pen, the brush and the ellipses do not look at it.
class RecordingHost : public ScreenHost {
public:
    enum class Call { Page, Clear, Offline, PenColor, BrushColor, Ellipse, Pause, ProcessMessages };

    struct Event {
        Call call = Call::Page;
        long long time = 0;  // virtual milliseconds since the host was made
        // Page
        TTextPage lines;
        int lastIndex = 0;
        float heightFactor = 0;
        float widthFactor = 0;
        TPageMode mode = pmOverlay;
        int fontsAliveWhileDrawing = 0;
        // Page, PenColor, BrushColor
        TColor color = 0;
        // Ellipse
        Rect bounds;
        // Pause
        std::uint16_t requested = 0;
        long long waited = 0;
    };

    explicit RecordingHost(int width = 1024, int height = 768) : width_(width), height_(height) {}

    // --- what a test arranges ---
    MemoryProfile profile;
    TOptions options{profile};

    // Stores the given keys in the profile and loads them as the saver does at start.
    void LoadSettings(const std::vector<std::pair<std::string, std::string>>& keys) {
        for (const auto& [key, value] : keys) profile.Set(key, value);
        options.Load();
    }
    void SetLocalTime(int hour, int minute, int second = 0) { startSecondOfDay_ = (hour * 60 + minute) * 60 + second; }
    // The user's input arrives at this virtual time and is handled at the
    // first message pass from then on.
    void TerminateAt(long long time) { terminateAt_ = time; }
    // The input arrives halfway through the n-th wait that really waits (from 1).
    void TerminateDuringPause(int n) { terminatingPause_ = n; }
    // The input is handled in the n-th pump of the scheduler (from 1).
    void TerminateAtPump(int n) { terminatingPump_ = n; }
    void TerminateNow() { terminating_ = true; }
    // Called after each real wait, for tests that change things mid-screen.
    void OnPause(std::function<void(RecordingHost&)> hook) { onPause_ = std::move(hook); }

    // --- what a test reads ---
    const std::vector<Event>& Events() const { return events_; }
    std::vector<Event> EventsOf(Call call) const {
        std::vector<Event> found;
        std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
                     [call](const Event& e) { return e.call == call; });
        return found;
    }
    // Everything but the waits and pumps: what reached the window.
    std::vector<Event> Drawings() const {
        std::vector<Event> found;
        std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
                     [](const Event& e) { return e.call != Call::Pause && e.call != Call::ProcessMessages; });
        return found;
    }
    long long Now() const { return now_; }
    long long TotalWaited() const {
        long long total = 0;
        for (const Event& e : events_) total += e.waited;
        return total;
    }
    int LiveFonts() const { return liveFonts_; }
    int LivePictures() const { return livePictures_; }
    int FontsMade() const { return fontsMade_; }
    int DrawsIgnored() const { return drawsIgnored_; }
    int LocalTimeReads() const { return localTimeReads_; }
    int Pumps() const { return pumps_; }

    // --- ScreenHost ---
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Terminating() const override { return terminating_; }
    const TOptions& Settings() const override { return options; }

    void Pause(std::uint16_t milliseconds) override {
        Event& e = Record(Call::Pause);
        e.requested = milliseconds;
        if (terminating_) return;
        ++pausesWaited_;
        long long end = now_ + milliseconds;
        if (pausesWaited_ == terminatingPause_) end = EndWithInput(now_ + milliseconds / 2);
        if (terminateAt_ <= end) end = EndWithInput(std::max(now_, std::min(end, terminateAt_)));
        e.waited = end - now_;
        now_ = end;
        if (onPause_) onPause_(*this);
    }

    void ProcessMessages() override {
        Record(Call::ProcessMessages);
        ++pumps_;
        if (pumps_ == terminatingPump_ || now_ >= terminateAt_) terminating_ = true;
    }

    void ClearScreen() override {
        if (Ignored()) return;
        Record(Call::Clear);
    }

    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode) override {
        if (Ignored()) return;
        // The real window makes one font per page and destroys it before returning.
        const Alive font(liveFonts_);
        ++fontsMade_;
        Event& e = Record(Call::Page);
        e.lines = lines;
        e.lastIndex = lastIndex;
        e.heightFactor = heightFactor;
        e.widthFactor = widthFactor;
        e.color = color;
        e.mode = mode;
        e.fontsAliveWhileDrawing = liveFonts_;
    }

    void ShowOffline() override {
        const Alive picture(livePictures_);
        Record(Call::Offline);
    }

    void SetPenColor(TColor color) override { Record(Call::PenColor).color = color; }
    void SetBrushColor(TColor color) override { Record(Call::BrushColor).color = color; }
    void Ellipse(const Rect& bounds) override { Record(Call::Ellipse).bounds = bounds; }

    ClockTime LocalTime() const override {
        ++localTimeReads_;
        const long long second = (startSecondOfDay_ + now_ / 1000) % (24 * 3600);
        return {static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60)};
    }

private:
    // Counts an object of the host while it lives.
    class Alive {
    public:
        explicit Alive(int& count) : count_(count) { ++count_; }
        ~Alive() { --count_; }
        Alive(const Alive&) = delete;
        Alive& operator=(const Alive&) = delete;

    private:
        int& count_;
    };

    Event& Record(Call call) {
        Event e;
        e.call = call;
        e.time = now_;
        events_.push_back(std::move(e));
        return events_.back();
    }

    bool Ignored() {
        if (terminating_) ++drawsIgnored_;
        return terminating_;
    }

    long long EndWithInput(long long when) {
        terminating_ = true;
        return when;
    }

    int width_;
    int height_;
    bool terminating_ = false;
    long long now_ = 0;
    long long terminateAt_ = LLONG_MAX;
    int terminatingPause_ = 0;
    int terminatingPump_ = 0;
    int pausesWaited_ = 0;
    int pumps_ = 0;
    int startSecondOfDay_ = 12 * 3600;
    mutable int localTimeReads_ = 0;
    int liveFonts_ = 0;
    int livePictures_ = 0;
    int fontsMade_ = 0;
    int drawsIgnored_ = 0;
    std::function<void(RecordingHost&)> onPause_;
    std::vector<Event> events_;
};
