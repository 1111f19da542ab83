; The steps of the install, the take-back of a failed one, and the finish page's action.

Function NoteStateBefore
  StrCpy $SaverExisted 0
  !insertmacro NATIVE_FILES_ON
  ${IfThen} ${FileExists} "$SaverFolder\${SAVER_FILE}" ${|} StrCpy $SaverExisted 1 ${|}
  !insertmacro NATIVE_FILES_OFF
  StrCpy $UninstallerExisted 0
  ${IfThen} ${FileExists} "$INSTDIR\${UNINSTALLER}" ${|} StrCpy $UninstallerExisted 1 ${|}
  StrCpy $FolderIsNew 1
  ${IfThen} ${FileExists} "$INSTDIR\*.*" ${|} StrCpy $FolderIsNew 0 ${|}
  ${GetParent} "$INSTDIR" $0
  StrCpy $ParentIsNew 1
  ${IfThen} ${FileExists} "$0\*.*" ${|} StrCpy $ParentIsNew 0 ${|}
  Call NoteEntryBefore
  !insertmacro NOTE_VALUE HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $OldSaver $OldSaverSet
  !insertmacro NOTE_VALUE HKCU "${DESKTOP_KEY}" "ScreenSaveActive" $OldActive $OldActiveSet
  !insertmacro NOTE_VALUE HKCU "${USER_KEY}" "${CHOSE_SAVER}" $RecordChose $RecordChoseSet
  !insertmacro NOTE_VALUE HKCU "${USER_KEY}" "${PREVIOUS_SAVER}" $RecordSaver $RecordSaverSet
  !insertmacro NOTE_VALUE HKCU "${USER_KEY}" "${PREVIOUS_ACTIVE}" $RecordActive $RecordActiveSet
  StrCpy $WroteSaver 0
  StrCpy $WroteUninstaller 0
  StrCpy $SelectedSaver 0
  StrCpy $WroteRecord 0
  StrCpy $WroteKey 0
FunctionEnd

; The values of the Uninstall entry that an upgrade changes. An entry of
; version 1.0.0, which kept the previous saver of one user for the whole
; machine, has no InstallMode and may hold PreviousScreenSaver values; an
; upgrade by another user leaves those marked as unclaimed.
Function NoteEntryBefore
  !insertmacro NOTE_VALUE SHCTX "${UNINSTALL_KEY}" "DisplayVersion" $OldVersion $KeyExisted
  ClearErrors
  ReadRegDWORD $OldSize SHCTX "${UNINSTALL_KEY}" "EstimatedSize"
  ${IfThen} ${Errors} ${|} StrCpy $OldSize "" ${|}
  ReadRegStr $OldUninstall SHCTX "${UNINSTALL_KEY}" "UninstallString"
  ReadRegStr $OldQuietUninstall SHCTX "${UNINSTALL_KEY}" "QuietUninstallString"
  !insertmacro NOTE_VALUE SHCTX "${UNINSTALL_KEY}" "InstallMode" $OldMode $OldModeSet
  !insertmacro NOTE_VALUE SHCTX "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}" $LegacySaver $LegacySaverSet
  !insertmacro NOTE_VALUE SHCTX "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}" $LegacyActive $LegacyActiveSet
  !insertmacro NOTE_VALUE SHCTX "${UNINSTALL_KEY}" "${UNCLAIMED_PREVIOUS}" $LegacyUnclaimed $LegacyUnclaimedSet
FunctionEnd

; Replaces the saver file; the previous one is kept aside until the install
; has finished, so that a failure can put it back.
Function InstallSaverFile
  ${If} $SaverExisted = 1
    !insertmacro NATIVE_FILES_ON
    System::Call 'kernel32::CopyFileW(w "$SaverFolder\${SAVER_FILE}", w "$PLUGINSDIR\previous.scr", i 0) i .r0'
    !insertmacro NATIVE_FILES_OFF
    ${IfThen} $0 = 0 ${|} Abort "Setup cannot read the installed $SaverFolder\${SAVER_FILE}." ${|}
  ${EndIf}
  SetOverwrite try
  ${Do}
    !insertmacro NATIVE_FILES_ON
    SetOutPath "$SaverFolder"
    ClearErrors
    ${If} $SaverBits = 64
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
    DetailPrint "Cannot write $SaverFolder\${SAVER_FILE}: it is in use."
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Setup cannot write $SaverFolder\${SAVER_FILE}.$\r$\n$\r$\nIf ${PRODUCT} is running or its settings are open, close it, then choose Retry." /SD IDCANCEL IDRETRY +2
    Abort "Setup cannot write $SaverFolder\${SAVER_FILE}."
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

!macro REMEMBER_FOR_USER saver saverSet active activeSet
  DeleteRegValue HKCU "${USER_KEY}" "${PREVIOUS_SAVER}"
  DeleteRegValue HKCU "${USER_KEY}" "${PREVIOUS_ACTIVE}"
  ClearErrors
  WriteRegStr HKCU "${USER_KEY}" "${CHOSE_SAVER}" "1"
  ${IfThen} ${saverSet} = 1 ${|} WriteRegStr HKCU "${USER_KEY}" "${PREVIOUS_SAVER}" ${saver} ${|}
  ${IfThen} ${activeSet} = 1 ${|} WriteRegStr HKCU "${USER_KEY}" "${PREVIOUS_ACTIVE}" ${active} ${|}
  ${IfThen} ${Errors} ${|} Abort "Setup cannot write the registry key HKCU\${USER_KEY}." ${|}
!macroend

