// Which X errors end the saver: only those about its window, its pixmap or
// its GC. Any other is logged on standard error and the saver goes on.
// gtest first: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/Xproto.h>

#include "command_line_profile.h"
#include "opts.h"
#include "saver_window.h"
#include "xvfb_session.h"

namespace {

// A saver on a window that the test made, as a settings dialog's preview is.
struct SaverOnAWindow {
    explicit SaverOnAWindow(Display* display)
        : window(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 320, 240, 0, 0, 0)),
          target(Target(display, window)),
          profile({}, {}),
          settings(profile),
          saver(display, target, settings, -1) {}

    static TargetWindow Target(Display* display, Window window) {
        HackOptions options;
        options.target = DrawTarget::WindowId;
        options.windowId = window;
        std::string error;
        return OpenTargetWindow(display, options, error).value();
    }

    Window window;
    TargetWindow target;
    CommandLineProfile profile;
    TOptions settings;
    SaverWindow saver;
};

XErrorEvent ErrorOn(Display* display, XID resource, unsigned char code, unsigned char request) {
    XErrorEvent error{};
    error.type = 0;
    error.display = display;
    error.resourceid = resource;
    error.error_code = code;
    error.request_code = request;
    return error;
}

TEST(XErrors, AnErrorAboutAnotherResourceIsLoggedAndPassedOver) {
    XvfbServer server(640, 480);
    SaverOnAWindow preview(server.Connection());
    // A pixmap id that the test's client made and freed: no resource of the saver's.
    const Pixmap gone = XCreatePixmap(server.Connection(), preview.window, 8, 8, 24);
    XFreePixmap(server.Connection(), gone);
    ::testing::internal::CaptureStderr();
    preview.saver.XErrorOccurred(ErrorOn(server.Connection(), gone, BadPixmap, X_FreePixmap));
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(preview.saver.Terminating());
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", gone);
    EXPECT_NE(logged.find(id), std::string::npos) << logged;
}

TEST(XErrors, AnErrorAboutItsWindowEndsTheSaver) {
    XvfbServer server(640, 480);
    SaverOnAWindow preview(server.Connection());
    ::testing::internal::CaptureStderr();
    preview.saver.XErrorOccurred(ErrorOn(server.Connection(), preview.window, BadDrawable, X_CopyArea));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(preview.saver.Terminating());
}

}  // namespace
