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
  ; remembers may be that install's: it stays, unless this uninstall has just
  ; put the previous saver back from it.
  ${If} $1 = 1
  ${OrIf} $2 = 0
    DeleteRegKey HKCU "${USER_KEY}"
  ${EndIf}
  Call un.RemoveUninstaller
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

; Started with _?= the uninstaller runs in place, so that its caller gets its
; exit code, and it cannot delete its own file. It then leaves that to a copy
; of itself, started with /RemoveFolder: the copy waits until the file is
; free, removes it and the folder, and is itself deleted, with its folder,
; when Windows next starts (as NSIS does with the copy that an uninstaller
; started without _?= runs from). Run with administrator rights, the copy
; goes into a folder that only administrators can write, since any program
; of the user could replace a copy in the user's own temporary folder before
; it starts.
Function un.RemoveUninstaller
  ClearErrors
  Delete "$INSTDIR\${UNINSTALLER}"
  ${IfNot} ${Errors}
    RMDir "$INSTDIR"
    Return
  ${EndIf}
  Call un.FolderForCopy
  Pop $1
  StrCpy $2 0
  ${If} $1 != ""
    System::Call 'kernel32::CopyFileW(w "$INSTDIR\${UNINSTALLER}", w "$1\${UNINSTALLER}", i 1) i .r2'
  ${EndIf}
  ${If} $2 <> 0
    Exec '"$1\${UNINSTALLER}" ${REMOVE_FOLDER_SWITCH} _?=$INSTDIR'
  ${Else}
    Delete /REBOOTOK "$INSTDIR\${UNINSTALLER}"
    RMDir /REBOOTOK "$INSTDIR"
  ${EndIf}
FunctionEnd

; SYSTEM and the Administrators group only, nothing inherited from above.
!define ADMINISTRATORS_ONLY "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)"
!define SDDL_REVISION_1 1

; Pushes a folder that this run has just created for the uninstaller's copy
; ("" when it cannot): in the Windows folder's Temp, open to administrators
; only, when this account has administrator rights; else in the user's Temp.
Function un.FolderForCopy
  !insertmacro HAS_ALL_USERS_RIGHTS
  Pop $9
  ${If} $9 = 1
    GetTempFileName $8 "$WINDIR\Temp"
  ${Else}
    GetTempFileName $8
  ${EndIf}
  Delete $8
  StrCpy $5 0
  ${If} $9 = 1
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${ADMINISTRATORS_ONLY}", i ${SDDL_REVISION_1}, *p .r6, p 0) i .r7'
    ${If} $7 <> 0
      ; SECURITY_ATTRIBUTES: nLength, lpSecurityDescriptor, bInheritHandle.
      !if ${NSIS_PTR_SIZE} > 4
        System::Call '*(i 24, i 0, p r6, i 0, i 0) p .r7'
      !else
        System::Call '*(i 12, p r6, i 0) p .r7'
      !endif
      System::Call 'kernel32::CreateDirectoryW(w r8, p r7) i .r5'
      System::Free $7
      System::Call 'kernel32::LocalFree(p r6)'
    ${EndIf}
  ${Else}
    System::Call 'kernel32::CreateDirectoryW(w r8, p 0) i .r5'
  ${EndIf}
  ; The folder must be new: one that another program made first is not ours.
  ${IfThen} $5 = 0 ${|} StrCpy $8 "" ${|}
  Push $8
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
  System::Call 'kernel32::MoveFileExW(w "$EXEDIR", p 0, i ${MOVEFILE_DELAY_UNTIL_REBOOT})'
FunctionEnd

; The saver this user had before Setup chose ours, when Setup chose it for
; this user; a user for whom it did not (another user of an install for
; everyone, who chose it in Screen Saver settings) keeps the choice as it is.
; A user whose saver is ours and for whom Setup remembers nothing gets the
; unclaimed previous saver of version 1.0.0 back, as an upgrade would have
; moved it to that user. Pushes 1 when it put a saver back, else 0.
Function un.RestorePreviousSaver
  ClearErrors
  ReadRegStr $1 HKCU "${USER_KEY}" "${CHOSE_SAVER}"
  ${IfNot} ${Errors}
    !insertmacro NOTE_VALUE HKCU "${USER_KEY}" "${PREVIOUS_SAVER}" $1 $2
    !insertmacro NOTE_VALUE HKCU "${USER_KEY}" "${PREVIOUS_ACTIVE}" $3 $4
  ${Else}
    ClearErrors
    ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "${UNCLAIMED_PREVIOUS}"
    ${If} ${Errors}
      Push 0
      Return
    ${EndIf}
    !insertmacro NOTE_VALUE SHCTX "${UNINSTALL_KEY}" "${PREVIOUS_SAVER}" $1 $2
    !insertmacro NOTE_VALUE SHCTX "${UNINSTALL_KEY}" "${PREVIOUS_ACTIVE}" $3 $4
  ${EndIf}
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
