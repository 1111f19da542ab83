#!/usr/bin/python3
"""OrvaneKestrune-Setup.exe and its uninstaller under Wine never touch an
install, a saver choice or a folder that is not theirs: another account's
install just for them, the record that the other mode's install still needs,
an install location that a process without elevation can rewrite, folders
that a cancelled install did not create. Each scenario has its own prefix and
display."""

import os
import shutil
import tempfile

from installs import (EVERYONE, JUST_FOR_ME, MODE_SWITCH, PREVIOUS_SAVER, EarlierInstall,
                      build_standard_user_installer, expect_nothing_installed, expect_previous_saver_back,
                      expect_registered, expect_saver_installed, expect_selected, expect_state_unchanged,
                      prepare_before, quiet_uninstall, saver_build, version, wait_for_message)
from setup_session import USER_KEY, SetupSession, windows_path
import scenario
from scenario import expect
from wine import PE_MACHINE_AMD64

# "This action is only valid for products that are currently installed"
# (1605): the uninstaller of an install that is not this account's. Wine
# passes on its low byte.
NOT_THIS_ACCOUNTS_EXIT_CODE = 1605 & 0xFF
# ERROR_ELEVATION_REQUIRED (740), by its low byte.
ELEVATION_REQUIRED_EXIT_CODE = 740 & 0xFF
# An install that NSIS ended before it was done.
FAILED_EXIT_CODE = 2


# Another program's folder, which a forged location of ours must never reach.
OTHER_PROGRAM = r"C:\Program Files\Tessaly Brook"
OTHER_UNINSTALLER = b"MZ another program's uninstaller\0"


def make_other_program(session):
    os.makedirs(session.host_path(OTHER_PROGRAM))
    with open(session.host_path(OTHER_PROGRAM + r"\Uninstall.exe"), "wb") as f:
        f.write(OTHER_UNINSTALLER)


def forged_locations(session):
    """(what it is, the InstallLocation text) of each way a process of the user,
    without elevation, can point the entry just for me elsewhere. The links are
    made on the disk (Wine gives a symbolic link of the host to Windows as a
    link): an elevated Setup that followed them would write into OTHER_PROGRAM."""
    local = session.local_app_data()
    redirected = r"C:\Program Files\Orvane Kestrune Redirected"
    links = {local + r"\Tessaly Link": OTHER_PROGRAM,
             local + r"\Programs Link": r"C:\Program Files",
             local + r"\Inner Link": local + r"\Inner Folder"}
    os.makedirs(session.host_path(local + r"\Inner Folder"))
    for link, target in links.items():
        os.symlink(session.host_path(target), session.host_path(link), target_is_directory=True)
    return (("a folder outside LOCALAPPDATA", redirected),
            ("a way out through ..", local + r"\..\..\..\..\Program Files\Orvane Kestrune Redirected"),
            ("a link in LOCALAPPDATA to another program's folder", local + r"\Tessaly Link"),
            ("a folder below a link in LOCALAPPDATA", local + r"\Programs Link\Tessaly Brook"),
            ("a link to a folder inside LOCALAPPDATA", local + r"\Inner Link"))


def program_files(session):
    return {path: digest for path, digest in session.file_tree().items() if path.startswith("Program Files/")}


def expect_forged_location_ignored(session, where):
    """A just-for-me install whose InstallLocation in HKCU has been rewritten
    (any process of the user can, without elevation) is upgraded where the
    account's own Programs folder is, not where the value points: not even
    through a link whose own text lies in LOCALAPPDATA, and not into a folder
    that is a link. Nothing in Program Files changes."""
    make_other_program(session)
    for what, forged in forged_locations(session):
        before = program_files(session)
        session.reg_set(where.uninstall_key, "InstallLocation", forged)
        code = session.run_setup("/S")
        expect(code == 0, f"setup /S over an install whose location is {what} ({forged!r}) exited with {code}")
        after = program_files(session)
        expect(after == before, f"setup /S over {what} ({forged!r}) changed Program Files:"
                                f" {sorted(set(after.items()) ^ set(before.items()))}")
        expect_saver_installed(session, PE_MACHINE_AMD64, where)
        expect_registered(session, version(), where)
        expect_selected(session, where)


