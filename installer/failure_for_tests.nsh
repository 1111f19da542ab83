; A test build's forced failure: built with -DFAIL_AFTER=STEP, the installer
; aborts right after that step, so that the tests can check that a failed
; install takes back every change made before it. The installer that ships is
; built without FAIL_AFTER and carries none of this.

!macro FAIL_AFTER_IN_TEST_BUILD step
  !ifdef FAIL_AFTER
    !if "${FAIL_AFTER}" == "${step}"
      Abort "Test build: failing after the step ${step}."
    !endif
  !endif
!macroend
