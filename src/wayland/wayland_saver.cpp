#include "wayland_saver.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "display_wait.h"
#include "end_signals.h"
#include "intro_panel_layout.h"
#include "offline_picture.h"
#include "opts.h"

namespace {

std::string PageStep(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                     TPageMode mode) {
    std::string step = "page";
    for (const TPageLine& line : lines) step += '\x1f' + line.Text();
    char numbers[80];
    std::snprintf(numbers, sizeof numbers, "\x1e%d %a %a %lx %d", lastIndex, double(heightFactor),
                  double(widthFactor), static_cast<unsigned long>(color), static_cast<int>(mode));
    return step + numbers;
}

std::string EllipseStep(const Rect& bounds, TColor pen, TColor brush) {
    char step[96];
    std::snprintf(step, sizeof step, "ellipse %d %d %d %d %lx %lx", bounds.left, bounds.top, bounds.right,
                  bounds.bottom, static_cast<unsigned long>(pen), static_cast<unsigned long>(brush));
    return step;
}

}  // namespace

WaylandSaver::WaylandSaver(wl_display* display, WaylandGlobals& globals, const TOptions& settings,
                           std::string playOn, int signals)
    : WaitingHost(settings),
      display_(display),
      globals_(globals),
      playOn_(std::move(playOn)),
      signals_(signals),
      introPanel_(face_) {
    for (const auto& seat : globals_.seats) TakeSeat(seat);
    globals_.seats.clear();
    globals_.seatAdded = [this](const WaylandGlobals::Seat& seat) { TakeSeat(seat); };
    globals_.outputReady = [this](Output& output) { Cover(output); };
    globals_.outputChanged = [this](Output& output) {
        for (auto& surface : surfaces_)
            if (&surface->Of() == &output) surface->ScaleChanged();
    };
    globals_.outputRemoved = [this](Output& output) { Uncover(output); };
    for (auto& output : globals_.outputs)
        if (output->described) Cover(*output);
}

WaylandSaver::~WaylandSaver() {
    globals_.outputReady = nullptr;
    globals_.outputChanged = nullptr;
    globals_.outputRemoved = nullptr;
    globals_.seatAdded = nullptr;
    page_.reset();
    surfaces_.clear();
    wl_display_flush(display_);
}

void WaylandSaver::TakeSeat(const WaylandGlobals::Seat& seat) {
    inputs_.push_back(std::make_unique<SeatInput>(display_, seat.seat, seat.version, [this] { EndSaver(); }));
}

void WaylandSaver::Cover(Output& output) {
    surfaces_.push_back(std::make_unique<OutputSurface>(globals_, output));
    OutputSurface* surface = surfaces_.back().get();
    surface->resized = [this, surface] {
        if (surface == playing_) Relayout();
    };
}

void WaylandSaver::Uncover(const Output& output) {
    const auto gone = std::find_if(surfaces_.begin(), surfaces_.end(),
                                   [&output](const auto& surface) { return &surface->Of() == &output; });
    if (gone == surfaces_.end()) return;
    StopPlayingOn(gone->get());
    surfaces_.erase(gone);
}

// A surface about to go: if the pages play on it, they wait for another.
void WaylandSaver::StopPlayingOn(const OutputSurface* surface) {
    if (surface != playing_) return;
    playing_ = nullptr;
    pageTarget_ = nullptr;
}

void WaylandSaver::DropClosedSurfaces() {
    const bool hadSurfaces = !surfaces_.empty();
    for (auto surface = surfaces_.begin(); surface != surfaces_.end();) {
        if (!(*surface)->Closed()) {
            ++surface;
            continue;
        }
        StopPlayingOn(surface->get());
        surface = surfaces_.erase(surface);
    }
    // Nothing left to show on: the compositor closed the saver.
    if (hadSurfaces && surfaces_.empty()) EndSaver();
}

// The output named on the command line if it is there, else the first
// announced that has a size.
void WaylandSaver::ChoosePlayingSurface() {
    if (playing_) return;
    OutputSurface* chosen = nullptr;
    bool named = false;
    for (auto& surface : surfaces_) {
        named = named || (!playOn_.empty() && surface->Of().name == playOn_);
        if (!surface->Configured()) continue;
        if (!chosen) chosen = surface.get();
        if (!playOn_.empty() && surface->Of().name == playOn_) {
            chosen = surface.get();
            break;
        }
    }
    if (!chosen) return;
    // The named output is there but has no size yet: wait for it.
    if (named && chosen->Of().name != playOn_) return;
    if (!playOn_.empty() && !named) SayOutputIsMissing(*chosen);
    playing_ = chosen;
    Relayout();
}

void WaylandSaver::SayOutputIsMissing(const OutputSurface& chosen) const {
    std::string names;
    for (const auto& surface : surfaces_)
        names += (names.empty() ? "" : ", ") + surface->Of().name;
    std::fprintf(stderr, "orvane-kestrune-wayland: no output is named \"%s\"; the outputs are %s; playing on %s\n",
                 playOn_.c_str(), names.c_str(), chosen.Of().name.c_str());
}

// The page starts again at the playing output's size, as on a resized window.
void WaylandSaver::Relayout() {
    width_ = playing_->PixelWidth();
    height_ = playing_->PixelHeight();
    pageTarget_ = nullptr;
    history_.Forget();
    if (page_) page_->Resize(width_, height_);
    if (introShown_) ShowIntro();
    else ClearScreen();
}

