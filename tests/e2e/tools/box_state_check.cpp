// Test helper: checks the screen boxes' state server (src/win32/setup/
// box_state_server.cpp) on a real owner-drawn button, where Wine's stub of
// the annotation service would never call it: what it tells screen readers
// follows the window's own focus, pressed, enabled and visible state, plus
// the check mark it is given.
//
// Usage: box_state_check. Prints one line per failed check; exit code 0 when
// all hold, 1 when any failed.
#include <windows.h>
#include <initguid.h>  // the property identifiers, defined here
#include <oleacc.h>

#include <cstdio>

#include "setup/box_state_server.h"

namespace {

int failures = 0;

void Expect(bool holds, const char* what, long value = 0) {
    if (holds) return;
    ++failures;
    std::printf("FAILED: %s (0x%lx)\n", what, static_cast<unsigned long>(value));
}

struct Answer {
    HRESULT result;
    bool has;
    LONG state;
};

Answer Ask(IAccPropServer& server, const MSAAPROPID& property) {
    VARIANT value{};
    BOOL has = TRUE;
    const HRESULT result = server.GetPropValue(nullptr, 0, property, &value, &has);
    return {result, has != FALSE, value.vt == VT_I4 ? value.lVal : -1};
}

LONG StateOf(IAccPropServer& server) {
    const Answer answer = Ask(server, PROPID_ACC_STATE);
    Expect(answer.result == S_OK && answer.has, "the state is served", answer.result);
    return answer.state;
}

void StateFollowsTheButtonWindow() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND parent = CreateWindowExA(0, "STATIC", "box state", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, nullptr, nullptr,
                                  instance, nullptr);
    HWND box = CreateWindowExA(0, "BUTTON", "EAGLE  9", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 4, 4, 180,
                               17, parent, nullptr, instance, nullptr);
    if (!parent || !box) {
        Expect(false, "a window with a button", static_cast<long>(GetLastError()));
        return;
    }
    auto* server = new TBoxStateServer(box);

    SetFocus(box);
    Expect(GetFocus() == box, "the button takes the focus");
    LONG state = StateOf(*server);
    Expect(state == (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED), "focused", state);

    server->SetChecked(true);
    SendMessageA(box, BM_SETSTATE, TRUE, 0);
    state = StateOf(*server);
    Expect(state == (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED | STATE_SYSTEM_PRESSED),
           "checked, focused and held down", state);

    SendMessageA(box, BM_SETSTATE, FALSE, 0);
    SetFocus(parent);
    state = StateOf(*server);
    Expect(state == (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED), "checked, released, the focus elsewhere", state);

    EnableWindow(box, FALSE);
    ShowWindow(box, SW_HIDE);
    server->SetChecked(false);
    state = StateOf(*server);
    Expect(state == (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE), "clear, disabled and hidden", state);

    const Answer role = Ask(*server, PROPID_ACC_ROLE);
    Expect(role.result == S_OK && !role.has, "no answer for a property it does not serve", role.state);
    DestroyWindow(parent);
    const Answer gone = Ask(*server, PROPID_ACC_STATE);
    Expect(gone.result == S_OK && !gone.has, "no answer for a window that is gone", gone.state);
    server->Release();
}

// COM's rules: its two interfaces are found, no other, and the last release frees it.
void CountsItsReferences() {
    auto* server = new TBoxStateServer(nullptr);
    void* found = nullptr;
    Expect(server->QueryInterface(IID_IAccPropServer, &found) == S_OK && found == server, "IAccPropServer found");
    Expect(server->QueryInterface(__uuidof(IUnknown), &found) == S_OK && found == server, "IUnknown found");
    Expect(server->QueryInterface(IID_IAccPropServices, &found) == E_NOINTERFACE && found == nullptr,
           "no interface it does not have");
    Expect(server->AddRef() == 4, "three references taken, one given at birth");
    for (ULONG left = 3; left >= 1; --left) Expect(server->Release() == left, "references left", left);
    Expect(server->Release() == 0, "the last reference");
}

}  // namespace

int main() {
    StateFollowsTheButtonWindow();
    CountsItsReferences();
    std::printf("%s\n", failures ? "box state: FAILED" : "box state: all checks hold");
    return failures ? 1 : 0;
}
