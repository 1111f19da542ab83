; What test builds change, for what Wine cannot show otherwise. The installer
; that ships is built without FAIL_AFTER, ACCOUNT_TYPE, NATIVE_MACHINE or
; WINDOWS_BUILD and carries none of this.
;
; Built with -DFAIL_AFTER=STEP, the installer aborts right after that step, so
; that the tests can check that a failed install takes back every change made
; before it.

!macro FAIL_AFTER_IN_TEST_BUILD step
  !ifdef FAIL_AFTER
    !if "${FAIL_AFTER}" == "${step}"
      Abort "Test build: failing after the step ${step}."
    !endif
  !endif
!macroend

; Built with -DACCOUNT_TYPE=User, Setup takes the account for one without
; administrator rights (under Wine every account has them), so that the tests
; can see what it tells such a user. Sets $9 as UserInfo::GetAccountType does.
!macro ACCOUNT_TYPE_IN_TEST_BUILD
  !ifdef ACCOUNT_TYPE
    StrCpy $9 "${ACCOUNT_TYPE}"
  !endif
!macroend

; Built with -DNATIVE_MACHINE=ARM64 (or AMD64) and -DWINDOWS_BUILD=N, Setup
; takes the Windows it runs on for that machine and build number, so that the
; tests can see which saver Windows on ARM gets. Sets $0 to the machine (as
; GetNativeMachineArchitecture does) and $1 to the build.
!macro WINDOWS_IN_TEST_BUILD
  !ifdef NATIVE_MACHINE
    StrCpy $0 ${IMAGE_FILE_MACHINE_${NATIVE_MACHINE}}
  !endif
  !ifdef WINDOWS_BUILD
    StrCpy $1 ${WINDOWS_BUILD}
  !endif
!macroend
