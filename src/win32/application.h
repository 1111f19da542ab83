#pragma once
#include <windows.h>

#include <string>

// The application object: the main message loop, the one-pass message pump
// that the saver's waits use, and the termination request.
class TApplication {
public:
    void Initialize();
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& Title() const { return title_; }

    // Runs until the quit message is taken, here or by ProcessMessages.
    void Run();
    // Posts the quit message; nothing ends at the instant of the request.
    void Terminate();
    // Handles every waiting message and returns as soon as the queue is empty.
    void ProcessMessages();
    // Sleeps until a message arrives (or one is already waiting).
    void WaitForMessage();
    bool Terminated() const { return terminated_; }

private:
    bool HandleMessage(const MSG& message);

    std::string title_;
    bool terminated_ = false;
};
