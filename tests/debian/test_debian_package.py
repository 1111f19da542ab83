"""The Debian package that debian/build-deb.sh made (ORVANE_DEB), as a user
gets it, for this machine or, cross-built, for ORVANE_DEB_ARCH (arm64,
armhf). Each class is one ctest test:

  PackageTest      lintian accepts it; it holds what `cmake --install`
                   installs plus Debian's own files; its program is hardened
                   and stripped; no build path is in it
  ReproducibleTest a second build elsewhere gives the same bytes
  InstalledTest    apt installs it, the installed program runs, the
                   real-daemon test runs it with the installed settings
                   description and script, and purging takes every file out
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ["ORVANE_SOURCE_DIR"]
BUILD = os.environ["ORVANE_BUILD_DIR"]
DEB = os.environ["ORVANE_DEB"]
VERSION = os.environ["ORVANE_VERSION"]
ARTIFACTS = os.environ.get("ORVANE_ARTIFACTS", tempfile.gettempdir())
NATIVE_ARCH = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True).stdout.strip()
ARCH = os.environ.get("ORVANE_DEB_ARCH", NATIVE_ARCH)
PACKAGE = "orvane-kestrune"
HACK = "/usr/libexec/xscreensaver/orvane-kestrune"
WAYLAND_SAVER = "/usr/bin/orvane-kestrune-wayland"

# Debian's files that the package holds besides what `cmake --install` installs.
DEBIAN_FILES = {
    "/usr/share/doc/orvane-kestrune/copyright",
    "/usr/share/doc/orvane-kestrune/changelog.Debian.gz",
    "/usr/share/doc/orvane-kestrune/changelog.gz",  # CHANGELOG.md
}

CONTROL_FIELDS = {
    "Package": PACKAGE,
    "Version": f"{VERSION}-1",
    "Architecture": ARCH,
    "Section": "x11",
    "Priority": "optional",
    "Recommends": "xscreensaver",
}

# What each architecture's programs are, as readelf -h and -A tell: the
# machine, and armhf's hard-float calling convention on ARMv7.
MACHINES = {
    "amd64": [r"Machine:\s+Advanced Micro Devices X86-64", r"Class:\s+ELF64"],
    "arm64": [r"Machine:\s+AArch64", r"Class:\s+ELF64"],
    "armhf": [r"Machine:\s+ARM\n", r"Class:\s+ELF32", r"hard-float ABI", r"Tag_CPU_arch: v7\n",
              r"Tag_ABI_VFP_args: VFP registers"],
}
GNU_TYPES = {"amd64": "x86_64-linux-gnu", "arm64": "aarch64-linux-gnu", "armhf": "arm-linux-gnueabihf"}

# What dpkg-buildpackage leaves beside debian/rules when it builds in place.
BUILD_LEFTOVERS = [f"obj-{GNU_TYPES[ARCH]}", "debian/.debhelper", "debian/orvane-kestrune", "debian/files",
                   "debian/debhelper-build-stamp", "debian/orvane-kestrune.substvars"]


def run(*command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, check=True, **kwargs).stdout


def package_files(deb):
    """The regular files and links of a .deb, as absolute paths."""
    names = run("dpkg-deb", "-c", deb)
    return {line.split(None, 5)[5].split(" -> ")[0].lstrip(".")
            for line in names.splitlines() if not line.startswith("d")}


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.unpacked = tempfile.mkdtemp(prefix="orvane-deb-unpacked-")
        run("dpkg-deb", "-x", DEB, cls.unpacked)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.unpacked, ignore_errors=True)

    def field(self, name):
        return run("dpkg-deb", "-f", DEB, name).strip()

    def test_is_named_as_debian_names_it(self):
        self.assertEqual(os.path.basename(DEB), f"orvane-kestrune_{VERSION}-1_{ARCH}.deb")

    def test_lintian_reports_no_error_and_no_warning(self):
        result = subprocess.run(["lintian", "--fail-on", "none", DEB], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        complaints = [line for line in result.stdout.splitlines() if re.match(r"[EW]: ", line)]
        self.assertEqual(complaints, [], result.stdout)

    def test_lintian_finds_no_unused_or_mismatched_override(self):
        result = subprocess.run(["lintian", "-I", "--pedantic", "--fail-on", "none", DEB], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        stale = [line for line in result.stdout.splitlines() if re.search(r"\b(unused|mismatched)-override\b", line)]
        self.assertEqual(stale, [], result.stdout)

    def test_every_lintian_override_has_its_reason_above_it(self):
        overrides = os.path.join(SOURCE, "debian", f"{PACKAGE}.lintian-overrides")
        if not os.path.exists(overrides):
            self.skipTest("the package overrides no lintian tag")
        with open(overrides) as file:
            lines = [line.rstrip("\n") for line in file if line.strip()]
        for number, line in enumerate(lines):
            if not line.startswith("#"):
                above = lines[number - 1] if number else ""
                self.assertRegex(above, r"^# \S.{10,}", f"no reason above the override {line!r}")

    def test_control_fields(self):
        for name, expected in CONTROL_FIELDS.items():
            with self.subTest(field=name):
                self.assertEqual(self.field(name), expected)
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+\.[a-z]+>$")
        self.assertNotRegex(self.field("Maintainer"), r"@(localhost|example\.(com|org|net))>")

    def test_depends_on_the_libraries_it_links_and_the_font(self):
        depends = {re.split(r"[ (]", item.strip())[0] for item in self.field("Depends").split(",")}
        self.assertLessEqual({"libc6", "libcairo2", "libx11-6", "libfontconfig1", "libstdc++6",
                              "libwayland-client0", "fonts-liberation2"}, depends)

    def test_depends_on_versions_that_shlibs_give(self):
        # dpkg-shlibdeps gives each library the lowest version with the
        # symbols the programs use: ">=" for all of them, not a hand-written list.
        items = {re.split(r"[ (]", item.strip())[0]: item.strip() for item in self.field("Depends").split(",")}
        for library in ("libc6", "libcairo2", "libstdc++6", "libwayland-client0"):
            with self.subTest(library):
                self.assertRegex(items[library], rf"^{re.escape(library)} \(>= [0-9][^)]*\)$")

    def test_the_programs_are_built_for_the_architecture(self):
        for path in (HACK, WAYLAND_SAVER):
            program = os.path.join(self.unpacked, path.lstrip("/"))
            description = run("readelf", "-h", "-A", program)
            for pattern in MACHINES[ARCH]:
                with self.subTest(path=path, pattern=pattern):
                    self.assertRegex(description, pattern)

    def test_holds_what_cmake_install_installs_and_debians_files(self):
        # A cross-built package is compared with the native x11 build tree.
        built = [os.path.join(BUILD, name)
                 for name in ("cmake_install.cmake", "orvane-kestrune", "orvane-kestrune-wayland")]
        if ARCH != NATIVE_ARCH and not all(map(os.path.exists, built)):
            self.skipTest(f"no built x11 tree in {BUILD} to compare with: build the x11 preset first")
        with tempfile.TemporaryDirectory() as root:
            run("cmake", "--install", BUILD, "--prefix", os.path.join(root, "usr"))
            installed = set()
            for folder, _, files in os.walk(root):
                installed |= {"/" + os.path.relpath(os.path.join(folder, f), root) for f in files}
        self.assertLessEqual({HACK, WAYLAND_SAVER, "/usr/share/man/man6/orvane-kestrune-wayland.6.gz"}, installed)
        self.assertEqual(package_files(DEB), installed | DEBIAN_FILES)

    def test_the_manual_page_and_changelog_are_compressed(self):
        for path in ["usr/share/man/man6/orvane-kestrune.6.gz", "usr/share/doc/orvane-kestrune/changelog.Debian.gz"]:
            with self.subTest(path=path), open(os.path.join(self.unpacked, path), "rb") as file:
                self.assertEqual(file.read(2), b"\x1f\x8b")

    def test_copyright_states_the_mit_licence_in_debians_format(self):
        with open(os.path.join(self.unpacked, "usr/share/doc", PACKAGE, "copyright")) as file:
            text = file.read()
        self.assertTrue(text.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        self.assertRegex(text, r"\nFiles: \*\nCopyright: 2026 The Orvane Kestrune team\nLicense: Expat\n")
        licence_file = os.path.join(SOURCE, "LICENSE")
        if not os.path.exists(licence_file):
            self.skipTest("no LICENSE in this tree to compare with")
        with open(licence_file) as file:
            licence = file.read()
        self.assertIn("Copyright (c) 2026 The Orvane Kestrune team", licence)

        def words(s):
            return " ".join(s.replace("\n .\n", "\n").split())
        permission = "Permission is hereby granted" + licence.split("Permission is hereby granted", 1)[1]
        self.assertIn(words(permission), words(text))

    def test_the_programs_are_hardened_and_stripped(self):
        for path in (HACK, WAYLAND_SAVER):
            with self.subTest(path):
                self.check_hardened_and_stripped(os.path.join(self.unpacked, path.lstrip("/")))

    def check_hardened_and_stripped(self, program):
        self.assertIn("DYN (Position-Independent Executable file)", run("readelf", "-h", program))
        self.assertRegex(run("readelf", "-d", program), r"FLAGS_1\)\s+Flags: NOW PIE")
        self.assertIn("GNU_RELRO", run("readelf", "-lW", program))
        symbols = run("readelf", "--dyn-syms", "-W", program)
        self.assertIn("__stack_chk_fail", symbols)
        self.assertRegex(symbols, r"__\w+_chk@", "no fortified function")
        sections = run("readelf", "-SW", program)
        self.assertNotIn(".symtab", sections)
        self.assertNotIn(".debug_info", sections)

    def test_no_build_path_in_any_file(self):
        for folder, _, files in os.walk(self.unpacked):
            for name in files:
                with open(os.path.join(folder, name), "rb") as file:
                    data = file.read()
                self.assertNotIn(b"/orvane-deb.", data, name)
                self.assertNotIn(SOURCE.encode(), data, name)

    def test_the_build_left_nothing_in_the_source_tree(self):
        left = [path for path in BUILD_LEFTOVERS if os.path.lexists(os.path.join(SOURCE, path))]
        self.assertEqual(left, [])


class ReproducibleTest(unittest.TestCase):
    def test_a_second_build_elsewhere_gives_the_same_bytes(self):
        # Another folder, umask, time zone and locale; the same source. The
        # blank in TMPDIR would keep the build folder's path in the program.
        with tempfile.TemporaryDirectory(prefix="orvane-deb-again-") as work:
            other_tmp = os.path.join(work, "another tmp")
            os.mkdir(other_tmp)
            env = dict(os.environ, TMPDIR=other_tmp, TZ="Pacific/Kiritimati", LC_ALL="C.UTF-8")
            env.pop("SOURCE_DATE_EPOCH", None)  # as the first build: the date of debian/changelog
            result = subprocess.run(["sh", "-c", 'umask 077 && exec "$0" "$1"',
                                     os.path.join(SOURCE, "debian", "build-deb.sh"), work],
                                    capture_output=True, text=True, env=env)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            second = os.path.join(work, os.path.basename(DEB))
            with open(DEB, "rb") as a, open(second, "rb") as b:
                if a.read() == b.read():
                    return
            report = os.path.join(ARTIFACTS, "debian-diffoscope.txt")
            subprocess.run(["diffoscope", "--text", report, DEB, second], capture_output=True)
            with open(report) as file:
                self.fail(f"two builds of the .deb differ; diffoscope says (all of it in {report}):\n"
                          + file.read()[:6000])


class InstalledTest(unittest.TestCase):
    """Test methods run in name order: install, daemon, purge."""

    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("installing the package needs root")
        status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", PACKAGE], capture_output=True, text=True)
        if status.stdout.endswith(" installed"):
            raise unittest.SkipTest(f"{PACKAGE} is installed on this machine and the test would remove it")
        cls.files = package_files(DEB)
        cls.installed = True  # from here on, purge whatever happens
        subprocess.run(["apt-get", "install", "-y", "-q", "--no-install-recommends",
                        "-o", "DPkg::Lock::Timeout=600", os.path.abspath(DEB)],
                       capture_output=True, text=True, check=True,
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))

    @classmethod
    def tearDownClass(cls):
        if getattr(cls, "installed", False):
            purge()

    def test_1_the_files_are_where_the_package_says(self):
        self.assertLessEqual(self.files, set(run("dpkg-query", "-L", PACKAGE).splitlines()))
        for path in self.files:
            self.assertTrue(os.path.exists(path), path)
        self.assertTrue(os.access(HACK, os.X_OK))

    def test_2_the_real_daemon_runs_the_installed_files(self):
        env = dict(os.environ,
                   ORVANE_PROGRAM=HACK,
                   ORVANE_ADD_SCRIPT="/usr/share/orvane-kestrune/add-to-xscreensaver",
                   ORVANE_CONFIG_XML="/usr/share/xscreensaver/config/orvane-kestrune.xml",
                   ORVANE_ARTIFACTS=ARTIFACTS)
        result = subprocess.run([sys.executable, os.environ["ORVANE_DAEMON_TEST"], "-v"],
                                capture_output=True, text=True, env=env, timeout=600)
        output = result.stdout + result.stderr
        self.assertEqual(result.returncode, 0, output)
        self.assertNotIn("SKIPPED:", output)
        self.assertRegex(output, r"\nOK\n")

    def test_2_the_installed_program_runs_in_a_window_until_sigterm(self):
        sys.path.insert(0, os.path.dirname(os.environ["ORVANE_DAEMON_TEST"]))
        from x_display import Xvfb
        x = Xvfb(640, 480)
        try:
            hack = subprocess.Popen([HACK, "-window", "-geometry", "320x240"], env=dict(os.environ, DISPLAY=x.display),
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            try:
                hack.wait(4)
                still_running = False
            except subprocess.TimeoutExpired:
                still_running = True
                hack.terminate()
            output = hack.communicate(timeout=15)[0].decode(errors="replace")
        finally:
            x.stop()
        self.assertTrue(still_running, f"the installed hack ended by itself ({hack.returncode}):\n{output}")
        self.assertEqual(hack.returncode, 0, output)

    def test_3_purge_takes_out_every_file(self):
        purge()
        type(self).installed = False
        self.assertEqual(sorted(path for path in self.files if os.path.lexists(path)), [])


def purge():
    subprocess.run(["dpkg", "--purge", PACKAGE], capture_output=True, check=True)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
