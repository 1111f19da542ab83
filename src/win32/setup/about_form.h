#pragma once
#include <windows.h>

#include "setup/modal_form.h"

// The About box: the program's name, icon and credits. All of it is its
// layout; OK closes it with Enter and with Escape.
class TAboutForm : public TModalForm {
public:
    explicit TAboutForm(HWND owner);
    ~TAboutForm() override;
};
