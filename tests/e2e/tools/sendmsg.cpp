// Test helper: finds the saver's main window and sends it the messages named
// on the command line, printing what it found and what each message returned.
//
// Usage: sendmsg [--post] [--class NAME | --caption TEXT] ACTION...
//   find                 only report the window
//   screensave           WM_SYSCOMMAND with SC_SCREENSAVE
//   syscommand CODE      WM_SYSCOMMAND with CODE (decimal or 0x hex)
//   close                WM_CLOSE
//   endsession           WM_QUERYENDSESSION, then WM_ENDSESSION carrying its answer
//   displaychange W H    WM_DISPLAYCHANGE for a W x H screen of 24 bits per pixel
//   dpichanged DPI W H   WM_DPICHANGED to DPI, suggesting the window's place with a
//                        W x H client area (its frame kept as it is now); the
//                        suggested rectangle is written into the window's process
//   dpiscaledsize DPI    WM_GETDPISCALEDSIZE for DPI: prints the size the window
//                        asks for and the frame of its style at that DPI
//   move X Y             moves the window's top-left corner to X, Y on the screen
//                        (SetWindowPos, as a user dragging it does)
// Messages are sent and their results printed; --post posts them instead.
// Before each message it prints the wall-clock time as Unix seconds, so that a
// test can time what follows from the moment the message went out.
// Exit code: 0 done, 1 bad usage, 2 no window of the class, 3 a message failed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const UINT SendTimeoutMs = 10000;

struct Options {
    bool post = false;
    std::string windowClass = "TMainForm";
    std::string caption;  // finds the window by caption when given
    std::vector<std::string> actions;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--post") == 0) {
            options.post = true;
        } else if (std::strcmp(argv[i], "--class") == 0 && i + 1 < argc) {
            options.windowClass = argv[++i];
        } else if (std::strcmp(argv[i], "--caption") == 0 && i + 1 < argc) {
            options.caption = argv[++i];
        } else {
            options.actions.push_back(argv[i]);
        }
    }
    return !options.actions.empty();
}

void reportWindow(HWND window) {
    char className[256] = "";
    char caption[256] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    RECT rect{};
    GetWindowRect(window, &rect);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    std::printf("window %p class \"%s\" caption \"%s\" visible %d rect %ld,%ld %ldx%ld process %lu\n",
                static_cast<void*>(window), className, caption, IsWindowVisible(window) ? 1 : 0,
                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, processId);
}

double UnixSecondsNow() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    const ULONGLONG UnixEpochTicks = 116444736000000000ULL;  // 1970-01-01 in 100 ns ticks since 1601
    return static_cast<double>(ticks - UnixEpochTicks) / 1e7;
}

// Sends (or posts) one message; prints its result. Returns false when it failed.
bool deliver(const Options& options, HWND window, const char* what, UINT message, WPARAM wParam,
             LPARAM lParam, LRESULT* result = nullptr) {
    std::printf("sending %s at %.3f\n", what, UnixSecondsNow());
    if (options.post) {
        bool posted = PostMessageA(window, message, wParam, lParam) != 0;
        std::printf("posted %s: %s\n", what, posted ? "ok" : "failed");
        if (result) *result = TRUE;
        return posted;
    }
    DWORD_PTR answer = 0;
    bool sent = SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, SendTimeoutMs, &answer) != 0;
    if (sent)
        std::printf("sent %s: result %ld\n", what, static_cast<long>(answer));
    else
        std::printf("sent %s: no answer within %u ms (error %lu)\n", what, SendTimeoutMs, GetLastError());
    if (result) *result = static_cast<LRESULT>(answer);
    return sent;
}

bool endSession(const Options& options, HWND window) {
    LRESULT mayEnd = 0;
    if (!deliver(options, window, "WM_QUERYENDSESSION", WM_QUERYENDSESSION, 0, 0, &mayEnd))
        return false;
    return deliver(options, window, mayEnd ? "WM_ENDSESSION (TRUE)" : "WM_ENDSESSION (FALSE)", WM_ENDSESSION,
                   mayEnd ? TRUE : FALSE, 0);
}

// The window's place for a client area of width x height, its frame as it is now.
RECT suggestedRect(HWND window, long width, long height) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const long frameWidth = (outer.right - outer.left) - client.right;
    const long frameHeight = (outer.bottom - outer.top) - client.bottom;
    return {outer.left, outer.top, outer.left + width + frameWidth, outer.top + height + frameHeight};
}

