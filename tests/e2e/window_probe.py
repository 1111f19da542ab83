"""What another program and the X server know of a window of the saver:
tools/window_probe.cpp's description of it and its controls, and the X
properties a desktop's taskbar reads (state, owner, name, icon)."""

import json
import os
import re
import subprocess

from scenario import Failure
from support import required_path
from wine import wine_loader

SS_TYPEMASK = 0x1F
SS_OWNERDRAW = 0x0D
BS_TYPEMASK = 0x0F
BS_GROUPBOX = 0x07
BS_OWNERDRAW = 0x0B
WS_VSCROLL = 0x00200000


class Control:
    def __init__(self, fields):
        self.cls = fields["class"]
        self.text = fields["text"]
        self.id = fields["id"]
        self.style = fields["style"]
        self.visible = fields["visible"]
        self.rect = tuple(fields["rect"])      # screen x, y, width, height
        self.client = tuple(fields["client"])  # the client area on the screen
        parent = fields["parent_client"]
        # The place in the parent's client area, where the layout puts it.
        self.place = (self.rect[0] - parent[0], self.rect[1] - parent[1], self.rect[2], self.rect[3])

    @property
    def kind(self):
        """label, button, group, check (the owner-drawn screen boxes) or other."""
        if self.cls == "Static":
            return "other" if (self.style & SS_TYPEMASK) == SS_OWNERDRAW or not self.text else "label"
        if self.cls == "Button":
            return {BS_GROUPBOX: "group", BS_OWNERDRAW: "check"}.get(self.style & BS_TYPEMASK, "button")
        return "other"

    def __repr__(self):
        return f"{self.cls} {self.text!r} at {self.rect}"


class WindowState:
    """One look at a top-level window: its flags, its owner, its client area on the
    screen, and its controls in creation order."""

    def __init__(self, lines):
        self.window = json.loads(lines[0])
        self.controls = [Control(json.loads(line)) for line in lines[1:]]

    def __getitem__(self, key):
        return self.window[key]

    @property
    def client(self):
        return tuple(self.window["client"])

    def shown(self, kind):
        return [c for c in self.controls if c.visible and c.kind == kind]

    def control(self, cls, text):
        found = [c for c in self.controls if c.cls == cls and c.text == text]
        if not found:
            raise Failure(f"no {cls} control with the text {text!r}; controls: {self.controls}")
        return found[0]


def probe(session, *, caption=None, window_class=None):
    """The window described by tools/window_probe.exe, or None when there is none."""
    tool = required_path("ORVANE_WINDOW_PROBE")
    which = ("--caption", caption) if caption else ("--class", window_class)
    done = session.run_windows_program(wine_loader(tool), tool, *which)
    if done.returncode == 2:
        return None
    lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
    if done.returncode != 0 or not lines:
        raise Failure(f"window_probe {' '.join(which)} failed ({done.returncode}): {done.stdout}{done.stderr}")
    return WindowState(lines)


def x_properties(session, window, *names):
    """The named X properties of a window as xprop prints them (-notype), by name;
    a property the window lacks is left out."""
    done = subprocess.run(["xprop", "-id", str(window), "-notype", *names], env=session.env,
                          capture_output=True, text=True, timeout=30)
    found = {}
    for line in done.stdout.splitlines():
        match = re.match(r"^(\w+)\s*[=:]\s*(.*)$", line)
        if match and "not found" not in match.group(2) and "no such atom" not in match.group(2):
            found[match.group(1)] = match.group(2).strip()
    return found


def x_icons(session, window):
    """The window's _NET_WM_ICON images as {(width, height): [ARGB, ...]}."""
    done = subprocess.run(["xprop", "-id", str(window), "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"],
                          env=session.env, capture_output=True, text=True, timeout=30)
    numbers = [int(n) for n in re.findall(r"\d+", done.stdout.split("=", 1)[-1])] if "=" in done.stdout else []
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        icons[(width, height)] = numbers[2:2 + width * height]
        numbers = numbers[2 + width * height:]
    return icons


