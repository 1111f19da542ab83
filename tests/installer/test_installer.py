#!/usr/bin/python3
"""OrvaneKestrune-Setup.exe under Wine: silent install in fresh 32-bit and
64-bit prefixes, uninstall through QuietUninstallString, upgrade over an
earlier version, an install while the saver runs, and the take-back of a
failed install. Each scenario has its own prefix and display."""

import os
import shutil
import subprocess
import tempfile

from setup_session import (DESKTOP_KEY, INSTALL_FOLDER, SAVER_PATH, UNINSTALL_KEY, UNINSTALL_ROOT,
                           SetupSession)
import scenario
from scenario import expect
from support import required_path, wait_until
from wine import PE_MACHINE_AMD64, PE_MACHINE_I386, pe_machine

UNINSTALLER = INSTALL_FOLDER + r"\Uninstall.exe"
PREVIOUS_SAVER = r"C:\windows\system32\previous.scr"
OTHER_SAVER = r"C:\windows\system32\other.scr"
EARLIER_VERSION = "0.9.0"
EARLIER_MARK = b"\0an earlier build of the saver\0"
# The user's settings and a neighbour section, in the byte form Windows keeps.
WIN_INI = (b"[windows]\r\nload=\r\n\r\n[OrvaneKestrune]\r\nModes=XX-X-X-------\r\n"
           b"Location=T\xc9RA NOVA\r\nRank=COMMANDER\r\nName=HALVUK\r\n\r\n[Other]\r\nKey=1\r\n")


def version():
    return required_path("ORVANE_VERSION")


def saver_build(machine):
    return required_path("ORVANE_SAVER64" if machine == PE_MACHINE_AMD64 else "ORVANE_SAVER32")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


# -- what every install must leave

def expect_saver_installed(session, machine):
    installed = session.read_file(SAVER_PATH)
    expect(installed is not None, f"no {SAVER_PATH} after the install")
    expect(pe_machine(session.host_path(SAVER_PATH)) == machine,
           f"{SAVER_PATH} has PE machine 0x{pe_machine(session.host_path(SAVER_PATH)):04x},"
           f" expected 0x{machine:04x}")
    expect(installed == read_bytes(saver_build(machine)), f"{SAVER_PATH} is not the saver as built")


def expect_selected(session):
    desktop = session.desktop_values()
    expect(desktop.get("SCRNSAVE.EXE", "").lower() == SAVER_PATH.lower(),
           f"SCRNSAVE.EXE is {desktop.get('SCRNSAVE.EXE')!r}, not the installed saver")
    expect(desktop.get("ScreenSaveActive") == "1", f"ScreenSaveActive is {desktop.get('ScreenSaveActive')!r}")


def expect_registered(session, expected_version):
    entry = session.reg_values(UNINSTALL_KEY)
    expect(entry is not None, f"no {UNINSTALL_KEY} in the registry's 64-bit view")
    wanted = {"DisplayName": "Orvane Kestrune", "DisplayVersion": expected_version,
              "Publisher": "The Orvane Kestrune team", "DisplayIcon": SAVER_PATH + ",0",
              "UninstallString": f'"{UNINSTALLER}"',
              "QuietUninstallString": f'"{UNINSTALLER}" /S _?={INSTALL_FOLDER}',
              "NoModify": 1, "NoRepair": 1}
    for name, value in wanted.items():
        expect(str(entry.get(name, "")).lower() == str(value).lower(),
               f"Uninstall entry {name} is {entry.get(name)!r}, expected {value!r}")
    expect(session.exists(UNINSTALLER), f"no {UNINSTALLER}")
    sizes = len(session.read_file(SAVER_PATH)) + len(session.read_file(UNINSTALLER))
    expect(abs(entry.get("EstimatedSize", 0) - sizes / 1024) <= 2,
           f"EstimatedSize {entry.get('EstimatedSize')} KB, the files take {sizes / 1024:.0f} KB")


def our_entries(session):
    """The Uninstall entries of this product in both registry views."""
    found = []
    for view in (64, 32):
        for key, values in session.reg_tree(UNINSTALL_ROOT, view).items():
            if values.get("DisplayName") == "Orvane Kestrune":
                found.append((view, key))
    return found


