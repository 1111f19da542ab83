#!/usr/bin/python3
"""OrvaneKestrune-Setup.exe under Wine: silent install just for me and for
everyone, in fresh 32-bit and 64-bit prefixes; uninstall through
QuietUninstallString; upgrades in each mode and over the entry of version
1.0.0; the other mode refused; a second user's uninstall; an install while the
saver runs. Each scenario has its own prefix and display."""

import shutil
import tempfile

from installs import (DIALOG_CLASS, EARLIER_VERSION, EVERYONE, JUST_FOR_ME, MODE_SWITCH, OTHER_MODE, OTHER_SAVER,
                      PREVIOUS_SAVER, WIN_INI, EarlierInstall, build_installer_for_windows, expect_no_window,
                      expect_nothing_installed, expect_previous_saver_back, expect_registered, expect_remembered,
                      expect_saver_installed, expect_selected, expect_state_unchanged, prepare_before, quiet_uninstall,
                      read_bytes, saver_build, stand_in_for_screen_saver_settings, version, wait_for_message)
from setup_session import DESKTOP_KEY, SAVER_PATH, UNINSTALL_KEY, USER_KEY, Placement, SetupSession, windows_path
import scenario
from scenario import expect
from support import required_path, wait_until
import window_probe
from wine import PE_MACHINE_AMD64, PE_MACHINE_I386

# "Another version of this product is already installed" (1638), as Wine
# passes an exit code to Linux: its low eight bits.
REFUSED_EXIT_CODE = 1638 & 0xFF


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


def saver_for_the_windows(machine, build, saver_machine):
    """Windows on ARM runs x86-64 programs from Windows 11 (build 22000) on, and
    before that only x86 ones: Setup installs the saver of the word size that
    the Windows it runs on can run (a test build that takes Windows for that
    machine and build), where a 64-bit Windows lists it, and chooses it."""
    folder = tempfile.mkdtemp(prefix="orvane-machine-setup-")
    try:
        installer = build_installer_for_windows(folder, machine, build)
        with SetupSession() as session:
            code = session.run_setup("/S", installer=installer)
            expect(code == 0, f"setup /S on {machine} Windows build {build} exited with {code}")
            expect_saver_installed(session, saver_machine)
            expect(not session.exists(r"C:\windows\syswow64\OrvaneKestrune.scr"), "a saver went into SysWOW64")
            expect_selected(session)
            expect_registered(session, version())
    finally:
        shutil.rmtree(folder, ignore_errors=True)


scenario.add("windows_10_on_arm_gets_32bit_saver", saver_for_the_windows, "ARM64", 19045, PE_MACHINE_I386)
scenario.add("windows_11_on_arm_gets_64bit_saver", saver_for_the_windows, "ARM64", 22000, PE_MACHINE_AMD64)
scenario.add("windows_10_on_x64_gets_64bit_saver", saver_for_the_windows, "AMD64", 19045, PE_MACHINE_AMD64)


def install_select_play_uninstall(switches, mode):
    """Setup with these switches installs in `mode`, chooses the saver for the
    user and remembers the saver chosen before; the saver starts from its
    SCRNSAVE.EXE value as Windows starts it; the quiet uninstall removes it all
    and gives the user the previous saver back. WIN.INI never changes."""
    with SetupSession() as session:
        prepare_before(session)
        stand_in_for_screen_saver_settings(session)
        where = session.placement(mode)
        code = session.run_setup(*switches)
        expect(code == 0, f"setup {' '.join(switches)} exited with {code}")
        expect_no_window(session, f"after setup {' '.join(switches)}")
        expect_saver_installed(session, PE_MACHINE_AMD64, where)
        other = session.placement(OTHER_MODE[mode])
        expect(not session.exists(other.saver) and not session.exists(other.folder),
               f"an install {mode} also wrote {other.saver} or {other.folder}")
        expect_selected(session, where)
        expect_registered(session, version(), where)
        expect_remembered(session, PREVIOUS_SAVER, "0")
        session.start_chosen_saver()
        session.mousemove(10, 10)  # the user comes back
        wait_until(lambda: not session.saver_running(), 60, "the saver to end on a mouse move")
        code = quiet_uninstall(session, where)
        expect(code == 0, f"the quiet uninstall exited with {code}")
        expect_no_window(session, "after the quiet uninstall")
        expect_nothing_installed(session)
        expect_previous_saver_back(session, "after the uninstall")
        expect(session.read_win_ini() == WIN_INI, "WIN.INI changed: the user's settings must stay as they were")


