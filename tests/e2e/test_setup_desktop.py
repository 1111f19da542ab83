#!/usr/bin/python3
"""Configuration mode on a real desktop: the Setup dialog is an ordinary
top-level window with a taskbar button, the program's icon and title, in
front when it opens, and nothing of the program is topmost (only the saver
window is, in saver mode); the About box stays owned by the dialog and shows
the build's version, and opens centred on the dialog's monitor. Both open
centred on the work area, the part of the monitor that desktop bars leave
free. A change of
DPI, or a start at 144 DPI, lays both windows out at that DPI with every text
whole and the client areas exactly the layout's."""

import re
import subprocess

import scenario
from harness import Session, wait_until
from saver_screen import EXIT_TIMEOUT, end_with_key, expect_clean_exit, start_saver
from scenario import Failure, expect
from support import required_path
from two_monitors import SECOND, TwoMonitorSession
from setup_dialog import ABOUT_CAPTION, SETUP_CAPTION, SILVER, TEAL, profile_section, settle, start_setup, visible
from window_probe import cut_off_texts, icon_differences, probe, program_icon, x_icons, x_properties

SETUP_CLIENT_144 = (756, 527)  # 504 x 351 at 96 DPI
ABOUT_CLIENT_144 = (432, 477)  # 288 x 318
OK_BUTTON_144 = (110, 38)      # 73 x 25, in both windows
# Suggested client areas a few pixels off the layout's, as the system's
# rectangle can be where captions and borders do not scale exactly.
SETUP_SUGGESTED_144 = (761, 524)
ABOUT_SUGGESTED_144 = (428, 483)
CLEAN_MARGIN = {96: 2, 144: 3}  # pixels a text keeps from the edge that would cut it
AQUA = (0, 255, 255)           # the read-out lines of the program's icon
WORK_AREA = (100, 20, 800, 680)  # x, y, width, height: bars on every side but the right, of other sizes


def version():
    """The version CMake gives the build (the project's one version number)."""
    return required_path("ORVANE_VERSION")