def expect_nothing_installed(session):
    expect(not session.exists(SAVER_PATH), f"{SAVER_PATH} is still there")
    expect(not session.exists(INSTALL_FOLDER), f"{INSTALL_FOLDER} is still there")
    expect(our_entries(session) == [], f"Uninstall entries left: {our_entries(session)}")


def quiet_uninstall(session):
    """Runs the registered QuietUninstallString; returns its exit code once the
    uninstaller's own file is gone too (it goes a moment after it returns)."""
    command = session.reg_values(UNINSTALL_KEY)["QuietUninstallString"]
    code = session.run_command_line(command)
    if code == 0:
        wait_until(lambda: not session.exists(INSTALL_FOLDER), 60, f"{INSTALL_FOLDER} to go")
    return code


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


def build_failing_installer(folder, step):
    """This version's installer in its test build that aborts right after `step`."""
    savers = {bits: required_path(f"ORVANE_SAVER{bits}") for bits in ("32", "64")}
    return build_installer(folder, f"OrvaneKestrune-Setup-fails-after-{step}.exe", savers, version(),
                           f"FAIL_AFTER={step}")


class EarlierInstall:
    """A prefix with version 0.9.0 installed over PREVIOUS_SAVER as the user's saver."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="orvane-earlier-setup-")
        self.installer = build_earlier_installer(self.folder)
        self.session = SetupSession().__enter__()
        try:
            self.session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", PREVIOUS_SAVER)
            code = self.session.run_setup("/S", installer=self.installer)
            expect(code == 0, f"the earlier installer exited with {code}")
            self.saver = self.session.read_file(SAVER_PATH)
            expect(self.saver is not None and self.saver.endswith(EARLIER_MARK), "the earlier saver is not installed")
        except BaseException as error:
            self.__exit__(type(error), error, None)
            raise
        return self

    def __exit__(self, kind, error, trace):
        self.session.__exit__(kind, error, trace)
        shutil.rmtree(self.folder, ignore_errors=True)
        return False


def version_strings(path):
    """{name: text} of the StringFileInfo entries of a program's version resource."""
    data = read_bytes(path)
    found = {}
    for name in ("FileVersion", "ProductVersion"):
        key = (name + "\0").encode("utf-16-le")
        at = data.find(key)
        if at < 0:
            continue
        start = at + len(key)
        start += -start % 4  # the value is 32-bit aligned
        end = start
        while data[end:end + 2] != b"\0\0":
            end += 2
        found[name] = data[start:end].decode("utf-16-le")
    return found


# -- the scenarios

@scenario.scenario
def one_version_number():
    """The installer's version resource, the saver's and the Uninstall entry
    (checked by the install scenarios) carry the project's one version."""
    wanted = version()
    setup = version_strings(required_path("ORVANE_SETUP"))
    expect(setup.get("ProductVersion") == wanted, f"the installer's ProductVersion is {setup}")
    for bits in ("32", "64"):
        saver = version_strings(required_path(f"ORVANE_SAVER{bits}"))
        expect(saver.get("ProductVersion") == wanted + ".0",
               f"the {bits}-bit saver's ProductVersion is {saver}, expected {wanted}.0")


@scenario.scenario
def fresh_32bit_prefix():
    with SetupSession(win32=True) as session:
        code = session.run_setup("/S")
        expect(code == 0, f"setup /S exited with {code}")
        expect_saver_installed(session, PE_MACHINE_I386)
        expect_selected(session)
        expect_registered(session, version())
        session.start_installed_saver()
        expect(session.saver_running(), "the installed saver ended by itself")


@scenario.scenario
def fresh_64bit_prefix():
    with SetupSession() as session:
        code = session.run_setup("/S")
        expect(code == 0, f"setup /S exited with {code}")
        expect_saver_installed(session, PE_MACHINE_AMD64)
        expect(not session.exists(r"C:\windows\syswow64\OrvaneKestrune.scr"),
               "a saver went into SysWOW64, where 64-bit Screen Saver settings do not look")
        expect_selected(session)
        expect_registered(session, version())
        expect(session.reg_values(UNINSTALL_KEY, view=32) is None,
               "the Uninstall entry is in the 32-bit view (Wow6432Node)")
        session.start_installed_saver()
        expect(session.saver_running(), "the installed saver ended by itself")


