; Folders by where they lead. Windows resolves every link, junction and short
; (8.3) name in a path when it opens it; these functions ask it for the final
; path, so that Setup knows where a folder really is and the uninstaller knows
; its own folder under any of its names.

!define FILE_SHARE_ANY 7 ; read, write and delete
!define OPEN_EXISTING 3
!define FILE_FLAG_BACKUP_SEMANTICS 0x02000000 ; lets CreateFile open a folder
!define INVALID_HANDLE_VALUE -1

!macro DEFINE_FOLDER_FUNCTIONS un

; Pops a path, pushes the final path of the file or folder it names, without
; the \\?\ that Windows puts before it; "" when it cannot be opened.
Function ${un}FinalPath
  Exch $0
  Push $1
  Push $2
  System::Call 'kernel32::CreateFileW(w r0, i 0, i ${FILE_SHARE_ANY}, p 0, i ${OPEN_EXISTING}, i ${FILE_FLAG_BACKUP_SEMANTICS}, p 0) p .r1'
  StrCpy $0 ""
  ${If} $1 P<> ${INVALID_HANDLE_VALUE}
    System::Call 'kernel32::GetFinalPathNameByHandleW(p r1, w .r0, i ${NSIS_MAX_STRLEN}, i 0) i .r2'
    System::Call 'kernel32::CloseHandle(p r1)'
    ${If} $2 = 0
    ${OrIf} $2 >= ${NSIS_MAX_STRLEN}
      StrCpy $0 ""
    ${EndIf}
    StrCpy $1 $0 8
    StrCpy $2 $0 4
    ${If} $1 == "\\?\UNC\"
      StrCpy $0 $0 "" 8
      StrCpy $0 "\\$0"
    ${ElseIf} $2 == "\\?\"
      StrCpy $0 $0 "" 4
    ${EndIf}
  ${EndIf}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Pops a path, pushes where it leads: the final path of the nearest folder
; on it that exists, followed by the rest of the path ("" when none exists).
Function ${un}WherePathLeads
  Exch $0
  Push $1
  Push $2
  System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r0, p 0) i .r1'
  ${IfThen} $1 = 0 ${|} StrCpy $0 "" ${|}
  StrCpy $1 ""
  ${DoWhile} $0 != ""
    Push $0
    Call ${un}FinalPath
    Pop $2
    ${If} $2 != ""
      StrCpy $0 "$2$1"
      ${ExitDo}
    ${EndIf}
    ${GetFileName} $0 $2
    StrCpy $1 "\$2$1"
    ${GetParent} $0 $0
  ${Loop}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Pops two paths, pushes 1 when they lead to the same folder, else 0.
Function ${un}SameFolder
  Exch $0
  Exch
  Exch $1
  Push $0
  Call ${un}WherePathLeads
  Pop $0
  Push $1
  Call ${un}WherePathLeads
  Pop $1
  ${If} $0 != ""
  ${AndIf} $0 == $1
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd

!macroend

!insertmacro DEFINE_FOLDER_FUNCTIONS ""
!insertmacro DEFINE_FOLDER_FUNCTIONS "un."

; Pops a folder, pushes 1 when it lies inside the account's own local
; application data by where it leads, and is no link itself; else 0. Any
; program of the user can make a link or a junction there, without elevation,
; that leads into another program's folder: the text of a path proves nothing.
Function FolderInLocalAppData
  Exch $0
  Push $1
  Push $2
  Push $3
  System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r0, p 0)'
  System::Call 'kernel32::GetLongPathNameW(w r0, w .r1, i ${NSIS_MAX_STRLEN}) i .r2'
  ${IfThen} $2 > 0 ${|} StrCpy $0 $1 ${|}
  Push $LOCALAPPDATA
  Call FinalPath
  Pop $1
  Push $0
  Call WherePathLeads
  Pop $2
  StrLen $3 "$1\"
  StrCpy $3 $2 $3
  ${If} $1 == ""
  ${OrIf} $3 != "$1\"
    StrCpy $0 0
  ${Else}
    ; A folder that is a link leads elsewhere than its parent and its name.
    ${GetFileName} $0 $3
    ${GetParent} $0 $0
    Push $0
    Call WherePathLeads
    Pop $0
    ${If} $2 == "$0\$3"
      StrCpy $0 1
    ${Else}
      StrCpy $0 0
    ${EndIf}
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
