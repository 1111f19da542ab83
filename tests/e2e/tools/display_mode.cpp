// Test helper: asks Windows to change the primary display's mode, as a user
// changing the screen resolution does; Windows then sends WM_DISPLAYCHANGE to
// the top-level windows. Under Wine this works inside a virtual desktop.
//
// Usage: display_mode W H [CLASS]
// With CLASS, it first waits (up to a minute) until a visible top-level window
// of that class exists, so that the change comes right after it shows up.
// Prints the result and the screen size afterwards.
// Exit code: 0 changed, 1 bad usage, 2 no such window, 3 the change failed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool WaitForWindow(const char* className) {
    for (int tries = 0; tries < 6000; ++tries) {
        HWND window = FindWindowA(className, nullptr);
        if (window && IsWindowVisible(window)) return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::printf("usage: display_mode WIDTH HEIGHT [CLASS]\n");
        return 1;
    }
    if (argc == 4) {
        std::printf("waiting for a window of class %s\n", argv[3]);
        std::fflush(stdout);
    }
    if (argc == 4 && !WaitForWindow(argv[3])) {
        std::printf("no visible window of class %s\n", argv[3]);
        return 2;
    }
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10));
    mode.dmPelsHeight = static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10));
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG result = ChangeDisplaySettingsExA(nullptr, &mode, nullptr, 0, nullptr);
    std::printf("ChangeDisplaySettingsEx %lux%lu: result %ld; screen now %dx%d\n", mode.dmPelsWidth,
                mode.dmPelsHeight, result, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    std::fflush(stdout);
    return result == DISP_CHANGE_SUCCESSFUL ? 0 : 3;
}
