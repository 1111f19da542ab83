#!/usr/bin/python3
"""Configuration mode: the Setup dialog shows the settings, OK saves what the
user chose, every other way of closing writes nothing, and the About box opens
and closes without changing the dialog. Driven from the keyboard and the mouse
as a user would."""

import scenario
from harness import Session, wait_until
from image import WHITE
from scenario import expect
from setup_dialog import (ABOUT_BUTTON, ABOUT_CLIENT, ALL_BUTTON_ON_PAGE, NONE_BUTTON_ON_PAGE, SetupDialog,
                          all_states, client_area, profile_section, settle, wait_for_about,
                          wait_for_about_gone, window_geometry)

STORED = (b"[windows]\r\nload=\r\nrun=\r\n\r\n"
          b"[OrvaneKestrune]\r\nModes=X...X........\r\nLocation=COMMAND  CENTER\r\n"
          b"Rank=TECHNICIAN\r\nName=ORIN  TALVESK\r\nSecurity=CARE  UNIT  3\r\n\r\n"
          b"[Other]\r\nKey=Value\r\n")
STORED_STATES = ["checked", "clear", "clear", "clear", "checked"] + ["clear"] * 8


def expect_win_ini(session, expected, when):
    actual = session.read_win_ini()
    expect(actual == expected, f"{when} WIN.INI changed:\nwas {expected!r}\nnow {actual!r}")


def expect_saved(session, **expected):
    saved = profile_section(session.read_win_ini())
    for key, value in expected.items():
        expect(saved.get(key) == value, f"WIN.INI holds {key}={saved.get(key)!r}, expected {value!r}")


@scenario.scenario
def opens_with_all_boxes_teal_and_focus_on_the_first():
    with Session() as s:
        s.write_win_ini(b"")
        dialog = SetupDialog.open(s)
        image = dialog.wait_for_states(all_states("checked"), "all thirteen boxes checked and teal")
        boxes = dialog.boxes(image)
        expect(boxes[0].focus_dots > 0, "the first check box does not show the focus")
        expect(all(b.focus_dots == 0 for b in boxes[1:]), "another box than the first shows the focus")
        s.key("Escape")
        dialog.expect_closed("Escape was pressed")
        expect_win_ini(s, b"", "after Escape")


@scenario.scenario
def none_turns_boxes_silver_and_ok_saves_screen_one():
    with Session() as s:
        s.write_win_ini(b"")
        dialog = SetupDialog.open(s)
        dialog.wait_for_states(all_states("checked"), "all boxes checked")
        dialog.click_on_page(NONE_BUTTON_ON_PAGE)
        dialog.wait_for_states(all_states("clear"), "None cleared every box and turned it silver")
        s.key("Return")
        dialog.expect_closed("Enter pressed OK")
        expect_saved(s, Modes=b"X" + b"." * 12, Location=b"COMMAND  CENTER", Rank=b"TECHNICIAN",
                     Name=b"ORIN  TALVESK", Security=b"CARE  UNIT  3")


@scenario.scenario
def all_then_escape_writes_nothing():
    with Session() as s:
        s.write_win_ini(STORED)
        dialog = SetupDialog.open(s)
        dialog.wait_for_states(STORED_STATES, "the stored Modes X...X........ shown")
        s.key("alt+a")
        dialog.wait_for_states(all_states("checked"), "Alt+A (All) checked every box and turned it teal")
        s.key("Escape")
        dialog.expect_closed("Escape was pressed")
        expect_win_ini(s, STORED, "after All and Escape")


@scenario.scenario
def space_and_clicks_toggle_boxes_and_ok_saves_them():
    with Session() as s:
        s.write_win_ini(STORED)
        dialog = SetupDialog.open(s)
        dialog.wait_for_states(STORED_STATES, "the stored Modes shown")
        s.key("space")  # the focused first box
        dialog.click_box(2)
        dialog.click_box(5)
        dialog.click_box(13)
        expected = ["clear", "checked", "clear", "clear", "clear"] + ["clear"] * 7 + ["checked"]
        dialog.wait_for_states(expected, "Space and three clicks toggled four boxes")
        dialog.click_on_page(ALL_BUTTON_ON_PAGE)
        dialog.wait_for_states(all_states("checked"), "All checked every box")
        s.key("alt+n")
        dialog.wait_for_states(all_states("clear"), "Alt+N (None) cleared every box")
        dialog.click_box(4)
        dialog.wait_for_states(["clear"] * 3 + ["checked"] + ["clear"] * 9, "a click checked box 4")
        s.key("Return")
        dialog.expect_closed("Enter pressed OK")
        expect_saved(s, Modes=b"...X.........")
        saved = s.read_win_ini()
        expect(b"[Other]\r\nKey=Value" in saved, f"another section of WIN.INI was changed: {saved!r}")


