#pragma once
#include <windows.h>

#include "setup/modal_form.h"

// The About box: the program's name, version, icon and credits. All of it is
// its layout but the version, which comes from the version resource; OK
// closes it with Enter and with Escape.
class TAboutForm : public TModalForm {
public:
    explicit TAboutForm(HWND owner);
    ~TAboutForm() override;

protected:
    void FormCreate() override;
};