template <typename Draw>
void WaylandSaver::DrawPage(bool keepPicture, const std::string& step, Draw draw) {
    if (!playing_ || terminating_) return;
    const std::string key = history_.KeyAfter(step, keepPicture);
    const PictureHistory::Picture known = key.empty() ? PictureHistory::Unknown : history_.Of(key);
    if (known != PictureHistory::Unknown && playing_->ShowAgain(known)) {
        history_.Became(step, keepPicture, known);
        ++shownAgain_;
        return;
    }
    cairo_surface_t* target = playing_->DrawingTarget(keepPicture);
    if (!target) {
        history_.Lose();
        return;
    }
    if (!page_) {
        page_ = std::make_unique<CairoPageSurface>(target, width_, height_, terminating_, face_);
        page_->SetBackColor(clBlack);
        page_->SetClearer([this] { playing_->Blacken(); });
    } else if (target != pageTarget_) {
        page_->SetTarget(target);
    }
    pageTarget_ = target;
    page_->SetPenColor(penColor_);
    page_->SetBrushColor(brushColor_);
    for (const RowSpan& rows : draw(*page_)) playing_->Touch(rows.top, rows.bottom);
    playing_->Changed();
    ++drawn_;
    // Steps that come back may give pixels a buffer holds already (discs
    // drawn without antialiasing): that picture's number, so that the
    // pages that follow it are known too.
    PictureHistory::Picture picture = playing_->SamePictureAs(history_.GivenBy(step));
    if (picture == PictureHistory::Unknown) picture = history_.NewPicture();
    playing_->SetPicture(picture);
    history_.Became(step, keepPicture, picture);
}

void WaylandSaver::PrintCounts(std::FILE* out) const {
    std::fprintf(out, "orvane-kestrune-wayland: %lu pictures drawn, %lu shown again, %zu buffers\n", drawn_,
                 shownAgain_, playing_ ? playing_->BufferCount() : std::size_t{0});
}

void WaylandSaver::Run() {
    // The outputs' descriptions, then the surfaces' first configures.
    for (int round = 0; round < 3 && !playing_ && !terminating_; ++round) {
        const DisplayWait result = Roundtrip(display_, signals_);
        if (result == DisplayWait::Failed) {
            ConnectionFailed();
            return;
        }
        if (result == DisplayWait::EndSignal) EndSaver();
        DropClosedSurfaces();
        ChoosePlayingSurface();
    }
    PlayIntroThenScreens();
}

// The panel at the output's scale, so that it has the same size on every output.
void WaylandSaver::ShowIntro() {
    const int scale = playing_ ? playing_->Scale() : 1;
    const RowSpans rows{{0, (intro_panel::Height + 1) * scale}};
    DrawPage(false, "intro", [this, scale, rows](CairoPageSurface& page) {
        page.ClearScreen();
        cairo_t* context = page.Context();
        cairo_save(context);
        cairo_scale(context, scale, scale);
        introPanel_.Draw(context);
        cairo_restore(context);
        return rows;
    });
}

// A page that stands this long keeps only the buffer that shows it: the
// phases that blink come back within a second, and a page that is built
// further after a long wait pays one copy into a buffer paged in anew,
// where two whole buffers would otherwise be held through every wait.
constexpr int LongWaitMilliseconds = 2000;

void WaylandSaver::WaitForEvents(int milliseconds) {
    if (milliseconds >= LongWaitMilliseconds)
        for (auto& surface : surfaces_) surface->GiveBackSpareBuffers();
    ReadEvents(milliseconds);
}

void WaylandSaver::ProcessMessages() {
    if (TakeEndSignal(signals_)) EndSaver();
    ReadEvents(0);
}

// Waits up to the timeout for the compositor's events or an end signal, and
// handles the events that came.
void WaylandSaver::ReadEvents(int timeoutMilliseconds) {
    if (connectionLost_) return;
    const DisplayWait result = DispatchWithin(display_, signals_, timeoutMilliseconds);
    if (result == DisplayWait::Failed) {
        ConnectionFailed();
        return;
    }
    if (result == DisplayWait::EndSignal) EndSaver();
    DropClosedSurfaces();
    ChoosePlayingSurface();
}

// A protocol error is the saver's fault; any other failure means the
// compositor has gone, and with it everything the saver covered.
void WaylandSaver::ConnectionFailed() {
    connectionLost_ = true;
    protocolError_ = wl_display_get_error(display_) == EPROTO;
    EndSaver();
}

void WaylandSaver::Deliver() {
    if (connectionLost_) return;
    for (auto& surface : surfaces_) surface->PresentIfDue();
    wl_display_flush(display_);
}

void WaylandSaver::ClearScreen() {
    DrawPage(false, "clear", [](CairoPageSurface& page) {
        page.ClearScreen();
        return RowSpans{};
    });
}

void WaylandSaver::ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                            TColor color, TPageMode mode) {
    DrawPage(mode != pmClear, PageStep(lines, lastIndex, heightFactor, widthFactor, color, mode),
             [&](CairoPageSurface& page) {
                 return page.ShowPage(lines, lastIndex, heightFactor, widthFactor, color, mode);
             });
}

void WaylandSaver::ShowOffline() {
    if (!offlineImage_ || cairo_image_surface_get_width(offlineImage_.get()) != width_ ||
        cairo_image_surface_get_height(offlineImage_.get()) != height_)
        offlineImage_ = PrepareOfflineImage(width_, height_, settings_.Location, face_);
    DrawPage(false, "offline", [this](CairoPageSurface& page) {
        page.ShowPicture(offlineImage_.get());
        return RowSpans{{0, height_}};
    });
}

void WaylandSaver::Ellipse(const Rect& bounds) {
    DrawPage(true, EllipseStep(bounds, penColor_, brushColor_), [&bounds](CairoPageSurface& page) {
        page.Ellipse(bounds);
        return RowSpans{{bounds.top - 1, bounds.bottom + 1}};
    });
}
