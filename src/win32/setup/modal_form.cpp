#include "setup/modal_form.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "setup/form_painting.h"
#include "setup/form_placement.h"
#include "setup/window_frame.h"
#include "window_dpi.h"

namespace {

// A dialog template without controls: the controls come from the layout
// table, the caption and the size are set once the window exists.
struct alignas(4) EmptyDialogTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};

constexpr DWORD FixedDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr int IconSize = 32;       // the image control's and the window's big icon, at 96 DPI
constexpr int SmallIconSize = 16;
// Sent by Windows 10 1703 and later; the headers declare it only for builds
// that require those versions.
constexpr UINT WmGetDpiScaledSize = 0x02E4;

// Gives the window an icon and frees the one it had from here before.
void ReplaceIcon(HWND window, WPARAM which, HICON& held, HICON icon) {
    SendMessageA(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    if (held) DestroyIcon(held);
    held = icon;
}

// A form opens centred on the work area of its owner's monitor when the
// owner is shown (the About box over the Setup dialog, wherever that was
// moved), otherwise on the primary monitor's.
Rect CentringArea(HWND owner) {
    HMONITOR monitor = owner && IsWindowVisible(owner) ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                                       : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT work{};
    if (monitor && GetMonitorInfoA(monitor, &info))
        work = info.rcWork;
    else
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);  // the primary monitor's
    return {work.left, work.top, work.right, work.bottom};
}

SIZE WindowSize(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void MoveTo(HWND window, const Bounds& place) {
    SetWindowPos(window, nullptr, place.Left, place.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const FormControl* CancelControl(const FormControls& controls) {
    for (const FormControl& control : controls.All())
        if (control.Layout->Cancel) return &control;
    return nullptr;
}

}  // namespace

TModalForm::TModalForm(HWND owner, const FormSpec& layout) : owner_(owner), layout_(layout) {}

TModalForm::~TModalForm() {
    DestroyHandle();
    for (HICON icon : {icon_, bigIcon_, smallIcon_})
        if (icon) DestroyIcon(icon);
}

void TModalForm::CreateHandle(Taskbar taskbar) {
    taskbarButton_ = taskbar == Taskbar::Button;
    EmptyDialogTemplate empty{};
    empty.header.style = FixedDialogStyle;
    empty.header.dwExtendedStyle = taskbarButton_ ? WS_EX_APPWINDOW : 0;
    CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &empty.header, owner_, DialogProc,
                               reinterpret_cast<LPARAM>(this));
}

void TModalForm::DestroyHandle() {
    if (!window_) return;
    SetWindowLongPtrA(window_, DWLP_USER, 0);  // no more handlers: the form is going
    DestroyWindow(window_);
    window_ = nullptr;
}

INT_PTR CALLBACK TModalForm::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* form = reinterpret_cast<TModalForm*>(lParam);
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        form->window_ = window;
        form->Initialize();
        return FALSE;  // the focus is set when the window is shown
    }
    auto* form = reinterpret_cast<TModalForm*>(GetWindowLongPtrA(window, DWLP_USER));
    return form ? form->HandleMessage(message, wParam, lParam) : FALSE;
}

void TModalForm::Initialize() {
    SetWindowTextA(window_, std::string(layout_.Caption).c_str());
    PlaceOnMonitor();
    Controls.Build(window_, layout_, Dpi, Fonts);
    laidOut_ = true;
    LoadIcons();
    pages_.Attach(Controls);
    if (Controls.FindById(IDOK)) SendMessageA(window_, DM_SETDEFID, IDOK, 0);
    activeControl_ = GetNextDlgTabItem(window_, nullptr, FALSE);
    FormCreate();
}

SIZE TModalForm::LayoutClientSize(int dpi) const {
    return {ScaleToDpi(layout_.ClientWidth, dpi), ScaleToDpi(layout_.ClientHeight, dpi)};
}

// The window goes onto its monitor first and takes that monitor's DPI there;
// then it is sized for that DPI and centred.
void TModalForm::PlaceOnMonitor() {
    const Rect area = CentringArea(owner_);
    const SIZE before = WindowSize(window_);
    MoveTo(window_, CentredIn(area, before.cx, before.cy));
    Dpi = WindowDpi(window_);
    const SIZE size = FitClientArea(window_, LayoutClientSize(Dpi), Dpi);
    MoveTo(window_, CentredIn(area, size.cx, size.cy));
}

