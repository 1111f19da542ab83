#!/usr/bin/python3
"""The saver on two monitors (Xorg with the dummy driver, Xinerama, see
xorg_dummy.py): the primary monitor shows the saver as on one monitor, the
second is black with the pointer hidden over it for the whole run, also
after a display change, and a mouse movement or a button there ends the
saver. The black window over the second monitor never takes the focus, so
it never receives a key: a key goes to the saver window wherever the pointer
stands (test_exit_triggers.py), and the saver window keeps the focus."""

import scenario
from image import BLACK, WHITE
from saver_screen import SETTLE_SECONDS, expect_clean_exit, expect_running_for
from scenario import expect
from screen_play import only_screen, pointer_visible, saver_profile, wait_for_screen
from support import wait_until
from two_monitors import PRIMARY, SECOND_REGION, TwoMonitorSession
from window_probe import probe

ON_SECOND = (1400, 300)
RED_ALERT = 5
OFFLINE = 1
# A second monitor over the primary's lower right quarter and beyond.
OVERLAPPING = (800, 600, 512, 384)
ON_OVERLAPPING = (1200, 900)
OVERLAP = (512, 384, 512, 384)
OVERLAPPING_OUTSIDE = [(1024, 384, 288, 600), (512, 768, 512, 216)]
# The offline picture is white over much of the primary's lower right quarter.
OVERLAP_WHITE = 10000


def second_black(session):
    shot = session.screenshot("second-black")
    return shot if shot.all_equal(BLACK, SECOND_REGION) else None


def start_on_second(session):
    """Starts the saver with the pointer resting on the second monitor; waits
    until the second monitor has gone black."""
    session.write_win_ini(saver_profile(only_screen(RED_ALERT)))
    session.mousemove(*ON_SECOND)
    before = session.screenshot("before-start")
    expect(before.all_equal(WHITE, SECOND_REGION), "the second monitor is not white before the saver: "
           + before.describe(SECOND_REGION))
    session.start("/s")
    return wait_until(lambda: second_black(session), 45, "the second monitor to go black")


def expect_display_change_keeps_one_cover(session):
    """A display change makes the saver list the monitors again: the same two
    give the same windows, none lost and none doubled."""
    windows = session.visible_windows()
    done = session.sendmsg("displaychange", str(PRIMARY[0]), str(PRIMARY[1]))
    expect(done.returncode == 0, f"sendmsg displaychange failed: {done.stdout.strip()}")
    expect_running_for(session, SETTLE_SECONDS, "the display changed")
    expect(sorted(session.visible_windows()) == sorted(windows),
           f"the saver's windows changed from {windows} to {session.visible_windows()}")
    shot = session.screenshot("after-display-change")
    expect(shot.all_equal(BLACK, SECOND_REGION),
           "the second monitor is not black after the display change: " + shot.describe(SECOND_REGION))


@scenario.scenario
def second_monitor_covered_and_movement_there_ends():
    with TwoMonitorSession() as s:
        start_on_second(s)
        expect(not pointer_visible(s), "the pointer shows over the second monitor")
        expect_running_for(s, SETTLE_SECONDS, "the pointer rests on the second monitor")
        shot = wait_for_screen(s, RED_ALERT)
        window = s.sendmsg("find").stdout
        expect("visible 1 rect 0,0 1024x768" in window, f"the saver's window is not the primary monitor: {window}")
        expect(shot.all_equal(BLACK, SECOND_REGION),
               "the second monitor is not black while the first screen plays: " + shot.describe(SECOND_REGION))
        expect(not pointer_visible(s), "the pointer shows over the second monitor while a screen plays")
        expect_display_change_keeps_one_cover(s)
        s.mousemove(ON_SECOND[0] + 1, ON_SECOND[1])
        expect_clean_exit(s, "the pointer moved by one pixel over the second monitor")
        wait_until(lambda: pointer_visible(s), 10, "the pointer to show again", interval=0.2)
        after = s.screenshot("after-exit")
        expect(after.all_equal(WHITE, SECOND_REGION), "the second monitor did not come back: "
               + after.describe(SECOND_REGION))


def expect_focus_on_saver_window(session):
    saver = probe(session, window_class="TMainForm")
    expect(saver is not None and saver["foreground"],
           f"the saver window lost the focus to the second monitor's window: {saver and saver.window}")


@scenario.scenario
def button_over_second_monitor_ends_and_focus_stays():
    with TwoMonitorSession() as s:
        start_on_second(s)
        expect_running_for(s, SETTLE_SECONDS, "nothing was pressed yet")
        expect_focus_on_saver_window(s)
        s.click(1)
        expect_clean_exit(s, "a button was pressed with the pointer over the second monitor")
        expect(s.mouse_location() == ON_SECOND, "the pointer moved")


@scenario.scenario
def main_window_stays_above_an_overlapping_monitor():
    """A second monitor that overlaps the primary in part is covered whole,
    and the saver's pictures still show where the two overlap."""
    with TwoMonitorSession(second=OVERLAPPING) as s:
        s.write_win_ini(saver_profile(only_screen(OFFLINE)))
        s.mousemove(*ON_OVERLAPPING)
        s.start("/s")
        def outside_primary_black():
            image = s.screenshot("overlapping-black")
            return image if all(image.all_equal(BLACK, part) for part in OVERLAPPING_OUTSIDE) else None

        # Once the saver covers the screens, white on the primary is the offline picture.
        wait_until(outside_primary_black, 45, "the overlapping monitor's own part to go black")
        shot = wait_for_screen(s, OFFLINE, size=PRIMARY[:2])
        expect(shot.count(WHITE, OVERLAP) >= OVERLAP_WHITE,
               "the offline picture does not show where the monitors overlap: " + shot.describe(OVERLAP))
        expect(outside_primary_black(), "the overlapping monitor's own part is not black while the picture shows")
        s.mousemove(ON_OVERLAPPING[0], ON_OVERLAPPING[1] + 1)
        expect_clean_exit(s, "the pointer moved by one pixel over the overlapping monitor")


if __name__ == "__main__":
    scenario.main()
