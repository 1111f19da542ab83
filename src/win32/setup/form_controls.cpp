/*
 * Turns a form's layout table into child windows and keeps them placed when the DPI changes. Build
 * walks the table in order, creates a window for each entry and records where that entry's own
 * children go; Rescale walks the same list again with new fonts and sizes. Both rely on UseDpi
 * having set the DPI and font source first, and on BoundsOf for each rectangle. Since parents are
 * looked up among the controls already built, a parent has to stand before its children in the
 * table.
 */
#include "setup/form_controls.h"

#include <commctrl.h>

#include <algorithm>

#include "setup/container_window.h"
#include "setup/location_presets.h"

namespace {

constexpr int LabelSlack = 4;        // pixels at 96 DPI
constexpr int LabelSlackShare = 20;  // and a twentieth of the text's width

// The default and cancel buttons get the standard ids, which dialog navigation sends for Enter and
// Escape. The others are numbered by their place in the table, so the entry at index 3 gets
// FirstControlId + 3 whatever precedes it.
int ControlId(const ControlSpec& layout, std::size_t index) {
    if (layout.Default) return IDOK;
    if (layout.Cancel) return IDCANCEL;
    return FirstControlId + static_cast<int>(index);
}

struct WindowKind {
    const char* className;
    DWORD style;
    DWORD exStyle;
};

// Serves the controls that are not containers; CreateControl deals with those before it asks here.
WindowKind KindOf(const ControlSpec& layout) {
    switch (layout.Kind) {
    case ControlKind::Button:
        return {"BUTTON", static_cast<DWORD>(WS_TABSTOP | (layout.Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)), 0};
    case ControlKind::PageControl:
        // The sheets are siblings of the page control and lie over it, so it has to be kept from
        // painting across them.
        return {WC_TABCONTROLA, WS_TABSTOP | WS_CLIPSIBLINGS, 0};
    case ControlKind::GroupBox:
        return {"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::Label:
        return {"STATIC", SS_LEFTNOWORDWRAP, 0};  // sized to its caption, never wrapped
    case ControlKind::ComboBox:
        return {"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
    case ControlKind::Edit:
        return {"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Bevel:
    case ControlKind::Image:
    default:
        return {"STATIC", SS_OWNERDRAW, 0};  // drawn by the form
    }
}

SIZE TextSize(HWND window, HFONT font, const std::string& text) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, 0, 0};
    // Measures without drawing. An ampersand counts as a mnemonic mark, not as a character, just
    // as a label shows it.
    DrawTextA(dc, text.c_str(), -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return {rect.right, rect.bottom};
}

std::string WindowText(HWND window) {
    // One more for the closing zero, which the resize below drops again. The reported length may
    // exceed the real one, so the count actually copied decides.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

// Without visual styles the window height of a drop-down combo box sets how
// far its list drops; the closed height follows its font.
int DroppedHeight(HWND combo, int visibleRows) {
    RECT closed;
    GetWindowRect(combo, &closed);
    const LRESULT rowHeight = SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0);
    // A closed box 21 pixels high with 8 rows of 13 gives 21 + 104 + 2 = 127.
    return (closed.bottom - closed.top) + visibleRows * static_cast<int>(rowHeight) + 2;
}

void FillWithPresets(HWND combo, int visibleRows) {
    for (const char* place : LocationPresets) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(place));
    SendMessageA(combo, CB_LIMITTEXT, 0, 0);  // 0: as long as the system allows
    // Takes effect with visual styles; the window height set below serves where there are none.
    SendMessageA(combo, CB_SETMINVISIBLE, visibleRows, 0);
    RECT closed;
    GetWindowRect(combo, &closed);
    SetWindowPos(combo, nullptr, 0, 0, closed.right - closed.left, DroppedHeight(combo, visibleRows),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AddTab(HWND pageControl, std::string_view caption) {
    // The item wants a writable, zero-terminated string, and a string_view promises neither.
    std::string text(caption);
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    // Inserting at the current count appends, so the tabs stand in the order of the table.
    const int count = static_cast<int>(SendMessageA(pageControl, TCM_GETITEMCOUNT, 0, 0));
    SendMessageA(pageControl, TCM_INSERTITEMA, count, reinterpret_cast<LPARAM>(&item));
}

bool IsContainer(ControlKind kind) {
    return kind == ControlKind::TabSheet || kind == ControlKind::ScrollBox || kind == ControlKind::Panel;
}

ContainerKind ContainerKindOf(ControlKind kind) {
    if (kind == ControlKind::ScrollBox) return ContainerKind::ScrollBox;
    if (kind == ControlKind::Panel) return ContainerKind::Panel;
    return ContainerKind::Page;
}

// Where the children of a control go: into a container itself, or beside a
// group box, placed relative to it.
void SetChildPlace(FormControl& control, const FormControl& parent, const RECT& bounds) {
    // The parent's place is the starting point; a control that is neither container nor group box
    // just passes it on.
    control.ChildParent = parent.ChildParent;
    control.ChildOrigin = parent.ChildOrigin;
    if (IsContainer(control.Layout->Kind)) {
        control.ChildParent = control.Handle;
        control.ChildOrigin = {0, 0};
    } else if (control.Layout->Kind == ControlKind::GroupBox) {
        // A group box does not become the parent window; it only shifts the origin. With the box
        // at 10,20 a child laid out at 5,15 lands at 15,35 in the same window.
        control.ChildOrigin = {bounds.left, bounds.top};
    }
}

}  // namespace

void FormControls::Build(HWND form, const FormSpec& layout, int dpi, FormFonts& fonts) {
    static const bool commonControlsReady = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)commonControlsReady;
    layout_ = &layout;
    // The form as a parent entry: no layout, its own window and a zero origin. Controls without a
    // parent can then be placed like the others.
    form_ = FormControl{nullptr, form, 0, form, {0, 0}};
    UseDpi(dpi, fonts);
    controls_.clear();
    controls_.reserve(layout.Controls.size());  // parents are found by address while children are added
    for (std::size_t index = 0; index < layout.Controls.size(); ++index) {
        const ControlSpec& control = layout.Controls[index];
        const FormControl& parent = ParentOf(control);
        const int id = ControlId(control, index);
        HWND handle = CreateControl(control, parent, id, FontOf(control));
        FormControl built{&control, handle, id, nullptr, {0, 0}};
        RECT bounds;
        // Read back from the window and mapped to its parent's client coordinates, the ones in
        // which ChildOrigin is kept.
        GetWindowRect(handle, &bounds);
        MapWindowPoints(nullptr, GetParent(handle), reinterpret_cast<POINT*>(&bounds), 2);
        SetChildPlace(built, parent, bounds);
        controls_.push_back(built);
    }
}

// Needs an earlier Build, whose layout and controls it reuses. The list is in build order, so a
// parent has been moved and its child origin renewed before its children are placed from it.
void FormControls::Rescale(int dpi, FormFonts& fonts) {
    UseDpi(dpi, fonts);
    for (FormControl& control : controls_) {
        const ControlSpec& layout = *control.Layout;
        const FormControl& parent = ParentOf(layout);
        HFONT font = FontOf(layout);
        // The font first: a page control's tab height and a combo box's
        // closed height follow it.
        SendMessageA(control.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // The window's present text, not the layout's caption, since SetLabelText may have
        // replaced it and a label is sized by its text.
        const RECT bounds = BoundsOf(layout, parent, font, WindowText(control.Handle));
        MoveControl(control, bounds);
        SetChildPlace(control, parent, bounds);
    }
}

// Sets the text and refits the label to it, as its size comes from the measured text. A name that
// is unknown or not a label's is ignored.
void FormControls::SetLabelText(std::string_view name, const std::string& text) {
    const FormControl* label = Find(name);
    if (!label || label->Layout->Kind != ControlKind::Label) return;
    SetWindowTextA(label->Handle, text.c_str());
    MoveControl(*label, BoundsOf(*label->Layout, ParentOf(*label->Layout), FontOf(*label->Layout), text));
}

// Keeps a pointer to fonts, which therefore has to outlive the later calls that fetch fonts. The
// layout has to be set before this runs.
void FormControls::UseDpi(int dpi, FormFonts& fonts) {
    dpi_ = dpi;
    fonts_ = &fonts;
    formFont_ = fonts.Get(layout_->FontName, ScaleToDpi(layout_->FontHeight, dpi), false);
}

// Falls back on the form for an empty or unknown parent name, so callers need no null check. A
// parent listed after its child would also end up here as the form while Build runs.
const FormControl& FormControls::ParentOf(const ControlSpec& layout) const {
    if (layout.Parent.empty()) return form_;
    const FormControl* parent = Find(layout.Parent);
    return parent ? *parent : form_;
}

HFONT FormControls::FontOf(const ControlSpec& layout) const {
    const ControlFont& look = layout.Font;
    // A height of zero in the table means the form's own font height.
    const int height = look.Height != 0 ? look.Height : layout_->FontHeight;
    return fonts_->Get(layout_->FontName, ScaleToDpi(height, dpi_), look.Bold, look.Underline);
}

// Scales the table's rectangle and then adds the parent's origin, which is already in pixels: a
// scaled left of 15 under an origin of 20 gives 35.
RECT FormControls::Place(const ControlSpec& layout, const FormControl& parent) const {
    const Bounds scaled = ScaleToDpi(layout.Rect, dpi_);
    const int left = parent.ChildOrigin.x + scaled.Left;
    const int top = parent.ChildOrigin.y + scaled.Top;
    return {left, top, left + scaled.Width, top + scaled.Height};
}

RECT FormControls::SheetArea(HWND pageControl) const {
    RECT outer;
    GetWindowRect(pageControl, &outer);
    MapWindowPoints(nullptr, GetParent(pageControl), reinterpret_cast<POINT*>(&outer), 2);
    RECT area = outer;
    // FALSE asks for the display area that belongs to a given window rectangle, that is, the part
    // left below the tabs. The result stays in the coordinates of the page control's parent.
    SendMessageA(pageControl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}

// A sheet fills its page control's display area; a label is as wide and as
// high as its text in its font, with room to spare: a label shows nothing
// past its edge, and Wine draws small text up to one pixel in about forty
// wider than it measures it (a 138-pixel line at 8 points drew 142).
RECT FormControls::BoundsOf(const ControlSpec& layout, const FormControl& parent, HFONT font,
                            const std::string& text) const {
    if (layout.Kind == ControlKind::TabSheet) return SheetArea(parent.Handle);
    RECT bounds = Place(layout, parent);
    if (layout.Kind == ControlKind::Label) {
        const SIZE size = TextSize(parent.ChildParent, font, text);
        // A text 200 pixels wide at 96 DPI gets 200 + 10 + 4 = 214. The twentieth grows with the
        // text, while the fixed part gives short texts some room as well.
        bounds.right = bounds.left + size.cx + size.cx / LabelSlackShare + ScaleToDpi(LabelSlack, dpi_);
        bounds.bottom = bounds.top + size.cy;
    }
    return bounds;
}

HWND FormControls::CreateControl(const ControlSpec& layout, const FormControl& parent, int id, HFONT font) {
    const std::string caption(layout.Caption);
    if (IsContainer(layout.Kind)) {
        HWND container = parent.ChildParent;
        if (layout.Kind == ControlKind::TabSheet) {
            // The tab goes in before the sheet is measured, because the display area depends on
            // the row of tabs.
            AddTab(parent.Handle, layout.Caption);
            // The sheet is created beside the page control, not inside it, which matches the
            // coordinates SheetArea returns.
            container = GetParent(parent.Handle);
        }
        const RECT bounds = BoundsOf(layout, parent, font, caption);
        HWND window = CreateContainer(ContainerKindOf(layout.Kind), container, bounds, id, layout.Color);
        SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return window;
    }

    const RECT bounds = BoundsOf(layout, parent, font, caption);
    const WindowKind kind = KindOf(layout);
    HWND window = CreateWindowExA(kind.exStyle, kind.className, caption.c_str(), WS_CHILD | WS_VISIBLE | kind.style,
                                  bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                  parent.ChildParent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleA(nullptr), nullptr);
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Has to follow the font, since the drop height is worked out from the closed height and row
    // height that the font gives.
    if (layout.Kind == ControlKind::ComboBox) FillWithPresets(window, ComboDropDownRows);
    // Zero raises the edit box's default text limit to the largest the system allows.
    if (layout.Kind == ControlKind::Edit) SendMessageA(window, EM_SETLIMITTEXT, 0, 0);
    return window;
}

// For a combo box the height in bounds is put aside: the window's height has to include the
// dropped list, and is worked out again from the font the box has now.
void FormControls::MoveControl(const FormControl& control, const RECT& bounds) const {
    const int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    if (control.Layout->Kind == ControlKind::ComboBox) height = DroppedHeight(control.Handle, ComboDropDownRows);
    SetWindowPos(control.Handle, nullptr, bounds.left, bounds.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The first match in table order, or null. The pointer goes into controls_, so it holds until the
// next Build clears the list.
const FormControl* FormControls::Find(std::string_view name) const {
    for (const FormControl& control : controls_)
        if (control.Layout->Name == name) return &control;
    return nullptr;
}

// Finds the control a notification's id belongs to. Should two entries share IDOK or IDCANCEL, the
// earlier one is returned.
const FormControl* FormControls::FindById(int id) const {
    for (const FormControl& control : controls_)
        if (control.Id == id) return &control;
    return nullptr;
}

// Null for an unknown name, so a caller can test the handle instead of the entry.
HWND FormControls::Handle(std::string_view name) const {
    const FormControl* control = Find(name);
    return control ? control->Handle : nullptr;
}
