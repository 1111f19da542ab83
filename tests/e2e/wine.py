"""Wine for the end-to-end tests: which loader runs a program, and the prepared
prefix template that every test copies."""

import fcntl
import os
import shutil
import struct
import subprocess
import tempfile
import time

from support import CannotRunHere, HarnessError
from xserver import XServer

WINE32_LOADER = shutil.which("wine") or "/usr/bin/wine"
WINE64_LOADER = "/usr/lib/wine/wine64"
WINE_SETTINGS = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
# Written by the prefix preparation once the prefix and its fonts are checked.
TEMPLATE_READY_MARK = ".orvane-prefix-ready"
PREPARE_PREFIX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "wine-prefix",
                              "prepare-wine-prefix.sh")

PE_MACHINE_I386 = 0x014C
PE_MACHINE_AMD64 = 0x8664


def pe_machine(path):
    with open(path, "rb") as f:
        head = f.read(4096)
    if head[:2] != b"MZ":
        raise HarnessError(f"{path} is not a Windows program")
    offset = struct.unpack_from("<I", head, 0x3C)[0]
    if head[offset:offset + 4] != b"PE\0\0":
        raise HarnessError(f"{path} has no PE header")
    return struct.unpack_from("<H", head, offset + 4)[0]


_loader_checks = {}


def _loader_runs(loader):
    """(runs, what it said) for `loader --version`, asked once per process."""
    if loader not in _loader_checks:
        try:
            done = subprocess.run([loader, "--version"], capture_output=True, text=True, timeout=60)
            _loader_checks[loader] = (done.returncode == 0, (done.stdout + done.stderr).strip())
        except OSError as error:
            _loader_checks[loader] = (False, str(error))
    return _loader_checks[loader]


def wine_loader(program):
    """The Wine loader for a Windows program: wine for 32-bit, wine64 for 64-bit.
    Raises CannotRunHere when this machine cannot run that loader."""
    machine = pe_machine(program)
    if machine == PE_MACHINE_AMD64:
        loader = WINE64_LOADER
    elif machine == PE_MACHINE_I386:
        loader = WINE32_LOADER
    else:
        raise HarnessError(f"{program}: PE machine 0x{machine:04X} cannot run under Wine here")
    works, output = _loader_runs(loader)
    if not works:
        hint = ""
        if machine == PE_MACHINE_I386:
            hint = (" This machine cannot run 32-bit programs (its kernel runs no 32-bit code),"
                    " so a PE32 build cannot be tested here: test an x86-64 build of the same"
                    " sources (preset win64) instead.")
        raise CannotRunHere(f"Wine loader {loader} does not run: {output}.{hint}")
    return loader


def boot_loader():
    """The loader that boots prefixes: wine64 makes a prefix in which both 32-bit
    and 64-bit programs run; plain wine where wine64 is missing."""
    if os.path.exists(WINE64_LOADER) and _loader_runs(WINE64_LOADER)[0]:
        return WINE64_LOADER
    return WINE32_LOADER


def template_ready(template):
    return os.path.exists(os.path.join(template, TEMPLATE_READY_MARK))


def prepare_prefix_template(template):
    """Makes the prefix template with the project's one prefix preparation (Wine
    booted, fonts with Windows' metrics installed and checked) unless a finished
    one is there already. A lock keeps two runs in one build tree from making it
    at the same time."""
    template = os.path.abspath(template)
    os.makedirs(os.path.dirname(template), exist_ok=True)
    with open(template + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        started = time.monotonic()
        _prepare_prefix(template)
        print(f"prefix template ready after {time.monotonic() - started:.1f} s: {template}")


def copy_prefix_template(template, prefix):
    """Copies a prepared template to a test's own prefix (cp -a: well under a second)."""
    if not template_ready(template):
        raise HarnessError(f"no prepared prefix in {template}: run the fixture test e2e.prefix_template")
    subprocess.run(["cp", "-a", template, prefix], check=True)


def _prepare_prefix(prefix):
    """Runs the prefix preparation on a private display, so that Wine sets up its
    X driver the way the tests will use it."""
    workdir = tempfile.mkdtemp(prefix="orvane-e2e-boot-")
    xserver = XServer(1024, 768, 24, os.path.join(workdir, "xvfb.log"))
    env = dict(os.environ, ORVANE_WINE_LOADER=boot_loader(), **WINE_SETTINGS)
    try:
        env["DISPLAY"] = xserver.start()
        done = subprocess.run([PREPARE_PREFIX, prefix], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=300)
        if done.returncode != 0:
            raise HarnessError(f"preparing the Wine prefix failed ({done.returncode}): {done.stdout}{done.stderr}")
    finally:
        subprocess.run(["wineserver", "-k"], env=dict(env, WINEPREFIX=prefix), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        xserver.stop()
        shutil.rmtree(workdir, ignore_errors=True)
