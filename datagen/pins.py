"""The pinned inputs of the tables (pins.conf) and the tz source they are made from
(tzdata/: the compact source tzdata.zi of the pinned release, with zone.tab, zone1970.tab and
iso3166.tab). The machine's own /usr/share/zoneinfo is never read: where compiled zones are
needed, the pinned tzdata.zi is compiled with zic into a temporary folder.

usage: python3 pins.py check            fails unless tzdata/tzdata.zi is the pinned release
       python3 pins.py get KEY          prints a pinned value
"""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import zoneinfo

HERE = os.path.dirname(os.path.abspath(__file__))
CONF = os.path.join(HERE, "pins.conf")
TZ_SOURCE = os.path.join(HERE, "tzdata")
TZDATA = os.path.join(TZ_SOURCE, "tzdata.zi")
# zic comes with Debian's libc-bin, in /usr/sbin, which a user's PATH may not hold.
ZIC_PLACES = ("/usr/sbin/zic", "/usr/bin/zic", "/sbin/zic")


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
    """None when the tzdata.zi at path is the pinned release, else the message saying why not."""
    want = (pins or read())["TZDATA_VERSION"]
    found = tzdata_version(path)
    if found == want:
        return None
    return (f"the tables are made from tz release {want} (datagen/pins.conf), but {path} "
            + (f"is release {found}" if found else "names no release") +
            f": put the files of release {want} there, or move the pin and regenerate and review "
            "the tables")


def zic():
    found = shutil.which("zic")
    for place in (found,) + ZIC_PLACES:
        if place and os.access(place, os.X_OK):
            return place
    raise RuntimeError("zic (Debian package libc-bin) is needed to compile the pinned tz source")


_compiled = None
_zones = {}


def zoneinfo_dir():
    """A folder of compiled zones made from the pinned tzdata.zi by zic, made once per process
    and removed at its exit."""
    global _compiled
    if _compiled is None:
        folder = tempfile.mkdtemp(prefix="chronivo-zoneinfo-")
        atexit.register(shutil.rmtree, folder, True)
        subprocess.run([zic(), "-d", folder, TZDATA], check=True)
        _compiled = folder
    return _compiled


def zone_file(zone_id):
    """The compiled zone (TZif) of a zone id of the pinned source."""
    return os.path.join(zoneinfo_dir(), zone_id)


def zone(zone_id):
    """A zoneinfo.ZoneInfo of the pinned source, not of the machine's zoneinfo."""
    if zone_id not in _zones:
        with open(zone_file(zone_id), "rb") as fh:
            _zones[zone_id] = zoneinfo.ZoneInfo.from_file(fh, key=zone_id)
    return _zones[zone_id]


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
