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
; On 64-bit Windows a 32-bit installer sees SysWOW64 as System32 and the
; registry's 32-bit view. USE_NATIVE_REGISTRY selects the 64-bit view;
; NATIVE_FILES_ON and NATIVE_FILES_OFF bracket each use of the system folder,
; because Windows turns its redirection off for the calling thread only (and
; sections and callbacks may run on different threads), and with it off the
; thread would also load 64-bit system DLLs.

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
Var OldSaver
Var OldSaverSet
Var OldActive
Var OldActiveSet
Var WroteSaver
Var WroteUninstaller
Var SelectedSaver
Var WroteKey

!macro USE_NATIVE_REGISTRY
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
!macroend

!macro NATIVE_FILES_ON
  ${If} ${RunningX64}
    ${DisableX64FSRedirection}
  ${EndIf}
!macroend

!macro NATIVE_FILES_OFF
  ${If} ${RunningX64}
    ${EnableX64FSRedirection}
  ${EndIf}
!macroend

; Leaves 1 on the stack when the saver runs: it holds a named mutex while it plays.
!macro SAVER_RUNNING
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${SAVER_MUTEX}") p .r9'
  ${If} $9 <> 0
    System::Call 'kernel32::CloseHandle(p r9)'
    Push 1
  ${Else}
    Push 0
  ${EndIf}
!macroend

; Waits while the saver runs and the user chooses Retry; aborts on Cancel
; (and at once in silent mode).
!macro WAIT_UNTIL_SAVER_CLOSED
  ${Do}
    !insertmacro SAVER_RUNNING
    Pop $9
    ${IfThen} $9 = 0 ${|} ${ExitDo} ${|}
    DetailPrint "${PRODUCT} is running."
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running.$\r$\n$\r$\nClose the screen saver (move the mouse or press a key), then choose Retry." /SD IDCANCEL IDRETRY +2
    Abort "${PRODUCT} is running: nothing was changed."
  ${Loop}
!macroend

!macro SET_SCREEN_SAVE_ACTIVE value
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i ${value}, p 0, i ${SPIF_UPDATE_AND_SEND})'
!macroend

; Puts SCRNSAVE.EXE and ScreenSaveActive back as they were; a value that was
; not set is deleted. The system's own setting goes first, since it also
; writes ScreenSaveActive.
!macro RESTORE_SAVER_CHOICE saver saverSet active activeSet
  ${If} ${active} == "1"
    !insertmacro SET_SCREEN_SAVE_ACTIVE 1
  ${Else}
    !insertmacro SET_SCREEN_SAVE_ACTIVE 0
  ${EndIf}
  ${If} ${saverSet} = 1
    WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" ${saver}
  ${Else}
    DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${EndIf}
  ${If} ${activeSet} = 1
    WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" ${active}
  ${Else}
    DeleteRegValue HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
  ${EndIf}
!macroend

; Leaves 1 on the stack when SCRNSAVE.EXE names the saver in the system folder,
; by its long or its short (8.3) path.
!macro NAMES_OUR_SAVER
  ReadRegStr $8 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  !insertmacro NATIVE_FILES_ON
  GetFullPathName /SHORT $7 "$SYSDIR\${SAVER_FILE}"
  !insertmacro NATIVE_FILES_OFF
  StrCpy $6 0
  ${IfThen} $8 == "$SYSDIR\${SAVER_FILE}" ${|} StrCpy $6 1 ${|}
  ${If} $7 != ""
  ${AndIf} $8 == $7
    StrCpy $6 1
  ${EndIf}
  Push $6
!macroend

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
  Call InstallUninstaller
  Call SelectSaver
  Call RegisterUninstaller
SectionEnd

Function NoteStateBefore
  StrCpy $SaverExisted 0
  !insertmacro NATIVE_FILES_ON
  ${IfThen} ${FileExists} "$SYSDIR\${SAVER_FILE}" ${|} StrCpy $SaverExisted 1 ${|}
  !insertmacro NATIVE_FILES_OFF
  StrCpy $UninstallerExisted 0
  ${IfThen} ${FileExists} "$INSTDIR\${UNINSTALLER}" ${|} StrCpy $UninstallerExisted 1 ${|}
  ClearErrors
  ReadRegStr $OldVersion HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  StrCpy $KeyExisted 1
  ${IfThen} ${Errors} ${|} StrCpy $KeyExisted 0 ${|}
  ClearErrors
  ReadRegStr $OldSaver HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  StrCpy $OldSaverSet 1
  ${IfThen} ${Errors} ${|} StrCpy $OldSaverSet 0 ${|}
  ClearErrors
  ReadRegStr $OldActive HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
  StrCpy $OldActiveSet 1
  ${IfThen} ${Errors} ${|} StrCpy $OldActiveSet 0 ${|}
  StrCpy $WroteSaver 0
  StrCpy $WroteUninstaller 0
  StrCpy $SelectedSaver 0
  StrCpy $WroteKey 0