def expect_uninstaller_refuses(session, uninstaller, folder):
    """The uninstaller of another account's install just for them, run silently
    with and without its mode, or interactively, ends with 1605 and removes
    nothing: not that account's files, not the install for everyone."""
    before = session.system_state()
    for switches in ("/S", "/CurrentUser /S"):
        code = session.run_command_line(f'"{uninstaller}" {switches} _?={folder}')
        expect(code == NOT_THIS_ACCOUNTS_EXIT_CODE,
               f"another account's uninstaller {switches} exited with {code}, expected {NOT_THIS_ACCOUNTS_EXIT_CODE}")
        expect_state_unchanged(session, before, f"another account's uninstaller {switches}")
    process = session.start_command_line(f'"{uninstaller}" _?={folder}')
    message, texts = wait_for_message(session, "Orvane Kestrune")
    for wanted in (folder, "not installed for this account"):
        expect(wanted in texts, f"the uninstaller's message {texts!r} does not say {wanted!r}")
    session.press(message, "Return")
    expect(process.wait(60) == NOT_THIS_ACCOUNTS_EXIT_CODE, f"the interactive uninstaller exited with {process.returncode}")
    expect_state_unchanged(session, before, "another account's uninstaller after its message")


def uninstall_with_copy_out_of_users_reach(session, where):
    """The quiet uninstall of an administrator (as Wine's user always is): the
    uninstaller, which cannot delete itself while it runs, leaves that to a copy
    of itself, and that copy is not in the user's Temp, where any of the user's
    programs could replace it, but in the Windows folder's Temp. Returns the
    uninstall's exit code."""
    uninstaller = session.read_file(where.uninstaller)
    code = quiet_uninstall(session, where)
    in_user_temp = session.files_with_content(session.environment_variable("TEMP"), uninstaller)
    expect(not in_user_temp, f"the uninstaller ran a copy of itself from the user's Temp: {in_user_temp}")
    expect(session.files_with_content(r"C:\windows\temp", uninstaller),
           "no copy of the uninstaller in C:\\windows\\temp")
    return code


@scenario.scenario
def installs_of_two_accounts_in_two_modes():
    """The first account installs just for itself; a second account (an
    administrator) installs for everyone. The first account's install, forged
    in HKCU, is upgraded in its own folder; the second account cannot uninstall
    it; the first account uninstalls the install for everyone and keeps what
    Setup remembers for its own install, which then gives its previous saver back."""
    with SetupSession() as session:
        prepare_before(session)
        mine = session.placement(JUST_FOR_ME)
        everyone = session.placement(EVERYONE)
        expect(session.run_setup("/S", MODE_SWITCH[JUST_FOR_ME]) == 0, "setup /S /CurrentUser failed")
        expect_forged_location_ignored(session, mine)
        with session.as_second_user():
            expect(session.run_setup("/S", MODE_SWITCH[EVERYONE]) == 0, "the second account's setup /S /AllUsers failed")
            expect_uninstaller_refuses(session, mine.uninstaller, mine.folder)
        record = session.reg_values(USER_KEY)
        desktop = session.desktop_values()
        code = uninstall_with_copy_out_of_users_reach(session, everyone)
        expect(code == 0, f"the first account's uninstall of the install for everyone exited with {code}")
        expect(not session.exists(everyone.saver), f"{everyone.saver} is still there")
        expect(session.reg_values(USER_KEY) == record,
               f"uninstalling the install for everyone changed {USER_KEY}: {record} -> {session.reg_values(USER_KEY)}")
        expect(session.desktop_values() == desktop, "uninstalling the install for everyone changed the saver choice")
        code = uninstall_with_copy_out_of_users_reach(session, mine)
        expect(code == 0, f"the uninstall just for me exited with {code}")
        expect_nothing_installed(session)
        expect_previous_saver_back(session, "after both uninstalls")


