// Test helper: asks Windows to change the primary display's mode, as a user
// changing the screen resolution does; Windows then sends WM_DISPLAYCHANGE to
// the top-level windows. Under Wine this works inside a virtual desktop.
//
// Usage: display_mode W H
// Prints the result and the screen size afterwards.
// Exit code: 0 changed, 1 bad usage, 3 the change failed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: display_mode WIDTH HEIGHT\n");
        return 1;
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
