"""The pinned inputs of the tables (pins.conf), and the check that the system has them.

usage: python3 pins.py check            fails unless the system's tzdata is the pinned release
       python3 pins.py get KEY          prints a pinned value
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONF = os.path.join(HERE, "pins.conf")
TZDATA = "/usr/share/zoneinfo/tzdata.zi"


def read(path=CONF):
    values = {}
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            line = line.strip()
            if line and not line.startswith("#"):
                key, _, value = line.partition("=")
                values[key.strip()] = value.strip()
    return values


def tzdata_version(path=TZDATA):
    """The release named by the '# version' line of a tzdata.zi; None when there is none."""
    try:
        with open(path, encoding="utf-8") as fh:
            for line in fh:
                if line.startswith("# version "):
                    return line[len("# version "):].strip()
                if not line.startswith("#"):
                    break
    except OSError:
        return None
    return None


def check_tzdata(path=TZDATA, pins=None):
    """None when the tzdata at path is the pinned release, else the message saying why not."""
    want = (pins or read())["TZDATA_VERSION"]
    found = tzdata_version(path)
    if found == want:
        return None
    return (f"the tables are made from tz release {want} (datagen/pins.conf), but {path} "
            + (f"is release {found}" if found else "names no release") +
            f": install a tzdata package of release {want}, or move the pin and regenerate and review "
            "the tables")


def main(argv):
    if argv[1:] == ["check"]:
        problem = check_tzdata()
        if problem:
            print("datagen: " + problem, file=sys.stderr)
            return 1
        return 0
    if len(argv) == 3 and argv[1] == "get":
        print(read()[argv[2]])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
