"""Small pieces shared by the end-to-end harness modules."""

import ctypes
import os
import time


class HarnessError(RuntimeError):
    """The test machinery itself failed (not the program under test)."""


class CannotRunHere(HarnessError):
    """This machine cannot run the program under test at all (its architecture)."""


def wait_until(predicate, timeout, what, interval=0.25):
    """Polls predicate until it returns something true and returns that value.
    Raises TimeoutError naming `what` when the deadline passes."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError(f"after {timeout:.0f} s still waiting for {what}")
        time.sleep(interval)


def required_path(variable):
    path = os.environ.get(variable)
    if not path:
        raise HarnessError(f"{variable} is not set; run the end-to-end tests through ctest")
    return path


_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def dies_with_parent(sig):
    """A preexec_fn: the child gets `sig` when the test process dies, even by SIGKILL
    (a CTest time-out), so that no X server or saver outlives its test."""
    return lambda: _libc.prctl(_PR_SET_PDEATHSIG, sig, 0, 0, 0)
