; Just for me or everyone on this computer: the parts that MultiUser.nsh leaves
; to the program. An install that is already there keeps its mode; Setup
; refuses to add a second copy in the other mode.

!define ALL_USERS_SWITCH "/AllUsers"
!define CURRENT_USER_SWITCH "/CurrentUser"

; Leaves 1 on the stack when the account is an administrator (or a power user
; on old Windows), as MultiUser.nsh counts it.
!macro HAS_ALL_USERS_RIGHTS
  UserInfo::GetAccountType
  Pop $9
  !insertmacro ACCOUNT_TYPE_IN_TEST_BUILD
  ${If} $9 == "Admin"
  ${OrIf} $9 == "Power"
    Push 1
  ${Else}
    Push 0
  ${EndIf}
!macroend

; Sets $9 to the mode named on the command line, "" when none is.
!macro MODE_ON_COMMAND_LINE
  ${GetParameters} $9
  ClearErrors
  ${GetOptions} $9 "${ALL_USERS_SWITCH}" $8
  ${If} ${Errors}
    ClearErrors
    ${GetOptions} $9 "${CURRENT_USER_SWITCH}" $8
    StrCpy $9 ""
    ${IfNot} ${Errors}
      StrCpy $9 CurrentUser
    ${EndIf}
  ${Else}
    StrCpy $9 AllUsers
  ${EndIf}
!macroend

; What Setup started with an administrator's account does, for a user
; without the rights: it is that account's HKCU that Setup writes.
!define ADMINISTRATORS_ACCOUNT_CHOOSES "Setup started with an administrator's account chooses ${PRODUCT} as that account's screen saver, not yours"

; /AllUsers without the rights for it ends with 740 before MultiUser.nsh would
; show its own message, which has no answer for silent mode.
!macro REFUSE_ALL_USERS_WITHOUT_RIGHTS
  !insertmacro MODE_ON_COMMAND_LINE
  ${If} $9 == AllUsers
    !insertmacro HAS_ALL_USERS_RIGHTS
    Pop $9
    ${If} $9 = 0
      !ifdef __UNINSTALL__
        MessageBox MB_OK|MB_ICONSTOP "Removing ${PRODUCT} for everyone on this computer needs administrator rights: run the uninstaller again as an administrator." /SD IDOK
      !else
        MessageBox MB_OK|MB_ICONSTOP "Installing ${PRODUCT} for everyone on this computer needs administrator rights.$\r$\n$\r$\nRun Setup without ${ALL_USERS_SWITCH} to install it just for you. ${ADMINISTRATORS_ACCOUNT_CHOOSES}: you would then choose it yourself in Screen Saver settings." /SD IDOK
      !endif
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
  ${EndIf}
!macroend

; Sets the folder of the saver for the mode; MultiUser.nsh calls it whenever
; it sets the mode.
!macro ON_INSTALL_MODE_CHOSEN
  ${If} $MultiUser.InstallMode == AllUsers
    StrCpy $SaverFolder $SYSDIR
  ${Else}
    StrCpy $SaverFolder $INSTDIR
  ${EndIf}
!macroend

Function OnInstallModeChosen
  ${If} $ChosenFolder != ""
    StrCpy $INSTDIR $ChosenFolder
  ${Else}
    ; An upgrade goes where the install it upgrades is.
    ReadRegStr $9 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $9 != ""
      Push $9
      Call TrustedInstallLocation
      Pop $9
      ${IfThen} $9 != "" ${|} StrCpy $INSTDIR $9 ${|}
    ${EndIf}
  ${EndIf}
  !insertmacro ON_INSTALL_MODE_CHOSEN
FunctionEnd

