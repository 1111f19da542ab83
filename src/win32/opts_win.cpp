/*
 * Builds the process's settings object during static initialisation, over a profile that reads and
 * writes WIN.INI.
 */
#include "opts_win.h"

#include <windows.h>

#include <vector>

namespace {

// WIN.INI through the profile functions.
class WinIniProfile : public Profile {
public:
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue, std::size_t bufferSize) override {
        // One byte more than the call is told of, so a zero always ends the text.
        std::vector<char> buffer(bufferSize + 1, '\0');
        GetProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                          static_cast<DWORD>(bufferSize));
        return buffer.data();
    }
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override {
        WriteProfileStringA(section.c_str(), key.c_str(), value.c_str());
    }
};

TOptions* CreateOptions() {
    // Constructed on this first call, so it is ready before TOptions receives it and stays in
    // place after the return.
    static WinIniProfile profile;
    return new TOptions(profile);
}

}  // namespace

TOptions* const Options = CreateOptions();
