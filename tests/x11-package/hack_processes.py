"""The hack's processes as /proc shows them, and waiting for a state."""

import os
import time


def wait_for(condition, timeout, step=0.2):
    """Polls condition until it returns something true; returns its last value."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


def processes_running(executable):
    """Ids of live processes whose program file is `executable`."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.readlink(f"/proc/{pid}/exe") == executable and _state(pid) != "Z":
                found.append(int(pid))
        except OSError:
            pass
    return found


def _state(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0]


def arguments(pid):
    """The process's arguments after its program name, as bytes."""
    with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
        return cmdline.read().split(b"\0")[1:-1]


def environment(pid):
    """The process's environment as {bytes: bytes}."""
    with open(f"/proc/{pid}/environ", "rb") as environ:
        return dict(v.split(b"=", 1) for v in environ.read().split(b"\0") if b"=" in v)
