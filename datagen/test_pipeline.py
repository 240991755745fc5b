"""Checks of the generator's pinned inputs: run with
python3 -m unittest discover -s datagen -p 'test_*.py'."""
import os
import tempfile
import unittest

import pins

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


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


if __name__ == "__main__":
    unittest.main()
