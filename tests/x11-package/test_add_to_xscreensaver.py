"""The script that adds the hack to ~/.xscreensaver's programs: list."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.environ["ORVANE_ADD_SCRIPT"]

OURS = '"Orvane Kestrune"\torvane-kestrune -root'

SYSTEM_LIST = ("! comment\n"
               "*mode: random\n"
               "*programs:\t\\\n"
               "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
               "- GL: \t\t\t\tpipes --root\t\t\t\t    \\n\\\n"
               "\t\t\t\tqix --root\t\t\t\t    \\n\n"
               "*other: 1\n")


def programs(text):
    """The hacks of the programs: resource, in order, as the daemon splits them."""
    match = re.search(r"^programs:(.*?)(?<!\\)\n(?!\t)", text, re.S | re.M)
    if not match:
        match = re.search(r"^programs:(.*)\Z", text, re.S | re.M)
    value = match.group(1).replace("\\\n", "")
    hacks = [entry.strip() for entry in value.split("\\n")]
    return [re.sub(r"^-?\s*(GL:)?\s*", "", hack) for hack in hacks if hack]


class AddToXScreenSaverTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.app_defaults = os.path.join(self.dir.name, "XScreenSaver")
        with open(self.app_defaults, "w") as file:
            file.write(SYSTEM_LIST)
        self.file = os.path.join(self.dir.name, ".xscreensaver")

    def run_script(self):
        env = dict(os.environ, XSCREENSAVER_APP_DEFAULTS=self.app_defaults)
        result = subprocess.run(["sh", SCRIPT, self.file], env=env, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(self.file) as file:
            return file.read()

    def test_existing_files_gain_the_hack_first_and_keep_the_rest(self):
        cases = {
            "multi-line list": ("mode: one\nprograms:\t\\\n\t\tmaze -root\t\\n\\\n\t\tqix -root\t\\n\nselected: 0\n",
                                [OURS, "maze -root", "qix -root"]),
            "one-line list": ("mode: one\nprograms: qix -root\nselected: 0\n",
                              [OURS, "qix -root"]),
            "entry on the programs: line, continued": (
                "mode: one\nprograms: maze -root \\n\\\n\t\tqix -root\t\\n\nselected: 0\n",
                [OURS, "maze -root", "qix -root"]),
            "entry on the programs: line, its options continued": (
                "mode: one\nprograms: maze \\\n\t\t-root\t\\n\\\n\t\tqix -root\nselected: 0\n",
                [OURS, "maze \t\t-root", "qix -root"]),
            "empty list": ("mode: one\nprograms:\nselected: 0\n", [OURS]),
            "no list": ("mode: one\nselected: 0\n", [OURS]),
        }
        for name, (before, after) in cases.items():
            with self.subTest(name):
                with open(self.file, "w") as file:
                    file.write(before)
                text = self.run_script()
                self.assertEqual(programs(text), after)
                self.assertIn("mode: one\n", text)
                self.assertEqual(text.count("selected: 0\n"), before.count("selected: 0\n"))

    def test_a_second_run_changes_nothing(self):
        for before in ["mode: one\nprograms: qix -root\n", None]:
            with self.subTest(before=before):
                if before is None:
                    os.remove(self.file)
                else:
                    with open(self.file, "w") as file:
                        file.write(before)
                once = self.run_script()
                self.assertEqual(self.run_script(), once)

    def test_a_hack_already_listed_stays_as_the_user_left_it(self):
        cases = {
            "disabled": "programs:\t\\\n-\t\torvane-kestrune --root\t\\n\\\n\t\tqix -root\t\\n\n",
            "by its full path": "programs:\t\\\n\t\tqix -root\t\\n\\\n"
                                "\t\t/usr/libexec/xscreensaver/orvane-kestrune -root -skip 3\n",
        }
        for name, before in cases.items():
            with self.subTest(name):
                with open(self.file, "w") as file:
                    file.write(before)
                self.assertEqual(self.run_script(), before)

    def test_a_missing_file_starts_from_the_system_list(self):
        text = self.run_script()
        self.assertEqual(programs(text), [OURS, "maze --root", "pipes --root", "qix --root"])
        self.assertNotIn("mode", text)
        self.assertNotIn("*", text)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
