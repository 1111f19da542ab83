/*
 * Runs a check box on an owner-drawn button, which keeps no check state itself, so checked_ is
 * what both the drawing and the annotation follow. Changes of state go through SetChecked; it and
 * the other setters only invalidate the window, and the picture appears when Draw is next called
 * with the item to paint. The font is borrowed and must stay valid until Rescale supplies another.
 */
#include "setup/screen_check_box.h"

#include <algorithm>

namespace {

constexpr int CheckSize = 13;  // at 96 DPI
constexpr int CaptionGap = 4;

}  // namespace

TScreenCheckBox::TScreenCheckBox(HWND parent, int id, const Bounds& bounds, const std::string& caption, HFONT font,
                                 int dpi, TCheckBoxAnnotation& annotation)
    : annotation_(annotation),
      window_(CreateWindowExA(0, "BUTTON", caption.c_str(),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY, bounds.Left, bounds.Top,
                              bounds.Width, bounds.Height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr)),
      id_(id),
      caption_(caption),
      font_(font),
      dpi_(dpi) {
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    annotation_.Describe(window_, checked_);
}

// Only the annotation is dropped here; the window itself is left to its parent, which destroys its
// children along with itself.
TScreenCheckBox::~TScreenCheckBox() { annotation_.Forget(window_); }

void TScreenCheckBox::SetChecked(bool checked) {
    // Setting the present state again stops here, so OnClick runs only for a real change.
    if (checked == checked_) return;
    checked_ = checked;
    annotation_.StateChanged(window_, checked_);
    InvalidateRect(window_, nullptr, FALSE);
    // Called last, so the handler already sees the new state.
    if (OnClick) OnClick(*this);
}

void TScreenCheckBox::SetFontColor(TColor color) {
    fontColor_ = color;
    InvalidateRect(window_, nullptr, FALSE);
}

void TScreenCheckBox::Rescale(const Bounds& bounds, HFONT font, int dpi) {
    font_ = font;
    dpi_ = dpi;
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(window_, nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
}

void TScreenCheckBox::Draw(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    const RECT& bounds = item.rcItem;
    // Repaints are requested without erasing, so the whole item is filled first; otherwise the old
    // mark and caption would show through.
    FillRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    const int size = ScaleToDpi(CheckSize, dpi_);
    // Centres the box in the row: at 96 DPI a row 21 pixels high leaves (21 - 13) / 2 = 4 above
    // it.
    const int top = bounds.top + (bounds.bottom - bounds.top - size) / 2;
    RECT check{bounds.left, top, bounds.left + size, top + size};
    UINT state = DFCS_BUTTONCHECK;
    if (checked_) state |= DFCS_CHECKED;
    if (item.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
    DrawFrameControl(dc, &check, DFC_BUTTON, state);

    HGDIOBJ oldFont = SelectObject(dc, font_);
    SetTextColor(dc, fontColor_);
    SetBkMode(dc, TRANSPARENT);
    RECT text{check.right + ScaleToDpi(CaptionGap, dpi_), bounds.top, bounds.right, bounds.bottom};
    const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    DrawTextA(dc, caption_.c_str(), -1, &text, format);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = text;
        // DT_CALCRECT draws nothing but fits the rectangle to the caption, so the focus frame
        // surrounds the words rather than the full width; the row's height is put back afterwards.
        DrawTextA(dc, caption_.c_str(), -1, &focus, format | DT_CALCRECT);
        focus.top = bounds.top;
        focus.bottom = bounds.bottom;
        InflateRect(&focus, 1, 0);
        // A caption wider than the control would otherwise push the frame past its right edge.
        focus.right = std::min(focus.right, bounds.right);
        DrawFocusRect(dc, &focus);
    }
    // The font must not stay selected in the DC, since GDI cannot properly delete a selected font.
    SelectObject(dc, oldFont);
}