@scenario.scenario
def typed_texts_are_saved_as_typed():
    with Session() as s:
        s.write_win_ini(b"")
        dialog = SetupDialog.open(s)
        dialog.wait_for_states(all_states("checked"), "all boxes checked")
        s.key("ctrl+Tab")         # the Parameters page, focus in the first location
        settle()
        expect(dialog.find_box(dialog.shot("parameters")) is None, "Ctrl+Tab left the Screens page shown")
        s.type_text("tide  gate  south")
        s.key("alt+s")            # the security location, its text selected
        settle()
        s.type_text("Not a preset 7")
        s.key("alt+l")            # the rank
        settle()
        s.type_text("chief  pilot")
        s.key("ctrl+shift+Tab")   # back to the Screens page
        dialog.wait_for_states(all_states("checked"), "Ctrl+Shift+Tab showed the Screens page again")
        s.key("Return")
        dialog.expect_closed("Enter pressed OK")
        expect_saved(s, Modes=b"X" * 13, Location=b"tide  gate  south", Rank=b"chief  pilot",
                     Name=b"ORIN  TALVESK", Security=b"Not a preset 7")


@scenario.scenario
def close_box_writes_nothing():
    with Session() as s:
        # Wine draws the frame itself, close box included, when it leaves the
        # decoration to no window manager.
        s.run_windows_program(s.loader, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Decorated",
                              "/d", "N", "/f")
        s.write_win_ini(STORED)
        dialog = SetupDialog.open(s)
        dialog.wait_for_states(STORED_STATES, "the stored Modes shown")
        dialog.click_on_page(NONE_BUTTON_ON_PAGE)
        dialog.wait_for_states(all_states("clear"), "None cleared every box")
        x, y, w, h = window_geometry(s, dialog.window)
        cx, cy, _, _ = dialog.client
        expect(cy - y >= 15, f"no caption bar above the client area (window {x},{y} {w}x{h})")
        border = cx - x
        caption = cy - y - border
        # The close box is the last button of the caption bar, near its right end.
        dialog.click_at(x + w - border - 2 - caption // 2, y + border + caption // 2)
        dialog.expect_closed("the close box was clicked")
        expect_win_ini(s, STORED, "after the close box")


def open_about_with_mouse(session, dialog):
    dialog.click_in_client(ABOUT_BUTTON)
    session.mousemove(5, 5)  # off the button again, so that it looks as before


def open_about_with_keyboard(session, dialog):
    session.key("space")  # the focused About... button


def about_box_opens_and_closes(open_about, key):
    with Session() as s:
        s.write_win_ini(STORED)
        dialog = SetupDialog.open(s)
        dialog.wait_for_states(STORED_STATES, "the stored Modes shown")
        s.key("shift+Tab", "shift+Tab")  # from the first box over the tabs to About...
        settle()
        before = dialog.wait_for_states(STORED_STATES, "the focus on About...")
        open_about(s, dialog)
        about = wait_for_about(s)
        ax, ay, aw, ah = client_area(window_geometry(s, about), ABOUT_CLIENT)
        expect((aw, ah) == ABOUT_CLIENT, f"the About box's client area is {aw}x{ah}")
        icon = (ax + 16, ay + 88, 32, 32)
        shot = wait_until(lambda: (lambda i: i if len(i.histogram(icon)) >= 3 else None)(dialog.shot("about")),
                          20, "the icon in the About box")
        expect(shot.pixel(ax + 4, ay + 150) != WHITE, "the About box is not drawn")
        s.focus(about)
        s.key(key)
        wait_for_about_gone(s)
        expect(s.running(), f"{key} in the About box ended the program")
        s.focus(dialog.window)
        client = dialog.client
        after = wait_until(lambda: (lambda i: i if i.crop(client).fraction_differing(before.crop(client)) == 0
                                    else None)(dialog.shot("after-about")),
                           20, "the dialog to look exactly as before the About box")
        expect(dialog.states(after) == STORED_STATES, "the boxes changed")
        s.key("Escape")
        dialog.expect_closed("Escape was pressed in the dialog")
        expect_win_ini(s, STORED, "after the About box and Escape")


scenario.add("about_opened_by_mouse_closes_with_enter", about_box_opens_and_closes, open_about_with_mouse, "Return")
scenario.add("about_opened_by_keyboard_closes_with_escape", about_box_opens_and_closes, open_about_with_keyboard,
             "Escape")

if __name__ == "__main__":
    scenario.main()