scenario.add("just_for_me_install_select_play_uninstall", install_select_play_uninstall,
             ("/S", "/CurrentUser"), JUST_FOR_ME)
scenario.add("everyone_install_select_play_uninstall", install_select_play_uninstall,
             ("/S", "/AllUsers"), EVERYONE)
# Wine's user is always an administrator: /S alone installs for everyone.
scenario.add("administrator_default_is_everyone", install_select_play_uninstall, ("/S",), EVERYONE)


def uninstall_puts_back(mode, saver_before, saver_chosen_since, saver_after):
    """Installs in `mode` over `saver_before` (None: no SCRNSAVE.EXE), lets the
    user choose `saver_chosen_since` if given, uninstalls, and expects `saver_after`."""
    with SetupSession() as session:
        if saver_before is None:
            session.reg_delete(DESKTOP_KEY, "SCRNSAVE.EXE")
        else:
            session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", saver_before)
        session.reg_set(DESKTOP_KEY, "ScreenSaveActive", "0")
        session.write_win_ini(WIN_INI)
        where = session.placement(mode)
        expect(session.run_setup("/S", MODE_SWITCH[mode]) == 0, "setup /S failed")
        expect_selected(session, where)
        if saver_chosen_since:
            session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", saver_chosen_since)
        code = quiet_uninstall(session, where)
        expect(code == 0, f"the quiet uninstall exited with {code}")
        expect_nothing_installed(session)
        desktop = session.desktop_values()
        expect(desktop.get("SCRNSAVE.EXE") == saver_after,
               f"SCRNSAVE.EXE is {desktop.get('SCRNSAVE.EXE')!r} after the uninstall, expected {saver_after!r}")
        if not saver_chosen_since:
            expect(desktop.get("ScreenSaveActive") == "0",
                   f"ScreenSaveActive is {desktop.get('ScreenSaveActive')!r}, was '0' before the install")
        expect(session.read_win_ini() == WIN_INI, "WIN.INI changed: the user's settings must stay as they were")


scenario.add("uninstall_restores_previous_saver", uninstall_puts_back, EVERYONE, PREVIOUS_SAVER, None, PREVIOUS_SAVER)
scenario.add("uninstall_without_previous_saver", uninstall_puts_back, EVERYONE, None, None, None)
scenario.add("uninstall_keeps_saver_chosen_since", uninstall_puts_back,
             EVERYONE, PREVIOUS_SAVER, OTHER_SAVER, OTHER_SAVER)
scenario.add("just_for_me_uninstall_without_previous_saver", uninstall_puts_back, JUST_FOR_ME, None, None, None)
scenario.add("just_for_me_uninstall_keeps_saver_chosen_since", uninstall_puts_back,
             JUST_FOR_ME, PREVIOUS_SAVER, OTHER_SAVER, OTHER_SAVER)


def uninstall_by_short_path(mode, in_place):
    """The uninstaller started through the short (8.3) form of its path, as an
    old shortcut or a tool that shortens paths starts it, knows the install as
    this account's: it runs, in place (_?= the short folder) or from its own
    copy, removes everything and gives the previous saver back."""
    with SetupSession() as session:
        prepare_before(session)
        where = session.placement(mode)
        expect(session.run_setup("/S", MODE_SWITCH[mode]) == 0, f"setup /S {MODE_SWITCH[mode]} failed")
        short_folder = session.winepath("-s", where.folder)
        expect(short_folder and " " not in short_folder, f"no short form of {where.folder}: {short_folder!r}")
        command = f"{short_folder}\\Uninstall.exe {MODE_SWITCH[mode]} /S"
        if in_place:
            command += f" _?={short_folder}"
        code = session.run_command_line(command)
        expect(code == 0, f"{command} exited with {code}")
        wait_until(lambda: not session.exists(where.folder), 60, f"{command} to remove {where.folder}")
        expect_nothing_installed(session)
        expect_previous_saver_back(session, f"after {command}")


