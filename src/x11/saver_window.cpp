/*
 * Runs the saver on an X window. Pages are drawn with cairo into a pixmap, and CopyToWindow brings
 * them to the window: whole from Flush after something was drawn, in part when an Expose asks for
 * it. WaitForEvents sleeps on the X connection and the signal descriptor, and ProcessMessages then
 * turns signals, keys, a close request or the window's destruction into EndSaver. Once windowGone_
 * is set, nothing more is copied to the window and the destructor does not destroy it.
 */
#include "saver_window.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>
#include <poll.h>

#include <cstdio>

#include "end_signals.h"
#include "offline_picture.h"
#include "opts.h"

// The way from Xlib's error handler, a plain function, to the saver; main sets it for the run and
// clears it before the saver is destroyed.
SaverWindow* MainForm = nullptr;

namespace {

// The key is taken by value because XLookupString wants a pointer it may write through. The text
// it returns has no terminating zero, so the length is checked before the character.
bool IsEndKey(XKeyEvent key) {
    char text[8] = {};
    KeySym symbol = NoSymbol;
    const int length = XLookupString(&key, text, sizeof text, &symbol, nullptr);
    return symbol == XK_Escape || (length == 1 && (text[0] == 'q' || text[0] == 'Q'));
}

// A GC for the copies to the window that asks for no GraphicsExpose or
// NoExpose events: the pixmap is never covered, so they would only wake the
// loop once for every copy.
GC MakeCopyGc(Display* display, Drawable drawable) {
    XGCValues values{};
    values.graphics_exposures = False;
    return XCreateGC(display, drawable, GCGraphicsExposures, &values);
}

}  // namespace

SaverWindow::SaverWindow(Display* display, const TargetWindow& window, const TOptions& settings, int signals)
    : WaitingHost(settings),
      display_(display),
      window_(window),
      signals_(signals),
      width_(window.width),
      height_(window.height),
      pixmap_(XCreatePixmap(display, window.id, window.width, window.height, window.depth)),
      copyGc_(MakeCopyGc(display, window.id)),
      aboutPanel_(face_),
      target_(cairo_xlib_surface_create(display, pixmap_, window.visual, window.width, window.height)),
      surface_(std::make_unique<CairoPageSurface>(target_.get(), width_, height_, terminating_, face_)),
      offlineImage_(PrepareOfflineImage(width_, height_, settings.Location, face_)) {
    surface_->SetBackColor(clBlack);
}

// Taken down from the user to the used: surface_ draws through target_, and target_ draws on
// pixmap_. A window that the saver did not create is left standing.
SaverWindow::~SaverWindow() {
    surface_.reset();
    target_.reset();
    XFreeGC(display_, copyGc_);
    XFreePixmap(display_, pixmap_);
    if (window_.own && !windowGone_) XDestroyWindow(display_, window_.id);
    // Waits for the server to handle these requests, so that their errors arrive now; MainForm is
    // already null and the handler drops them.
    XSync(display_, False);
}

void SaverWindow::ShowIntro() {
    Drew();
    surface_->ClearScreen();
    aboutPanel_.Draw(surface_->Context());
}

// Called from inside Xlib's error handler, where no request may be sent: both Xlib calls here work
// on the client's side only. Errors on the window, the pixmap or the copy GC end the saver, since
// no page could be shown without them; others are reported and the saver goes on.
void SaverWindow::XErrorOccurred(const XErrorEvent& error) {
    const XID resource = error.resourceid;
    if (resource != window_.id && resource != pixmap_ && resource != XGContextFromGC(copyGc_)) {
        char text[128] = "";
        XGetErrorText(display_, error.error_code, text, sizeof text);
        std::fprintf(stderr, "orvane-kestrune: X error on 0x%lx, request %d.%d: %s; going on\n", resource,
                     error.request_code, error.minor_code, text);
        return;
    }
    if (resource == window_.id) windowGone_ = true;
    EndSaver();
}

