// Program entry. Windows starts a saver with "/s" (show), "/c" (settings) or
// "/p HWND" (preview); the settings are loaded before this runs, in every mode.
#include <windows.h>

#include "application.h"
#include "command_line.h"
#include "main_form.h"
#include "run_mode.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    TApplication application;
    application.Initialize();
    if (IsPreviewSwitch(UpperFirstArgument())) {
        application.Terminate();
        return 0;
    }
    application.SetTitle("Orvane Kestrune");
    TMainForm form(application);
    MainForm = &form;
    form.Create(instance);
    application.Run();
    MainForm = nullptr;
    return 0;
}
