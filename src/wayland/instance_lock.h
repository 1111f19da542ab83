#pragma once
#include <string>

// One saver per Wayland session: a lock file in $XDG_RUNTIME_DIR, named
// after the session's display, held (flock) for the saver's life and
// holding its process id, so that -stop can find it.
class InstanceLock {
public:
    // The lock file of the session in the environment; empty without
    // $XDG_RUNTIME_DIR, where there is no session to share.
    static std::string PathForSession();

    // Takes the lock; Held() tells whether it is ours.
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another saver holds the lock.
    bool Held() const { return held_; }

private:
    int file_ = -1;
    bool held_ = false;
};

// Ends the saver that holds the lock at the path and returns once it has
// gone (at once when none runs). False when it could not be ended.
bool StopRunningSaver(const std::string& path);
