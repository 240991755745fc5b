"""Builds FLAG.INF and FLAG.ZIP from the flag-icons SVG flags.

usage: python3 flags.py [--check] COUNTRIES_TSV CITY_TXT OUT_DIR BUILD_DIR

--check renders nothing: it tells (exit 0) whether OUT_DIR's FLAG.INF already holds the rows
these places need, so that the flags can be kept when only the places' zones changed.

The main window's flag box is 810 x 547 twips, 54 x 36 pixels at 96 dpi.
Each flag is rendered in 4:3 at 48 x 36, which fills the box's height, and
again at 96 x 72 as name@2x.gif for screens of double density.
"""
import os
import subprocess
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "node_modules", "flag-icons", "flags", "4x3")
SIZES = {"": (48, 36), "@2x": (96, 72)}
# Region flags of the set, given to the one place that stands for the region.
REGION_FLAGS = [
    ("ESP", "Spain", "Barcelona", "es-ct"),
    ("ESP", "Spain", "Santiago de Compostela", "es-ga"),
    ("ESP", "Spain", "Vitoria-Gasteiz", "es-pv"),
    ("GBR", "United Kingdom", "Belfast", "gb-nir"),
    ("GBR", "United Kingdom", "Cardiff", "gb-wls"),
    ("GBR", "United Kingdom", "Edinburgh", "gb-sct"),
    ("SHN", "Saint Helena", "Georgetown", "sh-ac"),
    ("SHN", "Saint Helena", "Edinburgh of the Seven Seas", "sh-ta"),
]
FIXED_TIME = (2025, 1, 1, 0, 0, 0)


def render(stem, build):
    files = {}
    for suffix, (w, h) in SIZES.items():
        png = os.path.join(build, f"{stem}{suffix}.png")
        gif = os.path.join(build, f"{stem}{suffix}.gif")
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png,
                        os.path.join(SVG_DIR, stem + ".svg")], check=True)
        subprocess.run(["/usr/bin/convert", png, "-strip", "-colors", "255", gif], check=True)
        files[f"{stem}{suffix}.gif"] = gif
    return files


def place_names(city_txt):
    names, country = set(), ""
    for line in open(city_txt, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("@ "):
            name = line[2:-4]
            names.add(name)
            country = name.split(",")[0] + ("," if "," in name else "")
        else:
            names.add(f"{country} {line}")
    return names


def flag_rows(countries_tsv, city_txt):
    """The FLAG.INF rows, each with the flag-icons pictures it needs."""
    places = place_names(city_txt)
    rows = []
    for line in open(countries_tsv, encoding="utf-8"):
        a3, a2, _name = line.rstrip("\n").split("\t")
        stem = a2.lower()
        if not os.path.exists(os.path.join(SVG_DIR, stem + ".svg")):
            continue
        rows.append((f"1 {a3}:{stem}.gif", stem))
        for code, country, region, flag in REGION_FLAGS:
            if code == a3 and f"{country}, {region}" in places:
                rows.append((f"23{a3}:{country}:{region}:{flag}.gif {stem}.gif", flag))
    return rows


def main():
    check = sys.argv[1:2] == ["--check"]
    countries_tsv, city_txt, out_dir, build = sys.argv[1 + check:5 + check]
    rows = flag_rows(countries_tsv, city_txt)
    if check:
        with open(os.path.join(out_dir, "FLAG.INF"), encoding="utf-8") as fh:
            sys.exit(0 if fh.read() == "".join(r + "\n" for r, _ in rows) else 1)
    build = os.path.join(build, "flags")
    os.makedirs(build, exist_ok=True)
    members = {}
    for _, stem in rows:
        members.update(render(stem, build))
    if "gb.gif" not in members:
        members.update(render("gb", build))
    with open(os.path.join(out_dir, "FLAG.INF"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write("".join(r + "\n" for r, _ in rows))
    with zipfile.ZipFile(os.path.join(out_dir, "FLAG.ZIP"), "w", zipfile.ZIP_DEFLATED) as z:
        for name in sorted(members):
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(members[name], "rb") as fh:
                z.writestr(info, fh.read())
    print(f"FLAG.INF: {len(rows)} rows; FLAG.ZIP: {len(members)} pictures", file=sys.stderr)


if __name__ == "__main__":
    main()
