"""Checks of the generator's pinned inputs and of its shaping of Historic.txt through the built
chronivo-cli (CHRONIVO_CLI, default build/chronivo-cli): run with
python3 -m unittest discover -s datagen -p 'test_*.py'."""
import os
import tempfile
import unittest

import pins
from build_historic import correct_untils
from cli_engine import CliEngine
from cli_engine import days_from_civil, fmt_until, parse_until

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CLI = os.environ.get("CHRONIVO_CLI", os.path.join(ROOT, "build", "chronivo-cli"))
ENGINE_CITIES = os.path.join(ROOT, "tests", "fixtures", "engine", "city.txt")


def utc(y, m, d, h=0):
    return days_from_civil(y, m, d) * 86400 + h * 3600


class Pins(unittest.TestCase):
    def test_tzdata_release_is_checked(self):
        with tempfile.TemporaryDirectory() as folder:
            zi = os.path.join(folder, "tzdata.zi")
            for header, ok in (("# version 2025b\n", True), ("# version 2099z\n", False), ("", False)):
                with self.subTest(header=header):
                    with open(zi, "w") as fh:
                        fh.write(header + "R x 1 2 - Ja 1 0 0 -\n")
                    problem = pins.check_tzdata(zi, {"TZDATA_VERSION": "2025b"})
                    if ok:
                        self.assertIsNone(problem)
                    else:
                        self.assertIn("2025b", problem)
                        self.assertIn("2099z" if header else "names no release", problem)

    def test_committed_tables_and_source_are_of_the_pinned_release(self):
        want = pins.read()["TZDATA_VERSION"]
        self.assertIsNone(pins.check_tzdata())
        with open(os.path.join(ROOT, "tables", "zone-ids.txt"), encoding="utf-8") as fh:
            self.assertEqual(fh.readline().strip(), f"# version {want}")
        with open(os.path.join(ROOT, "tables", "Historic.txt"), encoding="utf-8") as fh:
            self.assertTrue(fh.readline().rstrip().endswith(f"tz database {want}"))

    def test_compiled_zones_are_those_of_the_pinned_source(self):
        # British Columbia keeps -7 all year from 2026 on, Morocco +0 from September 2026; a
        # machine's older zoneinfo says -8 and +1.
        from datetime import datetime, timezone
        at = datetime(2026, 12, 13, 18, tzinfo=timezone.utc)
        for zone, hours in (("America/Vancouver", -7), ("Africa/Casablanca", 0)):
            self.assertEqual(at.astimezone(pins.zone(zone)).utcoffset().total_seconds(), hours * 3600)
        self.assertTrue(pins.zone_file("Etc/UTC").startswith(pins.zoneinfo_dir()))


class Untils(unittest.TestCase):
    def test_until_text_round_trip(self):
        for wall in (utc(1883, 11, 18, 12) + 7, utc(2010, 1, 1), utc(2010, 7, 1, 2) + 1800):
            self.assertEqual(parse_until(fmt_until(wall)), wall)

    @unittest.skipUnless(os.access(CLI, os.X_OK), f"no chronivo-cli at {CLI}")
    def test_until_moved_until_the_engine_ends_the_line_at_the_instant_wanted(self):
        # A summer until written on standard time: the engine, which takes the DST in force from
        # the rules, would end the line an hour early; the real engine decides the move.
        out = ["Rule EU", "1996-max\tLastSunMar@1:00(UTC)\tLastSunOct@1:00(UTC)\t",
               "Testland, Shift", "1:00\tEU\t01Jul2010@1:00", "2:00\t-\tmax"]
        spans = {"Testland, Shift": ("Etc/Test", [(None, utc(2010, 7, 1), False, 3600),
                                                  (utc(2010, 7, 1), None, False, 0)])}
        engine = CliEngine(CLI, pins.read()["REFERENCE_TIME"])

        def ask(lines, rows):
            return engine.ask_lines(ENGINE_CITIES, lines, rows)

        self.assertEqual(correct_untils(out, spans, {"Testland, Shift": 3}, ask), 1)
        self.assertEqual(out[3], "1:00\tEU\t01Jul2010@2:00")
        self.assertEqual(correct_untils(out, spans, {"Testland, Shift": 3}, ask), 0)


if __name__ == "__main__":
    unittest.main()
