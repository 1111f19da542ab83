/*
 * Runs a private X server and the hack as child processes and reads back what the hack put on the
 * screen, on standard error and in its exit status. A test starts the server first, since the
 * constructor returns only once a connection is open, and then gives its name to the hack. The
 * test's own connection serves to find windows and copy their pixels, mostly polled through
 * WaitUntil. Both destructors end and reap their child, so no process outlives its object.
 */
#include "xvfb_session.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// The result points into the strings themselves, so the vector must outlive it and stay unchanged.
// The null at the end is what the exec family takes as the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads byte by byte up to the newline. On a timeout, an error or end of file it returns what has
// come so far, possibly nothing.
std::string ReadLine(int descriptor, std::chrono::milliseconds limit) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (text.empty() || text.back() != '\n') {
        // Worked out anew for each byte, so the limit holds for the whole line.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{descriptor, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
        char c;
        if (read(descriptor, &c, 1) != 1) break;
        text += c;
    }
    return text;
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("pipe");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = fork();
    if (pid_ == 0) {
        // The write end stays open across the exec, and its number is passed as the argument of
        // -displayfd.
        close(pipe[0]);
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(pipe[1]).c_str(), "-screen", "0", screen.c_str(), "-wr",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only if the exec fails. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    // With the parent's copy closed, a server that dies early gives end of file at once instead of
    // a 30 second wait.
    close(pipe[1]);
    const std::string number = ReadLine(pipe[0], std::chrono::seconds(30));
    close(pipe[0]);
    if (number.empty()) throw std::runtime_error("Xvfb told no display number");
    // Drops the newline: "5\n" becomes ":5".
    name_ = ":" + number.substr(0, number.size() - 1);
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) throw std::runtime_error("cannot open " + name_);
}

XvfbServer::~XvfbServer() {
    // Closed while the server still runs, because Xlib ends the whole process when it finds its
    // connection broken.
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

HackProcess::HackProcess(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment) {
    char path[] = "/tmp/orvane-hack-stderr-XXXXXX";
    const int errorFile = mkstemp(path);
    // Copied only now, as mkstemp has written the real name over the X's.
    errorPath_ = path;
    std::vector<std::string> argv = {ORVANE_HACK};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // Entries the test sets itself are left out here and added below, so no name appears
        // twice. XSCREENSAVER_WINDOW is never inherited, or a run started under a screen saver
        // would send the hack to a foreign window.
        if (!environment.count(name) && name != "XSCREENSAVER_WINDOW") envp.push_back(text);
    }
    for (const auto& [name, value] : environment) envp.push_back(name + "=" + value);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errorFile, 2);
    std::vector<char*> argvPointers = Pointers(argv), envPointers = Pointers(envp);
    // posix_spawn does not search PATH and returns an error number instead of setting errno. With
    // pid_ at -1, Signal does nothing and WaitForExit returns -1.
    if (posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, argvPointers.data(), envPointers.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(errorFile);
}

HackProcess::~HackProcess() {
    // A set status_ means the child is already reaped and its pid may belong to another process,
    // so it must not be signalled.
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    unlink(errorPath_.c_str());
}

void HackProcess::Signal(int number) const {
    if (pid_ > 0 && !status_) kill(pid_, number);
}

// A child can be reaped only once, so the status is kept for later calls. The loop looks before it
// checks the time, so a limit of 0 still polls once.
int HackProcess::WaitForExit(std::chrono::milliseconds limit) {
    if (status_) return *status_;
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            // A hack killed by SIGKILL, signal 9, gives 137.
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return *status_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return -1;
}

std::string HackProcess::ErrorOutput() const {
    std::ifstream file(errorPath_);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

long HackProcess::WakeUps() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    const std::string key = "voluntary_ctxt_switches:";
    // Matching at the start of the line keeps out "nonvoluntary_ctxt_switches:", which contains
    // the same key. The kernel counts these for the main thread only.
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

// On failure the size stays 0 by 0 with no pixels, so check Width() before calling At, which has
// no bounds check.
WindowPixels::WindowPixels(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return;
    width_ = attributes.width;
    height_ = attributes.height;
    pixels_.reserve(static_cast<std::size_t>(width_) * height_);
    // Stored row by row, as At expects; the mask keeps the 24 colour bits.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) pixels_.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
}

// Right and bottom are exclusive, and the area is clipped to the window: one starting at x 420 in
// a window 400 wide counts 0.
int WindowPixels::Count(int left, int top, int right, int bottom, const std::function<bool(Rgb)>& test) const {
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
            if (test(At(x, y))) ++count;
    return count;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the time, so one that comes true during the last sleep still
    // counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Looks only at direct children of the root, which suffices as no window manager is started here
// to reparent them.
std::optional<Window> FindHackWindow(Display* display) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name) {
            // Only a viewable window will do, since XGetImage on an unmapped one raises a BadMatch
            // error.
            if (std::strcmp(name, "Orvane Kestrune") == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}
