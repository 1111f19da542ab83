/*
 * Describes the Setup dialog as a table of controls, which SetupDlgForm wraps with the window's
 * caption, size and font. Parents are given by name and form a tree: the page control holds two
 * sheets, the first with the scroll box and its two buttons, the second with three group boxes
 * around the text fields. Each rectangle counts from its own parent, so moving a group box takes
 * its fields along.
 */
#include "setup/form_layout.h"

namespace {

constexpr ControlFont Normal{};
constexpr ControlFont Bold{true, false, 0};

// Fills only the fields that every kind of control shares; the rest keep the defaults of
// ControlSpec and are set by the caller afterwards.
ControlSpec Place(std::string_view name, ControlKind kind, std::string_view parent, Bounds rect,
                  std::string_view caption = {}, ControlFont font = Normal) {
    return ControlSpec{name, kind, parent, rect, caption, font};
}

// The result also decides the keys: mrOk makes the button answer Enter, mrCancel makes it answer
// Escape. With mrNone, as for AboutBtn, it has neither key and a click does not close the dialog.
ControlSpec DialogButton(std::string_view name, Bounds rect, std::string_view caption, int result) {
    ControlSpec button = Place(name, ControlKind::Button, {}, rect, caption);
    button.Result = result;
    button.Default = result == mrOk;
    button.Cancel = result == mrCancel;
    return button;
}

std::vector<ControlSpec> SetupControls() {
    // The line ends at 248 + 249 = 497, flush with the right edge of PageControl1 at 8 + 489.
    ControlSpec bevel = Place("Bevel1", ControlKind::Bevel, {}, {248, 332, 249, 9});
    bevel.Bevel = BevelStyle::Raised;
    // The right edge, 8 + 465 = 473, is also that of NoneBtn at 416 + 57; a change of width has to
    // move both buttons.
    ControlSpec box = Place("Box", ControlKind::ScrollBox, "TabSheet1", {8, 8, 465, 241});
    box.Color = clWhite;
    return {
        DialogButton("OKBtn", {8, 320, 73, 25}, "OK", mrOk),
        DialogButton("CancelBtn", {88, 320, 73, 25}, "Cancel", mrCancel),
        DialogButton("AboutBtn", {168, 320, 73, 25}, "About...", mrNone),
        bevel,
        Place("PageControl1", ControlKind::PageControl, {}, {8, 8, 489, 305}),
        Place("TabSheet1", ControlKind::TabSheet, "PageControl1", {}, "Screens"),
        // The check boxes go into Box at run time; All and None follow them in tab order.
        box,
        Place("AllBtn", ControlKind::Button, "TabSheet1", {352, 256, 57, 17}, "&All", Bold),
        Place("NoneBtn", ControlKind::Button, "TabSheet1", {416, 256, 57, 17}, "&None", Bold),
        Place("TabSheet2", ControlKind::TabSheet, "PageControl1", {}, "Parameters"),
        Place("GroupBox1", ControlKind::GroupBox, "TabSheet2", {8, 8, 225, 65}, " &Offline Screen ", Bold),
        Place("Label1", ControlKind::Label, "GroupBox1", {8, 16, 0, 0}, "Location"),
        Place("EText", ControlKind::ComboBox, "GroupBox1", {8, 32, 209, 21}),
        Place("GroupBox2", ControlKind::GroupBox, "TabSheet2", {8, 80, 225, 105}, " &Life Functions Terminated ",
              Bold),
        Place("Label2", ControlKind::Label, "GroupBox2", {8, 16, 0, 0}, "Rank"),
        Place("ERank", ControlKind::Edit, "GroupBox2", {8, 32, 209, 21}),
        Place("Label3", ControlKind::Label, "GroupBox2", {8, 56, 0, 0}, "Name"),
        Place("EName", ControlKind::Edit, "GroupBox2", {8, 72, 209, 21}),
        Place("GroupBox3", ControlKind::GroupBox, "TabSheet2", {248, 8, 225, 65}, " &Security Alert ", Bold),
        Place("Label4", ControlKind::Label, "GroupBox3", {8, 16, 0, 0}, "Location"),
        Place("ESecLoc", ControlKind::ComboBox, "GroupBox3", {8, 32, 209, 21}),
    };
}

}  // namespace

const FormSpec& SetupDlgForm() {
    // Built on the first call and kept until the program ends, so references to the form and
    // pointers to its controls stay valid.
    static const FormSpec form{"Orvane Kestrune Setup", 504, 351, "MS Sans Serif", -11, SetupControls()};
    return form;
}