FunctionEnd

; Replaces the saver file; the previous one is kept aside until the install
; has finished, so that a failure can put it back.
Function InstallSaverFile
  ${If} $SaverExisted = 1
    !insertmacro NATIVE_FILES_ON
    System::Call 'kernel32::CopyFileW(w "$SYSDIR\${SAVER_FILE}", w "$PLUGINSDIR\previous.scr", i 0) i .r0'
    !insertmacro NATIVE_FILES_OFF
    ${IfThen} $0 = 0 ${|} Abort "Setup cannot read the installed $SYSDIR\${SAVER_FILE}." ${|}
  ${EndIf}
  SetOverwrite try
  ${Do}
    !insertmacro NATIVE_FILES_ON
    SetOutPath "$SYSDIR"
    ClearErrors
    ${If} ${RunningX64}
      File "/oname=${SAVER_FILE}" "${SCR64}"
    ${Else}
      File "/oname=${SAVER_FILE}" "${SCR32}"
    ${EndIf}
    StrCpy $1 0
    ${IfThen} ${Errors} ${|} StrCpy $1 1 ${|}
    !insertmacro NATIVE_FILES_OFF
    ${If} $1 = 0
      StrCpy $WroteSaver 1
      ${ExitDo}
    ${EndIf}
    DetailPrint "Cannot write $SYSDIR\${SAVER_FILE}: it is in use."
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Setup cannot write $SYSDIR\${SAVER_FILE}.$\r$\n$\r$\nIf ${PRODUCT} is running or its settings are open, close it, then choose Retry." /SD IDCANCEL IDRETRY +2
    Abort "Setup cannot write $SYSDIR\${SAVER_FILE}."
  ${Loop}
FunctionEnd

Function InstallUninstaller
  CreateDirectory "$INSTDIR"
  ClearErrors
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ${If} ${Errors}
    Abort "Setup cannot write $INSTDIR\${UNINSTALLER}."
  ${EndIf}
  StrCpy $WroteUninstaller 1
FunctionEnd

; Chooses the installed file as the user's saver. The saver chosen before the
; first install is kept for the uninstaller; an upgrade keeps what the earlier
; install kept.
Function SelectSaver
  !insertmacro NAMES_OUR_SAVER
  Pop $0
  ${If} $0 = 0
    Call RememberPreviousSaver
  ${EndIf}
  StrCpy $SelectedSaver 1
  ClearErrors
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\${SAVER_FILE}"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  ${IfThen} ${Errors} ${|} Abort "Setup cannot choose the screen saver." ${|}
  !insertmacro SET_SCREEN_SAVE_ACTIVE 1
FunctionEnd

Function RememberPreviousSaver
  StrCpy $WroteKey 1
  DeleteRegValue HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}"
  DeleteRegValue HKLM "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}"
  ClearErrors
  ${If} $OldSaverSet = 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}" $OldSaver
  ${EndIf}
  ${If} $OldActiveSet = 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}" $OldActive
  ${EndIf}
  ${IfThen} ${Errors} ${|} Abort "Setup cannot write the registry key HKLM\${UNINSTALL_KEY}." ${|}
FunctionEnd

