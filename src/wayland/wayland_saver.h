#pragma once
#include <wayland-client.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "arial_face.h"
#include "cairo_page_surface.h"
#include "intro_panel.h"
#include "output_surface.h"
#include "picture_history.h"
#include "seat_input.h"
#include "waiting_host.h"
#include "wayland_globals.h"

class TOptions;

// The saver on a Wayland compositor: a surface over every output, the
// pages on one of them (the output named, else the first announced), black
// on the others. Outputs that come are covered at once; when the playing one
// goes, the pages go on on another. It shows the intro panel for three
// seconds, then plays the screens until it is told to end: by input, by
// SIGTERM, SIGINT or SIGHUP (heard in every wait), or when the compositor
// has closed every surface, or when the compositor itself goes. Waiting is a poll on the connection and the signal descriptor.
class WaylandSaver : public WaitingHost {
public:
    WaylandSaver(wl_display* display, WaylandGlobals& globals, const TOptions& settings, std::string playOn,
                 int signals);
    ~WaylandSaver() override;
    WaylandSaver(const WaylandSaver&) = delete;
    WaylandSaver& operator=(const WaylandSaver&) = delete;

    void Run();
    // The compositor refused one of the saver's requests.
    bool ProtocolError() const { return protocolError_; }
    // How many pictures it drew, how many it showed again without drawing,
    // and how many buffers the playing output has, on one line.
    void PrintCounts(std::FILE* out) const;

    // ScreenHost
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void ProcessMessages() override;
    void ClearScreen() override;
    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode) override;
    void ShowOffline() override;
    void SetPenColor(TColor color) override { penColor_ = color; }
    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void Ellipse(const Rect& bounds) override;

private:
    void Deliver() override;
    void WaitForEvents(int milliseconds) override;
    void ReadEvents(int timeoutMilliseconds);
    void ConnectionFailed();
    void Cover(Output& output);
    void Uncover(const Output& output);
    void StopPlayingOn(const OutputSurface* surface);
    void DropClosedSurfaces();
    void ChoosePlayingSurface();
    void SayOutputIsMissing(const OutputSurface& chosen) const;
    void TakeSeat(const WaylandGlobals::Seat& seat);
    void Relayout();
    // Draws with draw(CairoPageSurface&), which gives the rows it may have
    // changed, on the playing output's drawing buffer: a drawing that builds
    // on the picture or not (see OutputSurface), described by the step
    // (what it draws, with every argument). When the history knows the
    // picture the step gives and a buffer still holds it, that buffer is
    // shown again and nothing is drawn. Nothing while there is no buffer to
    // draw on or the saver is ending.
    template <typename Draw>
    void DrawPage(bool keepPicture, const std::string& step, Draw draw);
    void ShowIntro() override;

    wl_display* display_;
    WaylandGlobals& globals_;
    std::string playOn_;
    int signals_;
    int width_ = 0;
    int height_ = 0;
    bool connectionLost_ = false;
    bool protocolError_ = false;
    TColor penColor_ = clBlack;
    TColor brushColor_ = clWhite;
    ArialFace face_;
    IntroPanel introPanel_;
    std::vector<std::unique_ptr<SeatInput>> inputs_;
    std::vector<std::unique_ptr<OutputSurface>> surfaces_;
    OutputSurface* playing_ = nullptr;
    cairo_surface_t* pageTarget_ = nullptr;
    std::unique_ptr<CairoPageSurface> page_;
    PictureHistory history_;
    unsigned long drawn_ = 0, shownAgain_ = 0;
    SurfacePtr offlineImage_;
};