scenario.add("just_for_me_uninstall_by_short_path", uninstall_by_short_path, JUST_FOR_ME, True)
scenario.add("just_for_me_uninstall_by_short_path_from_copy", uninstall_by_short_path, JUST_FOR_ME, False)
scenario.add("everyone_uninstall_by_short_path", uninstall_by_short_path, EVERYONE, True)


# The folder that deployment tools and package managers name with /D= (the
# last switch, unquoted, as NSIS takes it).
CHOSEN_FOLDER = r"C:\Apps Of Ours\Orvane"


def chosen_folder_honoured(mode):
    """/D= chooses the install folder of the mode: the saver and the
    uninstaller just for me, the uninstaller for everyone (whose saver stays
    in System32). The uninstall removes the folder again."""
    with SetupSession() as session:
        prepare_before(session)
        default = session.placement(mode)
        saver = default.saver if mode == EVERYONE else CHOSEN_FOLDER + r"\OrvaneKestrune.scr"
        where = Placement(mode, saver, CHOSEN_FOLDER, default.uninstall_key)
        command = f'"{windows_path(session.program)}" /S {MODE_SWITCH[mode]} /D={CHOSEN_FOLDER}'
        code = session.run_command_line(command)
        expect(code == 0, f"{command} exited with {code}")
        expect(not session.exists(default.folder), f"{command} wrote {default.folder}")
        expect_saver_installed(session, PE_MACHINE_AMD64, where)
        expect_selected(session, where)
        expect_registered(session, version(), where)
        expect(quiet_uninstall(session, where) == 0, "the quiet uninstall failed")
        expect_nothing_installed(session)
        expect(not session.exists(CHOSEN_FOLDER), f"{CHOSEN_FOLDER} is still there after the uninstall")
        expect_previous_saver_back(session, "after the uninstall")


scenario.add("just_for_me_in_chosen_folder", chosen_folder_honoured, JUST_FOR_ME)
scenario.add("everyone_in_chosen_folder", chosen_folder_honoured, EVERYONE)


def chosen_folder_over_install(mode, same_folder):
    """Over 0.9.0 installed in `mode`, /D= naming the installed folder upgrades
    it; naming another folder is refused (it would leave a second copy) and
    changes nothing."""
    with EarlierInstall(mode) as earlier:
        session = earlier.session
        folder = earlier.where.folder if same_folder else CHOSEN_FOLDER
        command = f'"{windows_path(session.program)}" /S /D={folder}'
        before = session.system_state()
        code = session.run_command_line(command)
        if same_folder:
            expect(code == 0, f"{command} over the install {mode} in that folder exited with {code}")
            expect_saver_installed(session, PE_MACHINE_AMD64, earlier.where)
            expect_registered(session, version(), earlier.where)
        else:
            expect(code == REFUSED_EXIT_CODE, f"{command} over an install {mode} in {earlier.where.folder}"
                                              f" exited with {code}, expected {REFUSED_EXIT_CODE}")
            expect_state_unchanged(session, before, command)


scenario.add("chosen_folder_refused_over_install_elsewhere", chosen_folder_over_install, JUST_FOR_ME, False)
scenario.add("chosen_folder_refused_over_everyone_elsewhere", chosen_folder_over_install, EVERYONE, False)
scenario.add("chosen_folder_of_install_upgrades_it", chosen_folder_over_install, JUST_FOR_ME, True)


