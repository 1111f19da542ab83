#!/usr/bin/python3
"""Tests of make_metric_fonts.py on Debian's Liberation Sans."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_metric_fonts  # noqa: E402

LIBERATION = "/usr/share/fonts/truetype/liberation2"


class MetricFontsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.workdir = tempfile.TemporaryDirectory()
        status = make_metric_fonts.main(["make_metric_fonts.py", LIBERATION, cls.workdir.name])
        if status != 0:
            raise AssertionError(f"make_metric_fonts.py failed with {status}")
        cls.made = {style: TTFont(os.path.join(cls.workdir.name, f"OrvaneSans-{style}.ttf"))
                    for style in ("Regular", "Bold")}
        cls.source = {style: TTFont(os.path.join(LIBERATION, f"LiberationSans-{style}.ttf"))
                      for style in ("Regular", "Bold")}

    @classmethod
    def tearDownClass(cls):
        cls.workdir.cleanup()

    def test_average_width_follows_the_weighted_rule(self):
        # Arial's own figures: 904 regular, 980 bold; Liberation's are 1187 and 1248.
        for style, arial, liberation in (("Regular", 904, 1187), ("Bold", 980, 1248)):
            with self.subTest(style=style):
                self.assertEqual(self.source[style]["OS/2"].xAvgCharWidth, liberation)
                self.assertEqual(self.made[style]["OS/2"].xAvgCharWidth, arial)

    def test_glyph_widths_are_liberations(self):
        for style in ("Regular", "Bold"):
            with self.subTest(style=style):
                self.assertEqual(self.made[style]["hmtx"].metrics, self.source[style]["hmtx"].metrics)

    def test_names_are_our_own(self):
        expected = {
            "Regular": {1: "Orvane Sans", 2: "Regular", 4: "Orvane Sans", 6: "OrvaneSans"},
            "Bold": {1: "Orvane Sans", 2: "Bold", 4: "Orvane Sans Bold", 6: "OrvaneSans-Bold"},
        }
        for style, names in expected.items():
            table = self.made[style]["name"]
            for name_id, text in names.items():
                with self.subTest(style=style, name_id=name_id):
                    for record in [r for r in table.names if r.nameID == name_id]:
                        self.assertEqual(record.toUnicode(), text)
                    self.assertEqual(table.getDebugName(name_id), text)
            for record in table.names:
                if record.nameID in make_metric_fonts.RENAMED_NAME_IDS:
                    self.assertNotIn("Liberation", record.toUnicode())

    def test_notices_are_kept(self):
        for name_id in (0, 7, 13):
            with self.subTest(name_id=name_id):
                self.assertEqual(self.made["Bold"]["name"].getDebugName(name_id),
                                 self.source["Bold"]["name"].getDebugName(name_id))

    def test_a_font_without_a_weighted_letter_is_refused(self):
        font = TTFont(os.path.join(LIBERATION, "LiberationSans-Bold.ttf"))
        for table in font["cmap"].tables:
            table.cmap.pop(ord("q"), None)
        with self.assertRaisesRegex(ValueError, "'q'"):
            make_metric_fonts.weighted_average_width(font)

    def test_a_missing_source_fails_with_its_name(self):
        errors = io.StringIO()
        with tempfile.TemporaryDirectory() as empty, contextlib.redirect_stderr(errors):
            status = make_metric_fonts.main(["make_metric_fonts.py", empty, empty])
        self.assertEqual(status, 1)
        self.assertIn("LiberationSans-Regular.ttf", errors.getvalue())


if __name__ == "__main__":
    unittest.main()