def set_dpi(session, dpi):
    """The prefix's screen DPI, as the Display control panel sets it."""
    for key in (r"HKCU\Control Panel\Desktop",
                r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"):
        done = session.run_windows_program(session.loader, "reg", "add", key, "/v", "LogPixels", "/t",
                                           "REG_DWORD", "/d", str(dpi), "/f")
        if done.returncode != 0:
            raise Failure(f"reg add {key} LogPixels failed: {done.stdout}{done.stderr}")


def box_colours(image, check):
    return image.count(TEAL, check.client), image.count(SILVER, check.client)


def boxes_show(image, state, wanted):
    """All thirteen screen boxes drawn with their captions in one colour: 'teal' or 'silver'."""
    checks = state.shown("check")
    if len(checks) != 13:
        return False
    colours = [box_colours(image, check) for check in checks]
    if wanted == "teal":
        return all(teal > 30 and silver == 0 for teal, silver in colours)
    return all(silver > 30 and teal == 0 for teal, silver in colours)


def open_setup(session, *args):
    """Starts configuration mode; returns the dialog's X window once its boxes are drawn."""
    window = start_setup(session, *args)
    wait_until(lambda: boxes_show(session.screenshot("setup"), probe(session, caption=SETUP_CAPTION), "teal"),
               30, "the thirteen screen boxes drawn in teal")
    return window


def wait_for_state(session, caption, condition, what, timeout=20):
    """Probes the window until condition(state) holds; returns that state."""
    last = []

    def holds():
        state = probe(session, caption=caption)
        last[:] = [state.window if state else None]
        return state if state and condition(state) else None

    try:
        return wait_until(holds, timeout, what, interval=0.5)
    except TimeoutError as error:
        raise Failure(f"{error}; last seen: {last[0]}") from None


def expect_texts_whole(session, caption, dpi, what):
    """Every shown label, button and screen box of the window has its text drawn in full."""
    state = probe(session, caption=caption)
    shot = session.screenshot(what.replace(" ", "-"))
    problems = cut_off_texts(shot, state, CLEAN_MARGIN[dpi])
    expect(not problems, f"{what} at {dpi} DPI: texts cut off or missing: {problems}")
    return state, shot


def click_control(session, state, cls, text):
    x, y, w, h = state.control(cls, text).rect
    session.mousemove(x + w // 2, y + h // 2)
    session.click(1)
    session.mousemove(5, 5)


def open_about(session, setup_state):
    click_control(session, setup_state, "Button", "About...")
    return wait_until(lambda: visible(session, ABOUT_CAPTION), 20, f'the box "{ABOUT_CAPTION}"')[0]


def close_about_then_dialog(session, about_window, window, key="Escape", why="Escape was pressed in the dialog"):
    """The key in the About box, then in the dialog, which must then end."""
    session.focus(about_window)
    session.key(key)
    wait_until(lambda: not visible(session, ABOUT_CAPTION), 20, "the About box to close")
    session.focus(window)
    session.key(key)
    expect_clean_exit(session, why, timeout=EXIT_TIMEOUT)


# Wine's bitmap "MS Sans Serif" (fonts-wine) has strikes of 8, 10 and 12 points
# only, 20 pixels high at most; Windows' also has 14, 18 and 24 points. So the
# About box's title, already 20 pixels high at 96 DPI, cannot grow under Wine.
LARGEST_SANS_SERIF_STRIKE = 20


def scaling_errors(before, after, factor):
    """Controls whose place in their parent and whose size did not grow by the
    factor: exactly (within rounding) where the layout gives them in pixels,
    roughly where their text or font sizes them."""
    errors = []
    for old, new in zip(before.controls, after.controls):
        if (old.cls, old.text, old.id) != (new.cls, new.text, new.id):
            return [f"the controls changed: {old} became {new}"]
        (x0, y0, w0, h0), (x1, y1, w1, h1) = old.place, new.place
        if old.cls == "OrvaneKestrunePage" or (old.cls == "Edit" and w0 < 200):
            continue  # a page fills the tabs' display area; a combo box's edit fills the combo box
        exact = [(x0, x1), (y0, y1), (w0, w1), (h0, h1)]
        if old.cls == "ComboBox":
            exact = exact[:3]  # its closed height follows its font
        elif old.cls == "Static" and old.text:  # a label: as wide and high as its text
            exact = exact[:2]
            at_largest_strike = h0 >= LARGEST_SANS_SERIF_STRIKE and h1 == h0
            if not at_largest_strike and not (1.3 <= w1 / w0 <= 1.7 and 1.3 <= h1 / h0 <= 1.7):
                errors.append(f"{old}: {w0}x{h0} became {w1}x{h1}")
        if any(abs(b - a * factor) > 2 for a, b in exact):
            errors.append(f"{old.cls} {old.text!r}: {old.place} became {new.place}")
    return errors


def laid_out_at_144(state):
    """The window's OK button has its size at 144 DPI: the new layout is in place."""
    return state.control("Button", "OK").rect[2:] == OK_BUTTON_144


def send_dpi_change(session, caption, dpi, client):
    done = session.sendmsg("--caption", caption, "dpichanged", str(dpi), str(client[0]), str(client[1]))
    expect(done.returncode == 0, f"sendmsg could not send WM_DPICHANGED to {caption!r}: {done.stdout}")


def expect_dpi_scaled_size(session, caption, dpi, client):
    """Asked with WM_GETDPISCALEDSIZE, the window wants its layout's client area
    at that DPI in the frame of that DPI."""
    done = session.sendmsg("--caption", caption, "dpiscaledsize", str(dpi))
    match = re.search(r"scaled size (\d+)x(\d+) frame (\d+)x(\d+)", done.stdout)
    expect(done.returncode == 0 and match, f"sendmsg dpiscaledsize {dpi} to {caption!r} failed: {done.stdout}")
    width, height, frame_width, frame_height = map(int, match.groups())
    expect((width - frame_width, height - frame_height) == client,
           f"{caption!r} asks for {width} x {height} at {dpi} DPI, a client area of "
           f"{width - frame_width} x {height - frame_height} in its frame; the layout's is {client[0]} x {client[1]}")


def expect_layout_client(state, client, suggested, what):
    expect(state.client[2:] == client, f"{what}'s client area is {state.client[2:]} after a DPI change that "
           f"suggested {suggested}; the layout's is {client}")


def expect_version_shown(session, about_state):
    label = about_state.control("Static", f"Version {version()}")
    texts = [c.text for c in about_state.controls if c.kind == "label"]
    expect("The Orvane Kestrune team" in texts, f"the About box does not credit the team: {texts}")
    expect(not any("README" in text or "see " in text for text in texts),
           f"the About box points elsewhere: {texts}")
    return label


@scenario.scenario
def dialog_is_a_plain_window_on_the_taskbar():
    with Session() as s:
        s.write_win_ini(b"")
        window = open_setup(s, "/c:1234")
        dialog = wait_for_state(s, SETUP_CAPTION, lambda d: d["foreground"], "the dialog in front")
        expect(not dialog["topmost"], "the Setup dialog is topmost")
        expect(dialog["appwindow"], "the Setup dialog is not marked for a taskbar button")
        expect(dialog["owner"] is None, f"the Setup dialog has an owner window: {dialog['owner']}")
        main = probe(s, window_class="TMainForm")
        expect(main is not None and not main["topmost"] and not main["visible"],
               f"the main window is shown or topmost in configuration mode: {main and main.window}")

        props = x_properties(s, window, "_NET_WM_STATE", "WM_TRANSIENT_FOR", "WM_NAME")
        state = props.get("_NET_WM_STATE", "")
        expect("ABOVE" not in state and "SKIP_TASKBAR" not in state,
               f"the desktop keeps the dialog above others or off the taskbar: _NET_WM_STATE {state}")
        expect("WM_TRANSIENT_FOR" not in props, f"the dialog is a transient window: {props}")
        expect(props.get("WM_NAME") == f'"{SETUP_CAPTION}"', f"the dialog's X title is {props.get('WM_NAME')}")
        icons = x_icons(s, window)
        for size in (32, 16):
            expect((size, size) in icons, f"no {size}x{size} icon on the dialog's X window: {sorted(icons)}")
            wrong = icon_differences(icons[(size, size)], program_icon(size))
            expect(wrong == 0, f"the dialog's {size}x{size} icon differs from the program's in {wrong} pixels")

        about_window = open_about(s, probe(s, caption=SETUP_CAPTION))
        about = wait_for_state(s, ABOUT_CAPTION, lambda a: a["foreground"], "the About box in front")
        expect(about["owner"] is not None and about["owner"]["caption"] == SETUP_CAPTION,
               f"the About box is not owned by the dialog: {about['owner']}")
        expect(not about["topmost"], "the About box is topmost")
        about_props = x_properties(s, about_window, "WM_TRANSIENT_FOR", "_NET_WM_STATE")
        expect(about_props.get("WM_TRANSIENT_FOR", "").endswith(hex(window)),
               f"the About box is not transient for the dialog {hex(window)}: {about_props}")
        expect("SKIP_TASKBAR" in about_props.get("_NET_WM_STATE", ""),
               f"the About box has a taskbar button of its own: {about_props}")
        expect_version_shown(s, about)
        expect_texts_whole(s, ABOUT_CAPTION, 96, "the About box")
        close_about_then_dialog(s, about_window, window)
        expect(s.read_win_ini() == b"", "closing with Escape wrote to WIN.INI")


@scenario.scenario
def dpi_change_lays_out_both_windows_again():
    with Session() as s:
        s.write_win_ini(b"")
        window = open_setup(s)
        s.focus(window)
        s.key("alt+n")  # None: a state the new layout must keep
        wait_until(lambda: boxes_show(s.screenshot("none"), probe(s, caption=SETUP_CAPTION), "silver"), 20,
                   "None to clear every box")
        before = probe(s, caption=SETUP_CAPTION)
        expect_dpi_scaled_size(s, SETUP_CAPTION, 144, SETUP_CLIENT_144)
        send_dpi_change(s, SETUP_CAPTION, 144, SETUP_SUGGESTED_144)
        after = wait_for_state(s, SETUP_CAPTION, laid_out_at_144, "the dialog laid out at 144 DPI")
        expect_layout_client(after, SETUP_CLIENT_144, SETUP_SUGGESTED_144, "the dialog")
        expect(after["rect"][:2] == before["rect"][:2],
               f"the dialog left the suggested place: {before['rect']} became {after['rect']}")
        errors = scaling_errors(before, after, 1.5)
        expect(not errors, f"controls not laid out at 144 DPI: {errors}")
        expect(len(after.shown("check")) == 13, "the thirteen screen boxes are not all shown")
        state, shot = expect_texts_whole(s, SETUP_CAPTION, 144, "the Screens page")
        expect(boxes_show(shot, state, "silver"), "the boxes lost their state or colour in the new layout")

        s.key("ctrl+Tab")
        settle()
        state, _ = expect_texts_whole(s, SETUP_CAPTION, 144, "the Parameters page")
        expect(len(state.shown("label")) == 4, f"the Parameters page shows {state.shown('label')}")
        s.key("ctrl+shift+Tab")
        settle()

        about_window = open_about(s, after)
        about_before = wait_for_state(s, ABOUT_CAPTION, lambda a: a["visible"], "the About box shown")
        expect_dpi_scaled_size(s, ABOUT_CAPTION, 144, ABOUT_CLIENT_144)
        send_dpi_change(s, ABOUT_CAPTION, 144, ABOUT_SUGGESTED_144)
        about = wait_for_state(s, ABOUT_CAPTION, laid_out_at_144, "the About box laid out at 144 DPI")
        expect_layout_client(about, ABOUT_CLIENT_144, ABOUT_SUGGESTED_144, "the About box")
        errors = scaling_errors(about_before, about, 1.5)
        expect(not errors, f"About box controls not laid out at 144 DPI: {errors}")
        expect_version_shown(s, about)
        _, shot = expect_texts_whole(s, ABOUT_CAPTION, 144, "the About box")
        image = [c for c in about.controls if c.cls == "Static" and not c.text and c.rect[2] == c.rect[3]]
        expect(image and shot.count(AQUA, image[0].client) > 0, "the About box's icon is not drawn")
        close_about_then_dialog(s, about_window, window, "Return", "Enter pressed OK")
        saved = profile_section(s.read_win_ini())
        expect(saved.get("Modes") == b"X" + b"." * 12, f"OK after the DPI change saved Modes={saved.get('Modes')}")


@scenario.scenario
def start_at_144_dpi_shows_every_text_whole():
    with Session() as s:
        set_dpi(s, 144)
        s.write_win_ini(b"")
        window = open_setup(s)
        dialog = probe(s, caption=SETUP_CAPTION)
        expect(dialog.client[2:] == SETUP_CLIENT_144, f"the dialog's client area is {dialog.client[2:]}")
        sizes = {check.rect[2:] for check in dialog.shown("check")}
        expect(sizes == {(674, 26)}, f"the screen boxes are not 674 x 26: {sizes}")
        expect_texts_whole(s, SETUP_CAPTION, 144, "the Screens page")
        s.focus(window)
        s.key("ctrl+Tab")
        settle()
        expect_texts_whole(s, SETUP_CAPTION, 144, "the Parameters page")
        about_window = open_about(s, dialog)
        about = wait_for_state(s, ABOUT_CAPTION, lambda a: a["visible"], "the About box shown")
        expect(about.client[2:] == ABOUT_CLIENT_144, f"the About box's client area is {about.client[2:]}")
        expect_version_shown(s, about)
        expect_texts_whole(s, ABOUT_CAPTION, 144, "the About box")
        close_about_then_dialog(s, about_window, window)


@scenario.scenario
def about_box_opens_centred_on_the_dialogs_monitor():
    """The dialog moved to the second monitor opens its About box centred on
    that monitor, over the dialog, not on the primary monitor."""
    with TwoMonitorSession() as s:
        s.write_win_ini(b"")
        window = open_setup(s)
        width, height, left, top = SECOND
        corner = (left + 16, top + 16)  # off the monitor's centre, so the box is not merely placed like the dialog
        done = s.sendmsg("--caption", SETUP_CAPTION, "move", *map(str, corner))
        expect(done.returncode == 0, f"sendmsg could not move the dialog: {done.stdout}")
        dialog = wait_for_state(s, SETUP_CAPTION, lambda d: tuple(d["rect"][:2]) == corner,
                                "the dialog on the second monitor")
        about_window = open_about(s, dialog)
        about = wait_for_state(s, ABOUT_CAPTION, lambda a: a["visible"], "the About box shown")
        x, y, w, h = about["rect"]
        centre = (x + w / 2, y + h / 2)
        wanted = (left + width / 2, top + height / 2)
        expect(all(abs(a - b) <= 1 for a, b in zip(centre, wanted)),
               f"the About box at {about['rect']} is centred on {centre}, not on the second monitor's {wanted}")
        close_about_then_dialog(s, about_window, window)


class WorkAreaSession(Session):
    """A session whose desktop keeps WORK_AREA free for windows, as a desktop
    with bars does: Wine takes the monitor's work area from the root window's
    _NET_WORKAREA when it starts."""

    def _warm_up_wine(self):
        area = ", ".join(map(str, WORK_AREA))
        subprocess.run(["xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", area],
                       env=self.env, check=True, capture_output=True, timeout=30)
        super()._warm_up_wine()


def expect_centred_in_work_area(window, what):
    x, y, w, h = window["rect"]
    left, top, width, height = WORK_AREA
    centre, wanted = (x + w / 2, y + h / 2), (left + width / 2, top + height / 2)
    expect(all(abs(a - b) <= 1 for a, b in zip(centre, wanted)),
           f"{what} at {window['rect']} is centred on {centre}, not on the work area's {wanted}")


@scenario.scenario
def both_windows_open_centred_on_the_work_area():
    with WorkAreaSession() as s:
        s.write_win_ini(b"")
        window = open_setup(s)
        dialog = wait_for_state(s, SETUP_CAPTION, lambda d: d["visible"], "the dialog shown")
        expect_centred_in_work_area(dialog, "the Setup dialog")
        about_window = open_about(s, dialog)
        about = wait_for_state(s, ABOUT_CAPTION, lambda a: a["visible"], "the About box shown")
        expect_centred_in_work_area(about, "the About box")
        close_about_then_dialog(s, about_window, window)


@scenario.scenario
def saver_window_is_topmost_in_saver_mode():
    with Session() as s:
        start_saver(s, "/s")
        saver = probe(s, window_class="TMainForm")
        expect(saver is not None and saver["topmost"] and saver["visible"],
               f"the saver window is not shown topmost: {saver and saver.window}")
        end_with_key(s)


if __name__ == "__main__":
    scenario.main()
