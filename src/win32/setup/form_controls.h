#pragma once
#include <windows.h>

#include <string>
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

// The windows of a form's controls, created in table order at one DPI and
// placed again in the same order when the DPI changes.
class FormControls {
public:
    void Build(HWND form, const FormSpec& layout, int dpi, FormFonts& fonts);
    // Every control's font, place and size at another DPI, its text, state
    // and contents kept. The fonts come from `fonts`; the ones used before
    // may be deleted once this returns.
    void Rescale(int dpi, FormFonts& fonts);
    // Another text for a label, which is fitted to it.
    void SetLabelText(std::string_view name, const std::string& text);

    const FormControl* Find(std::string_view name) const;
    const FormControl* FindById(int id) const;
    HWND Handle(std::string_view name) const;
    const std::vector<FormControl>& All() const { return controls_; }

    // The font of the form, plain, at the current DPI.
    HFONT FormFont() const { return formFont_; }

private:
    void UseDpi(int dpi, FormFonts& fonts);
    const FormControl& ParentOf(const ControlSpec& layout) const;
    HFONT FontOf(const ControlSpec& layout) const;
    HWND CreateControl(const ControlSpec& layout, const FormControl& parent, int id, HFONT font);
    RECT BoundsOf(const ControlSpec& layout, const FormControl& parent, HFONT font, const std::string& text) const;
    RECT Place(const ControlSpec& layout, const FormControl& parent) const;
    RECT SheetArea(HWND pageControl) const;
    void MoveControl(const FormControl& control, const RECT& bounds) const;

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
