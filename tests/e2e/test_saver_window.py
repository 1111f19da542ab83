#!/usr/bin/python3
"""Saver mode: a black window over the whole screen with the intro panel at the
top left, which goes after about three seconds."""

import time

import scenario
from harness import Session
from scenario import expect
from saver_screen import (PANEL, REST_POSITION, end_with_key, panel_gone, panel_still_shown, start_saver,
                          wait_for_intro, wait_for_panel_gone)

# The panel is first seen some way into its three seconds (Wine start-up, polling),
# so it must be gone within this long after it was first seen, and not much earlier.
PANEL_GONE_AFTER_AT_LEAST = 0.5
PANEL_GONE_AFTER_AT_MOST = 8.0


def intro_then_panel_goes(args):
    with Session() as s:
        s.mousemove(*REST_POSITION)
        s.start(*args)
        _, panel = wait_for_intro(s)
        first_seen = time.monotonic()
        while True:
            shot = s.screenshot("panel-up")
            shown_for = time.monotonic() - first_seen
            if panel_gone(shot, panel):
                break
            expect(panel_still_shown(shot, panel),
                   f"the panel changed without going: {shot.describe(PANEL)}")
            expect(s.running(), f"the saver ended with the panel up (exit code {s.returncode})")
            expect(shown_for < PANEL_GONE_AFTER_AT_MOST,
                   f"the panel is still up {shown_for:.1f} s after it was first seen")
        print(f"the panel went {shown_for:.1f} s after it was first seen")
        expect(shown_for >= PANEL_GONE_AFTER_AT_LEAST,
               f"the panel went {shown_for:.1f} s after it was first seen; it stays about 3 s")
        expect(s.running(), "the saver ended when the panel went")
        end_with_key(s)


for name, args in [("s", ("/s",)), ("no_argument", ()), ("upper_case_s", ("/S",)), ("other_switch", ("/a",))]:
    scenario.add(f"covers_screen_with_intro_{name}", intro_then_panel_goes, args)


@scenario.scenario
def panel_stays_gone():
    """Once gone the panel does not come back while the saver runs on."""
    with Session() as s:
        panel = start_saver(s, "/s")
        wait_for_panel_gone(s, panel)
        for _ in range(4):
            time.sleep(1)
            shot = s.screenshot("after-intro")
            expect(panel_gone(shot, panel), "the intro panel came back")
        end_with_key(s)


if __name__ == "__main__":
    scenario.main()
