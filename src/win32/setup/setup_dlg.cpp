#include "setup/setup_dlg.h"

#include <algorithm>
#include <string>

#include "opts_win.h"
#include "setup/about_form.h"
#include "setup/container_window.h"

TSetupDlg* SetupDlg = nullptr;

namespace {

constexpr int FirstScreenBoxId = 200;

std::string ControlText(HWND control) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    const int length = GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

}  // namespace

// Configuration mode shows no other window: the dialog stands for the
// program on the taskbar, with a button of its own.
TSetupDlg::TSetupDlg(HWND owner) : TModalForm(owner, SetupDlgForm()) { CreateHandle(Taskbar::Button); }

// The boxes first: each takes its annotation back while its window is there.
TSetupDlg::~TSetupDlg() {
    for (auto& box : Boxes) box.reset();
    DestroyHandle();
}

void TSetupDlg::FormCreate() {
    HWND box = Controls.Handle("Box");
    HFONT font = ScreenBoxFontNow();
    const ScreenChecks checked = ChecksFromModes(Options->Modes);
    for (int screen = 1; screen <= ScreenCount; ++screen) {
        auto check = std::make_unique<TScreenCheckBox>(box, FirstScreenBoxId + screen, ScreenBoxPlace(screen),
                                                       ScreenBoxCaption(ScreenNames[screen - 1]), font, Dpi,
                                                       Annotation);
        check->SetChecked(checked[screen - 1]);
        check->SetFontColor(ScreenBoxColor(check->Checked()));
        // Attached after the first state, so that setting it raised no click.
        check->OnClick = [this](TScreenCheckBox& sender) { ScreenBoxClick(sender); };
        Boxes[screen - 1] = std::move(check);
    }
    // The boxes are the scroll box's only children, so they follow each
    // other in tab order and All and None come after them.
    FitScrollRange(box);
    SetActiveControl(Boxes[0]->Handle());

    SetWindowTextA(Controls.Handle("EText"), Options->Location.c_str());
    SetWindowTextA(Controls.Handle("ERank"), Options->Rank.c_str());
    SetWindowTextA(Controls.Handle("EName"), Options->Name.c_str());
    SetWindowTextA(Controls.Handle("ESecLoc"), Options->Security.c_str());
}

// The check boxes are laid out from the top of the scroll box at the new
// DPI; the box then scrolls back to the same share of its contents.
void TSetupDlg::FormDpiChanged(int oldDpi) {
    HWND box = Controls.Handle("Box");
    const int position = ScrollBoxPosition(box);
    ScrollBoxTo(box, 0);
    HFONT font = ScreenBoxFontNow();
    for (int screen = 1; screen <= ScreenCount; ++screen) Boxes[screen - 1]->Rescale(ScreenBoxPlace(screen), font, Dpi);
    FitScrollRange(box);
    ScrollBoxTo(box, MulDivRound(position, Dpi, oldDpi));
}

void TSetupDlg::FormCloseQuery(bool& canClose) {
    if (ModalResult == mrOk) ConfirmSetup(*Options, CheckedBoxes(), EnteredTexts());
    canClose = true;
}

void TSetupDlg::ControlCommand(int id, int code) {
    if (TScreenCheckBox* box = BoxWithId(id)) {
        if (code == BN_CLICKED || code == BN_DOUBLECLICKED) box->Toggle();
        return;
    }
    if (code != BN_CLICKED) return;
    if (id == Controls.Find("AllBtn")->Id) AllBtnClick();
    if (id == Controls.Find("NoneBtn")->Id) NoneBtnClick();
    if (id == Controls.Find("AboutBtn")->Id) AboutBtnClick();
}

bool TSetupDlg::DrawItem(const DRAWITEMSTRUCT& item) {
    const TScreenCheckBox* box = BoxWithId(static_cast<int>(item.CtlID));
    if (!box) return false;
    box->Draw(item);
    return true;
}

void TSetupDlg::ScreenBoxClick(TScreenCheckBox& sender) { sender.SetFontColor(ScreenBoxColor(sender.Checked())); }

void TSetupDlg::AllBtnClick() {
    for (auto& box : Boxes) box->SetChecked(true);
}

void TSetupDlg::NoneBtnClick() {
    for (auto& box : Boxes) box->SetChecked(false);
}

void TSetupDlg::AboutBtnClick() {
    TAboutForm AboutForm(Handle());
    AboutForm.ShowModal();
}

HFONT TSetupDlg::ScreenBoxFontNow() {
    return Fonts.Get(ScreenBoxFont.Name, FontHeightForPoints(ScreenBoxFont.Points, Dpi), ScreenBoxFont.Bold);
}

// Where the check box of a screen lies in the scroll box when it is not scrolled.
Bounds TSetupDlg::ScreenBoxPlace(int screen) const {
    return ScaleToDpi(ScreenBoxBounds(screen, Controls.Find("Box")->Layout->Rect.Width), Dpi);
}

TScreenCheckBox* TSetupDlg::BoxWithId(int id) const {
    const int screen = id - FirstScreenBoxId;
    if (screen < 1 || screen > ScreenCount || !Boxes[screen - 1]) return nullptr;
    return Boxes[screen - 1].get();
}

ScreenChecks TSetupDlg::CheckedBoxes() const {
    ScreenChecks checks{};
    for (std::size_t i = 0; i < checks.size(); ++i) checks[i] = Boxes[i]->Checked();
    return checks;
}

SetupTexts TSetupDlg::EnteredTexts() const {
    return {ControlText(Controls.Handle("EText")), ControlText(Controls.Handle("ERank")),
            ControlText(Controls.Handle("EName")), ControlText(Controls.Handle("ESecLoc"))};
}
