"""What the installer scenarios share: the user's state before an install,
what every install must leave in each mode, installers built by the test
(an earlier version, a test build that fails on purpose) and a prefix with
an earlier version installed."""

import os
import shutil
import subprocess
import tempfile

from setup_session import (DESKTOP_KEY, EVERYONE, JUST_FOR_ME, UNINSTALL_ROOT, USER_KEY,
                           USER_UNINSTALL_KEY, SetupSession)
from scenario import expect
from support import required_path, wait_until
import window_probe
from wine import PE_MACHINE_AMD64, pe_machine

PREVIOUS_SAVER = r"C:\windows\system32\previous.scr"
OTHER_SAVER = r"C:\windows\system32\other.scr"
EARLIER_VERSION = "0.9.0"
EARLIER_MARK = b"\0an earlier build of the saver\0"
# The user's settings and a neighbour section, in the byte form Windows keeps.
WIN_INI = (b"[windows]\r\nload=\r\n\r\n[OrvaneKestrune]\r\nModes=XX-X-X-------\r\n"
           b"Location=V\xc9LO KARN\r\nRank=COMMANDER\r\nName=HALVUK\r\n\r\n[Other]\r\nKey=1\r\n")
MODE_SWITCH = {EVERYONE: "/AllUsers", JUST_FOR_ME: "/CurrentUser"}
OTHER_MODE = {EVERYONE: JUST_FOR_ME, JUST_FOR_ME: EVERYONE}
# The window class of dialogs: Setup's wizard and its message boxes.
DIALOG_CLASS = "#32770"


def version():
    return required_path("ORVANE_VERSION")


def saver_build(machine):
    return required_path("ORVANE_SAVER64" if machine == PE_MACHINE_AMD64 else "ORVANE_SAVER32")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def prepare_before(session):
    """A user who has chosen another saver (inactive) and has settings in WIN.INI."""
    session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", PREVIOUS_SAVER)
    session.reg_set(DESKTOP_KEY, "ScreenSaveActive", "0")
    session.write_win_ini(WIN_INI)


# -- what every install must leave

def expect_saver_installed(session, machine, where=None):
    path = (where or session.placement(EVERYONE)).saver
    installed = session.read_file(path)
    expect(installed is not None, f"no {path} after the install")
    expect(pe_machine(session.host_path(path)) == machine,
           f"{path} has PE machine 0x{pe_machine(session.host_path(path)):04x}, expected 0x{machine:04x}")
    expect(installed == read_bytes(saver_build(machine)), f"{path} is not the saver as built")


def expect_selected(session, where=None):
    """SCRNSAVE.EXE names the installed saver and the saver is active. Just for
    me, the value is the short (8.3) form of the path, which has no spaces, since
    Windows starts the saver from it without quotes."""
    where = where or session.placement(EVERYONE)
    desktop = session.desktop_values()
    chosen = desktop.get("SCRNSAVE.EXE", "")
    if where.mode == EVERYONE:
        expect(chosen.lower() == where.saver.lower(), f"SCRNSAVE.EXE is {chosen!r}, not {where.saver}")
    else:
        short = session.winepath("-s", where.saver)
        expect(short and " " not in short, f"no short form of {where.saver}: {short!r}")
        expect(chosen == short, f"SCRNSAVE.EXE is {chosen!r}, not the short form {short!r} of {where.saver}")
        host = session.winepath("-u", chosen)
        expect(host and os.path.realpath(host) == os.path.realpath(session.host_path(where.saver)),
               f"SCRNSAVE.EXE {chosen!r} is {host!r} on the disk, not the installed saver")
    expect(desktop.get("ScreenSaveActive") == "1", f"ScreenSaveActive is {desktop.get('ScreenSaveActive')!r}")


def expect_registered(session, expected_version, where=None):
    where = where or session.placement(EVERYONE)
    entry = session.reg_values(where.uninstall_key)
    expect(entry is not None, f"no {where.uninstall_key} in the registry's 64-bit view")
    switch = MODE_SWITCH[where.mode]
    wanted = {"DisplayName": "Orvane Kestrune", "DisplayVersion": expected_version,
              "Publisher": "The Orvane Kestrune team", "DisplayIcon": where.saver + ",0",
              "InstallLocation": where.folder, "InstallMode": where.mode,
              "UninstallString": f'"{where.uninstaller}" {switch}',
              "QuietUninstallString": f'"{where.uninstaller}" {switch} /S _?={where.folder}',
              "NoModify": 1, "NoRepair": 1}
    for name, value in wanted.items():
        expect(str(entry.get(name, "")).lower() == str(value).lower(),
               f"Uninstall entry {name} is {entry.get(name)!r}, expected {value!r}")
    expect(session.exists(where.uninstaller), f"no {where.uninstaller}")
    sizes = len(session.read_file(where.saver)) + len(session.read_file(where.uninstaller))
    expect(abs(entry.get("EstimatedSize", 0) - sizes / 1024) <= 2,
           f"EstimatedSize {entry.get('EstimatedSize')} KB, the files take {sizes / 1024:.0f} KB")
    entries = our_entries(session)
    expect(entries == [(where.uninstall_key.split("\\")[0], 64)],
           f"Uninstall entries {entries}, expected one in {where.uninstall_key}")


