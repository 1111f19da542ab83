#pragma once
#include <windows.h>

#include "setup/form_controls.h"
#include "setup/form_fonts.h"
#include "setup/form_layout.h"
#include "setup/page_switcher.h"

// A fixed-size dialog window built from a layout table and shown modally:
// the owner is disabled while it is open, and its own message loop runs the
// dialog keyboard (Tab, Enter, Escape, mnemonics, Ctrl+Tab between pages).
// The window is a real dialog (the system's dialog class), made from an empty
// template; its controls come from the table, scaled to the window's DPI.
//
// A derived form calls CreateHandle() at the end of its constructor, so its
// own FormCreate runs, and DestroyHandle() first in its destructor.
//
// It opens centred on the work area of its owner's monitor, or of the
// primary monitor when the owner is hidden, laid out at that monitor's DPI. When the window's DPI changes (it was moved to a
// monitor of another scale) the whole window is laid out again at the new
// DPI, at the place the system suggests, its client area exactly the
// layout's: fonts, controls, icons, and whatever FormDpiChanged adds.
class TModalForm {
public:
    TModalForm(HWND owner, const FormSpec& layout);
    virtual ~TModalForm();
    TModalForm(const TModalForm&) = delete;
    TModalForm& operator=(const TModalForm&) = delete;

    // Shows the window and returns its modal result once it has closed,
    // whatever closed it.
    int ShowModal();
    HWND Handle() const { return window_; }

protected:
    // With a taskbar button, the window is listed by the shell under its
    // caption and the program's icon although it has an owner.
    enum class Taskbar { NoButton, Button };
    void CreateHandle(Taskbar taskbar = Taskbar::NoButton);
    void DestroyHandle();

    virtual void FormCreate() {}
    virtual void FormCloseQuery(bool& canClose) { (void)canClose; }
    // A control without a modal result was clicked or notified.
    virtual void ControlCommand(int id, int code) {
        (void)id;
        (void)code;
    }
    virtual bool DrawItem(const DRAWITEMSTRUCT& item) {
        (void)item;
        return false;
    }
    // The table's controls are at the new Dpi already; the fonts used before
    // are deleted after this returns.
    virtual void FormDpiChanged(int oldDpi) { (void)oldDpi; }

    // Ends the modal loop with this result, if FormCloseQuery allows.
    void Close(int result);
    void SetActiveControl(HWND control) { activeControl_ = control; }

    int ModalResult = mrNone;
    FormControls Controls;
    FormFonts Fonts;
    int Dpi = DesignDpi;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Initialize();
    SIZE LayoutClientSize(int dpi) const;
    void PlaceOnMonitor();
    void LoadIcons();
    void ChangeDpi(int dpi, const RECT& suggested);
    void OnCommand(int id, int code);
    bool DrawStandardItem(const DRAWITEMSTRUCT& item);
    void RunModalLoop();

    HWND owner_;
    const FormSpec& layout_;
    bool taskbarButton_ = false;
    bool laidOut_ = false;  // the controls exist at the window's DPI
    HWND window_ = nullptr;
    HWND activeControl_ = nullptr;
    HICON icon_ = nullptr;       // the image control's
    HICON bigIcon_ = nullptr;    // the window's, for the taskbar and Alt+Tab
    HICON smallIcon_ = nullptr;  // the window's, for its caption
    PageSwitcher pages_;
};