Function RegisterUninstaller
  StrCpy $WroteKey 1
  Push "$SYSDIR\${SAVER_FILE}"
  Call FileSizeKB
  Pop $0
  Push "$INSTDIR\${UNINSTALLER}"
  Call FileSizeKB
  Pop $1
  IntOp $0 $0 + $1
  ClearErrors
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$SYSDIR\${SAVER_FILE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${IfThen} ${Errors} ${|} Abort "Setup cannot write the registry key HKLM\${UNINSTALL_KEY}." ${|}
FunctionEnd

; Pops a path, pushes its size in KiB rounded up (0 when it cannot be read).
Function FileSizeKB
  Exch $0
  Push $1
  !insertmacro NATIVE_FILES_ON
  ClearErrors
  FileOpen $1 $0 r
  ${If} ${Errors}
    StrCpy $0 0
  ${Else}
    FileSeek $1 0 END $0
    FileClose $1
    IntOp $0 $0 + 1023
    IntOp $0 $0 / 1024
  ${EndIf}
  !insertmacro NATIVE_FILES_OFF
  Pop $1
  Exch $0
FunctionEnd

; A failed install (Abort, or a file that could not be written) takes back
; what this run changed, newest first.
Function .onInstFailed
  !insertmacro USE_NATIVE_REGISTRY
  ${If} $WroteKey = 1
    ${If} $KeyExisted = 1
      WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" $OldVersion
    ${Else}
      DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
  ${EndIf}
  ${If} $SelectedSaver = 1
    Call RestoreSaverChoiceBefore
  ${EndIf}
  ${If} $WroteUninstaller = 1
  ${AndIf} $UninstallerExisted = 0
    Delete "$INSTDIR\${UNINSTALLER}"
  ${EndIf}
  RMDir "$INSTDIR"
  ${If} $WroteSaver = 1
    !insertmacro NATIVE_FILES_ON
    ${If} $SaverExisted = 1
      System::Call 'kernel32::CopyFileW(w "$PLUGINSDIR\previous.scr", w "$SYSDIR\${SAVER_FILE}", i 0)'
    ${Else}
      Delete "$SYSDIR\${SAVER_FILE}"
    ${EndIf}
    !insertmacro NATIVE_FILES_OFF
  ${EndIf}
FunctionEnd

Function RestoreSaverChoiceBefore
  !insertmacro RESTORE_SAVER_CHOICE $OldSaver $OldSaverSet $OldActive $OldActiveSet
FunctionEnd

; Windows 10 and 11 open the Screen Saver Settings dialog for this page name.
Function OpenScreenSaverSettings
  !insertmacro NATIVE_FILES_ON
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
  !insertmacro NATIVE_FILES_OFF
FunctionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "${REMOVE_FOLDER_SWITCH}" $1
  ${IfNot} ${Errors}
    Call un.RemoveFolderOfUninstaller
    Quit
  ${EndIf}
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "Uninstalling ${PRODUCT} needs administrator rights." /SD IDOK
    SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
    Quit
  ${EndIf}
FunctionEnd

; Removes what the install added. The user's settings (the [OrvaneKestrune]
; section of WIN.INI) stay, and so does a saver the user has chosen since.
Section "Uninstall"
  !insertmacro USE_NATIVE_REGISTRY
  !insertmacro WAIT_UNTIL_SAVER_CLOSED
  !insertmacro NAMES_OUR_SAVER
  Pop $0
  ${Do}
    !insertmacro NATIVE_FILES_ON
    ClearErrors
    Delete "$SYSDIR\${SAVER_FILE}"
    StrCpy $1 0
    ${IfThen} ${Errors} ${|} StrCpy $1 1 ${|}
    !insertmacro NATIVE_FILES_OFF
    ${If} $1 = 0
      ${ExitDo}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Cannot remove $SYSDIR\${SAVER_FILE}.$\r$\n$\r$\nIf ${PRODUCT} is running or its settings are open, close it, then choose Retry." /SD IDCANCEL IDRETRY +2
    Abort "Cannot remove $SYSDIR\${SAVER_FILE}."
  ${Loop}
  ${If} $0 = 1
    Call un.RestorePreviousSaver
  ${EndIf}
  Call un.RemoveUninstaller
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

; Started with _?= the uninstaller runs in place, so that its caller gets its
; exit code, and it cannot delete its own file. It then leaves that to a copy
; of itself in the temporary folder, started with /RemoveFolder: the copy
; waits until the file is free, removes it and the folder, and is itself
; deleted when Windows next starts (as NSIS does with the copy that an
; uninstaller started without _?= runs from).
Function un.RemoveUninstaller
  ClearErrors
  Delete "$INSTDIR\${UNINSTALLER}"
  ${IfNot} ${Errors}
    RMDir "$INSTDIR"
    Return
  ${EndIf}
  GetTempFileName $1
  Rename $1 "$1.exe"
  System::Call 'kernel32::CopyFileW(w "$INSTDIR\${UNINSTALLER}", w "$1.exe", i 0) i .r2'
  ${If} $2 <> 0
    Exec '"$1.exe" ${REMOVE_FOLDER_SWITCH} _?=$INSTDIR'
  ${Else}
    Delete /REBOOTOK "$INSTDIR\${UNINSTALLER}"
    RMDir /REBOOTOK "$INSTDIR"
  ${EndIf}
FunctionEnd

Function un.RemoveFolderOfUninstaller
  ${For} $1 1 120
    ClearErrors
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    Sleep 250
  ${Next}
  RMDir "$INSTDIR"
  System::Call 'kernel32::MoveFileExW(w "$EXEPATH", p 0, i ${MOVEFILE_DELAY_UNTIL_REBOOT})'
FunctionEnd

Function un.RestorePreviousSaver
  ClearErrors
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}"
  StrCpy $2 1
  ${IfThen} ${Errors} ${|} StrCpy $2 0 ${|}
  ClearErrors
  ReadRegStr $3 HKLM "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}"
  StrCpy $4 1
  ${IfThen} ${Errors} ${|} StrCpy $4 0 ${|}
  !insertmacro RESTORE_SAVER_CHOICE $1 $2 $3 $4
FunctionEnd
