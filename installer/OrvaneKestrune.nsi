; OrvaneKestrune-Setup.exe: installs the screen saver where Screen Saver
; settings list it (C:\Windows\System32\OrvaneKestrune.scr), chooses it as the
; user's saver and registers an uninstaller in Apps & features.
;
; The build passes everything that is not fixed here:
;   makensis -DVERSION=1.0.0 -DTARGET=x86-unicode -DSCR32=... -DSCR64=...
;            -DICON=... -DOUTFILE=... OrvaneKestrune.nsi
; TARGET x86-unicode is the installer that ships; amd64-unicode builds the same
; script for machines whose Wine cannot run 32-bit programs.
;
; Its parts: system_folder.nsh (the system folder seen from a 32-bit installer,
; the running saver), saver_choice.nsh (the user's screen saver),
; install_steps.nsh and uninstall.nsh.

Unicode true
!ifndef TARGET
  !define TARGET x86-unicode
!endif
Target ${TARGET}

!define PRODUCT "Orvane Kestrune"
!define PUBLISHER "The Orvane Kestrune team"
!define SAVER_FILE "OrvaneKestrune.scr"
!define SAVER_MUTEX "OrvaneKestrune.Saver"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvaneKestrune"
!define DESKTOP_KEY "Control Panel\Desktop"
; The user's SCRNSAVE.EXE and ScreenSaveActive from before the first install,
; kept in the Uninstall key; a missing value means there was none.
!define PREVIOUS_SAVER "PreviousScreenSaver"
!define PREVIOUS_ACTIVE "PreviousScreenSaveActive"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_UPDATE_AND_SEND 3
!define ERROR_ELEVATION_REQUIRED 740
!define REMOVE_FOLDER_SWITCH "/RemoveFolder"
!define MOVEFILE_DELAY_UNTIL_REBOOT 4

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION} Setup"
UninstallCaption "${PRODUCT} ${VERSION} Uninstall"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true
ShowInstDetails show
ShowUninstDetails show
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

; LogicLib's ${IfThen} leaves labels that nothing jumps to.
!pragma warning disable 6012

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT} ${VERSION}, a screen saver, and choose it as your screen saver.$\r$\n$\r$\nIf ${PRODUCT} is running, close it before you continue.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "${PRODUCT} is installed and chosen as your screen saver. Its settings are in Screen Saver settings, under Settings..."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Open Screen Saver settings"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Setup will remove ${PRODUCT}: the screen saver $SYSDIR\${SAVER_FILE} and this uninstaller. If it is still your screen saver, the one you had before comes back. Your ${PRODUCT} settings stay. Click Uninstall to start."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; What this run found before it changed anything, and what it has changed:
; a failed install undoes exactly those changes.
Var SaverExisted
Var UninstallerExisted
Var KeyExisted
Var OldVersion
Var OldSize
Var KeptSaver
Var KeptSaverSet
Var KeptActive
Var KeptActiveSet
Var OldSaver
Var OldSaverSet
Var OldActive
Var OldActiveSet
Var WroteSaver
Var WroteUninstaller
Var SelectedSaver
Var WroteKey

!include "${__FILEDIR__}/system_folder.nsh"
!include "${__FILEDIR__}/saver_choice.nsh"
!include "${__FILEDIR__}/failure_for_tests.nsh"

Function .onInit
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} Setup needs administrator rights, because the screen saver goes into the Windows system folder.$\r$\n$\r$\nRun Setup again and allow it to make changes." /SD IDOK
    SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
    Quit
  ${EndIf}
FunctionEnd

Section "Install"
  !insertmacro USE_NATIVE_REGISTRY
  InitPluginsDir
  !insertmacro WAIT_UNTIL_SAVER_CLOSED
  Call NoteStateBefore
  Call InstallSaverFile
  !insertmacro FAIL_AFTER_IN_TEST_BUILD saver_file
  Call InstallUninstaller
  !insertmacro FAIL_AFTER_IN_TEST_BUILD uninstaller
  Call SelectSaver
  !insertmacro FAIL_AFTER_IN_TEST_BUILD saver_choice
  Call RegisterUninstaller
  !insertmacro FAIL_AFTER_IN_TEST_BUILD key
SectionEnd

!include "${__FILEDIR__}/install_steps.nsh"
!include "${__FILEDIR__}/uninstall.nsh"
