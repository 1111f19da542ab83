#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "colors.h"
#include "setup/check_box_annotation.h"
#include "setup/dpi_scale.h"

// One of the Setup dialog's run-time check boxes. Themed check boxes ignore
// the colour messages, so this one is owner-drawn: the box by
// DrawFrameControl, the caption in its own font and colour, on the white of
// the scroll box, the same with or without visual styles. Screen readers
// learn through the annotation that it is a check box, and whether checked.
class TScreenCheckBox {
public:
    TScreenCheckBox(HWND parent, int id, const Bounds& bounds, const std::string& caption, HFONT font, int dpi,
                    TCheckBoxAnnotation& annotation);
    ~TScreenCheckBox();
    TScreenCheckBox(const TScreenCheckBox&) = delete;
    TScreenCheckBox& operator=(const TScreenCheckBox&) = delete;

    HWND Handle() const { return window_; }
    int Id() const { return id_; }

    bool Checked() const { return checked_; }
    // Like a click from code: OnClick follows when the state changes.
    void SetChecked(bool checked);
    // What a mouse click or the space bar does.
    void Toggle() { SetChecked(!checked_); }

    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    void Draw(const DRAWITEMSTRUCT& item) const;
    // Another place, size and font, for another DPI.
    void Rescale(const Bounds& bounds, HFONT font, int dpi);

    std::function<void(TScreenCheckBox&)> OnClick;

private:
    TCheckBoxAnnotation& annotation_;
    HWND window_;
    int id_;
    std::string caption_;
    HFONT font_;
    int dpi_;
    bool checked_ = false;
    TColor fontColor_ = clBlack;
};
