#include "setup/about_form.h"

TAboutForm::TAboutForm(HWND owner) : TModalForm(owner, AboutBoxForm()) { CreateHandle(); }

TAboutForm::~TAboutForm() { DestroyHandle(); }
