#include "intro_panel.h"

#include "resource_ids.h"

namespace {
const char* const PanelClass = "TOrvaneIntroPanel";
const char* const Title = "orvane kestrune";
}  // namespace

void TIntroPanel::Create(HWND parent, HINSTANCE instance, int dpi) {
    dpi_ = dpi;
    WNDCLASSA panelClass{};
    panelClass.lpfnWndProc = WindowProc;
    panelClass.hInstance = instance;
    panelClass.hCursor = nullptr;
    panelClass.lpszClassName = PanelClass;
    RegisterClassA(&panelClass);

    icon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_MAINICON), IMAGE_ICON, Scale(32),
                                          Scale(32), LR_DEFAULTCOLOR));
    titleFont_ = CreateTitleFont();

    window_ = CreateWindowExA(0, PanelClass, "", WS_CHILD, 0, 0, Scale(Width96), Scale(Height96), parent,
                              nullptr, instance, this);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TIntroPanel::~TIntroPanel() {
    if (window_) DestroyWindow(window_);
    if (icon_) DestroyIcon(icon_);
    if (titleFont_) DeleteObject(titleFont_);
}

// Bold 24-pixel MS Sans Serif; where the system's stand-in for that face is
// wider, a smaller size, so that the whole name fits the label.
HFONT TIntroPanel::CreateTitleFont() const {
    const int labelWidth = Scale(178);
    HDC screen = GetDC(nullptr);
    HFONT font = nullptr;
    for (int height = Scale(24); height >= Scale(12); --height) {
        if (font) DeleteObject(font);
        LOGFONTA description{};
        description.lfHeight = -height;
        description.lfWeight = FW_BOLD;
        lstrcpynA(description.lfFaceName, "MS Sans Serif", LF_FACESIZE);
        font = CreateFontIndirectA(&description);
        HGDIOBJ previous = SelectObject(screen, font);
        SIZE extent{};
        GetTextExtentPoint32A(screen, Title, lstrlenA(Title), &extent);
        SelectObject(screen, previous);
        if (extent.cx <= labelWidth) break;
    }
    ReleaseDC(nullptr, screen);
    return font;
}

void TIntroPanel::SetVisible(bool visible) {
    if (window_) ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
}

void TIntroPanel::Paint(HDC dc) {
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    if (icon_) DrawIconEx(dc, Scale(8), Scale(8), icon_, Scale(32), Scale(32), 0, nullptr, DI_NORMAL);

    HGDIOBJ previousFont = SelectObject(dc, titleFont_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT label{Scale(48), Scale(8), Scale(48 + 178), Scale(8 + 29)};
    DrawTextA(dc, Title, -1, &label, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previousFont);
}

LRESULT CALLBACK TIntroPanel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* panel = reinterpret_cast<TIntroPanel*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_PAINT && panel) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        panel->Paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
