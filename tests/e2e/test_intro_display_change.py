#!/usr/bin/python3
"""A change of the screen's resolution during the intro (in a Wine virtual
desktop) leaves the intro panel up on the black window until the start timer
fires; then the screens play over the whole new screen.

tools/display_mode.exe waits for the saver's window and changes the mode the
moment it shows up, well inside the three seconds of the intro."""

import subprocess
import tempfile

import scenario
from saver_screen import PANEL, REST_POSITION, intro_problems, panel_gone
from scenario import Failure, expect
from screen_play import PlaySession, only_screen, saver_profile, screen_shows, set_display_mode, wait_for_screen
from support import required_path, wait_until

RED_ALERT = 5
SMALLER_MODE = (800, 600)
# A run in which the machine was too slow to look before the start timer
# fired tells nothing either way; it is run again, this many times at most.
RUNS = 3


class ModeChangeOnShow:
    """tools/display_mode.exe, started before the saver, changing the mode as
    soon as the saver's window shows."""

    def __init__(self, session, width, height):
        self.output = tempfile.TemporaryFile(dir=session.workdir)
        self.process = subprocess.Popen(
            [session.loader, required_path("ORVANE_DISPLAY_MODE"), str(width), str(height), "TMainForm"],
            env=session.env, cwd=session.workdir, stdin=subprocess.DEVNULL, stdout=self.output,
            stderr=subprocess.DEVNULL)
        wait_until(lambda: "waiting for a window" in self.printed() or self.process.poll() is not None, 60,
                   "display_mode to wait for the saver's window")

    def printed(self):
        self.output.seek(0)
        return self.output.read().decode("latin-1")

    def wait(self):
        self.process.wait(60)
        expect(self.process.returncode == 0, f"display_mode failed: {self.printed().strip()}")


def one_run(session):
    """Starts the saver with a mode change at its showing. Returns the screenshot
    taken right after the change, or None when the first screen already showed."""
    session.write_win_ini(saver_profile(only_screen(RED_ALERT)))
    session.mousemove(*REST_POSITION)
    change = ModeChangeOnShow(session, *SMALLER_MODE)
    session.start("/s")
    change.wait()
    shot = session.screenshot("after-mode-change").crop((0, 0, *SMALLER_MODE))
    if screen_shows(shot, RED_ALERT):
        return None
    problems = intro_problems(shot)
    expect(not problems, "just after the resolution change the intro is not on the screen: " + "; ".join(problems))
    return shot


@scenario.scenario
def panel_stays_through_a_resolution_change():
    with PlaySession(managed_windows=False, virtual_desktop=True) as s:
        full_mode = (s.width, s.height)
        try:
            for run in range(RUNS):
                shot = one_run(s)
                if shot:
                    break
                print(f"run {run + 1}: the first screen showed before the check; again", flush=True)
                s.key("a")
                s.wait_exit(30)
                set_display_mode(s, *full_mode)
            else:
                raise Failure(f"in {RUNS} runs the first screen always came before the check")
            panel = shot.crop(PANEL)
            played = wait_for_screen(s, RED_ALERT, size=SMALLER_MODE)
            expect(panel_gone(played, panel), "the intro panel stayed on the playing screen")
            window = s.sendmsg("find").stdout
            expect("visible 1 rect 0,0 800x600" in window, f"the saver's window is not the new screen: {window}")
            s.key("a")
            expect(s.wait_exit(30) and s.exited_ok(), "the saver did not end cleanly on a key")
        finally:
            set_display_mode(s, *full_mode)


if __name__ == "__main__":
    scenario.main()
