#pragma once
#include <windows.h>

struct IAccPropServices;

// Tells screen readers what an owner-drawn button really is. Windows
// describes any button as a push button; this annotates one (Microsoft
// Active Accessibility's dynamic annotation) as a check box, with its checked
// state, and raises the state-change event when that changes. The button's
// caption stays its accessible name. Where the system offers no annotation
// service, the buttons stay as the system describes them.
class TCheckBoxAnnotation {
public:
    TCheckBoxAnnotation();
    ~TCheckBoxAnnotation();
    TCheckBoxAnnotation(const TCheckBoxAnnotation&) = delete;
    TCheckBoxAnnotation& operator=(const TCheckBoxAnnotation&) = delete;

    // The box's role and state, as it is now.
    void Describe(HWND box, bool checked);
    // Its state changed: the new state, and the event that says so.
    void StateChanged(HWND box, bool checked);
    // Before the box is destroyed.
    void Forget(HWND box);

private:
    void SetState(HWND box, bool checked);

    bool comStarted_ = false;
    IAccPropServices* services_ = nullptr;
};
