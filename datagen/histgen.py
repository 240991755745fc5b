"""Translates the IANA tz database into Chronivo's Historic.txt.

Rule sets become rule blocks, written year by year from the exact expansion
of the IANA rules and then folded back into year ranges; zone lines become
zone lines with wall-clock until instants. Negative DST (Eire, Morocco,
Namibia, ...) is turned into positive DST of a standard offset one step
lower, the way IANA's rearguard form does it, because the engine only
counts a positive amount as daylight-saving time; only over the span where
the rules give negative saves, the rest of a zone line keeping its own
standard offset.
"""
from tzsource import (MAX_YEAR, MONTHS, WEEKDAYS, civil_from_days, days_from_civil,
                      expand_rules, last_explicit_year, parse_hms, year_of)

LAST_EXPANDED = 2045  # well past the last explicit IANA rule year before "max" but Morocco's
RULE_TEXT_LIMIT = 25


def fmt_hms(seconds, whole_hours_short=True):
    sign = "-" if seconds < 0 else ""
    s = abs(seconds)
    h, m, sec = s // 3600, s // 60 % 60, s % 60
    if whole_hours_short and m == 0 and sec == 0:
        return f"{sign}{h}"
    if sec == 0:
        return f"{sign}{h}:{m:02d}"
    return f"{sign}{h}:{m:02d}:{sec:02d}"


def day_text(event):
    """The day part of a rule text for one transition."""
    r = event.rule
    mon = MONTHS[r.month - 1]
    on = r.on
    if on.kind == "fixed":
        y, m, d = civil_from_days(event.days)
        return f"{d:02d}{MONTHS[m - 1]}"
    wd = WEEKDAYS[on.weekday]
    if on.kind == "last":
        return f"Last{wd}{mon}"
    if on.kind == "ge":
        return f"First{wd}{mon}" if on.day == 1 else f"First{wd}After{on.day:02d}{mon}"
    if on.day - 6 >= 1:  # the last weekday on or before day d is the first on or after d-6
        return f"First{wd}After{on.day - 6:02d}{mon}"
    y, m, d = civil_from_days(event.days)
    return f"{d:02d}{MONTHS[m - 1]}"


def rule_text(event, time_value, utc):
    """(rule text, year it falls in). A fixed day is written with a time of
    day from 0 to 24 hours, so that a change at 24:00 on 31 December is the
    first of January of the next year, where the rule check expects it."""
    suffix = "(UTC)" if utc else ""
    text = f"{day_text(event)}@{fmt_hms(time_value)}{suffix}"
    if event.rule.on.kind != "fixed" and len(text) <= RULE_TEXT_LIMIT \
            and (event.rule.on.kind != "le" or event.rule.on.day - 6 >= 1):
        return text, event.year
    days, secs = divmod(event.days * 86400 + time_value, 86400)
    y, m, d = civil_from_days(days)
    return f"{d:02d}{MONTHS[m - 1]}@{fmt_hms(secs)}{suffix}", y


def engine_events(event, shift):
    """The engine transitions (kind, rule text, amount) for one IANA transition.

    The engine turns a wall-clock rule time into UTC with the DST it has
    running just before; the time written is chosen so that the instant
    comes out as IANA's."""
    b, a = event.before + shift, event.after + shift
    t, kind = event.rule.at, event.rule.at_kind

    def text(r_engine):
        if kind == "u":
            return rule_text(event, t, True)
        if kind == "s":
            return rule_text(event, t - shift + r_engine, False)
        return rule_text(event, t - shift - event.before + r_engine, False)

    if b == a:
        return []
    if b == 0:
        return [("S", *text(0), a)]
    if a == 0:
        return [("E", *text(b), b)]
    return [("E", *text(b), b), ("S", *text(0), a)]


def year_lines(evs):
    """Pair the engine transitions of one year into rule lines (From, To, amount)."""
    out, i = [], 0
    while i < len(evs):
        k, txt, amt = evs[i]
        if i + 1 < len(evs) and evs[i + 1][0] != k and evs[i + 1][2] == amt:
            k2, txt2 = evs[i + 1][0], evs[i + 1][1]
            out.append((txt, txt2, amt) if k == "S" else (txt2, txt, amt))
            i += 2
        else:
            out.append((txt, "@", amt) if k == "S" else ("@", txt, amt))
            i += 1
    return out