def folder_that_leads_elsewhere_refused(linked):
    """The folder just for me, or the Programs folder above it, made a link
    into another program's folder before the first install (any program of the
    user can): Setup refuses to install through it, ends with 2 (the install
    failed) and changes nothing."""
    with SetupSession() as session:
        folder = session.placement(JUST_FOR_ME).folder
        link = folder if linked == "folder" else folder.rsplit("\\", 1)[0]
        make_other_program(session)
        os.makedirs(os.path.dirname(session.host_path(link)), exist_ok=True)
        os.symlink(session.host_path(OTHER_PROGRAM), session.host_path(link), target_is_directory=True)
        before = session.system_state()
        code = session.run_setup("/S", MODE_SWITCH[JUST_FOR_ME])
        expect(code == FAILED_EXIT_CODE, f"setup /S /CurrentUser through a linked {linked} exited with {code},"
                                         f" expected {FAILED_EXIT_CODE}")
        expect_state_unchanged(session, before, f"setup /S /CurrentUser through a linked {linked}")


scenario.add("just_for_me_folder_that_is_a_link_refused", folder_that_leads_elsewhere_refused, "folder")
scenario.add("just_for_me_folder_below_a_link_refused", folder_that_leads_elsewhere_refused, "Programs folder")


@scenario.scenario
def cancelled_install_keeps_folders_it_did_not_create():
    """Setup just for me ends before it changes anything while a saver runs:
    the empty install folder and the Programs folder above it, which were there
    before, stay."""
    with SetupSession() as session:
        folder = session.placement(JUST_FOR_ME).folder
        for path in (os.path.dirname(session.host_path(folder)), session.host_path(folder)):
            os.makedirs(path, exist_ok=True)
        running = r"C:\running-saver.scr"
        shutil.copy(saver_build(PE_MACHINE_AMD64), session.host_path(running))
        session.start_installed_saver(running)
        before = session.system_state()
        code = session.run_setup("/S", MODE_SWITCH[JUST_FOR_ME])
        expect(code != 0, "setup /S /CurrentUser succeeded while a saver ran")
        expect_state_unchanged(session, before, "the install that ended while a saver ran")


@scenario.scenario
def standard_user_told_what_an_administrator_changes():
    """Setup for an account without administrator rights (a test build, since
    Wine's user is always an administrator) refuses /AllUsers and the upgrade
    of an install for everyone with 740 and changes nothing. Its message does
    not just send the user to an administrator: it says that Setup started with
    an administrator's account chooses the saver for that account."""
    folder = tempfile.mkdtemp(prefix="orvane-standard-user-setup-")
    try:
        installer = build_standard_user_installer(folder)
        with EarlierInstall(EVERYONE) as earlier:
            session = earlier.session
            before = session.system_state()
            for switches in ("", "/AllUsers"):
                code = session.run_setup("/S", *switches.split(), installer=installer)
                expect(code == ELEVATION_REQUIRED_EXIT_CODE,
                       f"setup /S {switches} without administrator rights exited with {code}")
                process = session.start_command_line(f'"{windows_path(installer)}" {switches}')
                message, texts = wait_for_message(session, f"^Orvane Kestrune {version()} Setup$")
                for wanted in ("needs administrator rights", "that account's screen saver, not yours"):
                    expect(wanted in texts, f"Setup's message for {switches or 'an upgrade'} {texts!r}"
                                            f" does not say {wanted!r}")
                session.press(message, "Return")
                expect(process.wait(60) == ELEVATION_REQUIRED_EXIT_CODE,
                       f"Setup {switches} exited with {process.returncode} after its message")
                expect_state_unchanged(session, before, f"setup {switches} without administrator rights")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    scenario.main()
