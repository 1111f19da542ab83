#pragma once
#include <windows.h>

#include <vector>

#include "setup/form_controls.h"

// The page control of a form: its tabs and the sheets that lie on its
// display area, one shown at a time. The sheets are siblings after the tab
// control, so Tab goes from the tabs into the shown sheet; the tab control's
// window region leaves out the sheets' area, so it never paints over them.
class PageSwitcher {
public:
    void Attach(const FormControls& controls);
    bool Present() const { return tabs_ != nullptr; }

    void Select(int index);
    // The page control's or its sheets' size changed.
    void FitToTabs() {
        if (Present()) ClipTabsAroundSheets();
    }
    // The user clicked a tab or moved with the arrow keys on the tabs.
    void TabChanged();
    // Ctrl+Tab and Ctrl+Shift+Tab anywhere in the form: the next or previous
    // page, with the focus on its first control unless it was on the tabs.
    bool HandleKey(HWND form, const MSG& message);

    HWND Tabs() const { return tabs_; }

private:
    void ClipTabsAroundSheets();

    HWND tabs_ = nullptr;
    std::vector<HWND> sheets_;
    int active_ = 0;
};