def uninstall_puts_back(saver_before, saver_chosen_since, saver_after):
    """Installs over `saver_before` (None: no SCRNSAVE.EXE), lets the user choose
    `saver_chosen_since` if given, uninstalls, and expects `saver_after`."""
    with SetupSession() as session:
        if saver_before is None:
            session.reg_delete(DESKTOP_KEY, "SCRNSAVE.EXE")
        else:
            session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", saver_before)
        session.reg_set(DESKTOP_KEY, "ScreenSaveActive", "0")
        session.write_win_ini(WIN_INI)
        expect(session.run_setup("/S") == 0, "setup /S failed")
        expect_selected(session)
        if saver_chosen_since:
            session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", saver_chosen_since)
        code = quiet_uninstall(session)
        expect(code == 0, f"the quiet uninstall exited with {code}")
        expect_nothing_installed(session)
        desktop = session.desktop_values()
        expect(desktop.get("SCRNSAVE.EXE") == saver_after,
               f"SCRNSAVE.EXE is {desktop.get('SCRNSAVE.EXE')!r} after the uninstall, expected {saver_after!r}")
        if not saver_chosen_since:
            expect(desktop.get("ScreenSaveActive") == "0",
                   f"ScreenSaveActive is {desktop.get('ScreenSaveActive')!r}, was '0' before the install")
        expect(session.read_win_ini() == WIN_INI, "WIN.INI changed: the user's settings must stay as they were")


scenario.add("uninstall_restores_previous_saver", uninstall_puts_back, PREVIOUS_SAVER, None, PREVIOUS_SAVER)
scenario.add("uninstall_without_previous_saver", uninstall_puts_back, None, None, None)
scenario.add("uninstall_keeps_saver_chosen_since", uninstall_puts_back, PREVIOUS_SAVER, OTHER_SAVER, OTHER_SAVER)


@scenario.scenario
def upgrade_over_earlier_install():
    with EarlierInstall() as earlier:
        session = earlier.session
        session.write_win_ini(WIN_INI)
        code = session.run_setup("/S")
        expect(code == 0, f"setup /S over version {EARLIER_VERSION} exited with {code}")
        expect_saver_installed(session, PE_MACHINE_AMD64)
        expect_registered(session, version())
        entries = our_entries(session)
        expect(len(entries) == 1, f"{len(entries)} Uninstall entries after the upgrade: {entries}")
        expect(session.read_win_ini() == WIN_INI, "the upgrade changed WIN.INI")
        # The saver chosen before the first install survives the upgrade.
        expect(quiet_uninstall(session) == 0, "the quiet uninstall after the upgrade failed")
        after = session.desktop_values().get("SCRNSAVE.EXE")
        expect(after == PREVIOUS_SAVER, f"SCRNSAVE.EXE is {after!r} after upgrade and uninstall")


@scenario.scenario
def install_while_saver_runs():
    with EarlierInstall() as earlier:
        session = earlier.session
        session.start_installed_saver()
        code = session.run_setup("/S")
        expect(code != 0, "setup /S succeeded while the saver ran")
        expect(session.read_file(SAVER_PATH) == earlier.saver, "the running saver's file was changed")
        entry = session.reg_values(UNINSTALL_KEY)
        expect(entry and entry.get("DisplayVersion") == EARLIER_VERSION,
               f"the Uninstall entry changed: {entry}")
        code = session.run_command_line(entry["QuietUninstallString"])
        expect(code != 0, "the quiet uninstall succeeded while the saver ran")
        expect(session.read_file(SAVER_PATH) == earlier.saver and session.exists(UNINSTALLER),
               "the failed uninstall removed files")
        expect(session.saver_running(), "the saver stopped")


