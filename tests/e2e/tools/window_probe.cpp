// Test helper: describes a top-level window and the controls inside it, as
// another program sees them, one JSON object per line:
//   {"kind":"window", caption, class, visible, topmost, appwindow, foreground,
//    owner (its caption, class, topmost, visible, or null),
//    rect and client (screen coordinates: x, y, width, height)}
//   {"kind":"control", class, text, id, style, visible, rect, client, parent_client}
//    for every descendant.
//
// Usage: window_probe --caption TEXT | --class NAME
// Exit code: 0 found, 1 bad usage, 2 no such window.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string quoted(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += *c;
        } else if (ch < 0x20 || ch >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out += escaped;
        } else {
            out += *c;
        }
    }
    return out + "\"";
}

std::string rectJson(const RECT& rect) {
    char text[96];
    std::snprintf(text, sizeof text, "[%ld,%ld,%ld,%ld]", rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top);
    return text;
}

RECT clientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

std::string textOf(HWND window) {
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);  // WM_GETTEXT, which reaches other processes' controls
    return quoted(text);
}

std::string classOf(HWND window) {
    char name[128] = "";
    GetClassNameA(window, name, sizeof name);
    return quoted(name);
}

bool hasExStyle(HWND window, DWORD style) { return (GetWindowLongA(window, GWL_EXSTYLE) & style) != 0; }

std::string ownerJson(HWND window) {
    HWND owner = GetWindow(window, GW_OWNER);
    if (!owner) return "null";
    return "{\"caption\":" + textOf(owner) + ",\"class\":" + classOf(owner) +
           ",\"topmost\":" + (hasExStyle(owner, WS_EX_TOPMOST) ? "true" : "false") +
           ",\"visible\":" + (IsWindowVisible(owner) ? "true" : "false") + "}";
}

void describeWindow(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    std::printf("{\"kind\":\"window\",\"caption\":%s,\"class\":%s,\"visible\":%s,\"topmost\":%s,\"appwindow\":%s,"
                "\"foreground\":%s,\"owner\":%s,\"rect\":%s,\"client\":%s}\n",
                textOf(window).c_str(), classOf(window).c_str(), flag(IsWindowVisible(window)),
                flag(hasExStyle(window, WS_EX_TOPMOST)), flag(hasExStyle(window, WS_EX_APPWINDOW)),
                flag(GetForegroundWindow() == window), ownerJson(window).c_str(), rectJson(outer).c_str(),
                rectJson(clientOnScreen(window)).c_str());
}

BOOL CALLBACK describeControl(HWND control, LPARAM) {
    RECT rect{};
    GetWindowRect(control, &rect);
    std::printf("{\"kind\":\"control\",\"class\":%s,\"text\":%s,\"id\":%d,\"style\":%lu,\"visible\":%s,"
                "\"rect\":%s,\"client\":%s,\"parent_client\":%s}\n",
                classOf(control).c_str(), textOf(control).c_str(), GetDlgCtrlID(control),
                static_cast<unsigned long>(GetWindowLongA(control, GWL_STYLE)),
                IsWindowVisible(control) ? "true" : "false", rectJson(rect).c_str(),
                rectJson(clientOnScreen(control)).c_str(), rectJson(clientOnScreen(GetParent(control))).c_str());
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "--caption") != 0 && std::strcmp(argv[1], "--class") != 0)) {
        std::printf("usage: window_probe --caption TEXT | --class NAME\n");
        return 1;
    }
    const bool byCaption = std::strcmp(argv[1], "--caption") == 0;
    HWND window = byCaption ? FindWindowA(nullptr, argv[2]) : FindWindowA(argv[2], nullptr);
    if (!window) {
        std::printf("no window %s %s\n", argv[1], argv[2]);
        return 2;
    }
    describeWindow(window);
    EnumChildWindows(window, describeControl, 0);
    std::fflush(stdout);
    return 0;
}
