#pragma once
#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A private Xvfb display for one test, started with -displayfd so that it
// picks a free number itself, with a white root window (-wr).
class XvfbServer {
public:
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& Name() const { return name_; }
    Display* Connection() const { return display_; }  // the test's own client
    Window Root() const { return DefaultRootWindow(display_); }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

// The hack run as its own process, its stderr kept in a file.
class HackProcess {
public:
    HackProcess(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment);
    ~HackProcess();
    HackProcess(const HackProcess&) = delete;
    HackProcess& operator=(const HackProcess&) = delete;

    void Signal(int number) const;
    // The exit status once it has ended within the time; -1 if it is still
    // running, 128 + N if a signal N killed it.
    int WaitForExit(std::chrono::milliseconds limit);
    std::string ErrorOutput() const;
    // How often it has waited for something and been woken since it started
    // (voluntary context switches); -1 once it has ended.
    long WakeUps() const;

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string errorPath_;
};

// An RGB colour as 0xRRGGBB.
using Rgb = unsigned long;

// The pixels of a window (or the root) as the server has them now.
class WindowPixels {
public:
    WindowPixels(Display* display, Window window);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    int Count(int left, int top, int right, int bottom, const std::function<bool(Rgb)>& test) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
};

// Checks the condition every 100 ms until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// The top-level window named "Orvane Kestrune", once it is mapped.
std::optional<Window> FindHackWindow(Display* display);
