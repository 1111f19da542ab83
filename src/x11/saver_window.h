#pragma once
#include <X11/Xlib.h>


#include "arial_face.h"
#include "cairo_page_surface.h"
#include "intro_panel.h"
#include "waiting_host.h"
#include "x_window.h"

class TOptions;

// The saver on one X window: it shows the intro panel for three seconds,
// then plays the screens until it is told to end. It ends on SIGTERM, SIGINT
// or SIGHUP, when its window is destroyed or fails, and in a window of its
// own on q, Q, Escape or a close request (WM_PROTOCOLS, WM_DELETE_WINDOW).
// Waiting is a poll on the X connection and the signal descriptor, never a
// busy loop, and never while Xlib holds an event in its queue. The screens
// draw on a pixmap of the window's size, which goes to the window before
// every wait and again wherever the window is exposed.
class SaverWindow : public WaitingHost {
public:
    SaverWindow(Display* display, const TargetWindow& window, const TOptions& settings, int signals);
    ~SaverWindow() override;
    SaverWindow(const SaverWindow&) = delete;
    SaverWindow& operator=(const SaverWindow&) = delete;

    void Run() { PlayIntroThenScreens(); }
    // What the X error handler reports: a failed request on this window, its
    // pixmap or its GC ends the saver; any other is logged and passed over.
    void XErrorOccurred(const XErrorEvent& error);

    // ScreenHost
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void ProcessMessages() override;
    void ClearScreen() override;
    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode) override;
    void ShowOffline() override;
    void SetPenColor(TColor color) override { surface_->SetPenColor(color); }
    void SetBrushColor(TColor color) override { surface_->SetBrushColor(color); }
    void Ellipse(const Rect& bounds) override;

private:
    void Deliver() override { Flush(); }
    void WaitForEvents(int milliseconds) override;
    void HandleEvent(const XEvent& event);
    void Resized(int width, int height);
    void ShowIntro() override;
    void Flush();
    void CopyToWindow(int left, int top, int width, int height);
    void Drew() { drawn_ = true; }

    Display* display_;
    TargetWindow window_;
    int signals_;
    int width_;
    int height_;
    bool windowGone_ = false;
    bool drawn_ = false;  // since the last copy to the window
    Pixmap pixmap_ = 0;
    GC copyGc_ = nullptr;
    ArialFace face_;
    IntroPanel aboutPanel_;
    SurfacePtr target_;
    std::unique_ptr<CairoPageSurface> surface_;
    SurfacePtr offlineImage_;
};

// The saver running in this process, for the X error handler.
extern SaverWindow* MainForm;
