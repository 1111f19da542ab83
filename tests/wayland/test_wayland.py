"""orvane-kestrune-wayland under a real headless sway: the pictures on each
output set-up, the input that ends it, the idle chain with swayidle, and the
errors. Each test starts a sway of its own."""

import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "x11-package"), os.path.join(HERE, "..", "cross-host"),
                os.path.join(HERE, "..", "x11")]

import compare_hosts  # noqa: E402  (the cross-host comparison and its tolerance)
from buffer_files import buffer_file_bytes  # noqa: E402
from hack_processes import processes_running, wait_for  # noqa: E402
from holding_proxy import HoldingProxy  # noqa: E402
from offline_text import LOCATION, expected_picture, mismatches  # noqa: E402
from sway_session import UNPRIVILEGED, Picture, Sway  # noqa: E402

SAVER = os.environ["ORVANE_WAYLAND_SAVER"]
POINTER_CLIENT = os.environ["ORVANE_POINTER_CLIENT"]
SHOT_BANDS = os.environ["ORVANE_SHOT_BANDS"]
OFFLINE_TEXT_PICTURE = os.environ["ORVANE_OFFLINE_TEXT_PICTURE"]
README = os.path.join(HERE, "..", "..", "README.md")

PAGES = 9  # Terra Nova: three bands of white text, one page after another
BUILDS_UP = 2  # Emergency Operation Exodus: an analysis that builds up line by line
OFFLINE = 1  # the emblem with the location across it
RED_ALERT = 5  # full-screen pages that blink
LOCK_COLOUR = (0x20, 0x40, 0x60)  # swaylock's background in these tests


def only(screen):
    return ["-modes", "." * (screen - 1) + "X"]


ONLY_SCREEN = only(PAGES)
PANEL_FACE = (240, 240, 240)
PANEL_WIDTH, PANEL_HEIGHT = 233, 49


def skip_without_sway():
    missing = [tool for tool in ("sway", "swaymsg", "grim", "wtype", "swayidle", "swaylock")
               if not shutil.which(tool)]
    if missing:
        print(f"SKIPPED: not installed: {', '.join(missing)}")
        sys.exit(0)


