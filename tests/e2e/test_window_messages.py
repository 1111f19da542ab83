#!/usr/bin/python3
"""Window messages sent to the running saver: the screen-saver system command
is dropped, other system commands work, and a close request or the end of the
session ends the saver cleanly."""

import scenario
from harness import Session
from scenario import expect
from saver_screen import (SETTLE_SECONDS, end_with_key, expect_clean_exit, expect_running_for, start_saver,
                          wait_for_panel_gone)

PHASES = {"intro": "during_intro", "after": "after_intro"}
WINDOW_NOT_FOUND = 2


def send(session, *args):
    done = session.sendmsg(*args)
    expect(done.returncode != WINDOW_NOT_FOUND,
           f"sendmsg found no window of class TMainForm: {done.stdout.strip()}")
    return done.stdout


def saver_in_phase(session, phase):
    panel = start_saver(session, "/s")
    if phase == "after":
        wait_for_panel_gone(session, panel)


def screensave_command_is_dropped(phase, args):
    with Session() as s:
        saver_in_phase(s, phase)
        output = send(s, *args)
        expect("sent WM_SYSCOMMAND" in output and "result" in output,
               f"the saver did not answer the system command: {output.strip()}")
        expect_running_for(s, SETTLE_SECONDS, f"{' '.join(args)} was sent")
        end_with_key(s)


def message_ends_saver(phase, args, what):
    with Session() as s:
        saver_in_phase(s, phase)
        output = send(s, *args)
        if "endsession" in args:
            expect("WM_ENDSESSION (TRUE)" in output,
                   f"the saver refused to let the session end: {output.strip()}")
        expect_clean_exit(s, f"{what} was sent ({PHASES[phase].replace('_', ' the ')}); sendmsg said: "
                             f"{output.strip()}")


for phase, phase_name in PHASES.items():
    scenario.add(f"screensave_{phase_name}_is_dropped", screensave_command_is_dropped, phase, ("screensave",))
    for name, args, what in [
        ("close", ("close",), "WM_CLOSE"),
        ("endsession", ("endsession",), "WM_QUERYENDSESSION and WM_ENDSESSION"),
    ]:
        scenario.add(f"{name}_{phase_name}_ends", message_ends_saver, phase, args, what)

scenario.add("screensave_with_low_bits_is_dropped", screensave_command_is_dropped, "after",
             ("syscommand", "0xF142"))
scenario.add("posted_close_after_intro_ends", message_ends_saver, "after", ("--post", "close"), "a posted WM_CLOSE")
scenario.add("system_close_command_ends", message_ends_saver, "after", ("syscommand", "0xF060"),
             "WM_SYSCOMMAND SC_CLOSE")

if __name__ == "__main__":
    scenario.main()