; Pops an InstallLocation read from the registry and pushes it back when an
; elevated Setup may write there, else "". Only administrators write HKLM;
; HKCU is the user's own, and any of the user's programs may rewrite it
; without elevation, so a location just for me must lead into the account's
; own local application data (where the install goes by default).
Function TrustedInstallLocation
  Exch $0
  ${If} $MultiUser.InstallMode == CurrentUser
    Push $0
    Call FolderInLocalAppData
    Pop $9
    ${IfThen} $9 = 0 ${|} StrCpy $0 "" ${|}
  ${EndIf}
  Exch $0
FunctionEnd

; The folder just for me, unless the one who runs Setup chose it with /D=,
; must still lead into the account's local application data when the install
; starts: a program of the user may have replaced it with a link since.
Function RefuseFolderThatLeadsElsewhere
  ${If} $MultiUser.InstallMode != CurrentUser
  ${OrIf} $ChosenFolder != ""
    Return
  ${EndIf}
  Push $INSTDIR
  Call FolderInLocalAppData
  Pop $9
  ${If} $9 = 0
    MessageBox MB_OK|MB_ICONSTOP "$INSTDIR is a link, or lies below one, that leads out of your own AppData\Local folder: Setup does not install there.$\r$\n$\r$\nRemove the link, or choose a folder with /D=, then run Setup again." /SD IDOK
    Abort "$INSTDIR leads out of $LOCALAPPDATA: nothing was changed."
  ${EndIf}
FunctionEnd

Function un.OnInstallModeChosen
  !insertmacro ON_INSTALL_MODE_CHOSEN
FunctionEnd

; Sets $ExistingMode from the Uninstall entries: the one in HKLM is an install
; for everyone, the one in this user's HKCU is this user's own.
Function FindExistingInstall
  StrCpy $ExistingMode ""
  ClearErrors
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "UninstallString"
  ${IfNot} ${Errors}
    StrCpy $ExistingMode AllUsers
  ${EndIf}
  ClearErrors
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "UninstallString"
  ${IfNot} ${Errors}
    ${If} $ExistingMode == AllUsers
      StrCpy $ExistingMode Both
    ${Else}
      StrCpy $ExistingMode CurrentUser
    ${EndIf}
  ${EndIf}
FunctionEnd

; Pushes a sentence that says what is installed in a mode.
!macro DESCRIBE_INSTALL root mode
  ReadRegStr $8 ${root} "${UNINSTALL_KEY}" "DisplayVersion"
  ReadRegStr $7 ${root} "${UNINSTALL_KEY}" "InstallLocation"
  ${If} ${mode} == AllUsers
    Push "${PRODUCT} $8 is installed for everyone on this computer (the screen saver in $SYSDIR, the uninstaller in $7)."
  ${Else}
    Push "${PRODUCT} $8 is installed just for you, in $7."
  ${EndIf}
!macroend

Function RefuseSecondCopy
  Exch $0
  MessageBox MB_OK|MB_ICONSTOP "$0$\r$\n$\r$\nSetup does not add a second copy. Uninstall ${PRODUCT} in Apps & features first, then run Setup again." /SD IDOK
  SetErrorLevel ${ERROR_PRODUCT_VERSION}
  Quit
FunctionEnd

; An upgrade keeps the mode of the install it upgrades; the other mode,
; chosen on the command line, is refused.
Function KeepModeOfExistingInstall
  Call FindExistingInstall
  ${If} $ExistingMode == ""
    Return
  ${EndIf}
  ${If} $ExistingMode == Both
    !insertmacro DESCRIBE_INSTALL HKCU CurrentUser
    Pop $0
    !insertmacro DESCRIBE_INSTALL HKLM AllUsers
    Pop $1
    Push "$1 $0"
    Call RefuseSecondCopy
  ${EndIf}
  !insertmacro MODE_ON_COMMAND_LINE
  ${If} $9 != ""
  ${AndIf} $9 != $ExistingMode
    ${If} $ExistingMode == AllUsers
      !insertmacro DESCRIBE_INSTALL HKLM AllUsers
    ${Else}
      !insertmacro DESCRIBE_INSTALL HKCU CurrentUser
    ${EndIf}
    Call RefuseSecondCopy
  ${EndIf}
  ${If} $ExistingMode == AllUsers
    !insertmacro HAS_ALL_USERS_RIGHTS
    Pop $0
    ${If} $0 = 0
      !insertmacro DESCRIBE_INSTALL HKLM AllUsers
      Pop $0
      MessageBox MB_OK|MB_ICONSTOP "$0$\r$\n$\r$\nUpgrading it needs administrator rights. An administrator can upgrade it for everyone, and your own choice of screen saver stays as it is; but ${ADMINISTRATORS_ACCOUNT_CHOOSES}." /SD IDOK
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
    Call MultiUser.InstallMode.AllUsers
  ${Else}
    Call MultiUser.InstallMode.CurrentUser
  ${EndIf}
  Call RefuseChosenFolderElsewhere