def shows_intro(picture, scale):
    """The intro panel in the top-left corner, at the output's scale, on black."""
    return (picture is not None and picture.at((PANEL_WIDTH - 5) * scale, (PANEL_HEIGHT - 5) * scale) == PANEL_FACE
            and picture.at(PANEL_WIDTH * scale + 2, 2) == (0, 0, 0)
            and picture.at(picture.width // 2, picture.height - 2) == (0, 0, 0))


def matching_pages(picture, screen=PAGES):
    """The pages of the screen that the picture shows as the X11 hack draws them."""
    return set() if picture is None else compare_hosts.matching_pages(SHOT_BANDS, picture.path, screen)


def savers(sway):
    """The session's savers that run."""
    return processes_running(sway.reachable(SAVER))


def locked(picture):
    """swaylock's background on the output, edge to edge."""
    return picture is not None and all(picture.at(x, y) == LOCK_COLOUR
                                       for x, y in ((2, 2), (picture.width - 3, picture.height - 3),
                                                    (picture.width // 2, 40)))


def typed_into_lock(picture):
    """swaylock's ring, which it draws round the middle once a key is typed."""
    if picture is None:
        return False
    y = picture.height // 2
    return any(picture.at(x, y) != LOCK_COLOUR for x in range(picture.width // 2 - 80, picture.width // 2 + 80))


def run_briefly(sway, *arguments, timeout=10):
    """The finished command of the session's user, or None while it still runs after the timeout."""
    try:
        return subprocess.run(sway.command(list(arguments)), capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def end(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def line_count(path):
    if not os.path.exists(path):
        return 0
    with open(path) as text:
        return len(text.read().split())


class SaverSession:
    """A sway of its own with the saver on it, and the pointer client."""

    def __init__(self, outputs, options=(), pointer_at=None, screen=PAGES, start_saver=True):
        """pointer_at: where a virtual pointer stands before the saver starts."""
        self.sway = Sway(outputs)
        self.pointer = None
        if pointer_at:
            self.pointer = self.sway.start(self.sway.reachable(POINTER_CLIENT), stdin=subprocess.PIPE,
                                           stdout=subprocess.PIPE, text=True)
            assert self.pointer.stdout.readline().strip() == "ready"
            self.point("place %d %d" % pointer_at)
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.saver = None
        if start_saver:
            self.saver = self.sway.start(self.sway.reachable(SAVER), *only(screen), *options, stderr=self.errors)

    def point(self, command):
        self.pointer.stdin.write(command + "\n")
        self.pointer.stdin.flush()
        assert self.pointer.stdout.readline().strip() == "done"

    def ended(self, timeout=15):
        """The saver's exit status once it has ended, or None while it runs."""
        try:
            return self.saver.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read()

    def stop(self):
        for process in (self.saver, self.pointer):
            if process and process.poll() is None:
                process.kill()
                process.wait()
        if self.pointer:
            self.pointer.stdin.close()
            self.pointer.stdout.close()
        self.errors.close()
        self.sway.stop()


class OutputsTest(unittest.TestCase):
    """One row per output set-up: the intro panel, then the pages, on the
    playing output at its own pixels, the others black; an output that comes
    while the saver plays is covered at once."""

    ROWS = [
        # label, outputs (HEADLESS-1 first), options, playing output and its scale,
        # output added while playing, new mode of the playing output while playing
        ("one output", ["1024x768"], [], ("HEADLESS-1", 1), None, None),
        ("two outputs, the second at scale 2", ["1024x768", "800x600 scale 2"], [], ("HEADLESS-1", 1), None, None),
        ("the output at scale 2 named", ["1024x768", "800x600 scale 2"], ["--output", "HEADLESS-2"],
         ("HEADLESS-2", 2), None, None),
        ("an output added while playing", ["1024x768"], [], ("HEADLESS-1", 1), "800x600 scale 2", None),
        ("the playing output's mode changed while playing", ["1024x768"], [], ("HEADLESS-1", 1), None, "800x600"),
    ]

    def test_rows(self):
        for label, outputs, options, (playing, scale), added, new_mode in self.ROWS:
            with self.subTest(label):
                session = SaverSession(outputs, options)
                try:
                    self.check_row(session, len(outputs), options, playing, scale, added, new_mode)
                finally:
                    session.stop()

    def check_row(self, session, count, options, playing, scale, added, new_mode):
        sway = session.sway
        names = [f"HEADLESS-{n}" for n in range(1, count + 1)]
        others = [name for name in names if name != playing]
        intro = wait_for(lambda: (lambda p: p if shows_intro(p, scale) else None)(sway.shot(playing, "intro")), 10)
        self.assertTrue(intro, f"no intro panel on {playing}\n{session.stderr()}")
        for name in others:
            self.assertTrue(sway.shot(name, "other").all_black(), f"{name} is not black during the intro")

        shot = {}

        def page_shown():
            shot["picture"] = sway.shot(playing, "page")
            return matching_pages(shot["picture"])

        self.assertTrue(wait_for(page_shown, 20, 0.5), f"no page of screen {PAGES} that matches the X11 hack's")
        self.assertEqual((shot["picture"].width, shot["picture"].height),
                         {1: (1024, 768), 2: (800, 600)}[scale], "not the output's own pixels")
        for name in others:
            self.assertTrue(sway.shot(name, "other").all_black(), f"{name} is not black while the pages play")

        if added:
            new = f"HEADLESS-{count + 1}"
            sway.add_output(new, added)
            self.assertTrue(wait_for(lambda: (lambda p: p and p.width == 800 and p.all_black())(
                sway.shot(new, "added")), 10), f"{new} is not covered in black")
            self.assertTrue(wait_for(page_shown, 20, 0.5), f"the pages did not go on on {playing}")

        if new_mode:
            # The next configure lays the pages out at the new size.
            sway.swaymsg(f"output {playing} mode {new_mode}")
            size = tuple(map(int, new_mode.split("x")))
            self.assertTrue(wait_for(lambda: page_shown() and (shot["picture"].width, shot["picture"].height) == size,
                                     20, 0.5), f"no page laid out at {new_mode}")

        session.saver.send_signal(signal.SIGTERM)
        self.assertEqual(session.ended(), 0, session.stderr())

    def test_a_page_that_builds_up_keeps_its_lines(self):
        """Each buffer that goes out holds what was drawn before it: the
        analysis's header (pages 1 and 2) stays while its items (pages 3 on)
        build up below it, one line after another."""
        session = SaverSession(["1024x768"], screen=BUILDS_UP)
        try:
            def header_and_item():
                pages = matching_pages(session.sway.shot("HEADLESS-1", "page"), BUILDS_UP)
                return {1, 2} <= pages and max(pages) >= 3

            self.assertTrue(wait_for(header_and_item, 30, 0.3), "no header with an item below it")
        finally:
            session.stop()


class InputTest(unittest.TestCase):
    """One row per input: what the seat does once the saver shows its panel,
    and whether that ends the saver (with status 0)."""

    ROWS = [
        # label, what happens, whether it ends the saver
        ("a key", lambda s: s.sway.run("wtype", "-s", "2000", "k"), True),
        ("a button", lambda s: s.point("button"), True),
        ("a one-pixel move", lambda s: s.point("move 1 0"), True),
        ("a move that comes back where it began", lambda s: s.point("return 40 30"), False),
        ("SIGTERM", lambda s: s.saver.send_signal(signal.SIGTERM), True),
        ("the compositor closing", lambda s: s.sway.run("swaymsg", "exit"), True),
    ]

    def test_rows(self):
        for label, act, ends in self.ROWS:
            with self.subTest(label):
                session = SaverSession(["1024x768"], pointer_at=(300, 200))
                try:
                    self.assertTrue(wait_for(lambda: shows_intro(session.sway.shot("HEADLESS-1", "intro"), 1), 10),
                                    "no intro panel")
                    act(session)
                    status = session.ended(timeout=10 if ends else 2)
                    if ends:
                        self.assertEqual(status, 0, session.stderr())
                    else:
                        self.assertIsNone(status, "the saver ended")
                        session.point("move 0 1")  # a real move still ends it
                        self.assertEqual(session.ended(), 0, session.stderr())
                finally:
                    session.stop()

    def test_cursor_is_hidden(self):
        """grim -c draws the cursor where it stands (sway's own arrow over its
        background); over the saver there is none to draw."""
        x, y = 300, 200
        session = SaverSession(["1024x768"], pointer_at=(x, y))
        try:
            self.assertTrue(wait_for(lambda: shows_intro(session.sway.shot("HEADLESS-1", "intro"), 1), 10))
            session.point("return 5 5")
            path = os.path.join(session.sway.folder, "cursor.ppm")
            self.assertEqual(session.sway.run("grim", "-c", "-t", "ppm", "-o", "HEADLESS-1", path).returncode, 0)
            picture = Picture(path)
            around = {picture.at(x + dx, y + dy) for dx in range(12) for dy in range(12)}
            self.assertEqual(around, {(0, 0, 0)}, f"a cursor shows at {x},{y}")
            self.assertIsNone(session.ended(timeout=0.1), "the saver ended")
        finally:
            session.stop()


class IdleChainTest(unittest.TestCase):
    """swayidle with a two-second timeout starts the saver; the saver keeps
    the user idle while it plays; a key ends it and swayidle resumes."""

    def test_swayidle_starts_it_and_a_key_resumes(self):
        sway = Sway(["1024x768"])
        try:
            status = os.path.join(sway.folder, "saver-status")
            resumed = os.path.join(sway.folder, "resumed")
            saver = sway.reachable(SAVER)
            idle = sway.start("swayidle", "timeout", "2", f"{saver} {' '.join(ONLY_SCREEN)}; echo $? > {status}",
                              "resume", f"touch {resumed}", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                self.assertTrue(wait_for(lambda: shows_intro(sway.shot("HEADLESS-1", "intro"), 1), 15),
                                "swayidle did not start the saver")
                self.assertTrue(wait_for(lambda: matching_pages(sway.shot("HEADLESS-1", "page")), 20, 0.5))
                self.assertFalse(os.path.exists(resumed), "the saver made the user active")
                sway.run("wtype", "-s", "2000", "k")
                self.assertTrue(wait_for(lambda: os.path.exists(status), 10), "the key did not end the saver")
                with open(status) as text:
                    self.assertEqual(text.read().strip(), "0")
                self.assertTrue(wait_for(lambda: os.path.exists(resumed), 10), "swayidle did not resume")
            finally:
                idle.terminate()
                idle.wait()
        finally:
            sway.stop()


    def test_the_wheel_then_the_next_timeout_leaves_one_saver(self):
        """The wheel ends no saver, but swayidle counts it as activity and
        starts another after the next timeout: that one exits at once."""
        session = SaverSession(["1024x768"], pointer_at=(300, 200), start_saver=False)
        sway = session.sway
        try:
            starts = os.path.join(sway.folder, "starts")
            statuses = os.path.join(sway.folder, "statuses")
            saver = f"{sway.reachable(SAVER)} {' '.join(ONLY_SCREEN)}"
            idle = sway.start("swayidle", "timeout", "2", f"echo started >> {starts}; {saver}; echo $? >> {statuses}",
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                self.assertTrue(wait_for(lambda: shows_intro(sway.shot("HEADLESS-1", "intro"), 1), 15),
                                "swayidle did not start the saver")
                session.point("wheel")
                self.assertTrue(wait_for(lambda: line_count(starts) >= 2, 15), "swayidle started no second saver")
                self.assertTrue(wait_for(lambda: line_count(statuses) >= 1, 5), "the second saver did not exit")
                with open(statuses) as text:
                    self.assertEqual(text.read().split(), ["0"])
                self.assertEqual(len(savers(sway)), 1, "not one saver runs")
                sway.run("wtype", "-s", "2000", "k")
                self.assertTrue(wait_for(lambda: not savers(sway), 10), "one key did not end the savers")
            finally:
                end(idle)
        finally:
            session.stop()

    def test_the_readmes_idle_line(self):
        """The line the README recommends, with short timeouts: the saver,
        then the lock; no saver while the lock stays past the saver's
        timeout, nor after unlocking."""
        with open(README) as readme:
            line = next(text.strip() for text in readme
                        if text.strip().startswith("swayidle") and "-stop" in text)
        sway = Sway(["1024x768"])
        try:
            os.makedirs(os.path.join(sway.folder, ".swaylock"))
            with open(os.path.join(sway.folder, ".swaylock", "config"), "w") as config:
                config.write("color=%02x%02x%02x\n" % LOCK_COLOUR)
            saver = sway.reachable(SAVER)
            arguments = [re.sub(r"(?<![\w/-])orvane-kestrune-wayland\b", saver,
                                {"300": "2", "600": "5"}.get(word, word)) for word in shlex.split(line)]
            idle = sway.start(*arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                self.assertTrue(wait_for(lambda: shows_intro(sway.shot("HEADLESS-1", "intro"), 1), 15),
                                "swayidle did not start the saver")
                self.assertTrue(wait_for(lambda: not savers(sway) and locked(sway.shot("HEADLESS-1", "lock")), 15),
                                "no lock without the saver")
                time.sleep(3)  # locked past the saver's timeout
                self.assertEqual(savers(sway), [], "a saver started under the lock")
                # swaylock -f forks: each of its processes is told to unlock.
                lock = [pid for pid in processes_running("/usr/bin/swaylock") if in_session(pid, sway)]
                self.assertTrue(lock, "no swaylock")
                for pid in lock:
                    os.kill(pid, signal.SIGUSR1)
                self.assertTrue(wait_for(lambda: not locked(sway.shot("HEADLESS-1", "unlocked")), 10))
                time.sleep(3)
                self.assertEqual(savers(sway), [], "a saver after unlocking")
                self.assertEqual(sway.shot("HEADLESS-1", "after").at(512, 384), (63, 63, 63),
                                 "not sway's own background")
            finally:
                end(idle)
        finally:
            sway.stop()

def in_session(pid, sway):
    try:
        with open(f"/proc/{pid}/environ", "rb") as environ:
            return f"XDG_RUNTIME_DIR={sway.runtime}".encode() in environ.read().split(b"\0")
    except OSError:
        return False


class OneSaverTest(unittest.TestCase):
    """One saver per session: a second exits at once, -stop ends the first."""

    def test_a_second_copy_exits_at_once_and_the_first_plays_on(self):
        session = SaverSession(["1024x768"])
        sway = session.sway
        try:
            self.assertTrue(wait_for(lambda: shows_intro(sway.shot("HEADLESS-1", "intro"), 1), 10))
            second = run_briefly(sway, sway.reachable(SAVER), *ONLY_SCREEN)
            self.assertIsNotNone(second, "the second copy plays")
            self.assertEqual((second.returncode, second.stdout, second.stderr), (0, "", ""))
            self.assertIsNone(session.ended(timeout=0.5), "the first copy ended")
            self.assertEqual(len(savers(sway)), 1)
            self.assertTrue(wait_for(lambda: matching_pages(sway.shot("HEADLESS-1", "page")), 20, 0.5),
                            "the first copy's pages do not go on")
            session.saver.send_signal(signal.SIGTERM)
            self.assertEqual(session.ended(), 0, session.stderr())
        finally:
            session.stop()

    def test_stop_with_none_playing(self):
        sway = Sway(["1024x768"])
        try:
            done = run_briefly(sway, sway.reachable(SAVER), "-stop")
            self.assertEqual((done.returncode, done.stderr), (0, ""))
        finally:
            sway.stop()

    def test_a_lock_then_stop_the_lock_gets_the_keys(self):
        """swaylock started while the saver plays, then -stop: the lock
        shows, and a key typed goes to it."""
        session = SaverSession(["1024x768"])
        sway = session.sway
        lock = None
        try:
            self.assertTrue(wait_for(lambda: shows_intro(sway.shot("HEADLESS-1", "intro"), 1), 10))
            lock = sway.start("swaylock", "-c", "%02x%02x%02x" % LOCK_COLOUR, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
            time.sleep(1)
            stop = run_briefly(sway, sway.reachable(SAVER), "-stop")
            self.assertEqual((stop.returncode, stop.stderr), (0, ""))
            self.assertEqual(session.ended(timeout=2), 0, "the saver had not gone when -stop returned")
            self.assertTrue(wait_for(lambda: locked(sway.shot("HEADLESS-1", "lock")), 10), "the lock does not show")
            # The virtual keyboard first settles on the seat, then types.
            typist = sway.start("wtype", "-s", "2000", "x")
            self.assertTrue(wait_for(lambda: typed_into_lock(sway.shot("HEADLESS-1", "typed")), 15),
                            "the key did not reach the lock")
            typist.wait(10)
        finally:
            if lock:
                lock.send_signal(signal.SIGUSR1)
                lock.wait(10)
            session.stop()


class MemoryTest(unittest.TestCase):
    """A compositor that releases no buffer (a proxy that drops every
    release): the saver's memory stays bounded while Red Alert blinks."""

    def test_held_buffers_bound_the_memory(self):
        sway = Sway(["1024x768"])
        proxy = HoldingProxy(sway.runtime, "wayland-1", "wayland-holding",
                             owner=UNPRIVILEGED if os.geteuid() == 0 else None)
        saver = None
        try:
            saver = subprocess.Popen(sway.command([sway.reachable(SAVER), *only(RED_ALERT)],
                                                  env=sway.environment(WAYLAND_DISPLAY="wayland-holding")))
            time.sleep(10)
            early = resident_kilobytes(saver.pid)
            time.sleep(20)
            late = resident_kilobytes(saver.pid)
            self.assertIsNone(saver.poll(), "the saver ended")
            # A picture of 1024 x 768 takes 3 MB: under one more in 20 s.
            self.assertLess(late - early, 3 * 1024, f"{early} kB after 10 s, {late} kB after 30 s")
            saver.send_signal(signal.SIGTERM)
            self.assertEqual(saver.wait(10), 0)
        finally:
            if saver and saver.poll() is None:
                saver.kill()
                saver.wait()
            proxy.stop()
            sway.stop()

    def test_a_standing_page_keeps_one_buffer(self):
        """Emergency Operation Exodus builds its analysis over two buffers and
        lets each analysis stand 3 s: while it stands, only the buffer that
        shows it holds memory, and the analysis that follows is built on
        the page as it stood."""
        sway = Sway(["1024x768"])
        try:
            saver = sway.start(sway.reachable(SAVER), *only(BUILDS_UP))
            self.assertTrue(wait_for(lambda: buffers_holding_memory(saver.pid) >= 2, 20),
                            "the page was never built over two buffers")
            self.assertTrue(wait_for(lambda: buffers_holding_memory(saver.pid) == 1, 10),
                            f"{buffers_holding_memory(saver.pid)} buffers hold memory through a wait of 3 s")
            # Pages 1 and 2: the header; page 4: the second analysis, drawn
            # after the first one stood.
            self.assertTrue(wait_for(lambda: {1, 2, 4} <= matching_pages(sway.shot("HEADLESS-1", "page"), BUILDS_UP),
                                     20, 0.3), "no header with the second analysis below it")
            saver.send_signal(signal.SIGTERM)
            self.assertEqual(saver.wait(10), 0)
        finally:
            sway.stop()


class ShownAgainTest(unittest.TestCase):
    """One row per screen that blinks: once each phase has been drawn, a
    phase that comes back is shown again from the buffer that holds it,
    without drawing; the pages shown then are still the screen's pages, and
    no more than three buffers are made."""

    ROWS = [
        # label, screen
        ("Evacuate: a clear, then a page", 4),
        ("Red Alert: a page in red, then in grey, over it", 5),
        ("Yellow Alert: the page erased, then drawn", 10),
        ("Security Alert: a clear, then a page", 11),
    ]

    def test_rows(self):
        for label, screen in self.ROWS:
            with self.subTest(label):
                self.check_row(screen)

    def check_row(self, screen):
        sway = Sway(["1024x768"])
        errors = tempfile.TemporaryFile(mode="w+")
        try:
            saver = sway.start("env", "ORVANE_WAYLAND_COUNTS=1", sway.reachable(SAVER), *only(screen),
                               stderr=errors)
            self.assertTrue(wait_for(lambda: matching_pages(sway.shot("HEADLESS-1", "page"), screen), 20, 0.3),
                            f"no page of screen {screen}")
            time.sleep(4)  # eight phases or so: all but the first few come back
            self.assertTrue(wait_for(lambda: matching_pages(sway.shot("HEADLESS-1", "again"), screen), 10, 0.2),
                            f"a page shown again is not one of screen {screen}")
            saver.send_signal(signal.SIGTERM)
            self.assertEqual(saver.wait(10), 0)
            errors.seek(0)
            counts = re.search(r"(\d+) pictures drawn, (\d+) shown again, (\d+) buffers", errors.read())
            self.assertIsNotNone(counts, "no counts on standard error")
            drawn, again, buffers = map(int, counts.groups())
            # How many are drawn first depends on when the compositor
            # releases the buffers; after that, every phase comes back.
            self.assertGreaterEqual(again, 4, f"{drawn} drawn, {again} shown again")
            self.assertLessEqual(buffers, 3)
        finally:
            errors.close()
            sway.stop()


def buffers_holding_memory(pid):
    return sum(1 for held in buffer_file_bytes(pid) if held > 0)


def resident_kilobytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError(f"no VmRSS for {pid}")


class TextTest(unittest.TestCase):
    def test_location_in_three_scripts(self):
        """A location in Polish, Greek and Cyrillic letters, given as UTF-8:
        the offline screen is the picture drawn from the text's code points."""
        want = expected_picture(OFFLINE_TEXT_PICTURE, 1024, 768)
        session = SaverSession(["1024x768"], ["-location", LOCATION], screen=OFFLINE)
        try:
            last = {}

            def drawn_as_typed():
                picture = session.sway.shot("HEADLESS-1", "offline")
                last["wrong"] = mismatches(picture.rgb, want) if picture else -1
                return last["wrong"] == 0

            self.assertTrue(wait_for(drawn_as_typed, 30, 0.5),
                            f"{last['wrong']} channel values differ from the text drawn from its code points")
        finally:
            session.stop()


class ErrorsTest(unittest.TestCase):
    def test_no_wayland_display(self):
        with tempfile.TemporaryDirectory() as runtime:
            done = subprocess.run([SAVER], capture_output=True, text=True, timeout=30,
                                  env={"PATH": "/usr/bin:/bin", "XDG_RUNTIME_DIR": runtime,
                                       "WAYLAND_DISPLAY": "wayland-nowhere"})
        self.assertEqual(done.returncode, 1)
        self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
        self.assertIn("wayland-nowhere", done.stderr)

    def test_refused_options(self):
        rows = [
            (["-bogus"], "unknown option \"-bogus\""),
            (["-root"], "unknown option \"-root\""),  # the X11 hack's, not this one's
            (["-output"], "needs a value"),
            (["--modes"], "needs a value"),
            (["-skip", "14"], "1 to 13"),
        ]
        for arguments, reason in rows:
            with self.subTest(" ".join(arguments)):
                done = subprocess.run([SAVER, *arguments], capture_output=True, text=True, timeout=30,
                                      env={"PATH": "/usr/bin:/bin"})
                self.assertEqual(done.returncode, 2)
                self.assertIn(reason, done.stderr)
                self.assertIn("usage: orvane-kestrune-wayland", done.stderr)

    def test_help(self):
        for flag in ("-h", "--help"):
            with self.subTest(flag):
                done = subprocess.run([SAVER, flag], capture_output=True, text=True, timeout=30,
                                      env={"PATH": "/usr/bin:/bin"})
                self.assertEqual((done.returncode, done.stderr), (0, ""))
                self.assertTrue(done.stdout.startswith("usage: orvane-kestrune-wayland"), done.stdout)
                self.assertIn("-stop", done.stdout)

    def test_unknown_output_is_named_and_the_first_plays(self):
        session = SaverSession(["1024x768", "800x600"], ["-output", "NOWHERE-9"])
        try:
            self.assertTrue(wait_for(lambda: shows_intro(session.sway.shot("HEADLESS-1", "intro"), 1), 10),
                            "the first output does not play")
            message = session.stderr()
            for name in ("NOWHERE-9", "HEADLESS-1", "HEADLESS-2"):
                self.assertIn(name, message)
            self.assertIsNone(session.ended(timeout=0.1))
        finally:
            session.stop()

    def test_sigterm_while_the_compositor_is_stopped(self):
        """The first round trips wait for a compositor that does not answer:
        SIGTERM still ends the saver."""
        sway = Sway(["1024x768"])
        saver = None
        os.kill(sway.process.pid, signal.SIGSTOP)
        try:
            saver = sway.start(sway.reachable(SAVER), *ONLY_SCREEN)
            time.sleep(1)
            saver.send_signal(signal.SIGTERM)
            try:
                status = saver.wait(3)
            except subprocess.TimeoutExpired:
                status = None
            self.assertEqual(status, 0, "SIGTERM did not end the saver")
        finally:
            if saver and saver.poll() is None:
                saver.kill()
                saver.wait()
            os.kill(sway.process.pid, signal.SIGCONT)
            sway.stop()


if __name__ == "__main__":
    skip_without_sway()
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
