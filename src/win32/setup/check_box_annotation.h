#pragma once
#include <windows.h>

#include <map>

struct IAccPropServices;
class TBoxStateServer;

// Tells screen readers what an owner-drawn button really is. Windows
// describes any button as a push button; this annotates one (Microsoft
// Active Accessibility's dynamic annotation) as a check box, and serves its
// state: the check mark, with focus, pressed and hot as the platform reports
// them; it raises the state-change event when the check mark changes. The
// button's caption stays its accessible name. Where the system offers no annotation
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
    bool comStarted_ = false;
    IAccPropServices* services_ = nullptr;
    std::map<HWND, TBoxStateServer*> servers_;  // one reference each
};
