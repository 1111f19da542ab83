#include "web_host.h"

#include "host_imports.h"
#include "intro_panel.h"
#include "offline_picture.h"
#include "opts.h"
#include "saver_start.h"
#include "screens/scheduler.h"

namespace {
constexpr TColor BackColor = clBlack;
constexpr int NoBackground = -1;
}  // namespace

WebHost::WebHost(const TOptions& settings, int width, int height, int scalePercent)
    : settings_(settings), width_(width), height_(height), scalePercent_(scalePercent) {}

void WebHost::Run(std::int64_t unixMilliseconds) {
    random_.seed(ScreenOrderSeed(unixMilliseconds));
    ShowIntro();
    Pause(IntroMilliseconds);
    introShown_ = false;
    if (terminating_) return;
    ClearScreen();  // the panel goes
    PlayScreens(*this, random_);
}

void WebHost::ShowIntro() {
    introShown_ = true;
    ClearScreen();
    DrawIntroPanel(scalePercent_);
}

void WebHost::Resize(int width, int height, int scalePercent) {
    width_ = width;
    height_ = height;
    scalePercent_ = scalePercent;
    Redraw();
}

void WebHost::Redraw() {
    if (introShown_) ShowIntro();
    else ClearScreen();
}

void WebHost::Pause(std::uint16_t milliseconds) {
    if (terminating_) return;
    host_pause(milliseconds);
}

void WebHost::Fill(const Rect& area, TColor color) { host_fill(area.left, area.top, area.right, area.bottom, color); }

void WebHost::ClearScreen() {
    if (terminating_) return;
    Fill(Rect{0, 0, width_, height_}, BackColor);
}

void WebHost::ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                       TPageMode mode) {
    if (terminating_) return;
    const PageLayout layout = LayoutPage(lines, lastIndex, heightFactor, widthFactor, mode, width_, height_);
    if (layout.clearWindow) ClearScreen();
    const int background = layout.opaqueText ? static_cast<int>(BackColor) : NoBackground;
    for (const PageBand& band : layout.bands) {
        const Rect area{0, band.top, width_, band.bottom};
        if (layout.eraseBands) Fill(area, BackColor);
        host_text(band.text.data(), static_cast<int>(band.text.size()), area.left, area.top, area.right, area.bottom,
                  static_cast<int>(band.align), layout.lineHeight, layout.fontWidth, color, background, 1);
    }
}

void WebHost::ShowOffline() {
    if (pictureWidth_ != width_ || pictureHeight_ != height_) {
        MakeOfflinePicture(width_, height_, settings_.Location);
        pictureWidth_ = width_;
        pictureHeight_ = height_;
    }
    host_show_picture();
}

void WebHost::Ellipse(const Rect& bounds) {
    host_ellipse(bounds.left, bounds.top, bounds.right, bounds.bottom, penColor_, brushColor_);
}

ClockTime WebHost::LocalTime() const {
    const int minutes = host_local_minutes();
    return ClockTime{minutes / 60, minutes % 60};
}