def upgrade_keeps_mode(mode):
    """/S without a mode over 0.9.0 installed in `mode` upgrades it in place:
    the new saver where the old one was, one entry, WIN.INI kept, and the saver
    chosen before the first install still comes back on uninstall."""
    with EarlierInstall(mode) as earlier:
        session = earlier.session
        session.write_win_ini(WIN_INI)
        code = session.run_setup("/S")
        expect(code == 0, f"setup /S over version {EARLIER_VERSION} ({mode}) exited with {code}")
        expect_saver_installed(session, PE_MACHINE_AMD64, earlier.where)
        expect_registered(session, version(), earlier.where)
        other = session.placement(OTHER_MODE[mode])
        expect(not session.exists(other.saver), f"the upgrade of an install {mode} wrote {other.saver}")
        expect_selected(session, earlier.where)
        expect_remembered(session, PREVIOUS_SAVER, None)
        expect(session.read_win_ini() == WIN_INI, "the upgrade changed WIN.INI")
        expect(quiet_uninstall(session, earlier.where) == 0, "the quiet uninstall after the upgrade failed")
        after = session.desktop_values().get("SCRNSAVE.EXE")
        expect(after == PREVIOUS_SAVER, f"SCRNSAVE.EXE is {after!r} after upgrade and uninstall")


scenario.add("upgrade_over_earlier_install", upgrade_keeps_mode, EVERYONE)
scenario.add("upgrade_over_earlier_install_just_for_me", upgrade_keeps_mode, JUST_FOR_ME)


def upgrade_over_entry_of_1_0_0(another_account_first, upgrade_again):
    """Version 1.0.0 installed for everyone kept the previous saver of the user
    who installed it in the machine's Uninstall entry. An upgrade by that user
    (whose saver 1.0.0 chose) moves it to that user's own key, so that no other
    user's uninstall can hand it out. An upgrade by another administrator
    first, whose saver is another, leaves it in the entry for that user: the
    user's own upgrade then moves it, or the uninstall gives it back."""
    with EarlierInstall(EVERYONE) as earlier:
        session = earlier.session
        where = earlier.where
        # The registry as 1.0.0 left it: no mode, the previous saver in HKLM.
        quiet = session.reg_values(where.uninstall_key)["QuietUninstallString"]
        session.reg("delete", where.uninstall_key, "/v", "InstallMode", "/f", "/reg:64")
        session.reg("add", where.uninstall_key, "/v", "UninstallString", "/d", f'"{where.uninstaller}"',
                    "/f", "/reg:64")
        session.reg("add", where.uninstall_key, "/v", "QuietUninstallString",
                    "/d", quiet.replace(" /AllUsers", ""), "/f", "/reg:64")
        session.reg("add", where.uninstall_key, "/v", "PreviousScreenSaver", "/d", PREVIOUS_SAVER, "/f", "/reg:64")
        session.reg("delete", USER_KEY, "/f")
        expect(session.reg_values(USER_KEY) is None, f"{USER_KEY} is still there")
        if another_account_first:
            with session.as_second_user():
                session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", OTHER_SAVER)
                code = session.run_setup("/S")
                expect(code == 0, f"another administrator's setup /S over the entry of 1.0.0 exited with {code}")
                expect_registered(session, version(), where)
                expect_remembered(session, OTHER_SAVER, None)
                kept = session.reg_values(where.uninstall_key).get("PreviousScreenSaver")
                expect(kept == PREVIOUS_SAVER,
                       f"another administrator's upgrade left PreviousScreenSaver {kept!r} in the entry,"
                       f" not the {PREVIOUS_SAVER!r} of the user who installed 1.0.0")
        if upgrade_again:
            code = session.run_setup("/S")
            expect(code == 0, f"setup /S over the entry of 1.0.0 exited with {code}")
            expect_registered(session, version(), where)
            entry = session.reg_values(where.uninstall_key)
            expect("PreviousScreenSaver" not in entry, f"the machine's entry still keeps a user's saver: {entry}")
            expect_remembered(session, PREVIOUS_SAVER, None)
        expect(quiet_uninstall(session, where) == 0, "the quiet uninstall after the upgrade failed")
        after = session.desktop_values().get("SCRNSAVE.EXE")
        expect(after == PREVIOUS_SAVER, f"SCRNSAVE.EXE is {after!r} after upgrade and uninstall")


