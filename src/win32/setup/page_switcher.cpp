/*
 * Keeps the visible sheet in step with the selected tab. Attach collects the handles from controls
 * already built; after that, tab changes and Ctrl+Tab both end in Select, the one place that
 * changes the active index. One index serves tabs and sheets alike, so the sheets must stand in
 * the layout table in tab order.
 */
#include "setup/page_switcher.h"

#include <commctrl.h>

void PageSwitcher::Attach(const FormControls& controls) {
    tabs_ = nullptr;
    sheets_.clear();
    for (const FormControl& control : controls.All()) {
        if (control.Layout->Kind == ControlKind::PageControl && !tabs_) tabs_ = control.Handle;
        if (control.Layout->Kind == ControlKind::TabSheet) sheets_.push_back(control.Handle);
    }
    if (!Present()) return;
    ClipTabsAroundSheets();
    Select(0);
}

void PageSwitcher::ClipTabsAroundSheets() {
    if (sheets_.empty()) return;
    RECT tabs, sheet;
    GetWindowRect(tabs_, &tabs);
    GetWindowRect(sheets_.front(), &sheet);
    // A window region is measured from the window's own corner: tabs at (100, 50) and a sheet at
    // (104, 74) on screen give a hole starting at (4, 24).
    OffsetRect(&sheet, -tabs.left, -tabs.top);
    HRGN region = CreateRectRgn(0, 0, tabs.right - tabs.left, tabs.bottom - tabs.top);
    HRGN hole = CreateRectRgnIndirect(&sheet);
    CombineRgn(region, region, hole, RGN_DIFF);
    DeleteObject(hole);
    SetWindowRgn(tabs_, region, TRUE);  // the system owns the region from here
}

void PageSwitcher::Select(int index) {
    // TCM_GETCURSEL returns -1 when no tab is selected, which ends here.
    if (index < 0 || index >= static_cast<int>(sheets_.size())) return;
    active_ = index;
    SendMessageA(tabs_, TCM_SETCURSEL, index, 0);
    ShowWindow(sheets_[index], SW_SHOW);
    for (int other = 0; other < static_cast<int>(sheets_.size()); ++other)
        if (other != index) ShowWindow(sheets_[other], SW_HIDE);
}

void PageSwitcher::TabChanged() { Select(static_cast<int>(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0))); }

bool PageSwitcher::HandleKey(HWND form, const MSG& message) {
    if (!Present() || sheets_.empty() || message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    if (GetKeyState(VK_CONTROL) >= 0) return false;
    if (message.hwnd != form && !IsChild(form, message.hwnd)) return false;
    const int count = static_cast<int>(sheets_.size());
    // Going back adds count - 1 so the sum never turns negative: from page 0 of 3, (0 + 2) % 3 is
    // 2.
    const int step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
    const bool focusOnTabs = GetFocus() == tabs_;
    Select((active_ + step) % count);
    if (!focusOnTabs) {
        HWND first = GetNextDlgTabItem(sheets_[active_], nullptr, FALSE);
        if (first) SendMessageA(form, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    }
    return true;
}
