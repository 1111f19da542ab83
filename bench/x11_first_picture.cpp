// The time from starting a hack to its first picture: it makes a white
// 1024 x 768 window on $DISPLAY, starts COMMAND ARGS... -window-id ID, and
// watches a few rows of the window until a pixel is no longer white. Prints
// the milliseconds from just before fork/exec to the first sight of it.
// Usage: orvane_x11_first_picture COMMAND [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Width = 1024, Height = 768;
constexpr int Rows[] = {2, 100, 384, 700};

bool AnythingDrawn(Display* display, Window window) {
    for (int row : Rows) {
        XImage* image = XGetImage(display, window, 0, row, Width, 1, AllPlanes, ZPixmap);
        if (!image) return false;
        bool drawn = false;
        for (int x = 0; x < Width && !drawn; ++x) drawn = (XGetPixel(image, x, 0) & 0xFFFFFF) != 0xFFFFFF;
        XDestroyImage(image);
        if (drawn) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: orvane_x11_first_picture COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, Width, Height, 0, 0,
                                              WhitePixel(display, DefaultScreen(display)));
    XMapRaised(display, window);
    XSync(display, False);

    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", window);
    std::vector<char*> arguments(argv + 1, argv + argc);
    arguments.push_back(const_cast<char*>("-window-id"));
    arguments.push_back(id);
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    double milliseconds = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        if (AnythingDrawn(display, window)) {
            milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (milliseconds < 0) return 1;
    std::printf("%.0f\n", milliseconds);
    return 0;
}