class RuleBlocks:
    def __init__(self, data):
        self.data = data
        self.events = {}
        self.blocks = {}  # key -> (name, lines)
        self.order = []

    def expanded(self, name):
        if name not in self.events:
            lines = self.data.rules[name]
            last = max(LAST_EXPANDED, last_explicit_year(lines) + 1)
            self.events[name] = expand_rules(lines, last)
        return self.events[name]

    def block(self, name, shift=0, start=None, end=None, stdoff=0):
        """The rule block of one rule set, its saves raised by shift (negative
        DST made positive). A block for a part of a zone line holds only the
        changes after its start (UTC, exclusive) and before its end, and opens
        with the DST in force at the start."""
        key = (name, shift, start, end)
        if key in self.blocks:
            return self.blocks[key][0]
        events = self.expanded(name)
        lines_by_year = {}
        if start is None and end is None and not shift:
            block_name = name
        else:
            if start is not None:
                block_name = f"{name}_{civil_from_days(start // 86400)[0]}"
            else:
                block_name = f"{name}_to{civil_from_days(end // 86400)[0]}"
            used = {v[0] for v in self.blocks.values()}
            base, suffix = block_name, 2
            while block_name in used:
                block_name = f"{base}_{suffix}"
                suffix += 1
        if start is not None:
            events = [e for e in events if e.instant(stdoff) > start]
            s0 = save_at(self.expanded(name), stdoff, start) + shift
            if s0:
                days, secs = divmod(start, 86400)
                y, m, d = civil_from_days(days)
                lines_by_year[y] = [("S", f"{d:02d}{MONTHS[m - 1]}@{fmt_hms(secs)}(UTC)", s0)]
        if end is not None:
            events = [e for e in events if e.instant(stdoff) < end]
        for e in events:
            for kind, txt, year, amount in engine_events(e, shift):
                lines_by_year.setdefault(year, []).append((kind, txt, amount))
        open_ended = end is None and any(r.to_year == MAX_YEAR for r in self.data.rules[name])
        last = last_explicit_year(self.data.rules[name])
        years = sorted(y for y in lines_by_year if lines_by_year[y])
        if open_ended:
            years = [y for y in years if y <= last + 1]
        rows = []  # [from, to, lines]
        for y in years:
            ls = year_lines(lines_by_year[y])
            if all(t == "@" for f, t, a in ls):
                # The engine drops a place's rules as stale when its last DST end
                # lies in an earlier year; a change of nought on 1 January keeps
                # a year that only starts DST current.
                ls = [("@", "01Jan@0", 0)] + ls
            if rows and len(ls) == 1 and rows[-1][2] == ls and rows[-1][1] == y - 1 and len(rows[-1][2]) == 1:
                rows[-1][1] = y
            else:
                rows.append([y, y, ls])
        if open_ended and rows and rows[-1][1] == last + 1 and len(rows[-1][2]) == 1:
            rows[-1][1] = MAX_YEAR
        text = [f"Rule {block_name}"]
        for y1, y2, ls in rows:
            years_field = f"{y1}" if y1 == y2 else f"{y1}-{y2}"
            for f, t, a in ls:
                text.append(f"{years_field}\t{f}\t{t}\t{fmt_hms(a, False)}")
        self.blocks[key] = (block_name, text)
        self.order.append(key)
        return block_name


def save_at(events, stdoff, instant):
    """IANA's save in force at a UTC instant under one rule set and offset."""
    save = 0
    for e in events:
        if e.instant(stdoff) <= instant:
            save = e.after
        else:
            break
    return save


def until_instant(zl, events):
    """UTC instant of a zone line's until, and the save in force just before it."""
    y, m, on, at, kind = zl.until
    local = on.days(y, m) * 86400 + at
    if kind == "u":
        utc = local
    elif kind == "s":
        utc = local - zl.stdoff
    else:
        utc = local - zl.stdoff - zl.fixed_save
        if events:
            # As zic does: the rule changes are taken in time order, and the
            # line ends as soon as the wall clock, on the save in force,
            # reaches the until; a change at that very instant belongs to the
            # next line.
            save = 0
            for e in events:
                if utc - save <= e.instant(zl.stdoff):
                    break
                save = e.after
            utc -= save
    save = zl.fixed_save if not events else save_at(events, zl.stdoff, utc - 1)
    return utc, save


def fmt_until(wall):
    days, secs = divmod(wall, 86400)
    y, m, d = civil_from_days(days)
    if secs == 0 and m == 1 and d == 1:
        return f"{y}"
    return f"{d:02d}{MONTHS[m - 1]}{y}@{fmt_hms(secs, False)}"