void SaverWindow::WaitForEvents(int milliseconds) {
    // Events that Xlib read while the flush waited to write are in its
    // queue, not on the socket: poll would not see them.
    if (XEventsQueued(display_, QueuedAlready) > 0) return;
    pollfd waitFor[2] = {{ConnectionNumber(display_), POLLIN, 0}, {signals_, POLLIN, 0}};
    // Without a signal descriptor only the first entry is polled. The result is not needed:
    // ProcessMessages looks at both sources itself.
    poll(waitFor, signals_ >= 0 ? 2 : 1, milliseconds);
}

void SaverWindow::ProcessMessages() {
    if (TakeEndSignal(signals_)) EndSaver();
    // XPending also sends buffered requests and reads what has arrived, so the loop ends only when
    // no event is left.
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        HandleEvent(event);
    }
}

void SaverWindow::HandleEvent(const XEvent& event) {
    switch (event.type) {
    case ConfigureNotify:
        if (event.xconfigure.window == window_.id) Resized(event.xconfigure.width, event.xconfigure.height);
        break;
    case DestroyNotify:
        if (event.xdestroywindow.window == window_.id) {
            windowGone_ = true;
            EndSaver();
        }
        break;
    case KeyPress:
        // Keys and the close request count only in the saver's own window; in a window given by
        // XScreenSaver, ending is left to the signals and to the window's destruction.
        if (window_.own && IsEndKey(event.xkey)) EndSaver();
        break;
    case ClientMessage:
        if (window_.own && event.xclient.message_type == window_.protocols && event.xclient.format == 32 &&
            static_cast<Atom>(event.xclient.data.l[0]) == window_.deleteWindow)
            EndSaver();
        break;
    case Expose:
        // The pixmap still holds the page, so the uncovered part is copied again without drawing
        // anything.
        if (!windowGone_)
            CopyToWindow(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
        break;
    }
}

// The window changed size: the next page and the offline picture take the new one.
void SaverWindow::Resized(int width, int height) {
    // ConfigureNotify also comes when a window only moves; returning here keeps the current page
    // on the screen.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    const Pixmap previous = pixmap_;
    pixmap_ = XCreatePixmap(display_, window_.id, width, height, window_.depth);
    // The cairo surface must point to the new pixmap before the old one is freed. The new pixmap
    // has no defined contents, so the intro or a black page is drawn into it below.
    cairo_xlib_surface_set_drawable(target_.get(), pixmap_, width, height);
    XFreePixmap(display_, previous);
    surface_->Resize(width, height);
    if (introShown_) ShowIntro();
    else ClearScreen();
}

// Copies once however many drawing calls came before, and not at all if there were none. The
// buffered requests are sent in either case.
void SaverWindow::Flush() {
    if (drawn_ && !windowGone_) CopyToWindow(0, 0, width_, height_);
    drawn_ = false;
    XFlush(display_);
}

void SaverWindow::CopyToWindow(int left, int top, int width, int height) {
    // cairo may still hold drawing back; without this the copy could miss the latest part of the
    // page.
    cairo_surface_flush(target_.get());
    XCopyArea(display_, pixmap_, window_.id, copyGc_, left, top, width, height, left, top);
}

void SaverWindow::ClearScreen() {
    surface_->ClearScreen();
    Drew();
}

void SaverWindow::ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                           TColor color, TPageMode mode) {
    surface_->ShowPage(lines, lastIndex, heightFactor, widthFactor, color, mode);
    Drew();
}

void SaverWindow::ShowOffline() {
    if (windowGone_) return;
    // The picture is made again only when it is about to be shown at another size, so a resize
    // during other pages costs nothing here.
    if (cairo_image_surface_get_width(offlineImage_.get()) != width_ ||
        cairo_image_surface_get_height(offlineImage_.get()) != height_)
        offlineImage_ = PrepareOfflineImage(width_, height_, settings_.Location, face_);
    surface_->ShowPicture(offlineImage_.get());
    Drew();
}

void SaverWindow::Ellipse(const Rect& bounds) {
    if (windowGone_) return;
    surface_->Ellipse(bounds);
    Drew();
}