// The icons at the current DPI: the image control's, if the form has one,
// and the window's own when it has a taskbar button.
void TModalForm::LoadIcons() {
    const bool hasImage = std::any_of(Controls.All().begin(), Controls.All().end(), [](const FormControl& control) {
        return control.Layout->Kind == ControlKind::Image;
    });
    if (hasImage) {
        if (icon_) DestroyIcon(icon_);
        icon_ = LoadProgramIcon(ScaleToDpi(IconSize, Dpi));
    }
    if (taskbarButton_) {
        ReplaceIcon(window_, ICON_BIG, bigIcon_, LoadProgramIcon(ScaleToDpi(IconSize, Dpi)));
        ReplaceIcon(window_, ICON_SMALL, smallIcon_, LoadProgramIcon(ScaleToDpi(SmallIconSize, Dpi)));
    }
}

// The system suggests the window's new place and size; the layout follows
// at the new DPI. The old fonts go only once no control uses them.
void TModalForm::ChangeDpi(int dpi, const RECT& suggested) {
    if (!laidOut_) return;  // still being placed: the layout reads the DPI where the window lands
    if (dpi <= 0 || dpi == Dpi) return;
    const int oldDpi = Dpi;
    Dpi = dpi;
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea(window_, LayoutClientSize(Dpi), Dpi);
    const FormFonts previous(std::move(Fonts));
    Controls.Rescale(Dpi, Fonts);
    LoadIcons();
    pages_.FitToTabs();
    FormDpiChanged(oldDpi);
    RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

INT_PTR TModalForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom != pages_.Tabs() || header->code != static_cast<UINT>(TCN_SELCHANGE)) return FALSE;
        pages_.TabChanged();
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const BOOL drawn = DrawStandardItem(item) || DrawItem(item);
        SetWindowLongPtrA(window_, DWLP_MSGRESULT, drawn);
        return drawn;
    }
    case WmGetDpiScaledSize: {
        // The system asks before a move to a monitor of another DPI: the
        // window's size there is the layout's client area in the frame of that DPI.
        const int dpi = LOWORD(wParam);
        if (!lParam || dpi <= 0) return FALSE;
        *reinterpret_cast<SIZE*>(lParam) = WindowSizeForClient(window_, LayoutClientSize(dpi), dpi);
        SetWindowLongPtrA(window_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    case WM_DPICHANGED:
        if (lParam) ChangeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
    case WM_CLOSE:  // the close box, Alt+F4
        Close(mrCancel);
        return TRUE;
    default:
        return FALSE;
    }
}

void TModalForm::OnCommand(int id, int code) {
    const FormControl* control = Controls.FindById(id);
    // Escape in a form whose cancel button is also its default button.
    if (!control && id == IDCANCEL) control = CancelControl(Controls);
    if (control && control->Layout->Kind == ControlKind::Button && control->Layout->Result != mrNone) {
        if (code == BN_CLICKED) Close(control->Layout->Result);
        return;
    }
    ControlCommand(id, code);
}

bool TModalForm::DrawStandardItem(const DRAWITEMSTRUCT& item) {
    const FormControl* control = Controls.FindById(static_cast<int>(item.CtlID));
    if (!control) return false;
    switch (control->Layout->Kind) {
    case ControlKind::Bevel:
        DrawTopLineBevel(item.hDC, item.rcItem, control->Layout->Bevel);
        return true;
    case ControlKind::Image:
        DrawProgramIcon(item.hDC, item.rcItem, icon_, ScaleToDpi(IconSize, Dpi));
        return true;
    default:
        return false;
    }
}

void TModalForm::Close(int result) {
    ModalResult = result;
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) ModalResult = mrNone;
}

int TModalForm::ShowModal() {
    ModalResult = mrNone;
    const bool disableOwner = owner_ && IsWindowEnabled(owner_);
    if (disableOwner) EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    if (activeControl_) SendMessageA(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(activeControl_), TRUE);
    RunModalLoop();
    // The owner comes back before this window goes, so it gets the activation.
    if (disableOwner) EnableWindow(owner_, TRUE);
    ShowWindow(window_, SW_HIDE);
    return ModalResult;
}

void TModalForm::RunModalLoop() {
    while (ModalResult == mrNone) {
        MSG message;
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            // A quit request ends the window like Cancel and stays for the loop outside.
            PostQuitMessage(static_cast<int>(message.wParam));
            ModalResult = mrCancel;
            break;
        }
        if (got == -1) {
            ModalResult = mrCancel;
            break;
        }
        if (pages_.HandleKey(window_, message)) continue;
        if (!IsDialogMessageA(window_, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}
