#pragma once
#include <windows.h>

#include <string_view>
#include <vector>

#include "setup/form_fonts.h"
#include "setup/form_layout.h"

// One control of a form, made from its line in the layout table.
struct FormControl {
    const ControlSpec* Layout;
    HWND Handle;
    int Id;
    HWND ChildParent;   // the window this control's children go into
    POINT ChildOrigin;  // where their coordinates start inside it
};

// The windows of a form's controls, created in table order at one DPI.
class FormControls {
public:
    void Build(HWND form, const FormSpec& layout, int dpi, FormFonts& fonts);

    const FormControl* Find(std::string_view name) const;
    const FormControl* FindById(int id) const;
    HWND Handle(std::string_view name) const;
    const std::vector<FormControl>& All() const { return controls_; }

    // The font of the form, plain, at the DPI of Build.
    HFONT FormFont() const { return formFont_; }

private:
    HWND CreateControl(const ControlSpec& layout, const FormControl& parent, int id);
    RECT Place(const ControlSpec& layout, const FormControl& parent) const;
    RECT SheetArea(HWND pageControl) const;

    const FormSpec* layout_ = nullptr;
    int dpi_ = DesignDpi;
    FormFonts* fonts_ = nullptr;
    HFONT formFont_ = nullptr;
    FormControl form_{};
    std::vector<FormControl> controls_;
};

// Control identifiers: the default button is IDOK, a cancel button that is
// not also the default is IDCANCEL, so the dialog manager's Enter and Escape
// reach them; the others are numbered from here in table order.
constexpr int FirstControlId = 100;
