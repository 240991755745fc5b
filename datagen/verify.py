"""Proves the generated Historic.txt against the pinned tz source, compiled with zic.

For every distinct city it compares, at thousands of instants per place and
at every IANA transition and one second before it: the total UTC offset, the
UTC recovered from local times that are neither skipped nor repeated, and the
DST mark (skipped where the DST is a rearguard re-expression of IANA's
negative DST). The engine is Chronivo's own, asked through chronivo-cli's batch
mode (default: build/chronivo-cli of the source tree).

usage: python3 verify.py TABLES_DIR [--cli PATH] [--from 1970] [--to 2038]
"""
import argparse
import multiprocessing
import os
import random
import struct
import sys
from collections import defaultdict
from datetime import datetime, timezone

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cli_engine  # noqa: E402
import pins  # noqa: E402
from cli_engine import fmt  # noqa: E402
from cli_engine import days_from_civil  # noqa: E402


def tzif_transitions(zone):
    with open(pins.zone_file(zone), "rb") as fh:
        data = fh.read()
    def counts(off):
        return struct.unpack(">6l", data[off + 20:off + 44])
    isutc, isstd, leap, timecnt, typecnt, charcnt = counts(0)
    off = 44 + timecnt * 5 + typecnt * 6 + charcnt + leap * 8 + isstd + isutc
    isutc, isstd, leap, timecnt, typecnt, charcnt = counts(off)
    off += 44
    return list(struct.unpack(f">{timecnt}q", data[off:off + 8 * timecnt]))


def truth(tz, t):
    d = datetime.fromtimestamp(t, timezone.utc).astimezone(tz)
    return int(d.utcoffset().total_seconds()), int(d.dst().total_seconds())


def instants(zone, lo, hi, samples):
    tz = pins.zone(zone)
    ts = [t for t in tzif_transitions(zone) if lo <= t < hi]
    last = max([lo] + ts)
    # files without transitions far ahead: find the rest by scanning days
    t, prev = last, truth(tz, last)
    while t < hi:
        t2 = t + 86400
        cur = truth(tz, t2)
        if cur != prev:
            a, b = t, t2
            while b - a > 1:
                m = (a + b) // 2
                if truth(tz, m) == prev:
                    a = m
                else:
                    b = m
            ts.append(b)
            prev = cur
        t = t2
    rnd = random.Random(zone)
    pts = set()
    for t in ts:
        pts.update((t, t - 1))
    pts.update(rnd.randrange(lo, hi) for _ in range(samples))
    return sorted(pts), tz


def check_zone(args):
    name, zone, lo, hi, samples, engine, neg_spans = args
    pts, tz = instants(zone, lo, hi, samples)
    failures = []
    results = engine.many(name, pts)
    for t, (off, dst_mark) in zip(pts, results):
        toff, tdst = truth(tz, t)
        negative = tdst < 0 or any((a is None or a <= t) and (b is None or t < b) for a, b in neg_spans)
        if off != toff:
            failures.append(("offset", t, toff, off))
        elif not negative and dst_mark != (tdst != 0):
            failures.append(("dst", t, tdst != 0, dst_mark))
    # local -> UTC where the local time is unambiguous
    locs = []
    for t in pts[:: max(1, len(pts) // 400)] + [p + 7200 for p in pts if p in pts]:
        toff, _ = truth(tz, t)
        local = t + toff
        offs = {truth(tz, t + d)[0] for d in (-172800, -86400, 86400, 172800)} | {toff}
        sols = [o for o in offs if truth(tz, local - o)[0] == o]
        if len(sols) == 1:
            locs.append((local, local - sols[0]))
    if locs:
        back = engine.many_local(name, [l for l, _ in locs])
        for (local, want), got in zip(locs, back):
            if got != want:
                failures.append(("local", local, want, got))
    return name, zone, len(pts), failures


class CliEngine:
    def __init__(self, cli, tables):
        self.engine = cli_engine.CliEngine(cli, pins.read()["REFERENCE_TIME"])
        self.tables = tables

    def many(self, name, pts):
        rows = [[name, fmt(t)] for t in pts]
        out = []
        for t, row, answer in zip(pts, rows, self.engine.ask(self.tables, rows)):
            local, std, dst = cli_engine.local_from_utc(answer, row)
            out.append((local - t, dst != 0))
        return out

    def many_local(self, name, locals_):
        rows = [[name, "local", fmt(t)] for t in locals_]
        return [cli_engine.utc_from_local(answer, row)[0]
                for row, answer in zip(rows, self.engine.ask(self.tables, rows))]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tables")
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--cli", default=os.path.join(here, "..", "build", "chronivo-cli"))
    ap.add_argument("--from", dest="y1", type=int, default=1970)
    ap.add_argument("--to", dest="y2", type=int, default=2038)
    ap.add_argument("--samples", type=int, default=2000)
    ap.add_argument("--only")
    a = ap.parse_args()
    lo, hi = days_from_civil(a.y1, 1, 1) * 86400, days_from_civil(a.y2, 1, 1) * 86400
    ids = [l.rstrip("\n").split("\t") for l in open(os.path.join(a.tables, "zone-ids.txt"), encoding="utf-8")]
    ids = [x for x in ids if len(x) == 2 and not x[0].startswith("#")]
    lines = [l.rstrip("\r\n") for l in open(os.path.join(a.tables, "Historic.txt"), encoding="utf-8")]
    lines = [l for l in lines if l.strip() and not l.startswith("#")]
    distinct = {l.strip() for l in lines if not (l[:1].isdigit() or l[:1] == "-" or l.startswith("Rule "))}
    distinct = {d.split("\t")[0] for d in distinct}
    neg = defaultdict(list)
    negpath = os.path.join(os.path.dirname(os.path.abspath(__file__)), "build", "rearguard-spans.txt")
    if os.path.exists(negpath):
        for l in open(negpath):
            z, s, e = l.split()
            neg[z].append((None if s == "-" else int(s), None if e == "-" else int(e)))
    engine = CliEngine(a.cli, a.tables)
    pins.zoneinfo_dir()  # compiled once, before the workers fork
    jobs = [(n, z, lo, hi, a.samples, engine, neg[z]) for n, z in ids
            if n in distinct and (not a.only or a.only in z)]
    total = bad_zones = 0
    by_kind = defaultdict(int)
    with multiprocessing.Pool(2) as pool:
        for name, zone, n, fails in pool.imap_unordered(check_zone, jobs):
            total += n
            if fails:
                bad_zones += 1
                for f in fails:
                    by_kind[f[0]] += 1
                print(f"{zone} ({name}): {len(fails)} of {n}: " +
                      "; ".join(f"{k} {fmt(t)} want {w} got {g}" for k, t, w, g in fails[:3]))
    print(f"places {len(jobs)}, instants {total}, places with disagreements {bad_zones}, "
          f"disagreements {dict(by_kind)}")


if __name__ == "__main__":
    main()
