/*
 * Builds the About box as a table of control specifications, which AboutBoxForm wraps with the
 * window's caption, size and font. Panel1 holds the picture and the labels, while the OK button
 * and the raised line beside it sit on the form itself. The table is built once and then shared by
 * reference.
 */
#include "program_title.h"
#include "setup/form_layout.h"

namespace {

constexpr ControlFont Normal{};
constexpr ControlFont Bold{true, false, 0};
constexpr ControlFont Heading{false, true, 0};
constexpr ControlFont Title{true, false, -16};

constexpr std::string_view Team = "The Orvane Kestrune team";

// Width and height stay 0 because a label is sized to its caption; left and top count from
// Panel1's corner, not the form's.
ControlSpec Text(std::string_view name, int left, int top, std::string_view caption, ControlFont font = Normal) {
    return ControlSpec{name, ControlKind::Label, "Panel1", {left, top, 0, 0}, caption, font};
}

std::vector<ControlSpec> AboutControls() {
    ControlSpec ok{"OKBtn", ControlKind::Button, {}, {8, 288, 73, 25}, "OK"};
    // Default and Cancel together let Enter and Escape both close the box, with the same mrOk as a
    // click.
    ok.Result = mrOk;
    ok.Default = true;
    ok.Cancel = true;
    ControlSpec bevel{"Bevel1", ControlKind::Bevel, {}, {88, 300, 193, 9}};
    bevel.Bevel = BevelStyle::Raised;
    // Controls are created in table order, so Panel1 stands before the controls that name it as
    // their parent.
    return {
        ControlSpec{"Panel1", ControlKind::Panel, {}, {8, 8, 273, 273}},
        Text("Label1", 8, 8, ProgramTitle, Title),
        Text("Label2", 8, 32, "A screen saver that plays the computer"),
        Text("Label3", 8, 48, "read-outs of a fictional moon base.", Bold),
        ControlSpec{"Bevel2", ControlKind::Bevel, "Panel1", {8, 72, 257, 2}},
        ControlSpec{"Image1", ControlKind::Image, "Panel1", {8, 80, 33, 33}},
        Text("Label4", 48, 80, "Program", Heading),
        Text("Label5", 64, 96, "Orvane Kestrune", Bold),
        // Replaced at run time by the version the program's version resource states.
        Text(AboutVersionLabel, 64, 112, "Version", Bold),
        Text("Label7", 64, 128, "A screen saver for Windows"),
        Text("Label8", 64, 144, "2026"),
        Text("Label9", 48, 168, "Made by", Heading),
        Text("Label10", 64, 184, Team, Bold),
        Text("Label11", 64, 200, "Program, screens and icon"),
        ok,
        bevel,
    };
}

}  // namespace

const FormSpec& AboutBoxForm() {
    static const FormSpec form{"About Orvane Kestrune", 288, 318, "MS Sans Serif", -11, AboutControls()};
    return form;
}
