/*
 * Draws the intro panel, a child window with the program's icon and title. Create loads the icon,
 * fits the title font and makes the window, all for one DPI; SetVisible then shows or hides it.
 * Paint requests reach the object through the pointer kept in the window's user data, and the
 * layout's 96-DPI measures are scaled when they are used.
 */
#include "intro_panel.h"

#include "program_title.h"
#include "resource_ids.h"

namespace {
const char* const PanelClass = "TOrvaneIntroPanel";

HFONT CreateBoldSansSerif(int height) {
    LOGFONTA description{};
    // A negative height asks for that character height without internal leading: 13 is passed as
    // -13. A positive one would mean the whole cell.
    description.lfHeight = -height;
    description.lfWeight = FW_BOLD;
    lstrcpynA(description.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    return CreateFontIndirectA(&description);
}

int TextWidth(HDC dc, HFONT font, const char* text) {
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &extent);
    // Takes the font out of the DC again, so that the caller can delete it.
    SelectObject(dc, previous);
    return extent.cx;
}
}  // namespace

void TIntroPanel::Create(HWND parent, HINSTANCE instance, int dpi) {
    // Set before anything else, since the icon, font and window sizes below are all scaled by it.
    dpi_ = dpi;
    WNDCLASSA panelClass{};
    panelClass.lpfnWndProc = WindowProc;
    panelClass.hInstance = instance;
    panelClass.hCursor = nullptr;
    panelClass.lpszClassName = PanelClass;
    RegisterClassA(&panelClass);

    icon_ = static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDI_MAINICON), IMAGE_ICON, IconSize(), IconSize(), LR_DEFAULTCOLOR));
    titleFont_ = CreateTitleFont();

    window_ = CreateWindowExA(0, PanelClass, "", WS_CHILD, 0, 0, Scale(intro_panel::Width),
                              Scale(intro_panel::Height), parent, nullptr, instance, this);
    // Messages sent during creation come before this pointer is stored; WindowProc finds null and
    // leaves them to the default handling.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TIntroPanel::~TIntroPanel() {
    // The window goes first, while the icon and font it paints with still exist.
    if (window_) DestroyWindow(window_);
    if (icon_) DestroyIcon(icon_);
    if (titleFont_) DeleteObject(titleFont_);
}

RECT TIntroPanel::Scale(const Rect& area96) const {
    return {Scale(area96.left), Scale(area96.top), Scale(area96.right), Scale(area96.bottom)};
}

// The icon's size is scaled as a size, not as the distance between its
// scaled edges, so that it is one of the sizes icons come in.
int TIntroPanel::IconSize() const { return Scale(intro_panel::Icon.right - intro_panel::Icon.left); }

// Bold MS Sans Serif; where the system's stand-in for that face is wider,
// a smaller size, so that the whole name fits the label.
HFONT TIntroPanel::CreateTitleFont() const {
    HDC screen = GetDC(nullptr);
    const int height = intro_panel::FitTitleSize(
        [screen](int size) {
            // Each trial font lives only for its measurement; the size found is used to create the
            // font that is kept.
            HFONT font = CreateBoldSansSerif(size);
            const int width = TextWidth(screen, font, ProgramTitle);
            DeleteObject(font);
            return width;
        },
        [this](int pixels96) { return Scale(pixels96); });
    ReleaseDC(nullptr, screen);
    return CreateBoldSansSerif(height);
}

void TIntroPanel::SetVisible(bool visible) {
    if (window_) ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
}

void TIntroPanel::Paint(HDC dc) {
    RECT client;
    GetClientRect(window_, &client);
    // The class has no background brush, so the whole client area is filled here.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    if (icon_)
        DrawIconEx(dc, Scale(intro_panel::Icon.left), Scale(intro_panel::Icon.top), icon_, IconSize(), IconSize(), 0,
                   nullptr, DI_NORMAL);

    HGDIOBJ previousFont = SelectObject(dc, titleFont_);
    // Without this, the text would be drawn on a box of the DC's background colour.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT label = Scale(intro_panel::TitleLabel);
    DrawTextA(dc, ProgramTitle, -1, &label, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previousFont);
}

LRESULT CALLBACK TIntroPanel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* panel = reinterpret_cast<TIntroPanel*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_PAINT && panel) {
        PAINTSTRUCT paint;
        // BeginPaint also validates the update region; otherwise WM_PAINT would keep coming.
        HDC dc = BeginPaint(window, &paint);
        panel->Paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
