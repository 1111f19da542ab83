#include "instance_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

bool TryLock(int file) { return flock(file, LOCK_EX | LOCK_NB) == 0; }

pid_t ReadHolder(int file) {
    char text[32] = {};
    const ssize_t length = pread(file, text, sizeof text - 1, 0);
    return length > 0 ? static_cast<pid_t>(std::atol(text)) : 0;
}

// Waits until the lock is free, for the time at most; it stays ours after.
bool LockFreedWithin(int file, std::chrono::milliseconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!TryLock(file)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace

std::string InstanceLock::PathForSession() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    const char* display = std::getenv("WAYLAND_DISPLAY");
    std::string session = display && *display ? display : "wayland-0";
    for (char& c : session)
        if (c == '/') c = '_';
    return std::string(runtime) + "/orvane-kestrune-wayland." + session + ".lock";
}

InstanceLock::InstanceLock(const std::string& path) {
    if (path.empty()) {
        held_ = true;  // nothing to share the session with
        return;
    }
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock that cannot be made does not keep the saver from playing.
    if (file_ < 0) {
        held_ = true;
        return;
    }
    held_ = TryLock(file_);
    if (!held_) return;
    // Without its id in the file, -stop cannot find this saver; it still plays.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(file_, 0) == 0) (void)!pwrite(file_, pid.data(), pid.size(), 0);
}

InstanceLock::~InstanceLock() {
    if (file_ >= 0) close(file_);  // releases the lock
}

bool StopRunningSaver(const std::string& path) {
    if (path.empty()) return true;
    const int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0) return true;  // no saver has run in this session
    bool gone = TryLock(file);
    // The holder writes its id just after it takes the lock: wait for it.
    for (int tries = 0; !gone && tries < 100; ++tries) {
        if (const pid_t holder = ReadHolder(file); holder > 0) {
            kill(holder, SIGTERM);
            gone = LockFreedWithin(file, 5s);
            if (!gone) {
                kill(holder, SIGKILL);
                gone = LockFreedWithin(file, 5s);
            }
            break;
        }
        gone = LockFreedWithin(file, 10ms);
    }
    close(file);
    return gone;
}
