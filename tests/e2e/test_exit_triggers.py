#!/usr/bin/python3
"""The saver ends on a key, a mouse button outside the intro panel or any mouse
movement, and on nothing else: not at rest, not on the wheel, not on a click on
the panel."""

import scenario
from harness import Session
from scenario import expect
from saver_screen import (ON_PANEL_POSITION, REST_POSITION, SETTLE_SECONDS, end_with_key,
                          expect_clean_exit, expect_running_for, panel_still_shown, start_saver,
                          wait_for_panel_gone, EXIT_TIMEOUT, PANEL_SECONDS)

x0, y0 = REST_POSITION
PHASE_NAMES = {"intro": "during_intro", "after": "after_intro"}


def in_phase(session, phase, panel):
    """Leaves the saver in the phase asked for: "intro" (panel up) or "after" (panel gone)."""
    if phase == "after":
        wait_for_panel_gone(session, panel)


def trigger_ends_saver(phase, action, what):
    with Session() as s:
        panel = start_saver(s, "/s")
        in_phase(s, phase, panel)
        action(s)
        expect_clean_exit(s, f"{what} ({PHASE_NAMES[phase].replace('_', ' the ')})")


ENDING_INPUT = [
    ("key_a", "intro", lambda s: s.key("a"), "the key a was pressed"),
    ("key_a", "after", lambda s: s.key("a"), "the key a was pressed"),
    ("alt_alone", "after", lambda s: s.key("alt"), "Alt alone was pressed"),
    ("f10", "after", lambda s: s.key("F10"), "the system key F10 was pressed"),
    ("escape", "intro", lambda s: s.key("Escape"), "Escape was pressed"),
    ("one_pixel_right", "after", lambda s: s.mousemove(x0 + 1, y0), "the mouse moved one pixel right"),
    ("one_pixel_down", "intro", lambda s: s.mousemove(x0, y0 + 1), "the mouse moved one pixel down"),
    ("one_pixel_left", "intro", lambda s: s.mousemove(x0 - 1, y0), "the mouse moved one pixel left"),
    ("left_click_outside_panel", "intro", lambda s: s.click(1), "the left button was clicked outside the panel"),
    ("right_click", "after", lambda s: s.click(3), "the right button was clicked"),
    ("left_click", "after", lambda s: s.click(1), "the left button was clicked"),
]

for name, phase, action, what in ENDING_INPUT:
    scenario.add(f"{name}_{PHASE_NAMES[phase]}_ends", trigger_ends_saver, phase, action, what)


@scenario.scenario
def mouse_at_rest_keeps_running():
    with Session() as s:
        start_saver(s, "/s")
        expect_running_for(s, 6, "the mouse stayed where it was")
        end_with_key(s)


@scenario.scenario
def mouse_at_rest_on_panel_keeps_running():
    with Session() as s:
        start_saver(s, "/s", mouse=ON_PANEL_POSITION)
        expect_running_for(s, 6, "the mouse stayed where it was, over the intro panel")
        end_with_key(s)


@scenario.scenario
def click_on_panel_during_intro_keeps_running():
    with Session() as s:
        panel = start_saver(s, "/s", mouse=ON_PANEL_POSITION)
        s.click(1)
        shot = s.screenshot("after-click-on-panel")
        expect(s.running(), "a click on the intro panel ended the saver")
        expect(panel_still_shown(shot, panel), "the panel was gone before the click could be checked")
        wait_for_panel_gone(s, panel)
        expect_running_for(s, SETTLE_SECONDS, "after a click on the panel the mouse stayed where it was")
        end_with_key(s)


@scenario.scenario
def move_on_panel_during_intro_ends_when_panel_goes():
    """Movements over the panel belong to the panel; once it has gone, the cursor
    stands away from its start position and the saver ends."""
    with Session() as s:
        panel = start_saver(s, "/s", mouse=ON_PANEL_POSITION)
        s.mousemove(ON_PANEL_POSITION[0] + 10, ON_PANEL_POSITION[1] + 6)
        shot = s.screenshot("after-move-on-panel")
        expect(s.running(), "a mouse movement over the intro panel ended the saver at once")
        expect(panel_still_shown(shot, panel), "the panel was gone before the movement could be checked")
        expect_clean_exit(s, "the mouse moved over the panel and the panel went",
                          timeout=PANEL_SECONDS + EXIT_TIMEOUT)


def wheel_keeps_running(phase):
    with Session() as s:
        panel = start_saver(s, "/s")
        in_phase(s, phase, panel)
        for button in (4, 4, 5, 5):
            s.click(button)
        expect_running_for(s, SETTLE_SECONDS + 1, "the wheel turned without the mouse moving")
        end_with_key(s)


for phase in PHASE_NAMES:
    scenario.add(f"wheel_{PHASE_NAMES[phase]}_keeps_running", wheel_keeps_running, phase)

if __name__ == "__main__":
    scenario.main()
