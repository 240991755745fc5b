"""Writes Historic.txt for the distinct cities of the city table.

usage: python3 build_historic.py DISTINCT_TSV OUT_DIR
DISTINCT_TSV holds "name<TAB>IANA zone id" for every distinct city, in city
table order. The first place of each IANA zone gets the zone lines; later
places of the same zone get a LinkTo line.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from enginesim import Engine  # noqa: E402
from histgen import RuleBlocks, fmt_until, zone_lines  # noqa: E402
from tzsource import days_from_civil, read_tzdata  # noqa: E402

TZDATA = "/usr/share/zoneinfo/tzdata.zi"


def canonical(data, zone):
    while zone in data.links:
        zone = data.links[zone]
    return zone


def build(distinct, data):
    blocks = RuleBlocks(data)
    places, first_of_zone, spans = [], {}, {}
    for name, zone in distinct:
        z = canonical(data, zone)
        if z in first_of_zone:
            places.append((name, None, first_of_zone[z]))
            continue
        first_of_zone[z] = name
        lines, sp = zone_lines(data, blocks, z)
        spans[name] = (zone, sp)
        places.append((name, lines, None))
    out = [f"# Chronivo historic zone table, made from the IANA tz database {data.version}",
           "# by datagen/build_historic.py; do not edit by hand."]
    for key in blocks.order:
        out += blocks.blocks[key][1]
    zone_line_index = {}
    for name, lines, link in places:
        if lines is None:
            out.append(f"{name}\tLinkTo\t{link}")
        else:
            out.append(name)
            zone_line_index[name] = len(out)
            out += lines
    return out, spans, zone_line_index


def correct_untils(out, spans, zone_line_index):
    """Moves each until so that the engine ends the zone line at IANA's
    instant: the engine takes the DST in force at an until from its own
    transition list, which can differ where a zone line ends together with
    a DST change."""
    kept = [i for i, l in enumerate(out) if l.strip() and not l.startswith("#")]
    pos = {i: k for k, i in enumerate(kept)}
    eng = Engine([out[i] for i in kept], startup=days_from_civil(2026, 6, 1) * 86400, current_year=2026)
    moved = 0
    for name, (zone, sp) in spans.items():
        first = zone_line_index[name]
        for n, (start, until, shifted, save) in enumerate(sp):
            if until is None:
                continue
            k = pos[first + n]
            for _ in range(4):
                eng.extract_tz(k, until)
                delta = until - eng.last_until
                if delta == 0:
                    break
                f = eng.lines[k].split("\t")
                wall = parse_until(f[2]) + delta
                f[2] = fmt_until(wall)
                eng.lines[k] = "\t".join(f)
                moved += 1
            out[first + n] = eng.lines[k]
    return moved


def patch_zone_starts(out, spans, zone_line_index, lo_year=1900):
    """Where the engine's offset at the start of a zone line differs from
    IANA's (a rule change at the very instant a zone line begins, which zic
    takes as already in force), a zone line of fixed offset covers the time
    up to IANA's next transition."""
    from verify import truth, tzif_transitions
    from zoneinfo import ZoneInfo
    from histgen import fmt_hms
    kept = [i for i, l in enumerate(out) if l.strip() and not l.startswith("#")]
    pos = {i: k for k, i in enumerate(kept)}
    eng = Engine([out[i] for i in kept], startup=days_from_civil(2026, 6, 1) * 86400, current_year=2026)
    inserts = {}
    lo = days_from_civil(lo_year, 1, 1) * 86400
    for name, (zone, sp) in spans.items():
        tz = ZoneInfo(zone)
        trans = tzif_transitions(zone)
        for n, (start, until, shifted, save) in enumerate(sp):
            if start is None or start < lo:
                continue
            local, std, dst = eng.local_from_utc(name, start)
            toff, tdst = truth(tz, start)
            if local - start == toff and (dst > 0) == (tdst > 0):
                continue
            nxt = min([t for t in trans if t > start] + ([until] if until else []))
            # The patch ends at the engine's own first change of the line where
            # that already agrees with IANA: a line of fixed DST kept short
            # leaves no local time of its own in the last hour before its end
            # in UTC, which the engine takes for the hour that repeats.
            # The until instants of a place must not go backwards on the wall clock.
            prev_wall = parse_until(out[zone_line_index[name] + n - 1].split("\t")[2])
            own = sorted({t[0] for t in eng.trans if start < t[0] < nxt and t[0] + toff >= prev_wall})
            for c in own:
                c_local, _, c_dst = eng.local_from_utc(name, c)
                c_off, c_tdst = truth(tz, c)
                if c_local - c == c_off and (c_dst > 0) == (c_tdst > 0):
                    nxt = c
                    break
            line_std = out[zone_line_index[name] + n].split("\t")[0].split("+")[0]
            std_s = round(float(eng_hours(line_std)) * 3600)
            extra = toff - std_s
            off = fmt_hms(std_s, False) + ("+" + fmt_hms(extra, False) if extra > 0 else "")
            if extra < 0:
                off = fmt_hms(toff, False)
            inserts[zone_line_index[name] + n] = f"{off}\t-\t{fmt_until(nxt + toff)}"
    for i in sorted(inserts, reverse=True):
        out.insert(i, inserts[i])
    return len(inserts)


def eng_hours(text):
    from enginesim import hours
    return hours(text)


def parse_until(text):
    from enginesim import MONTHS, hms
    if text.isdigit():
        return days_from_civil(int(text), 1, 1) * 86400
    h, m, s = hms(text[10:])
    return days_from_civil(int(text[5:9]), MONTHS[text[2:5]], int(text[:2])) * 86400 + h * 3600 + m * 60 + s


def main():
    distinct = [l.rstrip("\n").split("\t") for l in open(sys.argv[1], encoding="utf-8") if l.strip()]
    outdir = sys.argv[2]
    data = read_tzdata(TZDATA)
    out, spans, index = build(distinct, data)
    moved = correct_untils(out, spans, index)
    patched = patch_zone_starts(out, spans, index)
    with open(os.path.join(outdir, "Historic.txt"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(out) + "\n")
    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(here, "build"), exist_ok=True)
    with open(os.path.join(here, "build", "rearguard-spans.txt"), "w") as fh:
        for name, (zone, sp) in spans.items():
            for start, until, shifted, save in sp:
                if shifted:
                    fh.write(f"{zone} {'-' if start is None else start} {'-' if until is None else until}\n")
    kept = sum(1 for l in out if l.strip() and not l.startswith("#"))
    print(f"Historic.txt: {kept} kept lines, {sum(1 for l in out if l.startswith('Rule '))} rule blocks, "
          f"{len(distinct)} places, {moved} untils moved, {patched} zone starts patched", file=sys.stderr)


if __name__ == "__main__":
    main()
