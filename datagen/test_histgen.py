"""Checks of the IANA translation on small rule sets: run with
python3 -m unittest discover -s datagen -p 'test_*.py'."""
import os
import tempfile
import unittest

from histgen import negative_span, rule_segments, until_instant, zone_lines, RuleBlocks
from tzsource import days_from_civil, read_tzdata

FIXTURE = """\
# version test
R NA 1994 o - Mar 21 0 -1 WAT
R NA 1994 2017 - S Su>=1 2 0 CAT
R NA 1995 2017 - Ap Su>=1 2 -1 WAT
R IE 1971 o - O 31 2u -1 -
R IE 1972 ma - Mar lastSu 1u 0 -
R IE 1972 ma - O lastSu 1u -1 -
R Y 1987 2006 - Ap Su>=1 2 1 D
R Y 1980 2006 - O lastSu 2 0 S
Z Africa/Windhoek 2 - SAST 1990 Mar 21
2 NA %s
Z Europe/Dublin 1 IE IST/GMT
Z America/Iqaluit -5 Y E%sT 1999 O 31 2
-6 - CST
Z Europe/Prague 1 -1 GMT 1947 F 23 2
1 - CET
"""


def load():
    with tempfile.NamedTemporaryFile("w", suffix=".zi", delete=False) as fh:
        fh.write(FIXTURE)
    try:
        return read_tzdata(fh.name)
    finally:
        os.unlink(fh.name)


def utc(y, m, d, h=0):
    return days_from_civil(y, m, d) * 86400 + h * 3600


class NegativeDst(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = load()

    def test_span_of_negative_saves(self):
        blocks = RuleBlocks(self.data)
        far = 10 ** 12
        cases = [  # rules, stdoff, span start, expected (first, last) or None
            ("NA", 7200, utc(1990, 3, 20, 22), (utc(1994, 3, 20, 22), utc(2017, 9, 3, 1))),
            ("IE", 3600, -far, (utc(1971, 10, 31, 2), far)),
            ("NA", 7200, utc(2018, 1, 1), None),
        ]
        for rules, stdoff, lo, want in cases:
            with self.subTest(rules=rules, lo=lo):
                self.assertEqual(negative_span(blocks.expanded(rules), stdoff, lo, far), want)

    def test_windhoek_is_plain_cat_before_and_after_its_negative_span(self):
        lines, spans = zone_lines(self.data, RuleBlocks(self.data), "Africa/Windhoek")
        self.assertEqual([l.split("\t")[0] for l in lines], ["2:00", "2:00", "1:00", "2:00"])
        self.assertEqual([l.split("\t")[1] for l in lines][1:], ["-", "NA_1994", "-"])
        self.assertEqual(lines[-1].split("\t")[2], "max")
        self.assertEqual([s[2] for s in spans], [False, False, True, False])

    def test_negative_to_the_end_and_fixed_negative_save(self):
        dublin, _ = zone_lines(self.data, RuleBlocks(self.data), "Europe/Dublin")
        self.assertEqual(dublin, ["1:00\t-\t31Oct1971@3:00", "0:00\tIE_1971\tmax"])
        prague, spans = zone_lines(self.data, RuleBlocks(self.data), "Europe/Prague")
        self.assertEqual(prague[0], "0:00\t-\t23Feb1947@2:00")
        self.assertTrue(spans[0][2])

    def test_segments_without_negative_saves_are_the_whole_line(self):
        events = RuleBlocks(self.data).expanded("Y")
        self.assertEqual(rule_segments(events, -18000, 0, 10 ** 12), [(0, 10 ** 12, 0)])


class Untils(unittest.TestCase):
    def test_wall_clock_until_ends_before_a_rule_change_at_the_same_instant(self):
        data = load()
        zl = data.zones["America/Iqaluit"][0]
        t, save = until_instant(zl, RuleBlocks(data).expanded("Y"))
        self.assertEqual((t, save), (utc(1999, 10, 31, 6), 3600))


if __name__ == "__main__":
    unittest.main()