@scenario.scenario
def interactive_retry_after_closing_settings():
    """The saver's Setup dialog holds the installed file open: interactive Setup
    asks to Retry or Cancel, and Retry after the dialog has closed installs."""
    setup_title = f"^Orvane Kestrune {version()} Setup$"
    with EarlierInstall() as earlier:
        session = earlier.session
        settings = session.start_program(SAVER_PATH, "/c")
        session.wait_for_window("^Orvane Kestrune Setup$")
        session.start()
        wizard = session.wait_for_window(setup_title)
        session.press(wizard, "Return")  # Install
        message = session.wait_for_window(setup_title, other_than=wizard)
        expect(session.read_file(SAVER_PATH) == earlier.saver, "the file changed while its settings were open")
        settings.kill()  # the dialog's process ends and lets go of the file
        settings.wait(30)
        session.press(message, "Return")  # Retry
        wait_until(lambda: session.read_file(SAVER_PATH) == read_bytes(saver_build(PE_MACHINE_AMD64)),
                   60, "the retried install to write the saver")
        wait_until(lambda: (session.reg_values(UNINSTALL_KEY) or {}).get("DisplayVersion") == version(),
                   60, "the retried install to register itself (its last step)")
        session.press(wizard, "space", "Return")  # Screen Saver settings unticked, Finish
        expect(session.wait_exit(60), "Setup did not end after Finish")
        expect(session.returncode == 0, f"Setup exited with {session.returncode} after Retry")
        expect_registered(session, version())
        expect_selected(session)


def expect_state_unchanged(session, before, what):
    after = session.system_state()
    for part in before:
        if after[part] == before[part]:
            continue
        if isinstance(before[part], dict):
            keys = sorted(set(before[part]) | set(after[part]), key=str)
            changed = {k: (before[part].get(k), after[part].get(k)) for k in keys
                       if before[part].get(k) != after[part].get(k)}
        else:
            changed = "differs"
        expect(False, f"{what} changed {part}: {changed}")


def prepare_before(session):
    """A user who has chosen another saver (inactive) and has settings in WIN.INI."""
    session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", PREVIOUS_SAVER)
    session.reg_set(DESKTOP_KEY, "ScreenSaveActive", "0")
    session.write_win_ini(WIN_INI)


def in_fresh_or_upgraded_prefix(over_earlier, check):
    """Runs check(session) in a fresh prefix or over version 0.9.0."""
    if over_earlier:
        with EarlierInstall() as earlier:
            check(earlier.session)
    else:
        with SetupSession() as session:
            check(session)


def failed_install_takes_back(over_earlier):
    """The uninstaller cannot be written (a folder stands in its place): setup
    fails and leaves the system as it found it."""
    def check(session):
        prepare_before(session)
        path = session.host_path(UNINSTALLER)
        if os.path.exists(path):
            os.remove(path)
        os.makedirs(path)
        before = session.system_state()
        code = session.run_setup("/S")
        expect(code != 0, "setup /S succeeded though it could not write its uninstaller")
        expect_state_unchanged(session, before, "the failed install")

    in_fresh_or_upgraded_prefix(over_earlier, check)


scenario.add("failed_fresh_install_takes_back", failed_install_takes_back, False)
scenario.add("failed_upgrade_takes_back", failed_install_takes_back, True)

# The install's steps in order; the test build fails right after the one named.
INSTALL_STEPS = ("saver_file", "uninstaller", "saver_choice", "key")


def failure_after_step_takes_back(step, over_earlier):
    """The test build of this version aborts right after `step`: setup fails, and
    files, registry and WIN.INI are exactly as before."""
    folder = tempfile.mkdtemp(prefix="orvane-failing-setup-")
    try:
        installer = build_failing_installer(folder, step)

        def check(session):
            prepare_before(session)
            before = session.system_state()
            code = session.run_setup("/S", installer=installer)
            expect(code != 0, f"the test build that fails after {step} exited with 0")
            expect_state_unchanged(session, before, f"the install that failed after {step}")

        in_fresh_or_upgraded_prefix(over_earlier, check)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


for failing_step in INSTALL_STEPS:
    scenario.add(f"failure_after_{failing_step}_fresh_takes_back", failure_after_step_takes_back, failing_step, False)
    scenario.add(f"failure_after_{failing_step}_upgrade_takes_back", failure_after_step_takes_back, failing_step, True)

if __name__ == "__main__":
    scenario.main()