; Chooses the installed file as this user's saver and remembers, for this
; user, the saver chosen before. An upgrade keeps what the earlier install
; remembered. Over the entry of version 1.0.0, the previous saver kept there
; is the one of the user whose saver 1.0.0 chose: it moves to the key of a
; user whose saver is ours and for whom Setup remembers nothing yet; for any
; other user it stays in the entry, unclaimed.
Function SelectSaver
  !insertmacro NAMES_OUR_SAVER
  Pop $0
  StrCpy $1 0
  ${If} $KeyExisted = 1
  ${AndIf} $OldModeSet = 0
  ${OrIf} $LegacyUnclaimedSet = 1
    StrCpy $1 1
  ${EndIf}
  StrCpy $2 0
  ${If} $0 = 0
    StrCpy $WroteRecord 1
    !insertmacro REMEMBER_FOR_USER $OldSaver $OldSaverSet $OldActive $OldActiveSet
  ${ElseIf} $RecordChoseSet = 0
  ${AndIf} $1 = 1
    StrCpy $WroteRecord 1
    !insertmacro REMEMBER_FOR_USER $LegacySaver $LegacySaverSet $LegacyActive $LegacyActiveSet
    StrCpy $2 1
  ${EndIf}
  ${If} $1 = 1
    StrCpy $WroteKey 1
    ${If} $2 = 1
      DeleteRegValue SHCTX "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}"
      DeleteRegValue SHCTX "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}"
      DeleteRegValue SHCTX "${UNINSTALL_KEY}" "${UNCLAIMED_PREVIOUS}"
    ${Else}
      WriteRegStr SHCTX "${UNINSTALL_KEY}" "${UNCLAIMED_PREVIOUS}" "1"
    ${EndIf}
  ${EndIf}
  StrCpy $SelectedSaver 1
  !insertmacro SAVER_COMMAND
  ClearErrors
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $7
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  ${IfThen} ${Errors} ${|} Abort "Setup cannot choose the screen saver." ${|}
  !insertmacro SET_SCREEN_SAVE_ACTIVE 1
FunctionEnd


Function RegisterUninstaller
  StrCpy $WroteKey 1
  Push "$SaverFolder\${SAVER_FILE}"
  Call FileSizeKB
  Pop $0
  Push "$INSTDIR\${UNINSTALLER}"
  Call FileSizeKB
  Pop $1
  IntOp $0 $0 + $1
  ClearErrors
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$SaverFolder\${SAVER_FILE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode /S _?=$INSTDIR'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${IfThen} ${Errors} ${|} Abort "Setup cannot write the Uninstall entry ${UNINSTALL_KEY}." ${|}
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
  SetOutPath "$TEMP" ; lets go of the install folder, the working folder since the saver went in
  ${If} $WroteKey = 1
    ${If} $KeyExisted = 1
      Call PutBackEntry
    ${Else}
      DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
  ${EndIf}
  ${If} $SelectedSaver = 1
    Call RestoreSaverChoiceBefore
  ${EndIf}
  ${If} $WroteRecord = 1
    !insertmacro PUT_BACK_VALUE HKCU "${USER_KEY}" "${CHOSE_SAVER}" $RecordChose $RecordChoseSet
    !insertmacro PUT_BACK_VALUE HKCU "${USER_KEY}" "${PREVIOUS_SAVER}" $RecordSaver $RecordSaverSet
    !insertmacro PUT_BACK_VALUE HKCU "${USER_KEY}" "${PREVIOUS_ACTIVE}" $RecordActive $RecordActiveSet
    DeleteRegKey /ifempty HKCU "${USER_KEY}"
  ${EndIf}
  ${If} $WroteSaver = 1
    !insertmacro NATIVE_FILES_ON
    ${If} $SaverExisted = 1
      System::Call 'kernel32::CopyFileW(w "$PLUGINSDIR\previous.scr", w "$SaverFolder\${SAVER_FILE}", i 0)'
    ${Else}
      Delete "$SaverFolder\${SAVER_FILE}"
    ${EndIf}
    !insertmacro NATIVE_FILES_OFF
  ${EndIf}
  ${If} $WroteUninstaller = 1
    ${If} $UninstallerExisted = 1
      System::Call 'kernel32::CopyFileW(w "$PLUGINSDIR\previous-uninstall.exe", w "$INSTDIR\${UNINSTALLER}", i 0)'
    ${Else}
      Delete "$INSTDIR\${UNINSTALLER}"
    ${EndIf}
  ${EndIf}
  ; Only folders this run created go; an install that ended before it looked
  ; has these flags empty.
  ${If} $FolderIsNew == 1
    RMDir "$INSTDIR"
  ${EndIf}
  ${If} $ParentIsNew == 1
    ${GetParent} "$INSTDIR" $0
    RMDir "$0"
  ${EndIf}
FunctionEnd

Function PutBackEntry
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" $OldVersion
  ${If} $OldSize != ""
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $OldSize
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" $OldUninstall
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" $OldQuietUninstall
  !insertmacro PUT_BACK_VALUE SHCTX "${UNINSTALL_KEY}" "InstallMode" $OldMode $OldModeSet
  !insertmacro PUT_BACK_VALUE SHCTX "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}" $LegacySaver $LegacySaverSet
  !insertmacro PUT_BACK_VALUE SHCTX "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}" $LegacyActive $LegacyActiveSet
  !insertmacro PUT_BACK_VALUE SHCTX "${UNINSTALL_KEY}" "${UNCLAIMED_PREVIOUS}" $LegacyUnclaimed $LegacyUnclaimedSet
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
