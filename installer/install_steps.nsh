; The steps of the install, the take-back of a failed one, and the finish page's action.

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
  ReadRegDWORD $OldSize HKLM "${UNINSTALL_KEY}" "EstimatedSize"
  !insertmacro NOTE_VALUE HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}" $KeptSaver $KeptSaverSet
  !insertmacro NOTE_VALUE HKLM "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}" $KeptActive $KeptActiveSet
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

; Writes the uninstaller; an earlier one is kept aside, as the saver is.
Function InstallUninstaller
  ${If} $UninstallerExisted = 1
    System::Call 'kernel32::CopyFileW(w "$INSTDIR\${UNINSTALLER}", w "$PLUGINSDIR\previous-uninstall.exe", i 0) i .r0'
    ${IfThen} $0 = 0 ${|} Abort "Setup cannot read the installed $INSTDIR\${UNINSTALLER}." ${|}
  ${EndIf}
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
      WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $OldSize
      !insertmacro PUT_BACK_VALUE HKLM "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}" $KeptSaver $KeptSaverSet
      !insertmacro PUT_BACK_VALUE HKLM "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}" $KeptActive $KeptActiveSet
    ${Else}
      DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
  ${EndIf}
  ${If} $SelectedSaver = 1
    Call RestoreSaverChoiceBefore
  ${EndIf}
  ${If} $WroteUninstaller = 1
    ${If} $UninstallerExisted = 1
      System::Call 'kernel32::CopyFileW(w "$PLUGINSDIR\previous-uninstall.exe", w "$INSTDIR\${UNINSTALLER}", i 0)'
    ${Else}
      Delete "$INSTDIR\${UNINSTALLER}"
    ${EndIf}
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
