; The uninstaller: removes what the install added.

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "${REMOVE_FOLDER_SWITCH}" $1
  ${IfNot} ${Errors}
    Call un.RemoveFolderOfUninstaller
    Quit
  ${EndIf}
  !insertmacro USE_NATIVE_REGISTRY
  !insertmacro REFUSE_ALL_USERS_WITHOUT_RIGHTS
  !insertmacro MULTIUSER_UNINIT
  Call un.ModeOfThisUninstaller
FunctionEnd

; Removes what the install added. The user's settings (the [OrvaneKestrune]
; section of WIN.INI) stay, and so does a saver the user has chosen since.
; Only the user who uninstalls gets a previous saver back: other users'
; choices are theirs.
Section "Uninstall"
  !insertmacro USE_NATIVE_REGISTRY
  !insertmacro WAIT_UNTIL_SAVER_CLOSED
  !insertmacro NAMES_OUR_SAVER
  Pop $0
  ${Do}
    !insertmacro NATIVE_FILES_ON
    ClearErrors
    Delete "$SaverFolder\${SAVER_FILE}"
    StrCpy $1 0
    ${IfThen} ${Errors} ${|} StrCpy $1 1 ${|}
    !insertmacro NATIVE_FILES_OFF
    ${If} $1 = 0
      ${ExitDo}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Cannot remove $SaverFolder\${SAVER_FILE}.$\r$\n$\r$\nIf ${PRODUCT} is running or its settings are open, close it, then choose Retry." /SD IDCANCEL IDRETRY +2
    Abort "Cannot remove $SaverFolder\${SAVER_FILE}."
  ${Loop}
  StrCpy $1 0
  ${If} $0 = 1
    Call un.RestorePreviousSaver
    Pop $1
  ${EndIf}
  Call un.OtherModeInstalled
  Pop $2
  ; While this account's install of the other mode is there, what Setup
  ; remembers may be that install's: it goes only once it has been used.
  ${If} $1 = 1
  ${OrIf} $2 = 0
    DeleteRegKey HKCU "${USER_KEY}"
  ${EndIf}
  Call un.RemoveUninstaller
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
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

; The saver this user had before Setup chose ours, when Setup chose it for
; this user; a user for whom it did not (another user of an install for
; everyone, who chose it in Screen Saver settings) keeps the choice as it is.
; Pushes 1 when it put a saver back, else 0.
Function un.RestorePreviousSaver
  ClearErrors
  ReadRegStr $1 HKCU "${USER_KEY}" "${CHOSE_SAVER}"
  ${If} ${Errors}
    Push 0
    Return
  ${EndIf}
  !insertmacro NOTE_VALUE HKCU "${USER_KEY}" "${PREVIOUS_SAVER}" $1 $2
  !insertmacro NOTE_VALUE HKCU "${USER_KEY}" "${PREVIOUS_ACTIVE}" $3 $4
  !insertmacro RESTORE_SAVER_CHOICE $1 $2 $3 $4
  Push 1
FunctionEnd

; Pushes 1 when this account also sees an install of the other mode: its own
; just for me beside the one for everyone, or the reverse.
Function un.OtherModeInstalled
  ClearErrors
  ${If} $MultiUser.InstallMode == AllUsers
    ReadRegStr $9 HKCU "${UNINSTALL_KEY}" "UninstallString"
  ${Else}
    ReadRegStr $9 HKLM "${UNINSTALL_KEY}" "UninstallString"
  ${EndIf}
  ${If} ${Errors}
    Push 0
  ${Else}
    Push 1
  ${EndIf}
FunctionEnd
