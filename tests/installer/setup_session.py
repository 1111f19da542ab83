"""A Wine prefix and display in which OrvaneKestrune-Setup.exe runs: the
installer, the registry through Wine's reg.exe, the installed files, the
installed saver.

Paths come from the environment that CTest gives each test:
    ORVANE_SETUP                    the installer under test
    ORVANE_SAVER32, ORVANE_SAVER64  the two savers it carries
    ORVANE_VERSION                  the project's version
    ORVANE_PREFIX_TEMPLATE          a booted 64-bit prefix (the end-to-end tests' one)
    ORVANE_PREFIX_TEMPLATE_WIN32    a booted 32-bit prefix
    ORVANE_MAKENSIS, ORVANE_NSI, ORVANE_NSIS_TARGET, ORVANE_SETUP_ICON
                                    what builds an installer of an earlier version
"""

import collections
import contextlib
import hashlib
import os
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import Session  # noqa: E402
from support import CannotRunHere, HarnessError, dies_with_parent, required_path, wait_until  # noqa: E402
from wine import PE_MACHINE_I386, WINE32_LOADER, boot_loader, pe_machine, wine_loader  # noqa: E402

SAVER_PATH = r"C:\windows\system32\OrvaneKestrune.scr"
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
UNINSTALL_ROOT = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
UNINSTALL_KEY = UNINSTALL_ROOT + r"\OrvaneKestrune"
INSTALL_FOLDER = r"C:\Program Files\Orvane Kestrune"
USER_UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvaneKestrune"
# What Setup remembers for the user who runs it.
USER_KEY = r"HKCU\Software\Orvane Kestrune"
EVERYONE = "AllUsers"
JUST_FOR_ME = "CurrentUser"


class Placement(collections.namedtuple("Placement", "mode saver folder uninstall_key")):
    """Where an install of one mode puts the saver, the uninstaller and the entry."""

    @property
    def uninstaller(self):
        return self.folder + r"\Uninstall.exe"

