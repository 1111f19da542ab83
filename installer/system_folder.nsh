; The system folder and the running saver, for the installer and the uninstaller.
;
; On 64-bit Windows a 32-bit installer sees SysWOW64 as System32 and the
; registry's 32-bit view. USE_NATIVE_REGISTRY selects the 64-bit view;
; NATIVE_FILES_ON and NATIVE_FILES_OFF bracket each use of the system folder,
; because Windows turns its redirection off for the calling thread only (and
; sections and callbacks may run on different threads), and with it off the
; thread would also load 64-bit system DLLs.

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
