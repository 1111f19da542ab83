"""What `cmake --install` and `cpack -G DEB` deliver, and the man page."""

import os
import re
import stat
import subprocess
import sys
import tempfile
import unittest

BUILD = os.environ["ORVANE_BUILD_DIR"]
MAN_SOURCE = os.environ["ORVANE_MAN_SOURCE"]
PROGRAM = os.environ["ORVANE_PROGRAM"]
WAYLAND_MAN_SOURCE = os.environ["ORVANE_WAYLAND_MAN_SOURCE"]
WAYLAND_PROGRAM = os.environ["ORVANE_WAYLAND_PROGRAM"]

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
THEME_ICONS = [f"share/icons/hicolor/{n}x{n}/apps/orvane-kestrune.png" for n in ICON_SIZES]
INSTALLED = {
    "libexec/xscreensaver/orvane-kestrune": True,  # executable?
    "bin/orvane-kestrune-wayland": True,
    "share/man/man6/orvane-kestrune-wayland.6.gz": False,
    "share/xscreensaver/config/orvane-kestrune.xml": False,
    "share/man/man6/orvane-kestrune.6.gz": False,
    "share/orvane-kestrune/add-to-xscreensaver": True,
    "share/applications/screensavers/orvane-kestrune.desktop": False,
    "share/icons/hicolor/scalable/apps/orvane-kestrune.svg": False,
    **{path: False for path in THEME_ICONS},
}

OPTIONS = ["root", "window-id", "window", "geometry", "modes", "skip", "location", "rank", "name", "security",
           "display", "visual", "install", "noinstall", "mono", "fps", "no-fps", "pair", "h"]
WAYLAND_OPTIONS = ["output", "modes", "skip", "location", "rank", "name", "security", "stop", "h"]
# Each manual page, its program and the program's options.
MAN_PAGES = [(MAN_SOURCE, PROGRAM, OPTIONS), (WAYLAND_MAN_SOURCE, WAYLAND_PROGRAM, WAYLAND_OPTIONS)]


def run(*command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, check=True, **kwargs).stdout


class InstallTest(unittest.TestCase):
    def test_install_puts_each_file_where_xscreensaver_looks(self):
        with tempfile.TemporaryDirectory() as prefix:
            run("cmake", "--install", BUILD, "--prefix", prefix)
            found = set()
            for folder, _, files in os.walk(prefix):
                found |= {os.path.relpath(os.path.join(folder, f), prefix) for f in files}
            self.assertEqual(found, set(INSTALLED))
            for path, executable in INSTALLED.items():
                mode = os.stat(os.path.join(prefix, path)).st_mode
                self.assertEqual(bool(mode & stat.S_IXOTH), executable, path)
                self.assertTrue(mode & stat.S_IROTH, path)

    def test_the_default_prefix_is_usr(self):
        with open(os.path.join(BUILD, "CMakeCache.txt")) as file:
            cache = file.read()
        self.assertIn("CMAKE_INSTALL_PREFIX:PATH=/usr\n", cache)


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.TemporaryDirectory()
        run("cpack", "-G", "DEB", "-B", cls.out.name, "--config", os.path.join(BUILD, "CPackConfig.cmake"))
        debs = [f for f in os.listdir(cls.out.name) if f.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(cls.out.name, debs[0])

    @classmethod
    def tearDownClass(cls):
        cls.out.cleanup()

    def test_holds_the_installed_files_under_usr(self):
        listing = run("dpkg-deb", "-c", self.deb)
        files = {line.split()[-1].lstrip(".") for line in listing.splitlines() if not line.startswith("d")}
        self.assertEqual(files, {"/usr/" + path for path in INSTALLED})

    def test_depends_on_the_libraries_it_links_and_the_font(self):
        depends = run("dpkg-deb", "-f", self.deb, "Depends")
        names = {re.split(r"[ (]", item.strip())[0] for item in depends.split(",")}
        for package in ["libcairo2", "libx11-6", "libc6", "libstdc++6", "fonts-liberation2"]:
            self.assertIn(package, names)
        self.assertEqual(run("dpkg-deb", "-f", self.deb, "Package").strip(), "orvane-kestrune")


class ManPageTest(unittest.TestCase):
    def test_renders_without_warnings(self):
        for source, _, _ in MAN_PAGES:
            with self.subTest(source):
                result = subprocess.run(["groff", "-man", "-ww", "-z", source], capture_output=True, text=True)
                self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_documents_every_option(self):
        for source, _, options in MAN_PAGES:
            with self.subTest(source), open(source) as file:
                documented = set(re.findall(r"^\.BI? \\-([a-z\\-]+)", file.read(), re.M))
                self.assertEqual({o.replace("\\-", "-") for o in documented}, set(options))

    def test_documents_every_option_of_the_programs_usage(self):
        for _, program, options in MAN_PAGES:
            with self.subTest(program):
                usage = subprocess.run([program, "-no-such-option"], capture_output=True, text=True,
                                       env={"PATH": os.environ.get("PATH", "")}, timeout=10)
                self.assertEqual(usage.returncode, 2)
                in_usage = set(re.findall(r"(?<![\w-])--?([a-z][a-z-]*)", usage.stderr)) - {"no-such-option"}
                self.assertTrue(in_usage, usage.stderr)
                self.assertLessEqual(in_usage, set(options))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
