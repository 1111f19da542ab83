#include "main_form.h"

#include <windowsx.h>

#include "command_line.h"
#include "display_monitors.h"
#include "monitor_cover.h"
#include "offline_image.h"
#include "opts_win.h"
#include "run_mode.h"
#include "saver_start.h"
#include "window_dpi.h"
#include "screens/scheduler.h"
#include "setup/setup_dlg.h"

TMainForm* MainForm = nullptr;

namespace {

const char* const MainFormClass = "TMainForm";
constexpr UINT_PTR PauseTimerId = 1;
constexpr UINT_PTR MainTimerId = 2;
// The system time as milliseconds since 1 January 1970, UTC.
std::int64_t UnixMilliseconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const std::int64_t since1601 = (std::int64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime) / 10'000;
    return since1601 - 11'644'473'600'000;
}

}  // namespace

TMainForm::TMainForm(TApplication& application)
    : application_(application),
      Timer(PauseTimerId, [this] { TimerTimer(); }),
      MainTimer(MainTimerId, [this] { MainTimerTimer(); }) {}

TMainForm::~TMainForm() {
    covers_.reset();
    surface_.reset();
    if (OfflineImage) DeleteObject(OfflineImage);
    if (window_) DestroyWindow(window_);
    if (saverMutex_) CloseHandle(saverMutex_);
}

const TOptions& TMainForm::Settings() const { return *Options; }

void TMainForm::Create(HINSTANCE instance) {
    instance_ = instance;
    WNDCLASSA formClass{};
    formClass.style = CS_OWNDC;  // the canvas keeps its DC and what is selected into it
    formClass.lpfnWndProc = WindowProc;
    formClass.hInstance = instance;
    formClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    formClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    formClass.lpszClassName = MainFormClass;
    RegisterClassA(&formClass);

    // The design size; the saver set-up replaces it by the screen's and makes
    // the window topmost. In configuration mode it stays hidden and plain.
    window_ = CreateWindowExA(0, MainFormClass, application_.Title().c_str(), WS_POPUP, 321, 170, 393,
                              352, nullptr, nullptr, instance, this);
    Timer.Attach(window_);
    MainTimer.Attach(window_);
    MainTimer.SetInterval(IntroMilliseconds);
    FormCreate();
}

void TMainForm::FormCreate() {
    if (IsConfigurationSwitch(UpperFirstArgument())) {
        RunConfiguration();
        return;
    }
    if (AnotherSaverIsRunning()) {
        application_.Terminate();  // Windows started us twice: the first copy goes on
        return;
    }
    SaverSetUp();
}

bool TMainForm::AnotherSaverIsRunning() {
    saverMutex_ = CreateMutexA(nullptr, FALSE, "OrvaneKestrune.Saver");
    return GetLastError() == ERROR_ALREADY_EXISTS;
}

// Configuration mode: the Setup dialog, modal, while the main window stays
// hidden. The dialog is an ordinary top-level window with no owner window:
// desktops leave a window that another one owns off their taskbars.
void TMainForm::RunConfiguration() {
    SetupDlg = new TSetupDlg(nullptr);
    SetupDlg->ShowModal();
    delete SetupDlg;
    SetupDlg = nullptr;
    application_.Terminate();
}

void TMainForm::SaverSetUp() {
    width_ = GetSystemMetrics(SM_CXSCREEN);
    height_ = GetSystemMetrics(SM_CYSCREEN);
    OfflineImage = PrepareOfflineImage(width_, height_, Options->Location);
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, width_, height_, SWP_NOACTIVATE);
    surface_ = std::make_unique<TPageSurface>(GetDC(window_), width_, height_, terminating_);
    random_.seed(ScreenOrderSeed(UnixMilliseconds()));
    surface_->SetBackColor(clBlack);
    terminating_ = false;
    MainTimer.SetEnabled(true);
    ShowCursor(FALSE);
    cursorHidden_ = true;
    AboutPanel.Create(window_, instance_, WindowDpi(window_));
    saverRunning_ = true;
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    AboutPanel.SetVisible(true);
    UpdateWindow(window_);
    GetCursorPos(&StartCursorPos);
    mouseMoveAttached_ = true;
    covers_ = std::make_unique<TCoverWindows>(
        instance_, TCoverWindows::Triggers{[this] { FormMouseDown(); }, [this](int x, int y) { FormMouseMove(x, y); }});
    CoverOtherMonitors();
}