scenario.add("upgrade_over_entry_of_1_0_0", upgrade_over_entry_of_1_0_0, False, True)
scenario.add("upgrade_over_entry_of_1_0_0_by_another_account_first", upgrade_over_entry_of_1_0_0, True, True)
scenario.add("uninstall_after_another_account_upgraded_1_0_0", upgrade_over_entry_of_1_0_0, True, False)


def other_mode_refused(mode):
    """With 0.9.0 installed in `mode`, Setup told to install in the other mode
    refuses (it would leave two copies) and changes nothing."""
    with EarlierInstall(mode) as earlier:
        session = earlier.session
        before = session.system_state()
        switch = MODE_SWITCH[OTHER_MODE[mode]]
        code = session.run_setup("/S", switch)
        expect(code == REFUSED_EXIT_CODE,
               f"setup /S {switch} over an install {mode} exited with {code}, expected {REFUSED_EXIT_CODE}")
        expect_state_unchanged(session, before, f"setup /S {switch} over an install {mode}")


scenario.add("just_for_me_refused_over_everyone", other_mode_refused, EVERYONE)
scenario.add("everyone_refused_over_just_for_me", other_mode_refused, JUST_FOR_ME)


@scenario.scenario
def interactive_refusal_says_what_is_installed():
    """Started with /CurrentUser where 0.9.0 is installed for everyone, Setup
    says what is installed and where, and ends without changing anything."""
    with EarlierInstall(EVERYONE) as earlier:
        session = earlier.session
        before = session.system_state()
        session.start("/CurrentUser")
        message, texts = wait_for_message(session, f"^Orvane Kestrune {version()} Setup$")
        for wanted in (f"Orvane Kestrune {EARLIER_VERSION} is installed for everyone on this computer",
                       earlier.where.folder, "Uninstall Orvane Kestrune in Apps & features first"):
            expect(wanted in texts, f"Setup's message {texts!r} does not say {wanted!r}")
        session.press(message, "Return")
        expect(session.wait_exit(60), "Setup did not end after its message")
        expect(session.returncode == REFUSED_EXIT_CODE, f"Setup exited with {session.returncode}")
        expect_state_unchanged(session, before, "the refused install")


@scenario.scenario
def second_user_uninstall_leaves_first_users_choice():
    """The first user installs for everyone; a second user, who chose the saver
    in Screen Saver settings, uninstalls it. The second user's choice stays as
    it is (Setup did not make it, so there is nothing to put back), no saver of
    the first user's reaches the second, and the first user's choice and what
    Setup remembers for that user are untouched."""
    with SetupSession() as session:
        prepare_before(session)
        expect(session.run_setup("/S", "/AllUsers") == 0, "setup /S /AllUsers failed")
        first_desktop = session.desktop_values()
        first_record = session.reg_values(USER_KEY)
        expect_remembered(session, PREVIOUS_SAVER, "0")
        where = session.placement(EVERYONE)
        with session.as_second_user():
            expect(session.reg_values(USER_KEY) is None, "the second user's HKCU is not a fresh one")
            session.reg_set(DESKTOP_KEY, "SCRNSAVE.EXE", where.saver)
            session.reg_set(DESKTOP_KEY, "ScreenSaveActive", "1")
            second_desktop = session.desktop_values()
            code = quiet_uninstall(session, where)
            expect(code == 0, f"the second user's quiet uninstall exited with {code}")
            expect_nothing_installed(session)
            after = session.desktop_values()
            expect(after == second_desktop,
                   f"the second user's desktop settings changed: {second_desktop} -> {after}")
        expect(session.desktop_values() == first_desktop, "the first user's desktop settings changed")
        expect(session.reg_values(USER_KEY) == first_record, "what Setup remembers for the first user changed")
        expect(session.read_win_ini() == WIN_INI, "WIN.INI changed")


