"""Writes Historic.txt for the distinct cities of the city table.

usage: python3 build_historic.py DISTINCT_TSV OUT_DIR --cli CHRONIVO_CLI --converter TZCONVERT
                                 [--now "YYYY-MM-DD hh:mm:ss"]
DISTINCT_TSV holds "name<TAB>IANA zone id" for every distinct city, in city
table order; OUT_DIR holds the city table (city.txt) and gets Historic.txt.
The first place of each IANA zone gets the zone lines; later places of the
same zone get a LinkTo line; the translation is Chronivo's own converter
(src/data/tz_convert.cpp), run through datagen/tzconvert. The table is then shaped against Chronivo's own
engine, asked through chronivo-cli's batch mode; --now is the engine's
present (default: the reference time of pins.conf).
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cli_engine  # noqa: E402
import pins  # noqa: E402
from cli_engine import (CliEngine, days_from_civil, fmt, fmt_hms, fmt_until,  # noqa: E402
                        parse_hms, parse_until)

TZDATA = pins.TZDATA


def build(distinct_tsv, converter):
    """The historic table as Chronivo's converter writes it (datagen/tzconvert, which runs
    src/data/tz_convert.cpp), before the shaping below: its lines, the spans of every place's zone
    lines, and the index of each place's first zone line."""
    with tempfile.TemporaryDirectory(prefix="chronivo-tzconvert-") as folder:
        historic, spans_file = os.path.join(folder, "Historic.txt"), os.path.join(folder, "spans")
        subprocess.run([converter, TZDATA, distinct_tsv, historic, spans_file], check=True)
        out = open(historic, encoding="utf-8").read().split("\n")[:-1]
        rows = [l.rstrip("\n").split("\t") for l in open(spans_file, encoding="utf-8")]
    spans, zone_line_index = {}, {}

    def opt(v):
        return None if v == "-" else int(v)
    for name, zone, index, start, until, shifted, save in rows:
        zone_line_index[name] = int(index)
        spans.setdefault(name, (zone, []))[1].append((opt(start), opt(until), shifted == "1", int(save)))
    return out, spans, zone_line_index


def correct_untils(out, spans, zone_line_index, ask):
    """Moves each until so that the engine ends the zone line at IANA's
    instant: the engine takes the DST in force at an until from its own
    transition list, which can differ where a zone line ends together with
    a DST change. ask(lines, rows) puts questions to the engine."""
    pending = [(name, n, until) for name, (zone, sp) in spans.items()
               for n, (start, until, shifted, save) in enumerate(sp) if until is not None]
    moved = 0
    for _ in range(4):
        rows = [[name, "until", str(n + 1), fmt(until)] for name, n, until in pending]
        still = []
        for (name, n, until), row, answer in zip(pending, rows, ask(out, rows)):
            got = cli_engine.until(answer, row)
            delta = until - got if got is not None else 0
            if delta == 0:
                continue
            k = zone_line_index[name] + n
            f = out[k].split("\t")
            f[2] = fmt_until(parse_until(f[2]) + delta)
            out[k] = "\t".join(f)
            moved += 1
            still.append((name, n, until))
        pending = still
        if not pending:
            break
    return moved


def patch_zone_starts(out, spans, zone_line_index, ask, lo_year=1900):
    """Where the engine's offset at the start of a zone line differs from
    IANA's (a rule change at the very instant a zone line begins, which zic
    takes as already in force), a zone line of fixed offset covers the time
    up to IANA's next transition."""
    from verify import truth, tzif_transitions
    lo = days_from_civil(lo_year, 1, 1) * 86400

    def agrees(answer, row, tz, t):
        local, std, dst = cli_engine.local_from_utc(answer, row)
        toff, tdst = truth(tz, t)
        return local - t == toff and (dst > 0) == (tdst > 0)

    starts = [(name, zone, n, start, until) for name, (zone, sp) in spans.items()
              for n, (start, until, shifted, save) in enumerate(sp) if start is not None and start >= lo]
    rows = [[name, fmt(start)] for name, zone, n, start, until in starts]
    wrong = [s for s, row, answer in zip(starts, rows, ask(out, rows))
             if not agrees(answer, row, pins.zone(s[1]), s[3])]
    # The engine's own changes of the line in force at each wrong start.
    rows = [[name, "transitions", fmt(start)] for name, zone, n, start, until in wrong]
    own_changes = [cli_engine.transitions(answer, row) for row, answer in zip(rows, ask(out, rows))]
    candidates = []
    for (name, zone, n, start, until), changes in zip(wrong, own_changes):
        tz = pins.zone(zone)
        toff, _ = truth(tz, start)
        nxt = min([t for t in tzif_transitions(zone) if t > start] + ([until] if until else []))
        # The patch ends at the engine's own first change of the line where
        # that already agrees with IANA: a line of fixed DST kept short
        # leaves no local time of its own in the last hour before its end
        # in UTC, which the engine takes for the hour that repeats.
        # The until instants of a place must not go backwards on the wall clock.
        prev_wall = parse_until(out[zone_line_index[name] + n - 1].split("\t")[2])
        own = sorted({t for t, _ in changes if start < t < nxt and t + toff >= prev_wall})
        candidates.append((tz, toff, nxt, own))
    rows = [[name, fmt(c)] for (name, *_), (tz, toff, nxt, own) in zip(wrong, candidates) for c in own]
    answers = iter(zip(rows, ask(out, rows)))
    inserts = {}
    for (name, zone, n, start, until), (tz, toff, nxt, own) in zip(wrong, candidates):
        for c in own:
            row, answer = next(answers)
            if agrees(answer, row, tz, c) and nxt > c:
                nxt = c
        line_std = out[zone_line_index[name] + n].split("\t")[0].split("+")[0]
        std_s = parse_hms(line_std)
        extra = toff - std_s
        off = fmt_hms(std_s, False) + ("+" + fmt_hms(extra, False) if extra > 0 else "")
        if extra < 0:
            off = fmt_hms(toff, False)
        inserts[zone_line_index[name] + n] = f"{off}\t-\t{fmt_until(nxt + toff)}"
    for i in sorted(inserts, reverse=True):
        out.insert(i, inserts[i])
    return len(inserts)


def main():
    ap = argparse.ArgumentParser(description="Writes Historic.txt for the distinct cities.")
    ap.add_argument("distinct")
    ap.add_argument("outdir")
    ap.add_argument("--cli", required=True, help="the built chronivo-cli")
    ap.add_argument("--converter", required=True, help="the built datagen/tzconvert")
    ap.add_argument("--now", default=pins.read()["REFERENCE_TIME"],
                    help="the engine's present, YYYY-MM-DD hh:mm:ss")
    a = ap.parse_args()
    problem = pins.check_tzdata(TZDATA)
    if problem:
        sys.exit("build_historic.py: " + problem)
    engine = CliEngine(a.cli, a.now)
    city_txt = os.path.join(a.outdir, "city.txt")

    def ask(lines, rows):
        return engine.ask_lines(city_txt, lines, rows)

    distinct = [l for l in open(a.distinct, encoding="utf-8") if l.strip()]
    outdir = a.outdir
    out, spans, index = build(a.distinct, a.converter)
    moved = correct_untils(out, spans, index, ask)
    patched = patch_zone_starts(out, spans, index, ask)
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
