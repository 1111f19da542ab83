#include "command_line.h"

#include <windows.h>

#include "run_mode.h"

namespace {

// The path this program was started from, as GetModuleFileName gives it.
std::string ProgramPath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);  // cut short: try again with room
    }
}

}  // namespace

std::string UpperFirstArgument() { return UpperCaseAscii(FirstArgument(GetCommandLineA(), ProgramPath())); }
