/*
 * Plays the intro panel and then the screens on the page's canvas. What the screens draw is
 * recorded in shown_ as well as sent to the host imports, and the Draw methods only draw, so
 * Redraw can replay the record without adding to it. Run keeps its place while host_pause suspends
 * the module, and a Resize in that time lays the recorded items out at the new size.
 */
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
    // While this flag is set Redraw paints the panel, so it must fall before the screens start, or
    // a resize would bring the panel back over them.
    introShown_ = false;
    // The wait also returns when the saver ends, so this is checked before anything more is drawn.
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
    if (introShown_) {
        ShowIntro();
        return;
    }
    // A plain fill, not ClearScreen, which would empty the list that the loop below replays.
    Fill(Rect{0, 0, width_, height_}, BackColor);
    for (const ShownScreen::Item& item : shown_.Items()) {
        switch (item.kind) {
        case ShownScreen::Item::Kind::Page: DrawPage(item.page); break;
        case ShownScreen::Item::Kind::Offline: DrawOffline(); break;
        case ShownScreen::Item::Kind::Disc:
            DrawDisc(ShownScreen::DiscBoundsIn(item.disc, width_, height_), item.disc.pen, item.disc.brush);
            break;
        }
    }
}

void WebHost::Pause(std::uint16_t milliseconds) {
    if (terminating_) return;
    host_pause(milliseconds);
}

void WebHost::Fill(const Rect& area, TColor color) { host_fill(area.left, area.top, area.right, area.bottom, color); }

void WebHost::ClearScreen() {
    if (terminating_) return;
    shown_.Clear();
    Fill(Rect{0, 0, width_, height_}, BackColor);
}

void WebHost::ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                       TPageMode mode) {
    if (terminating_) return;
    const ShownScreen::Page page{lines, lastIndex, heightFactor, widthFactor, color, mode};
    shown_.AddPage(page);
    DrawPage(page);
}

void WebHost::DrawPage(const ShownScreen::Page& page) {
    // Laid out from the current size at every call, which is how a recorded page fits a resized
    // window.
    const PageLayout layout =
        LayoutPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.mode, width_, height_);
    const TColor color = page.color;
    if (layout.clearWindow) Fill(Rect{0, 0, width_, height_}, BackColor);
    const int background = layout.opaqueText ? static_cast<int>(BackColor) : NoBackground;
    for (const PageBand& band : layout.bands) {
        // The band spans the whole width, so erasing it leaves nothing of a longer line that stood
        // there before.
        const Rect area{0, band.top, width_, band.bottom};
        if (layout.eraseBands) Fill(area, BackColor);
        host_text(band.text.data(), static_cast<int>(band.text.size()), area.left, area.top, area.right, area.bottom,
                  static_cast<int>(band.align), layout.lineHeight, layout.fontWidth, color, background, 1);
    }
}

void WebHost::ShowOffline() {
    shown_.AddOffline();
    DrawOffline();
}

void WebHost::DrawOffline() {
    // The page keeps the finished picture, so it is made again only when the size differs from the
    // one it was last made for.
    if (pictureWidth_ != width_ || pictureHeight_ != height_) {
        MakeOfflinePicture(width_, height_, settings_.Location);
        pictureWidth_ = width_;
        pictureHeight_ = height_;
    }
    host_show_picture();
}

void WebHost::Ellipse(const Rect& bounds) {
    // The current size goes along so that bounds equal to a corner disc's are recorded by corner
    // and move with the window.
    shown_.AddEllipse(bounds, penColor_, brushColor_, width_, height_);
    DrawDisc(bounds, penColor_, brushColor_);
}

void WebHost::DrawDisc(const Rect& bounds, TColor pen, TColor brush) {
    host_ellipse(bounds.left, bounds.top, bounds.right, bounds.bottom, pen, brush);
}

ClockTime WebHost::LocalTime() const {
    const int minutes = host_local_minutes();
    // 805 minutes, for example, give 13 hours and 25 minutes.
    return ClockTime{minutes / 60, minutes % 60};
}