// Every monitor but the primary gets a black window of its own; the main
// window stays alone over the primary.
void TMainForm::CoverOtherMonitors() {
    covers_->Cover(MonitorsToCover(Rect{0, 0, width_, height_}, DisplayMonitors()), window_);
}

// The screen's resolution changed while the saver runs: cover the new screen
// and go on; pages and the offline picture take the new size from now on.
void TMainForm::ScreenSizeChanged() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (terminating_ || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, width_, height_, SWP_NOACTIVATE);
    surface_->Resize(width_, height_);
    if (OfflineImage) {
        DeleteObject(OfflineImage);
        OfflineImage = PrepareOfflineImage(width_, height_, Options->Location);
    }
    // The intro keeps its panel until the start timer fires: repaint the
    // black window and the panel; once screens play, they own the window.
    if (InIntro())
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    else
        surface_->ClearScreen();
}

void TMainForm::MainTimerTimer() {
    MainTimer.SetEnabled(false);
    AboutPanel.SetVisible(false);
    UpdateWindow(window_);  // repaint under the panel now, not over the first screen
    // The mouse may have moved while the panel had it; not every system sends
    // a mouse-move when the panel goes, so look where the cursor stands now.
    POINT cursor;
    if (mouseMoveAttached_ && GetCursorPos(&cursor)) FormMouseMove(cursor.x, cursor.y);
    PlayScreens(*this, random_);
}

void TMainForm::EndSaver() {
    terminating_ = true;
    application_.Terminate();
}

void TMainForm::FormKeyDown() { EndSaver(); }
void TMainForm::FormDeactivate() { EndSaver(); }
void TMainForm::FormMouseDown() { EndSaver(); }

void TMainForm::FormMouseMove(int x, int y) {
    if (x != StartCursorPos.x || y != StartCursorPos.y) EndSaver();
}

void TMainForm::FormClose() {
    if (OfflineImage) {
        DeleteObject(OfflineImage);
        OfflineImage = nullptr;
    }
    if (cursorHidden_) {
        ShowCursor(TRUE);
        cursorHidden_ = false;
    }
}

// A close request ends the saver the way input does, once: the picture is
// released and the cursor shown again however often the request comes.
void TMainForm::CloseRequest() {
    FormClose();
    EndSaver();
}

LRESULT TMainForm::WMSysCommand(WPARAM command, LPARAM lParam) {
    if ((command & 0xFFF0) == SC_SCREENSAVE) return 0;
    return DefWindowProcA(window_, WM_SYSCOMMAND, command, lParam);
}

ClockTime TMainForm::LocalTime() const {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ClockTime{now.wHour, now.wMinute};
}

LRESULT CALLBACK TMainForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TMainForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (form && form->window_ == window) return form->HandleMessage(message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (Timer.HandleTimer(wParam) || MainTimer.HandleTimer(wParam)) return 0;
        break;
    case WM_SYSCOMMAND:
        return WMSysCommand(wParam, lParam);
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
        if (saverRunning_) CloseRequest();
        else application_.Terminate();
        return message == WM_QUERYENDSESSION ? TRUE : 0;
    case WM_ENDSESSION:
        if (wParam && saverRunning_) CloseRequest();
        return 0;
    }
    if (!saverRunning_) return DefWindowProcA(window_, message, wParam, lParam);

    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        FormKeyDown();
        return 0;  // handled: no menu for Alt or F10
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        FormMouseDown();
        return 0;
    case WM_MOUSEMOVE:
        if (mouseMoveAttached_) FormMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_ACTIVATEAPP:
        // Another program took over: end the saver, as Windows' own saver library does.
        if (!wParam) FormDeactivate();
        return 0;
    case WM_DISPLAYCHANGE:
        ScreenSizeChanged();
        if (!terminating_) CoverOtherMonitors();
        return 0;
    case WM_SETCURSOR:
        SetCursor(nullptr);
        return TRUE;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}
