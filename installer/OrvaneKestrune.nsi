; OrvaneKestrune-Setup.exe: installs the screen saver just for the user who
; runs it or for everyone on the computer, chooses it as that user's saver and
; registers an uninstaller in Apps & features.
;
; The build passes everything that is not fixed here:
;   makensis -DVERSION=X.Y.Z -DTARGET=x86-unicode -DSCR32=... -DSCR64=...
;            -DICON=... -DOUTFILE=... [-DLICENSE=...] [-DSIGN=...] OrvaneKestrune.nsi
; TARGET x86-unicode is the installer that ships; amd64-unicode builds the same
; script for machines whose Wine cannot run 32-bit programs.
;
; Its parts: system_folder.nsh (the system folder seen from a 32-bit installer,
; the running saver), install_mode.nsh (just for me or everyone, and an install
; that is already there), folders.nsh (where a folder leads, through links and
; short names), word_size.nsh (which saver this Windows gets), saver_choice.nsh
; (the user's screen saver and what Setup remembers for that user),
; install_steps.nsh, uninstall.nsh, and test_builds.nsh (what the tests' own
; builds change).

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
; In HKLM for everyone, in HKCU just for me (SHCTX follows the install mode).
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvaneKestrune"
!define DESKTOP_KEY "Control Panel\Desktop"
; What Setup remembers for each user, in that user's HKCU: that it chose the
; saver, and the SCRNSAVE.EXE and ScreenSaveActive the user had before (a
; missing value means there was none).
!define USER_KEY "Software\${PRODUCT}"
!define CHOSE_SAVER "ChoseScreenSaver"
!define PREVIOUS_SAVER "PreviousScreenSaver"
!define PREVIOUS_ACTIVE "PreviousScreenSaveActive"
; Version 1.0.0 kept the previous saver of the user who installed it for
; everyone in the machine's Uninstall entry. An upgrade by another user leaves
; it there for that user, marked with this value.
!define UNCLAIMED_PREVIOUS "PreviousScreenSaverUnclaimed"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_UPDATE_AND_SEND 3
!define ERROR_ELEVATION_REQUIRED 740
; "Another version of this product is already installed": the other mode's.
!define ERROR_PRODUCT_VERSION 1638
; "This action is only valid for products that are currently installed": the
; uninstaller of an install that is not this account's.
!define ERROR_UNKNOWN_PRODUCT 1605
!define REMOVE_FOLDER_SWITCH "/RemoveFolder"
!define MOVEFILE_DELAY_UNTIL_REBOOT 4

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION} Setup"
UninstallCaption "${PRODUCT} ${VERSION} Uninstall"
OutFile "${OUTFILE}"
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

; The release: the licence page shows LICENSE (the build passes a copy with
; Windows line ends), and SIGN names a program that signs the file it is given
; (scripts/release/sign-windows-file.sh): the uninstaller before it is packed,
; then the installer.
!ifndef LICENSE
  !define LICENSE "${__FILEDIR__}/../LICENSE"
!endif
!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"' = 0
  !finalize '"${SIGN}" "%1"' = 0
!endif

; LogicLib's ${IfThen} leaves labels that nothing jumps to.
!pragma warning disable 6012

; ---- Install modes (NSIS's MultiUser.nsh) -----------------------------------
; Just for me: %LOCALAPPDATA%\Programs\Orvane Kestrune, the entry in HKCU, no
; elevation. Everyone: the saver in System32, the uninstaller in Program
; Files, the entry in HKLM. An administrator is asked for elevation and
; defaults to everyone; /CurrentUser and /AllUsers choose on the command line.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_FUNCTION OnInstallModeChosen
!define MULTIUSER_INSTALLMODE_UNFUNCTION un.OnInstallModeChosen
!define MULTIUSER_PAGE_CUSTOMFUNCTION_PRE SkipModePageWhenDecided
!define MULTIUSER_INSTALLMODEPAGE_SHOWUSERNAME
!include MultiUser.nsh
; ------------------------------------------------------------------------------

; Where the saver goes: $SYSDIR for everyone, $INSTDIR just for me.
Var SaverFolder
; The folder named with /D= on the command line, "" when none is.
Var ChosenFolder
; The mode of an install that is already there: "", AllUsers or CurrentUser.
Var ExistingMode
; What this run found before it changed anything, and what it has changed:
; a failed install undoes exactly those changes.
Var SaverExisted
Var UninstallerExisted
Var FolderIsNew
Var ParentIsNew
Var KeyExisted
Var OldVersion
Var OldSize
Var OldUninstall
Var OldQuietUninstall
Var OldMode
Var OldModeSet
Var LegacySaver
Var LegacySaverSet
Var LegacyActive
Var LegacyActiveSet
Var LegacyUnclaimed
Var LegacyUnclaimedSet
Var OldSaver
Var OldSaverSet
Var OldActive
Var OldActiveSet
Var RecordChose
Var RecordChoseSet
Var RecordSaver
Var RecordSaverSet
Var RecordActive
Var RecordActiveSet
Var WroteSaver
Var WroteUninstaller
Var SelectedSaver
Var WroteRecord
Var WroteKey

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh
!include WinVer.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT} ${VERSION}, a screen saver, and choose it as your screen saver.$\r$\n$\r$\nJust for me: it goes into your own Programs folder (AppData\Local\Programs), only your account sees it, and no administrator rights are needed.$\r$\n$\r$\nFor everyone on this computer (administrators): it goes into the Windows system folder, where every user's Screen Saver settings list it.$\r$\n$\r$\nEither way it is chosen as the screen saver only for the account that runs Setup. If ${PRODUCT} is running, close it before you continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "${PRODUCT} is installed and chosen as your screen saver. Its settings are in Screen Saver settings, under Settings..."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Open Screen Saver settings"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Setup will remove ${PRODUCT}: the screen saver $SaverFolder\${SAVER_FILE} and this uninstaller. If it is still your screen saver, the one you had before comes back. Your ${PRODUCT} settings stay. Click Uninstall to start."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"


!include "${__FILEDIR__}/test_builds.nsh"
!include "${__FILEDIR__}/system_folder.nsh"
!include "${__FILEDIR__}/saver_choice.nsh"
!include "${__FILEDIR__}/folders.nsh"
!include "${__FILEDIR__}/install_mode.nsh"
!include "${__FILEDIR__}/word_size.nsh"

Function .onInit
  ; NSIS has set $INSTDIR from /D=, and nothing else has yet.
  StrCpy $ChosenFolder $INSTDIR
  !insertmacro USE_NATIVE_REGISTRY
  !insertmacro REFUSE_ALL_USERS_WITHOUT_RIGHTS
  !insertmacro MULTIUSER_INIT
  Call KeepModeOfExistingInstall
FunctionEnd

Section "Install"
  !insertmacro USE_NATIVE_REGISTRY
  InitPluginsDir
  Call RefuseFolderThatLeadsElsewhere
  !insertmacro WAIT_UNTIL_SAVER_CLOSED
  Call ChooseSaverWordSize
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
