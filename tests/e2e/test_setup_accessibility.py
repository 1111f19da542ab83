#!/usr/bin/python3
"""The Setup dialog's screen boxes as a screen reader sees them, through
Microsoft Active Accessibility: each is named by its caption, and a click
raises the state-change event for that box alone. Where the platform applies
the boxes' annotation (Windows), each is also a check box whose checked state
follows the box, and the box with the keyboard focus reports it. Wine's annotation service is a stub (every IAccPropServices
method returns E_NOTIMPL) and its standard object for a button is a plain
client area: under Wine the role and the checked state cannot be read, and
the test says so. So the state that the boxes' property server would serve is
checked on its own too, on a real button (tools/box_state_check.cpp)."""

import scenario
from harness import Session
from support import required_path
from wine import wine_loader
from scenario import expect
from setup_dialog import SETUP_CAPTION, SetupDialog
from window_probe import ROLE_SYSTEM_CHECKBUTTON, ROLE_SYSTEM_CLIENT, accessible_boxes, probe

FIRST_BOX_ID = 201
CHECKED = [True, False, True] + [False] * 10  # Modes=X.X
CLICKED = FIRST_BOX_ID + 1                    # the second box: unchecked, then checked
STATE_SYSTEM_FOCUSED = 0x4


def expect_boxes(boxes, captions, checked, focused, when):
    expect([box["id"] for box in boxes] == list(range(FIRST_BOX_ID, FIRST_BOX_ID + 13)),
           f"{when}: the thirteen boxes are not all readable: {boxes}")
    failed = [box for box in boxes if box["result"] != 0]
    expect(not failed, f"{when}: reading boxes failed: {failed}")
    names = [box["name"] for box in boxes]
    expect(names == captions, f"{when}: the boxes are named {names}, their captions are {captions}")
    roles = {box["role"] for box in boxes}
    if roles == {ROLE_SYSTEM_CLIENT}:
        print(f"{when}: the platform reports every box as a plain client area (no annotation applied); "
              "role and checked state not checked")
        return
    expect(roles == {ROLE_SYSTEM_CHECKBUTTON}, f"{when}: the boxes' roles are {roles}, not check box")
    states = [box["checked"] for box in boxes]
    expect(states == checked, f"{when}: the boxes report checked {states}, they are {checked}")
    reporting_focus = [box["id"] for box in boxes if box["state"] & STATE_SYSTEM_FOCUSED]
    expect(reporting_focus == [focused], f"{when}: boxes {reporting_focus} report the focus, box {focused} has it")


@scenario.scenario
def screen_boxes_are_named_check_boxes_that_report_their_changes():
    with Session() as s:
        s.write_win_ini(b"[OrvaneKestrune]\r\nModes=X.X\r\n")
        dialog = SetupDialog.open(s)
        captions = [check.text for check in probe(s, caption=SETUP_CAPTION).controls if check.kind == "check"]
        expect(len(captions) == 13, f"the dialog shows {len(captions)} screen boxes")
        before, events, after = accessible_boxes(s, SETUP_CAPTION, click=CLICKED)
        print(f"before the click: {before}\nstate-change events: {events}\nafter the click: {after}")
        expect_boxes(before, captions, CHECKED, FIRST_BOX_ID, "before the click")
        expect(events == [CLICKED], f"clicking box {CLICKED} raised state-change events for {events}")
        clicked = list(CHECKED)
        clicked[1] = True
        expect_boxes(after, captions, clicked, CLICKED, "after the click")
        dialog.wait_for_states(["checked" if on else "clear" for on in clicked], "the clicked box drawn checked")
        s.key("Escape")


@scenario.scenario
def served_state_follows_the_button_window():
    with Session() as s:
        tool = required_path("ORVANE_BOX_STATE_CHECK")
        done = s.run_windows_program(wine_loader(tool), tool)
        print(done.stdout.strip())
        expect(done.returncode == 0, f"box_state_check failed ({done.returncode}): {done.stdout}{done.stderr}")


if __name__ == "__main__":
    scenario.main()
