"""The settings description that XScreenSaver's dialog reads: well formed, only
tags the 6.06 dialog knows, and the screens and texts as the saver takes them."""

import os
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

XML = os.environ["ORVANE_CONFIG_XML"]

# Tags and attributes that xscreensaver-settings 6.06 reads from a hack's description.
KNOWN_ATTRIBUTES = {
    "screensaver": {"name", "_label", "gl"},
    "command": {"arg"},
    "fullcommand": {"arg"},
    "hgroup": set(), "vgroup": set(),
    "boolean": {"id", "_label", "arg-set", "arg-unset"},
    "string": {"id", "_label", "arg"},
    "select": {"id"},
    "option": {"id", "_label", "arg-set"},
    "number": {"id", "type", "arg", "_label", "_low-label", "_high-label", "low", "high", "default", "convert"},
    "_description": set(),
}

# The check boxes' captions, written out as the Setup dialog shows them.
SCREEN_CAPTIONS = [
    "OFFLINE SCREEN (Season Two)",
    "EMERGENCY OPERATION EXODUS (Breakaway)",
    "LIFE FUNCTIONS TERMINATED (Force Of Life)",
    "EVACUATE (Season Two)",
    "RED ALERT (Both Seasons)",
    "CHANGE OF HORIZON (Brian The Brain)",
    "LUNAR TIME (Season One)",
    "BLACK SUN (Black Sun)",
    "TERRA NOVA (Matter Of Life And Death)",
    "YELLOW ALERT (Matter Of Life And Death)",
    "SECURITY ALERT (Matter Of Life And Death)",
    "TITANIUM (The Metamorph)",
    "DIRECTIVE FOUR (The Metamorph)",
]

PRESETS = ["COMMAND  CENTER", "MAIN  MISSION", "MEDICAL  CENTER", "CARE  UNIT  3", "EAGLE  1",
           "LAUNCH  PAD  1", "TRAVEL  TUBE", "WEAPONS  SECTION", "LIVING  QUARTERS", "COMMLOCK"]


class ConfigXmlTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = ET.parse(XML).getroot()

    def test_xmllint_finds_it_well_formed(self):
        result = subprocess.run(["xmllint", "--noout", XML], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_only_tags_and_attributes_the_dialog_reads(self):
        for element in self.root.iter():
            self.assertIn(element.tag, KNOWN_ATTRIBUTES)
            self.assertLessEqual(set(element.attrib), KNOWN_ATTRIBUTES[element.tag], element.tag)

    def test_names_the_hack_and_runs_it_on_the_daemons_window(self):
        self.assertEqual(self.root.attrib, {"name": "orvane-kestrune", "_label": "Orvane Kestrune"})
        self.assertEqual([c.attrib["arg"] for c in self.root.iter("command")], ["-root"])

    def test_thirteen_screen_boxes_skip_their_own_screen_when_unchecked(self):
        boxes = [(b.attrib["_label"], b.attrib.get("arg-unset"), b.attrib.get("arg-set"))
                 for b in self.root.iter("boolean")]
        expected = [(caption, f"-skip {n}", None) for n, caption in enumerate(SCREEN_CAPTIONS, 1)]
        self.assertEqual(boxes, expected)

    def test_ids_are_unique(self):
        ids = [e.attrib["id"] for e in self.root.iter() if "id" in e.attrib]
        self.assertEqual(len(ids), len(set(ids)))

    def test_locations_offer_the_ten_presets_the_default_passing_nothing(self):
        for select_id, option, default in [("location", "-location", "COMMAND  CENTER"),
                                           ("security", "-security", "CARE  UNIT  3")]:
            with self.subTest(select_id):
                select = self.root.find(f".//select[@id='{select_id}']")
                options = select.findall("option")
                self.assertEqual([o.attrib["_label"].split(": ", 1)[1] for o in options], PRESETS)
                for preset, element in zip(PRESETS, options):
                    # The daemon hands a command line with quotes to /bin/sh, which keeps the double blanks.
                    wanted = None if preset == default else f"{option} '{preset}'"
                    self.assertEqual(element.attrib.get("arg-set"), wanted, preset)

    def test_rank_and_name_are_free_texts(self):
        strings = {s.attrib["id"]: s.attrib["arg"] for s in self.root.iter("string")}
        self.assertEqual(strings, {"rank": "-rank %", "name": "-name %"})

    def test_each_option_belongs_to_one_control(self):
        # The dialog reads a command line back into its controls by their options.
        owners = {}
        controls = [c for tag in ("boolean", "string", "select") for c in self.root.iter(tag)]
        for control in controls:
            texts = [control.attrib.get(name, "") for name in ("arg", "arg-set", "arg-unset")]
            texts += [o.attrib.get("arg-set", "") for o in control.iter("option")]
            for switch in {t.split()[0] for t in texts if t}:
                if switch == "-skip":
                    continue  # one per screen, told apart by the number
                self.assertEqual(owners.setdefault(switch, control.attrib["id"]), control.attrib["id"], switch)

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