def program_icon(size):
    """The program's icon at size x size as res/make_icon.py draws it: (r, g, b)
    for every pixel, None where it is clear."""
    import importlib.util
    spec = importlib.util.spec_from_file_location("make_icon", required_path("ORVANE_ICON_SCRIPT"))
    make_icon = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(make_icon)
    pixels = []
    for y in range(size):
        for x in range(size):
            index = make_icon.colour_at(size, x, y)
            pixels.append(None if index is None else make_icon.PALETTE[index])
    return pixels


def icon_differences(argb, expected):
    """Pixels where an X icon's ARGB image differs from the expected picture
    (opaque pixels must match the colour, clear ones must be transparent)."""
    wrong = 0
    for value, colour in zip(argb, expected):
        alpha, rgb = value >> 24, ((value >> 16) & 255, (value >> 8) & 255, value & 255)
        if colour is None:
            wrong += alpha != 0
        else:
            wrong += alpha != 255 or rgb != colour
    return wrong + abs(len(argb) - len(expected))


def _dotted(line):
    """A dotted line, as a focus rectangle's sides are drawn: four or more inked
    pixels, every other one. Text strokes never ink a row or a column so."""
    inked = [i for i, on in enumerate(line) if on]
    return len(inked) >= 4 and all(b - a == 2 for a, b in zip(inked, inked[1:]))


def _ink_columns(image, region, background, threshold=96):
    """The columns of a region that hold ink: pixels far from the background,
    a focus rectangle's dotted rows and columns left out."""
    x0, y0, w, h = region
    ink = [[sum(abs(a - b) for a, b in zip(image.pixel(x, y), background)) > threshold
            for x in range(x0, x0 + w)] for y in range(y0, y0 + h)]
    rows = [row for row in ink if not _dotted(row)]
    columns = [[row[i] for row in rows] for i in range(w)]
    return [x0 + i for i, column in enumerate(columns) if any(column) and not _dotted(column)]


def text_margins(image, control):
    """(left, right): clean columns between a control's text and its edges on the
    screenshot, inside a push button's frame; None when it shows no text."""
    x, y, w, h = control.client
    inset = 2 if control.kind == "button" else 0
    region = (x + inset, y + inset, w - 2 * inset, h - 2 * inset)
    background = image.histogram(region).most_common(1)[0][0]
    columns = _ink_columns(image, region, background)
    if not columns:
        return None
    return columns[0] - region[0], region[0] + region[2] - 1 - columns[-1]


def cut_off_texts(image, state, min_margin):
    """The shown labels, push buttons and screen check boxes whose text is missing
    or runs to within min_margin pixels of the edge where it would be cut off."""
    problems = []
    for control in state.shown("label") + state.shown("button") + state.shown("check"):
        margins = text_margins(image, control)
        if margins is None:
            problems.append(f"{control}: no text drawn")
            continue
        left, right = margins
        if right < min_margin or (control.kind == "button" and left < min_margin):
            problems.append(f"{control}: text {left} px from the left edge, {right} px from the right")
    return problems


ROLE_SYSTEM_CLIENT = 10
ROLE_SYSTEM_CHECKBUTTON = 44


def accessible_boxes(session, caption, click=None):
    """The screen boxes as tools/accessible_probe.exe reads them through Active
    Accessibility: (boxes before, state-change events, boxes after the click).
    Each box is a dict of id, name, role, state, checked and result; each event
    the id of the box it was raised for. Without click, the last two are empty."""
    tool = required_path("ORVANE_ACCESSIBLE_PROBE")
    args = ["--caption", caption] + (["--click", str(click)] if click is not None else [])
    done = session.run_windows_program(wine_loader(tool), tool, *args)
    if done.returncode != 0:
        raise Failure(f"accessible_probe {' '.join(args)} failed ({done.returncode}): {done.stdout}{done.stderr}")
    before, events, after = [], [], []
    target = before
    for line in done.stdout.splitlines():
        if not line.startswith("{"):
            continue
        record = json.loads(line)
        if "clicked" in record:
            target = after
        elif record.get("event") == "statechange":
            events.append(record["id"])
        else:
            target.append(record)
    return before, events, after