// WM_DPICHANGED carries a pointer to the suggested rectangle, which the system
// does not copy between processes: it goes into the window's process first.
bool dpiChanged(const Options& options, HWND window, long dpi, long width, long height) {
    const RECT suggested = suggestedRect(window, width, height);
    std::printf("suggesting %ld,%ld %ldx%ld\n", suggested.left, suggested.top, suggested.right - suggested.left,
                suggested.bottom - suggested.top);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    void* remote = process ? VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT, PAGE_READWRITE) : nullptr;
    if (!remote || !WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr)) {
        std::printf("cannot write the rectangle into process %lu (error %lu)\n", processId, GetLastError());
        if (process) CloseHandle(process);
        return false;
    }
    char what[64];
    std::snprintf(what, sizeof what, "WM_DPICHANGED %ld", dpi);
    const WORD value = static_cast<WORD>(dpi);
    const bool sent = deliver(options, window, what, WM_DPICHANGED, MAKEWPARAM(value, value),
                              reinterpret_cast<LPARAM>(remote));
    if (!options.post) VirtualFreeEx(process, remote, 0, MEM_RELEASE);  // a posted message still needs it
    CloseHandle(process);
    return sent;
}

// WM_GETDPISCALEDSIZE carries a pointer to a SIZE that the window fills in:
// it too lives in the window's process, and is read back from there.
bool dpiScaledSize(const Options& options, HWND window, long dpi) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE | PROCESS_VM_READ, FALSE, processId);
    SIZE size{0, 0};
    void* remote = process ? VirtualAllocEx(process, nullptr, sizeof size, MEM_COMMIT, PAGE_READWRITE) : nullptr;
    if (!remote || !WriteProcessMemory(process, remote, &size, sizeof size, nullptr)) {
        std::printf("cannot write the size into process %lu (error %lu)\n", processId, GetLastError());
        if (process) CloseHandle(process);
        return false;
    }
    char what[64];
    std::snprintf(what, sizeof what, "WM_GETDPISCALEDSIZE %ld", dpi);
    const bool sent = deliver(options, window, what, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dpi),
                              reinterpret_cast<LPARAM>(remote));
    const bool read = ReadProcessMemory(process, remote, &size, sizeof size, nullptr) != 0;
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)), static_cast<UINT>(dpi));
    std::printf("scaled size %ldx%ld frame %ldx%ld\n", size.cx, size.cy, frame.right - frame.left,
                frame.bottom - frame.top);
    return sent && read;
}

// Runs actions[index] (taking its operands too); returns false when it failed.
bool runAction(const Options& options, HWND window, size_t& index) {
    const std::string& action = options.actions[index];
    auto operand = [&]() -> long {
        if (index + 1 >= options.actions.size()) {
            std::printf("%s needs a number after it\n", action.c_str());
            std::exit(1);
        }
        return std::strtol(options.actions[++index].c_str(), nullptr, 0);
    };
    if (action == "find")
        return true;
    if (action == "screensave")
        return deliver(options, window, "WM_SYSCOMMAND SC_SCREENSAVE", WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    if (action == "syscommand") {
        long code = operand();
        char what[64];
        std::snprintf(what, sizeof what, "WM_SYSCOMMAND 0x%04lX", code);
        return deliver(options, window, what, WM_SYSCOMMAND, static_cast<WPARAM>(code), 0);
    }
    if (action == "close")
        return deliver(options, window, "WM_CLOSE", WM_CLOSE, 0, 0);
    if (action == "endsession")
        return endSession(options, window);
    if (action == "displaychange") {
        long width = operand();
        long height = operand();
        return deliver(options, window, "WM_DISPLAYCHANGE", WM_DISPLAYCHANGE, 24,
                       MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
    }
    if (action == "dpichanged") {
        long dpi = operand();
        long width = operand();
        long height = operand();
        return dpiChanged(options, window, dpi, width, height);
    }
    if (action == "dpiscaledsize") return dpiScaledSize(options, window, operand());
    if (action == "move") {
        long x = operand();
        long y = operand();
        std::printf("moving to %ld,%ld\n", x, y);
        return SetWindowPos(window, nullptr, static_cast<int>(x), static_cast<int>(y), 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != 0;
    }
    std::printf("unknown action %s\n", action.c_str());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::printf("usage: sendmsg [--post] [--class NAME | --caption TEXT] find|screensave|syscommand CODE|"
                    "close|endsession|displaychange W H|dpichanged DPI W H|dpiscaledsize DPI|move X Y ...\n");
        return 1;
    }
    HWND window = options.caption.empty() ? FindWindowA(options.windowClass.c_str(), nullptr)
                                          : FindWindowA(nullptr, options.caption.c_str());
    if (!window) {
        if (options.caption.empty())
            std::printf("no window of class \"%s\"\n", options.windowClass.c_str());
        else
            std::printf("no window with the caption \"%s\"\n", options.caption.c_str());
        return 2;
    }
    reportWindow(window);
    bool allDelivered = true;
    for (size_t i = 0; i < options.actions.size(); ++i)
        allDelivered = runAction(options, window, i) && allDelivered;
    std::fflush(stdout);
    return allDelivered ? 0 : 3;
}
