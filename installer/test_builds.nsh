; What test builds change, for what Wine cannot show otherwise. The installer
; that ships is built without FAIL_AFTER or ACCOUNT_TYPE and carries none of this.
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