def expect_remembered(session, previous_saver, previous_active):
    """What Setup keeps for the user: it chose the saver, and what was chosen before."""
    record = session.reg_values(USER_KEY)
    wanted = {"ChoseScreenSaver": "1"}
    if previous_saver is not None:
        wanted["PreviousScreenSaver"] = previous_saver
    if previous_active is not None:
        wanted["PreviousScreenSaveActive"] = previous_active
    expect(record == wanted, f"{USER_KEY} holds {record}, expected {wanted}")


def expect_previous_saver_back(session, when):
    """The saver the user had before Setup is chosen again, as inactive as it
    was (prepare_before), and Setup's record of it is gone."""
    desktop = session.desktop_values()
    chosen = (desktop.get("SCRNSAVE.EXE"), desktop.get("ScreenSaveActive"))
    expect(chosen == (PREVIOUS_SAVER, "0"),
           f"SCRNSAVE.EXE and ScreenSaveActive are {chosen[0]!r}, {chosen[1]!r} {when}, expected {PREVIOUS_SAVER!r}, '0'")
    expect(session.reg_values(USER_KEY) is None, f"{USER_KEY} is left {when}")


def wait_for_message(session, title):
    """Waits for a message box of Setup or its uninstaller whose caption matches
    `title`; returns its window and its text (that of all its controls)."""
    window = session.wait_for_window(title)
    wait_until(lambda: window_probe.probe(session, window_class=DIALOG_CLASS), 30, "the message")
    return window, " ".join(c.text for c in window_probe.probe(session, window_class=DIALOG_CLASS).controls)


# The root window of each test's X display: anything mapped on it shows.
ROOT_WHITE = (255, 255, 255)


def programs_running(session, name):
    """The command lines of the prefix's running programs that name `name`."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            environment = read_bytes(f"/proc/{pid}/environ").split(b"\0")
            command = read_bytes(f"/proc/{pid}/cmdline").replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        if f"WINEPREFIX={session.prefix}".encode() in environment and name.lower() in command.lower():
            found.append(command.strip())
    return found


def expect_no_window(session, after):
    """Nothing of Setup's is on the screen: a silent run opens no window, and
    does not start Screen Saver settings, whose window would come a moment
    later (see stand_in_for_screen_saver_settings)."""
    started = programs_running(session, "control.exe")
    expect(not started, f"Screen Saver settings were started {after}: {started}")
    names = [session.xdotool("getwindowname", window).stdout.strip() for window in session.visible_windows()]
    expect(not names, f"windows are open {after}: {names}")
    expect(session.screenshot("no-window").all_equal(ROOT_WHITE), f"a window without a caption is open {after}")


def stand_in_for_screen_saver_settings(session):
    """Wine has no desk.cpl, and its control.exe ends at once without it. A
    program that stays and covers the screen (the saver) takes its place, so
    that a Setup that opened Screen Saver settings would show."""
    shutil.copy(saver_build(PE_MACHINE_AMD64), session.host_path(r"C:\windows\system32\control.exe"))
    session.env["WINEDLLOVERRIDES"] += ";control.exe=n"  # else Wine runs its own control.exe


def our_entries(session):
    """(HKLM or HKCU, view) of each Uninstall entry of this product. A 32-bit
    prefix, like 32-bit Windows, has one view, which /reg:64 and /reg:32 both read."""
    found = []
    machine_views = (64,) if session.win32 else (64, 32)
    roots = [(UNINSTALL_ROOT, view) for view in machine_views] + [(USER_UNINSTALL_KEY.rsplit("\\", 1)[0], 64)]
    for root, view in roots:
        for key, values in session.reg_tree(root, view).items():
            if values.get("DisplayName") == "Orvane Kestrune":
                found.append((key.split("\\")[0], view))
    return found


def expect_nothing_installed(session):
    for mode in (EVERYONE, JUST_FOR_ME):
        where = session.placement(mode)
        expect(not session.exists(where.saver), f"{where.saver} is still there")
        expect(not session.exists(where.folder), f"{where.folder} is still there")
    expect(our_entries(session) == [], f"Uninstall entries left: {our_entries(session)}")


def quiet_uninstall(session, where=None):
    """Runs the registered QuietUninstallString; returns its exit code once the
    uninstaller's own file is gone too (it goes a moment after it returns)."""
    where = where or session.placement(EVERYONE)
    command = session.reg_values(where.uninstall_key)["QuietUninstallString"]
    code = session.run_command_line(command)
    if code == 0:
        wait_until(lambda: not session.exists(where.folder), 60, f"{where.folder} to go")
    return code