# Where an install may write in the registry: the user's saver choice, what
# Setup keeps for the user, and the Uninstall entries of both scopes.
WATCHED_KEYS = ((DESKTOP_KEY, 64), (r"HKCU\Software\Orvane Kestrune", 64),
                (r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall", 64),
                (UNINSTALL_ROOT, 64), (UNINSTALL_ROOT, 32))
# Folders that Wine or a running installer fill and empty by themselves
# (C:\windows\temp, the user's Temp).
SCRATCH_FOLDERS = ("temp",)


class SetupSession(Session):
    """One test's prefix (64-bit unless win32=True) and X display, with the
    installer as the session's program."""

    def __init__(self, win32=False, installer=None):
        installer = installer or required_path("ORVANE_SETUP")
        if win32 and pe_machine(installer) != PE_MACHINE_I386:
            raise CannotRunHere(f"{os.path.basename(installer)} is the amd64 test build;"
                                " a 32-bit prefix needs the x86 installer (preset win32)")
        super().__init__(program=installer)
        self.win32 = win32
        self.template_variable = "ORVANE_PREFIX_TEMPLATE_WIN32" if win32 else "ORVANE_PREFIX_TEMPLATE"
        self.saver_process = None
        self._local_app_data = None

    def __enter__(self):
        # The session copies the template that ORVANE_PREFIX_TEMPLATE names.
        os.environ["ORVANE_PREFIX_TEMPLATE"] = required_path(self.template_variable)
        super().__enter__()
        # Windows' own programs (cmd, reg, the shell that starts SCRNSAVE.EXE or an
        # UninstallString) have the system's bitness: 64-bit in a 64-bit prefix,
        # whose System32 a 32-bit program would see redirected to SysWOW64.
        self.loader = WINE32_LOADER if self.win32 else boot_loader()
        return self

    # -- paths inside the prefix

    def host_path(self, windows_path):
        """The Linux path of a C:\\ path in this prefix, by its exact case."""
        drive, rest = windows_path.split(":", 1)
        if drive.upper() != "C":
            raise HarnessError(f"{windows_path} is not on drive C")
        return os.path.join(self.prefix, "drive_c", *[part for part in rest.split("\\") if part])

    def read_file(self, windows_path):
        """The bytes of a file in the prefix, None when it does not exist."""
        try:
            with open(self.host_path(windows_path), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def exists(self, windows_path):
        return os.path.lexists(self.host_path(windows_path))

    def local_app_data(self):
        """%LOCALAPPDATA% of the prefix's user."""
        if self._local_app_data is None:
            self._local_app_data = self.environment_variable("LOCALAPPDATA")
        return self._local_app_data

    def environment_variable(self, name):
        """The value of a variable in the environment of the prefix's programs."""
        return self.run_windows_program(self.loader, "cmd.exe", "/c", f"echo %{name}%").stdout.strip()

    def files_with_content(self, windows_folder, content):
        """The files below a folder of the prefix that hold exactly these bytes."""
        found = []
        for folder, _, files in os.walk(self.host_path(windows_folder)):
            for name in files:
                path = os.path.join(folder, name)
                if os.path.getsize(path) == len(content) and _read(path) == content:
                    found.append(path)
        return found

    def placement(self, mode):
        """The Placement of an install for everyone (EVERYONE) or just for me (JUST_FOR_ME)."""
        if mode == EVERYONE:
            return Placement(mode, SAVER_PATH, INSTALL_FOLDER, UNINSTALL_KEY)
        folder = self.local_app_data() + r"\Programs\Orvane Kestrune"
        return Placement(mode, folder + r"\OrvaneKestrune.scr", folder, USER_UNINSTALL_KEY)

    def winepath(self, option, path):
        """Wine's winepath: -s gives the short (8.3) form (GetShortPathName), -u the Linux path."""
        done = self.run_windows_program(self.loader, "winepath.exe", option, path)
        return done.stdout.strip() if done.returncode == 0 else None

    def file_tree(self):
        """{path below drive_c: size, or the SHA-256 of the content for the product's
        files and WIN.INI; folders as None}, without the scratch folders."""
        drive = os.path.join(self.prefix, "drive_c")
        tree = {}
        for folder, dirs, files in os.walk(drive):
            relative = os.path.relpath(folder, drive).replace(os.sep, "/")
            dirs[:] = [d for d in dirs if not _scratch(f"{relative}/{d}".lstrip("./"))]
            for name in dirs:
                tree[f"{relative}/{name}/"] = None
            for name in files:
                path = os.path.join(folder, name)
                tree[f"{relative}/{name}"] = (_sha256(path) if _watched_file(relative, name)
                                              else os.path.getsize(path))
        return tree

    def system_state(self):
        """What an install can change and a failed one must leave as it was: the
        files of drive C (the product's by content), the registry keys that Setup
        writes (both views) and WIN.INI byte for byte."""
        return {"files": self.file_tree(),
                "registry": {f"{key} /reg:{view}": self.reg_tree(key, view) for key, view in WATCHED_KEYS},
                "win.ini": self.read_win_ini()}

    # -- running setup and its uninstaller

    def run_setup(self, *args, installer=None, timeout=120):
        """Runs the installer (or another one) and returns its exit code."""
        installer = installer or self.program
        done = self.run_windows_program(wine_loader(installer), installer, *args, timeout=timeout)
        self._keep_log("setup.log", [installer, *args], done)
        return done.returncode

    def run_command_line(self, command_line, timeout=120):
        """Runs a command line as Windows would take it from the registry (through
        cmd, so that its quoting stays as written) and returns its exit code."""
        done = self.run_windows_program(self.loader, "cmd.exe", "/c", self._batch(command_line), timeout=timeout)
        self._keep_log("setup.log", [command_line], done)
        return done.returncode

    def start_command_line(self, command_line):
        """Starts a command line as run_command_line does, in the background; returns
        the process, whose exit code is the command's."""
        with open(self._log("programs.log"), "ab") as log:
            return subprocess.Popen(
                [self.loader, "cmd.exe", "/c", self._batch(command_line)], env=self.env, cwd=self.workdir,
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, preexec_fn=dies_with_parent(signal.SIGKILL))

    def _batch(self, command_line):
        """A batch file outside drive C (which the tests compare) that runs the
        command line and ends with its exit code; its Windows path."""
        batch = os.path.join(self.workdir, "run-command.bat")
        with open(batch, "w", newline="\r\n") as f:
            f.write(f"@{command_line}\nexit /b %ERRORLEVEL%\n")
        return windows_path(batch)

    def _keep_log(self, name, command, done):
        with open(self._log(name), "a") as log:
            log.write(f"$ {' '.join(command)}\n{done.stdout}{done.stderr}exit {done.returncode}\n")

    # -- the registry, through reg.exe

    def reg(self, *args):
        # Wine's start of reg.exe itself now and then fails on a busy machine
        # ("ShellExecuteEx failed"), before reg.exe has done anything: try again once.
        for attempt in range(2):
            done = self.run_windows_program(self.loader, "reg.exe", *args, timeout=60)
            self._keep_log("reg.log", ["reg", *args], done)
            if "ShellExecuteEx failed" not in done.stdout + done.stderr:
                break
        return done

    def reg_values(self, key, view=64):
        """{name: data} of a key's values (DWORDs as ints), None when the key is missing."""
        done = self.reg("query", key, f"/reg:{view}")
        if done.returncode != 0:
            return None
        return parse_reg_query(done.stdout).get(key.upper(), {})

    def reg_tree(self, key, view=64):
        """{KEY PATH IN UPPER CASE: {name: data}} of a key and all keys below it."""
        done = self.reg("query", key, "/s", f"/reg:{view}")
        return parse_reg_query(done.stdout) if done.returncode == 0 else {}

    def reg_set(self, key, name, data):
        if self.reg("add", key, "/v", name, "/d", data, "/f").returncode != 0:
            raise HarnessError(f"reg add {key} {name} failed")

    def reg_delete(self, key, name):
        self.reg("delete", key, "/v", name, "/f")

    def desktop_values(self):
        return self.reg_values(DESKTOP_KEY) or {}

    # -- a second user

    def stop_wine(self):
        """Ends the prefix's programs and its wineserver, which writes the registry out."""
        for option in ("-k", "-w"):
            subprocess.run(["wineserver", option], env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=False, timeout=60)

    @contextlib.contextmanager
    def as_second_user(self):
        """Runs the block as another user of the same computer: the machine's
        registry and drive C stay, HKCU is a fresh user's (Wine keeps HKCU in
        user.reg, HKLM in system.reg). The first user's HKCU comes back after."""
        user_reg = os.path.join(self.prefix, "user.reg")
        aside = user_reg + ".first-user"
        self.stop_wine()
        os.replace(user_reg, aside)
        shutil.copy(os.path.join(os.environ["ORVANE_PREFIX_TEMPLATE"], "user.reg"), user_reg)
        try:
            yield
        finally:
            self.stop_wine()
            os.replace(aside, user_reg)

    # -- windows

    def wait_for_window(self, title, other_than=None, timeout=60):
        """The newest visible window whose caption matches `title` and is not `other_than`."""
        def found():
            return [w for w in self.find_windows(title, only_visible=True) if w != other_than]
        return wait_until(found, timeout, f"a window {title!r}")[-1]

    def press(self, window, *keys):
        """Keys to a window, after giving it the input focus."""
        self.focus(window)
        self.key(*keys)

    # -- the installed saver

    def start_program(self, windows_path, *args):
        """Starts a program of the prefix in the background; returns its process."""
        program = self.host_path(windows_path)
        with open(self._log("programs.log"), "ab") as log:
            return subprocess.Popen(
                [wine_loader(program), windows_path, *args], env=self.env, cwd=self.workdir,
                stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=dies_with_parent(signal.SIGKILL))

    def start_installed_saver(self, path=SAVER_PATH):
        """Starts the installed saver with /s and waits until it covers the screen
        (black over the white root window)."""
        self.saver_process = self.start_program(path, "/s")
        wait_until(self.screen_black, 60, "the installed saver to cover the screen", interval=0.5)

    def start_chosen_saver(self):
        """Starts the user's saver as Windows does: SCRNSAVE.EXE and /s on one
        command line, without quotes (through cmd, which splits it as Windows does);
        waits until it covers the screen."""
        command = f"{self.desktop_values()['SCRNSAVE.EXE']} /s"
        with open(self._log("programs.log"), "ab") as log:
            self.saver_process = subprocess.Popen(
                [self.loader, "cmd.exe", "/c", command], env=self.env, cwd=self.workdir,
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, preexec_fn=dies_with_parent(signal.SIGKILL))
        wait_until(self.screen_black, 60, f"{command!r} to cover the screen", interval=0.5)

    def screen_black(self):
        shot = self.screenshot("saver")
        return shot.count((0, 0, 0), None) >= 0.95 * shot.width * shot.height

    def saver_running(self):
        return self.saver_process is not None and self.saver_process.poll() is None


def windows_path(host_path):
    """The Windows path of a Linux path, through drive Z (Wine's view of /)."""
    return "Z:" + os.path.abspath(host_path).replace("/", "\\")


def _scratch(relative):
    return relative.lower().rsplit("/", 1)[-1] in SCRATCH_FOLDERS


def _watched_file(relative, name):
    return "orvane" in f"{relative}/{name}".lower() or name.lower() in ("win.ini", "uninstall.exe")


def _read(path):
    with open(path, "rb") as f:
        return f.read()


def _sha256(path):
    return hashlib.sha256(_read(path)).hexdigest()


def parse_reg_query(text):
    """Reads the output of `reg query`: key lines, then '    NAME    TYPE    DATA' lines."""
    keys, current = {}, None
    for line in text.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            current = keys.setdefault(line.strip().upper(), {})
            continue
        fields = line.strip().split("    ")
        if current is None or len(fields) < 2:
            continue
        name, kind, data = fields[0], fields[1], "    ".join(fields[2:])
        if name == "(Default)" and kind == "REG_SZ" and data == "(value not set)":
            continue
        current[name] = int(data, 16) if kind == "REG_DWORD" else data
    return {_long_root(key): values for key, values in keys.items()}


def _long_root(key):
    for short, long in (("HKLM", "HKEY_LOCAL_MACHINE"), ("HKCU", "HKEY_CURRENT_USER")):
        if key.startswith(long):
            return short + key[len(long):]
    return key