FunctionEnd

; /D= over an install names that install's folder, or Setup would leave a
; second copy.
Function RefuseChosenFolderElsewhere
  ${IfThen} $ChosenFolder == "" ${|} Return ${|}
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  Push $0
  Push $ChosenFolder
  Call SameFolder
  Pop $1
  ${If} $1 = 0
    ${If} $ExistingMode == AllUsers
      !insertmacro DESCRIBE_INSTALL HKLM AllUsers
    ${Else}
      !insertmacro DESCRIBE_INSTALL HKCU CurrentUser
    ${EndIf}
    Pop $0
    Push "$0 /D= names another folder, $ChosenFolder."
    Call RefuseSecondCopy
  ${EndIf}
FunctionEnd

; The page that offers both modes (administrators only, as MultiUser.nsh
; shows it) is left out when the mode is already decided.
Function SkipModePageWhenDecided
  ${IfThen} $ExistingMode != "" ${|} Abort ${|}
  !insertmacro MODE_ON_COMMAND_LINE
  ${IfThen} $9 != "" ${|} Abort ${|}
FunctionEnd

; The uninstaller takes the mode of the entry that names its folder; an
; install for everyone needs the rights for it.
Function un.ModeOfThisUninstaller
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ; The folder may be named by its short (8.3) form or through a link.
  Push $0
  Call un.NamesThisFolder
  Pop $2
  Push $1
  Call un.NamesThisFolder
  Pop $3
  ${If} $2 = 1
    !insertmacro HAS_ALL_USERS_RIGHTS
    Pop $2
    ${If} $2 = 0
      MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} is installed for everyone on this computer: uninstalling it needs administrator rights." /SD IDOK
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
    StrCpy $INSTDIR $0
    Call un.MultiUser.InstallMode.AllUsers
  ${ElseIf} $3 = 1
    StrCpy $INSTDIR $1
    Call un.MultiUser.InstallMode.CurrentUser
  ${Else}
    Call un.RefuseInstallOfAnotherAccount
  ${EndIf}
FunctionEnd

; Pops an InstallLocation, pushes 1 when it leads to the uninstaller's folder.
Function un.NamesThisFolder
  Exch $0
  ${If} $0 == ""
    StrCpy $0 0
  ${Else}
    Push $0
    Push $INSTDIR
    Call un.SameFolder
    Pop $0
  ${EndIf}
  Exch $0
FunctionEnd

; Neither Uninstall entry that this account sees names the uninstaller's
; folder: it belongs to another account's install just for them (run from
; that account's folder, or with another account's administrator
; credentials). Its files, and the install for everyone, are not this
; uninstaller's to remove.
Function un.RefuseInstallOfAnotherAccount
  System::Call 'advapi32::GetUserNameW(w .r0, *i ${NSIS_MAX_STRLEN})'
  MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} in $INSTDIR is not installed for this account ($0), so this uninstaller leaves it as it is.$\r$\n$\r$\nIt was installed just for another account: sign in as that account and uninstall it in its Apps & features, without another account's administrator credentials." /SD IDOK
  SetErrorLevel ${ERROR_UNKNOWN_PRODUCT}
  Quit
FunctionEnd
