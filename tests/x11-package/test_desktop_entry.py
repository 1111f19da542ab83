"""The desktop entry that MATE's and Xfce's savers list the hack by, and the
theme icons, which must be the program's one icon at every size."""

import configparser
import os
import re
import stat
import subprocess
import sys
import tempfile
import unittest

BUILD = os.environ["ORVANE_BUILD_DIR"]
ENTRY = os.environ["ORVANE_DESKTOP_ENTRY"]
THEME = os.environ["ORVANE_THEME_ICONS"]
ICON_SCRIPT = os.environ["ORVANE_ICON_SCRIPT"]

HACK = "/usr/libexec/xscreensaver/orvane-kestrune"
WINDOWS_ICON_SIZES = [16, 32, 48]  # the images of the .ico, in order


def read_entry(path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


def rgba(path):
    """The picture's pixels as bytes of (r, g, b, a), decoded by ImageMagick."""
    return subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout


def differences(picture, expected):
    """Pixels that differ; clear pixels (alpha 0) match whatever their colour."""
    wrong = abs(len(picture) - len(expected)) // 4
    for i in range(0, min(len(picture), len(expected)), 4):
        a, b = picture[i:i + 4], expected[i:i + 4]
        wrong += (a[3], b[3]) != (0, 0) and a != b
    return wrong


def theme_png(size):
    return os.path.join(THEME, f"{size}x{size}", "apps", "orvane-kestrune.png")


class DesktopEntryTest(unittest.TestCase):
    def test_desktop_file_validate_finds_no_error_or_warning(self):
        # Debian's own screen saver entries get the same hint: Screensaver is
        # no main menu category.
        result = subprocess.run(["desktop-file-validate", ENTRY], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout + result.stderr, r"(?i)\b(error|warning):")

    def test_names_the_installed_hack_with_root_and_the_theme_icon(self):
        expected = {
            "Type": "Application",
            "Name": "Orvane Kestrune",
            "Exec": HACK + " -root",
            "TryExec": HACK,
            "Icon": "orvane-kestrune",
            "Categories": "Screensaver;",
        }
        entry = read_entry(ENTRY)
        self.assertEqual({key: entry.get(key) for key in expected}, expected)

    def test_its_program_and_icon_are_where_the_install_puts_them(self):
        entry = read_entry(ENTRY)
        with tempfile.TemporaryDirectory() as root:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", root + "/usr"],
                           capture_output=True, check=True)
            program = root + entry["TryExec"]
            self.assertTrue(os.stat(program).st_mode & stat.S_IXOTH, program)
            self.assertEqual(root + entry["Exec"].split()[0], program)
            icons = [os.path.join(folder, name) for folder, _, names in os.walk(root + "/usr/share/icons/hicolor")
                     for name in names]
            self.assertTrue(icons)
            self.assertEqual({os.path.splitext(os.path.basename(path))[0] for path in icons}, {entry["Icon"]})
            installed_entry = root + "/usr/share/applications/screensavers/orvane-kestrune.desktop"
            with open(installed_entry, "rb") as installed, open(ENTRY, "rb") as source:
                self.assertEqual(installed.read(), source.read())


class ThemeIconTest(unittest.TestCase):
    def test_each_png_is_a_square_of_its_folders_size(self):
        folders = [f for f in os.listdir(THEME) if f != "scalable"]
        self.assertTrue(folders)
        for folder in folders:
            size = int(re.fullmatch(r"(\d+)x\1", folder).group(1))
            described = subprocess.run(["identify", "-format", "%m %w %h", theme_png(size)],
                                       capture_output=True, text=True, check=True).stdout
            self.assertEqual(described, f"PNG {size} {size}", folder)

    def test_the_windows_icon_and_the_theme_icons_are_one_picture(self):
        with tempfile.TemporaryDirectory() as folder:
            ico = os.path.join(folder, "icon.ico")
            subprocess.run([sys.executable, ICON_SCRIPT, ico], check=True)
            for index, size in enumerate(WINDOWS_ICON_SIZES):
                with self.subTest(size=size):
                    picture = rgba(theme_png(size))
                    self.assertEqual(differences(picture, rgba(f"{ico}[{index}]")), 0)
                    self.assertGreater(sum(a == 255 for a in picture[3::4]), size * size // 2)

    def test_larger_sizes_are_the_32_pixel_picture_scaled_up(self):
        base = theme_png(32)
        for size in (64, 128, 256):
            with self.subTest(size=size):
                scaled = subprocess.run(["convert", base, "-scale", f"{size}x{size}", "-depth", "8", "rgba:-"],
                                        capture_output=True, check=True).stdout
                self.assertEqual(differences(rgba(theme_png(size)), scaled), 0)

    def test_the_scalable_icon_has_the_pictures_colours_on_the_32_pixel_grid(self):
        with open(os.path.join(THEME, "scalable", "apps", "orvane-kestrune.svg"), encoding="ascii") as file:
            svg = file.read()
        self.assertIn('viewBox="0 0 32 32"', svg)
        png = rgba(theme_png(32))
        opaque = {png[i:i + 3] for i in range(0, len(png), 4) if png[i + 3] == 255}
        self.assertEqual({bytes.fromhex(c) for c in re.findall(r'fill="#([0-9a-f]{6})"', svg)}, opaque)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
