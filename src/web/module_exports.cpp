// The module's entry points, called by the page's script: the settings,
// the Setup form's rules, and playing.
#include <cstdint>
#include <memory>
#include <string>

#include "intro_panel.h"
#include "opts.h"
#include "setup/location_presets.h"
#include "setup/screen_boxes.h"
#include "setup/setup_confirm.h"
#include "stored_profile.h"
#include "web_host.h"

#define ORVANE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

struct Module {
    StoredProfile profile;
    TOptions options{profile};
    std::unique_ptr<WebHost> saver;
    std::string text;  // what the last text export handed out
    char input[4096] = {};
};

Module& Program() {
    static Module module;
    return module;
}

std::string Input(int length) { return std::string(Program().input, static_cast<std::size_t>(length)); }

const char* HandOut(std::string text) {
    Program().text = std::move(text);
    return Program().text.c_str();
}

std::string& SettingText(int which) {
    TOptions& options = Program().options;
    switch (which) {
    case 0: return options.Location;
    case 1: return options.Rank;
    case 2: return options.Name;
    default: return options.Security;
    }
}

}  // namespace

// Where the page writes a text before handing its length to an export.
ORVANE_EXPORT(ok_input) char* OkInput() { return Program().input; }
ORVANE_EXPORT(ok_input_size) int OkInputSize() { return sizeof Program().input; }

// The stored settings: Forget, then Give each key found, then Load.
ORVANE_EXPORT(ok_forget) void OkForget() { Program().profile.Forget(); }
ORVANE_EXPORT(ok_give) void OkGive(int keyLength, int valueLength) {
    const std::string both = Input(keyLength + valueLength);
    Program().profile.Give(both.substr(0, keyLength), both.substr(keyLength));
}
ORVANE_EXPORT(ok_load) void OkLoad() { Program().options.Load(); }

// The Setup form: the box captions, the boxes' states and the texts as loaded,
// and OK, which saves through host_store.
ORVANE_EXPORT(ok_screen_caption) const char* OkScreenCaption(int screen) {
    return HandOut(ScreenBoxCaption(ScreenNames.at(screen - 1)));
}
ORVANE_EXPORT(ok_location_preset_count) int OkLocationPresetCount() { return LocationPresets.size(); }
ORVANE_EXPORT(ok_location_preset) const char* OkLocationPreset(int index) {
    return HandOut(LocationPresets.at(index));
}
ORVANE_EXPORT(ok_checked_screens) int OkCheckedScreens() {
    const ScreenChecks checks = ChecksFromModes(Program().options.Modes);
    int mask = 0;
    for (int i = 0; i < ScreenCount; ++i)
        if (checks[i]) mask |= 1 << i;
    return mask;
}
ORVANE_EXPORT(ok_setting_text) const char* OkSettingText(int which) { return HandOut(SettingText(which)); }
ORVANE_EXPORT(ok_text_length) int OkTextLength() { return static_cast<int>(Program().text.size()); }
// The four texts stand one after the other in the input, lengths given.
ORVANE_EXPORT(ok_confirm) void OkConfirm(int checkedMask, int location, int rank, int name, int security) {
    const std::string all = Input(location + rank + name + security);
    ScreenChecks checks{};
    for (int i = 0; i < ScreenCount; ++i) checks[i] = (checkedMask >> i & 1) != 0;
    const SetupTexts texts{all.substr(0, location), all.substr(location, rank), all.substr(location + rank, name),
                           all.substr(location + rank + name, security)};
    ConfirmSetup(Program().options, checks, texts);
}

// Playing: returns when the saver has ended (the page resumes the module
// after every wait in between).
ORVANE_EXPORT(ok_play) void OkPlay(int width, int height, int scalePercent, double unixMilliseconds) {
    Program().saver = std::make_unique<WebHost>(Program().options, width, height, scalePercent);
    Program().saver->Run(static_cast<std::int64_t>(unixMilliseconds));
}
ORVANE_EXPORT(ok_end) void OkEnd() {
    if (Program().saver) Program().saver->End();
}
ORVANE_EXPORT(ok_resize) void OkResize(int width, int height, int scalePercent) {
    if (Program().saver) Program().saver->Resize(width, height, scalePercent);
}
ORVANE_EXPORT(ok_redraw) void OkRedraw() {
    if (Program().saver) Program().saver->Redraw();
}
ORVANE_EXPORT(ok_draw_icon) void OkDrawIcon(int size) { DrawProgramIcon(0, 0, size); }

// The stack that a suspended wait keeps: where the page's asyncify glue
// unwinds to and rewinds from.
ORVANE_EXPORT(ok_pause_stack) std::int32_t* OkPauseStack() {
    alignas(8) static std::uint8_t stack[32 * 1024];
    static std::int32_t header[2];
    header[0] = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(stack));
    header[1] = header[0] + static_cast<std::int32_t>(sizeof stack);
    return header;
}
