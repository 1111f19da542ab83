#pragma once
#include <random>

#include "screen_host.h"
#include "shown_screen.h"

class TOptions;

// The saver on the page's canvas. It shows the intro panel for three
// seconds, then plays the screens until the page tells it to end. Every wait
// suspends the module (the page resumes it from a timer), so the browser's
// thread never blocks; drawing goes straight to the canvas through the
// page's script, by GDI's rules.
class WebHost : public ScreenHost {
public:
    WebHost(const TOptions& settings, int width, int height, int scalePercent);

    void Run(std::int64_t unixMilliseconds);
    void End() { terminating_ = true; }
    // A new canvas size or pixel ratio: what stands on the screen is laid
    // out and drawn again at once at the new size.
    void Resize(int width, int height, int scalePercent);
    // The canvas lost what was drawn (hidden, then shown again): what stands
    // is drawn again.
    void Redraw();

    // ScreenHost
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Terminating() const override { return terminating_; }
    const TOptions& Settings() const override { return settings_; }
    void Pause(std::uint16_t milliseconds) override;
    void ProcessMessages() override {}
    void ClearScreen() override;
    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode) override;
    void ShowOffline() override;
    void SetPenColor(TColor color) override { penColor_ = color; }
    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void Ellipse(const Rect& bounds) override;
    ClockTime LocalTime() const override;

private:
    void Fill(const Rect& area, TColor color);
    void ShowIntro();
    void DrawPage(const ShownScreen::Page& page);
    void DrawOffline();
    void DrawDisc(const Rect& bounds, TColor pen, TColor brush);

    const TOptions& settings_;
    int width_;
    int height_;
    int scalePercent_;
    bool terminating_ = false;
    bool introShown_ = false;
    int pictureWidth_ = 0, pictureHeight_ = 0;  // of the offline picture made last
    TColor penColor_ = clBlack;
    TColor brushColor_ = clWhite;
    ShownScreen shown_;
    std::mt19937 random_;
};
