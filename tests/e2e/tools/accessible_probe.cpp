// Test helper: reads the Setup dialog's screen boxes as a screen reader does,
// through Microsoft Active Accessibility: AccessibleObjectFromWindow on each
// box, then its name, role and state. One JSON object per box:
//   {"id", "name", "role", "role_text", "state", "checked", "result"}
// ("result" is the HRESULT of the first call that failed, 0 when none did).
//
// Usage: accessible_probe --caption TEXT [--click ID]
// With --click, it prints the boxes, clicks the box with that control id
// (BM_CLICK, the button's own click), prints every EVENT_OBJECT_STATECHANGE
// raised for a box within two seconds as {"event":"statechange","id":ID},
// and prints the boxes again.
// Exit code: 0 done, 1 bad usage, 2 no such window.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int FirstBoxId = 201;
constexpr int BoxCount = 13;
constexpr DWORD WatchMs = 2000;

std::string Utf8(BSTR text) {
    if (!text) return "";
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string RoleText(long role) {
    char text[128] = "";
    GetRoleTextA(static_cast<DWORD>(role), text, sizeof text);
    return text;
}

void DescribeBox(HWND box, int id) {
    IAccessible* accessible = nullptr;
    HRESULT result = AccessibleObjectFromWindow(box, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&accessible));
    std::string name;
    long role = 0, state = 0;
    if (SUCCEEDED(result)) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        HRESULT got = accessible->get_accName(self, &text);
        if (got == S_OK) name = Utf8(text);
        SysFreeString(text);
        VARIANT value;
        VariantInit(&value);
        HRESULT gotRole = accessible->get_accRole(self, &value);
        if (gotRole == S_OK && value.vt == VT_I4) role = value.lVal;
        VariantClear(&value);
        HRESULT gotState = accessible->get_accState(self, &value);
        if (gotState == S_OK && value.vt == VT_I4) state = value.lVal;
        VariantClear(&value);
        accessible->Release();
        result = FAILED(got) ? got : FAILED(gotRole) ? gotRole : FAILED(gotState) ? gotState : S_OK;
    }
    std::printf("{\"id\":%d,\"name\":%s,\"role\":%ld,\"role_text\":%s,\"state\":%ld,\"checked\":%s,"
                "\"result\":%ld}\n",
                id, Quoted(name).c_str(), role, Quoted(RoleText(role)).c_str(), state,
                (state & STATE_SYSTEM_CHECKED) ? "true" : "false", static_cast<long>(result));
}

BOOL CALLBACK DescribeIfBox(HWND child, LPARAM) {
    const int id = GetDlgCtrlID(child);
    if (id >= FirstBoxId && id < FirstBoxId + BoxCount) DescribeBox(child, id);
    return TRUE;
}

void CALLBACK OnStateChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (!window || object != OBJID_CLIENT || child != CHILDID_SELF) return;
    const int id = GetDlgCtrlID(window);
    if (id >= FirstBoxId && id < FirstBoxId + BoxCount) std::printf("{\"event\":\"statechange\",\"id\":%d}\n", id);
}

struct BoxSearch {
    int id;
    HWND found;
};

BOOL CALLBACK FindBox(HWND child, LPARAM search) {
    auto* wanted = reinterpret_cast<BoxSearch*>(search);
    if (GetDlgCtrlID(child) != wanted->id) return TRUE;
    wanted->found = child;
    return FALSE;
}

void ClickAndWatch(HWND dialog, int id) {
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_STATECHANGE, nullptr, OnStateChange,
                                         processId, 0, WINEVENT_OUTOFCONTEXT);
    // The boxes lie inside the scroll box: the search goes through all descendants.
    BoxSearch search{id, nullptr};
    EnumChildWindows(dialog, FindBox, reinterpret_cast<LPARAM>(&search));
    HWND box = search.found;
    if (!box) {
        std::printf("no box with id %d\n", id);
        return;
    }
    std::printf("{\"clicked\":%d,\"hook\":%s}\n", id, hook ? "true" : "false");
    std::fflush(stdout);
    PostMessageA(box, BM_CLICK, 0, 0);
    const DWORD end = GetTickCount() + WatchMs;
    for (DWORD now = GetTickCount(); now < end; now = GetTickCount()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }
    if (hook) UnhookWinEvent(hook);
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc != 3 && argc != 5) || std::strcmp(argv[1], "--caption") != 0 ||
        (argc == 5 && std::strcmp(argv[3], "--click") != 0)) {
        std::printf("usage: accessible_probe --caption TEXT [--click ID]\n");
        return 1;
    }
    HWND dialog = FindWindowA(nullptr, argv[2]);
    if (!dialog) {
        std::printf("no window with the caption %s\n", argv[2]);
        return 2;
    }
    CoInitialize(nullptr);
    EnumChildWindows(dialog, DescribeIfBox, 0);
    if (argc == 5) {
        ClickAndWatch(dialog, std::atoi(argv[4]));
        EnumChildWindows(dialog, DescribeIfBox, 0);
    }
    std::fflush(stdout);
    CoUninitialize();
    return 0;
}
