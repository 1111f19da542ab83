; Which of the two savers this Windows gets. 32-bit Windows runs the 32-bit
; build and 64-bit Windows on x86-64 the x86-64 build. Windows on ARM runs x86
; programs, but x86-64 ones only from Windows 11 (build 22000) on, although
; RunningX64 is true there: before that it gets the 32-bit build. Either goes
; into the same native system folder.

!define IMAGE_FILE_MACHINE_AMD64 0x8664
!define IMAGE_FILE_MACHINE_ARM64 0xAA64
!define FIRST_BUILD_ON_ARM_WITH_X64 22000

; 32 or 64: the word size of the saver that Setup installs.
Var SaverBits

Function ChooseSaverWordSize
  Push $0
  Push $1
  StrCpy $SaverBits 32
  ${If} ${RunningX64}
    ${GetNativeMachineArchitecture} $0
    ${WinVerGetBuild} $1
    !insertmacro WINDOWS_IN_TEST_BUILD
    ${If} $0 = ${IMAGE_FILE_MACHINE_ARM64}
    ${AndIf} $1 < ${FIRST_BUILD_ON_ARM_WITH_X64}
      DetailPrint "Windows on ARM before Windows 11 runs no x86-64 programs: the 32-bit saver."
    ${Else}
      StrCpy $SaverBits 64
    ${EndIf}
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
