#pragma once
#include <windows.h>

#include <memory>
#include <random>

#include "application.h"
#include "cover_windows.h"
#include "page_surface.h"
#include "intro_panel.h"
#include "screen_host.h"
#include "timer.h"

// The saver's one main window: black, borderless and topmost over the
// primary screen. It ends the saver on input, owns the pause timer, the
// start timer and the offline picture, and is the surface the screens draw on.
class TMainForm : public ScreenHost {
public:
    explicit TMainForm(TApplication& application);
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // Makes the window and runs FormCreate.
    void Create(HINSTANCE instance);
    HWND Handle() const { return window_; }

    // ScreenHost
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Terminating() const override { return terminating_; }
    const TOptions& Settings() const override;
    void Pause(std::uint16_t milliseconds) override;
    void ProcessMessages() override { application_.ProcessMessages(); }
    void ClearScreen() override;
    void ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor, TColor color,
                  TPageMode mode) override;
    void ShowOffline() override;
    void SetPenColor(TColor color) override { surface_->Canvas().SetPenColor(color); }
    void SetBrushColor(TColor color) override { surface_->Canvas().SetBrushColor(color); }
    void Ellipse(const Rect& bounds) override { surface_->Canvas().Ellipse(bounds); }
    ClockTime LocalTime() const override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Event handlers
    void FormCreate();
    void FormClose();
    void FormKeyDown();
    void FormDeactivate();
    void FormMouseDown();
    void FormMouseMove(int x, int y);
    void TimerTimer() { ticked_ = true; }
    void MainTimerTimer();
    LRESULT WMSysCommand(WPARAM command, LPARAM lParam);

    void RunConfiguration();
    void SaverSetUp();
    bool AnotherSaverIsRunning();
    void ScreenSizeChanged();
    void CoverOtherMonitors();
    bool InIntro() const { return MainTimer.Enabled(); }
    void EndSaver();       // what every exit trigger does
    void CloseRequest();   // close, logoff or shutdown while the saver runs

    TApplication& application_;
    HINSTANCE instance_ = nullptr;
    HWND window_ = nullptr;
    std::unique_ptr<TPageSurface> surface_;
    std::unique_ptr<TCoverWindows> covers_;  // over the other monitors
    TIntroPanel AboutPanel;
    TTimer Timer;
    TTimer MainTimer;
    std::mt19937 random_;
    HANDLE saverMutex_ = nullptr;

    HBITMAP OfflineImage = nullptr;
    POINT StartCursorPos{0, 0};
    bool ticked_ = false;
    bool terminating_ = false;
    bool mouseMoveAttached_ = false;
    bool saverRunning_ = false;
    bool cursorHidden_ = false;
    int width_ = 0;
    int height_ = 0;
};

extern TMainForm* MainForm;
