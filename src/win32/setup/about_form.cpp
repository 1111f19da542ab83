/*
 * Creates the window in its constructor, destroys it in its destructor, and puts the version into
 * its label in FormCreate.
 */
#include "setup/about_form.h"

#include "setup/program_version.h"

TAboutForm::TAboutForm(HWND owner) : TModalForm(owner, AboutBoxForm()) { CreateHandle(); }

TAboutForm::~TAboutForm() { DestroyHandle(); }

void TAboutForm::FormCreate() { Controls.SetLabelText(AboutVersionLabel, VersionCaption(ProgramVersion())); }