def expect_state_unchanged(session, before, what):
    after = session.system_state()
    for part in before:
        if after[part] == before[part]:
            continue
        if isinstance(before[part], dict):
            keys = sorted(set(before[part]) | set(after[part]), key=str)
            changed = {k: (before[part].get(k, "(absent)"), after[part].get(k, "(absent)")) for k in keys
                       if before[part].get(k, "(absent)") != after[part].get(k, "(absent)")}
        else:
            changed = "differs"
        expect(False, f"{what} changed {part}: {changed}")


# -- installers built by the tests

def build_installer(folder, name, savers, version_number, *defines):
    """The installer script built into folder/name with these savers ({"32": path,
    "64": path}), this version and extra makensis defines ("NAME=VALUE")."""
    installer = os.path.join(folder, name)
    subprocess.run([required_path("ORVANE_MAKENSIS"), "-V1", f"-DVERSION={version_number}",
                    f"-DTARGET={required_path('ORVANE_NSIS_TARGET')}", f"-DSCR32={savers['32']}",
                    f"-DSCR64={savers['64']}", f"-DICON={required_path('ORVANE_SETUP_ICON')}",
                    *[f"-D{define}" for define in defines],
                    f"-DOUTFILE={installer}", required_path("ORVANE_NSI")], check=True, timeout=120)
    return installer


def build_earlier_installer(folder):
    """The same script built as version 0.9.0, with savers that differ from this
    build's (a marker after the image, which Windows ignores)."""
    savers = {}
    for bits in ("32", "64"):
        savers[bits] = os.path.join(folder, f"earlier{bits}.scr")
        with open(savers[bits], "wb") as f:
            f.write(read_bytes(required_path(f"ORVANE_SAVER{bits}")) + EARLIER_MARK)
    return build_installer(folder, "OrvaneKestrune-Setup-0.9.0.exe", savers, EARLIER_VERSION)


def build_test_installer(folder, name, *defines):
    """This version's installer in a test build (installer/test_builds.nsh)."""
    savers = {bits: required_path(f"ORVANE_SAVER{bits}") for bits in ("32", "64")}
    return build_installer(folder, name, savers, version(), *defines)


def build_failing_installer(folder, step):
    """This version's installer in its test build that aborts right after `step`."""
    return build_test_installer(folder, f"OrvaneKestrune-Setup-fails-after-{step}.exe", f"FAIL_AFTER={step}")


def build_standard_user_installer(folder):
    """This version's installer in its test build that takes the account for one
    without administrator rights."""
    return build_test_installer(folder, "OrvaneKestrune-Setup-standard-user.exe", "ACCOUNT_TYPE=User")


def build_installer_for_windows(folder, machine, build):
    """This version's installer in its test build that takes Windows for one of
    this native machine (AMD64, ARM64) and build number."""
    return build_test_installer(folder, f"OrvaneKestrune-Setup-{machine}-{build}.exe",
                                f"NATIVE_MACHINE={machine}", f"WINDOWS_BUILD={build}")


class EarlierInstall:
    """A prefix with version 0.9.0 installed in `mode` over PREVIOUS_SAVER as
    the user's saver."""

    def __init__(self, mode=EVERYONE):
        self.mode = mode

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="orvane-earlier-setup-")
        self.installer = build_earlier_installer(self.folder)
        self.session = SetupSession().__enter__()
        try:
            self.where = self.session.placement(self.mode)
            self.session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", PREVIOUS_SAVER)
            code = self.session.run_setup("/S", MODE_SWITCH[self.mode], installer=self.installer)
            expect(code == 0, f"the earlier installer exited with {code}")
            self.saver = self.session.read_file(self.where.saver)
            expect(self.saver is not None and self.saver.endswith(EARLIER_MARK), "the earlier saver is not installed")
        except BaseException as error:
            self.__exit__(type(error), error, None)
            raise
        return self

    def __exit__(self, kind, error, trace):
        self.session.__exit__(kind, error, trace)
        shutil.rmtree(self.folder, ignore_errors=True)
        return False


def in_fresh_or_upgraded_prefix(over_earlier, check, mode=EVERYONE):
    """Runs check(session) in a fresh prefix or over version 0.9.0 installed in `mode`."""
    if over_earlier:
        with EarlierInstall(mode) as earlier:
            check(earlier.session)
    else:
        with SetupSession() as session:
            check(session)
