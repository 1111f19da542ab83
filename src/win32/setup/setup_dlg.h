#pragma once
#include <windows.h>

#include <array>
#include <memory>

#include "opts.h"
#include "setup/modal_form.h"
#include "setup/screen_check_box.h"
#include "setup/screen_boxes.h"
#include "setup/setup_confirm.h"

// The Setup dialog of configuration mode: which screens may play, and the
// four texts some screens show. OK saves them through Options; every other
// way of closing saves nothing.
class TSetupDlg : public TModalForm {
public:
    explicit TSetupDlg(HWND owner);
    ~TSetupDlg() override;

protected:
    void FormCreate() override;
    void FormCloseQuery(bool& canClose) override;
    void ControlCommand(int id, int code) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    void FormDpiChanged(int oldDpi) override;

private:
    void ScreenBoxClick(TScreenCheckBox& sender);
    void AllBtnClick();
    void NoneBtnClick();
    void AboutBtnClick();

    HFONT ScreenBoxFontNow();
    Bounds ScreenBoxPlace(int screen) const;
    TScreenCheckBox* BoxWithId(int id) const;
    ScreenChecks CheckedBoxes() const;
    SetupTexts EnteredTexts() const;

    TCheckBoxAnnotation Annotation;  // before the boxes, which use it
    // Boxes[i - 1] is the check box of screen i.
    std::array<std::unique_ptr<TScreenCheckBox>, ScreenCount> Boxes;
};

// The dialog while configuration mode shows it.
extern TSetupDlg* SetupDlg;