@scenario.scenario
def interactive_just_for_me_from_mode_page():
    """An administrator's Setup offers both modes on a page of its own, with
    everyone chosen; choosing just for me there installs just for me."""
    setup_title = f"^Orvane Kestrune {version()} Setup$"
    with SetupSession() as session:
        session.write_win_ini(WIN_INI)
        session.start()
        wizard = session.wait_for_window(setup_title)
        session.press(wizard, "Return", "Return")  # Next on the welcome page, I Agree on the licence

        def just_for_me_button():
            page = window_probe.probe(session, window_class=DIALOG_CLASS)
            found = [c for c in page.controls if c.cls == "Button" and c.text.startswith("Install just for me")
                     and c.visible] if page else []
            return found[0] if found else None

        button = wait_until(just_for_me_button, 30, "the page that offers both modes")
        x, y, width, height = button.rect
        session.mousemove(x + 8, y + height // 2)
        session.click()
        session.press(wizard, "Return")  # Install
        where = session.placement(JUST_FOR_ME)
        wait_until(lambda: session.reg_values(where.uninstall_key) is not None, 60, "the install to register itself")
        session.press(wizard, "space", "Return")  # Screen Saver settings unticked, Finish
        expect(session.wait_exit(60), "Setup did not end after Finish")
        expect(session.returncode == 0, f"Setup exited with {session.returncode}")
        expect_saver_installed(session, PE_MACHINE_AMD64, where)
        expect(not session.exists(SAVER_PATH), f"just for me also wrote {SAVER_PATH}")
        expect_selected(session, where)
        expect_registered(session, version(), where)
        expect(session.read_win_ini() == WIN_INI, "WIN.INI changed")


@scenario.scenario
def install_while_saver_runs():
    with EarlierInstall() as earlier:
        session = earlier.session
        where = earlier.where
        session.start_installed_saver()
        code = session.run_setup("/S")
        expect(code != 0, "setup /S succeeded while the saver ran")
        expect(session.read_file(where.saver) == earlier.saver, "the running saver's file was changed")
        entry = session.reg_values(UNINSTALL_KEY)
        expect(entry and entry.get("DisplayVersion") == EARLIER_VERSION,
               f"the Uninstall entry changed: {entry}")
        code = session.run_command_line(entry["QuietUninstallString"])
        expect(code != 0, "the quiet uninstall succeeded while the saver ran")
        expect(session.read_file(where.saver) == earlier.saver and session.exists(where.uninstaller),
               "the failed uninstall removed files")
        expect(session.saver_running(), "the saver stopped")


@scenario.scenario
def interactive_retry_after_closing_settings():
    """The saver's Setup dialog holds the installed file open: interactive Setup
    asks to Retry or Cancel, and Retry after the dialog has closed installs."""
    setup_title = f"^Orvane Kestrune {version()} Setup$"
    with EarlierInstall() as earlier:
        session = earlier.session
        saver = earlier.where.saver
        settings = session.start_program(saver, "/c")
        session.wait_for_window("^Orvane Kestrune Setup$")
        session.start()
        wizard = session.wait_for_window(setup_title)
        session.press(wizard, "Return", "Return")  # Next, I Agree: an upgrade has no page to choose the mode
        message = session.wait_for_window(setup_title, other_than=wizard)
        expect(session.read_file(saver) == earlier.saver, "the file changed while its settings were open")
        settings.kill()  # the dialog's process ends and lets go of the file
        settings.wait(30)
        session.press(message, "Return")  # Retry
        wait_until(lambda: session.read_file(saver) == read_bytes(saver_build(PE_MACHINE_AMD64)),
                   60, "the retried install to write the saver")
        wait_until(lambda: (session.reg_values(UNINSTALL_KEY) or {}).get("DisplayVersion") == version(),
                   60, "the retried install to register itself (its last step)")
        session.press(wizard, "space", "Return")  # Screen Saver settings unticked, Finish
        expect(session.wait_exit(60), "Setup did not end after Finish")
        expect(session.returncode == 0, f"Setup exited with {session.returncode} after Retry")
        expect_registered(session, version())
        expect_selected(session)


if __name__ == "__main__":
    scenario.main()