def parse_until(text):
    """The wall-clock instant of an until written by fmt_until."""
    if text.isdigit():
        return days_from_civil(int(text), 1, 1) * 86400
    day, month, year = int(text[:2]), MONTHS.index(text[2:5]) + 1, int(text[5:9])
    return days_from_civil(year, month, day) * 86400 + parse_hms(text[10:])


def negative_span(events, stdoff, lo, hi):
    """Where a rule set gives negative saves within [lo, hi) (UTC): from the
    first negative save to the last return to a save of nought or more, or to
    hi when the saves stay negative; None when there is no negative save."""
    first = lo if save_at(events, stdoff, lo) < 0 else None
    last, save = None, save_at(events, stdoff, lo)
    for e in events:
        t = e.instant(stdoff)
        if t <= lo:
            continue
        if t >= hi:
            break
        if e.after < 0:
            if first is None:
                first = t
            last = None
        elif save < 0:
            last = t
        save = e.after
    if first is None:
        return None
    return first, hi if last is None else last


def ends_before_change(events, stdoff, until):
    """Whether a DST end of the rules falls on a zone line's until (UTC) and
    another change of the rules follows it within the same year."""
    at = [e for e in events if e.instant(stdoff) == until and e.after < e.before]
    return bool(at) and any(until < e.instant(stdoff) and year_of(e.instant(stdoff)) == year_of(until)
                            for e in events)


def rule_segments(events, stdoff, lo, hi):
    """The parts of a zone line's span [lo, hi) and the shift of each: the
    span of negative saves is written with its saves raised by the deepest
    of them (and the standard offset lowered as much), the rest as it is."""
    neg = negative_span(events, stdoff, lo, hi)
    if neg is None:
        return [(lo, hi, 0)]
    a, b = neg
    saves = [save_at(events, stdoff, a)] + [e.after for e in events if a < e.instant(stdoff) < b]
    parts = [(lo, a, 0), (a, b, max(0, -min(saves))), (b, hi, 0)]
    return [p for p in parts if p[0] < p[1]]


def zone_lines(data, blocks, zone_id):
    """The zone lines of one IANA zone, and for each its UTC span and
    whether its DST is a rearguard re-expression of negative DST.

    Negative DST is re-expressed only over the span where the rules give it
    (a fixed negative save over its whole line): a standard offset lowered by
    the deepest negative save, with positive DST. Before and after that span
    a zone line keeps its own standard offset and its rules (none where they
    save nothing there), so it is split into up to three lines."""
    out, spans = [], []
    start = None
    far = 10 ** 12
    for zl in data.zones[zone_id]:
        events = blocks.expanded(zl.rules) if zl.rules not in ("-", "") else None
        if zl.until is not None:
            utc, _ = until_instant(zl, events)
        else:
            utc = None
        lo = start if start is not None else -far
        hi = utc if utc is not None else far
        segments = rule_segments(events, zl.stdoff, lo, hi) if events is not None else [(lo, hi, 0)]
        for seg_lo, seg_hi, shift in segments:
            whole = (seg_lo, seg_hi) == (lo, hi)
            std, fixed, field2, shifted = zl.stdoff - shift, zl.fixed_save, "-", shift > 0
            if fixed < 0:
                std, fixed, shifted = std + fixed, 0, True
            if events is not None:
                inner = [save_at(events, zl.stdoff, seg_lo)] + [
                    e.after for e in events if seg_lo < e.instant(zl.stdoff) < seg_hi]
                if whole and not shift and ends_before_change(events, zl.stdoff, seg_hi):
                    # The engine reads the DST at a line's until from the changes
                    # around it; a later change of the same year would hide a DST
                    # end at the until itself, so the block stops with that end.
                    field2 = blocks.block(zl.rules, 0, None, seg_hi + 1, zl.stdoff)
                elif whole and not shift:
                    field2 = blocks.block(zl.rules)
                elif shift or any(inner):
                    field2 = blocks.block(zl.rules, shift, None if seg_lo == -far else seg_lo,
                                          None if seg_hi == far else seg_hi, zl.stdoff)
            seg_utc = None if seg_hi == far else seg_hi
            if seg_utc is None:
                until, save = "max", 0
            else:
                save = 0 if events is None else save_at(events, zl.stdoff, seg_utc - 1) + shift
                until = fmt_until(seg_utc + std + fixed + save)
            off = fmt_hms(std, False)
            if fixed:
                off += "+" + fmt_hms(fixed, False)
            out.append(f"{off}\t{field2}\t{until}")
            spans.append((None if seg_lo == -far else seg_lo, seg_utc, shifted, save))
        start = utc
    return out, spans
