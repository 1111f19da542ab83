#pragma once
#include <string_view>
#include <vector>

#include "colors.h"
#include "setup/dpi_scale.h"

// The two setup windows as data: every control with its place at 96 DPI.
// The Win32 layer creates the controls in table order, which is also the
// keyboard (tab) order within each parent.

enum class ControlKind {
    Button,
    Bevel,        // a top line only
    PageControl,  // tabs; its sheets fill its display area
    TabSheet,     // no bounds of its own
    ScrollBox,
    GroupBox,     // its children are placed relative to it
    Label,        // sized to its caption
    ComboBox,     // editable, unsorted, with the location presets
    Edit,
    Panel,
    Image,        // the program's icon
};

enum class BevelStyle { Lowered, Raised };

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

struct ControlFont {
    bool Bold = false;
    bool Underline = false;
    int Height = 0;  // 0: the form's font height
};

struct ControlSpec {
    std::string_view Name;
    ControlKind Kind;
    std::string_view Parent;  // empty: the form itself
    Bounds Rect;              // relative to the parent's client area
    std::string_view Caption = {};
    ControlFont Font = {};
    int Result = mrNone;      // modal result a click sets, closing the window
    bool Default = false;     // pressed by Enter
    bool Cancel = false;      // pressed by Escape
    BevelStyle Bevel = BevelStyle::Lowered;
    TColor Color = clBlack;   // background of a scroll box; clBlack: the usual face colour
};

struct FormSpec {
    std::string_view Caption;
    int ClientWidth;
    int ClientHeight;
    std::string_view FontName;
    int FontHeight;
    std::vector<ControlSpec> Controls;

    const ControlSpec* Find(std::string_view name) const;
};

const FormSpec& SetupDlgForm();
const FormSpec& AboutBoxForm();

// The About box's label that shows the program's version, filled in at run time.
constexpr std::string_view AboutVersionLabel = "Label6";

// The run-time check box of screen i (1..13), inside the scroll box Box.
Bounds ScreenBoxBounds(int screen, int boxWidth);

struct FontFace {
    std::string_view Name;
    int Points;
    bool Bold;
};
constexpr FontFace ScreenBoxFont{"Courier New", 10, true};

constexpr TColor ScreenBoxColor(bool checked) { return checked ? clTeal : clSilver; }

// Rows a location combo box shows when dropped down.
constexpr int ComboDropDownRows = 10;
