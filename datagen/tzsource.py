"""Reader of the IANA tz database in zic input form (tzdata.zi) and exact
expansion of its rules into transitions.

Everything here works in whole seconds; instants are seconds since
1970-01-01 00:00 UTC (negative before), wall-clock values are the same count
taken on the local clock.
"""
import re
from dataclasses import dataclass, field

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]  # Python weekday() order
MAX_YEAR = 9999  # what "max" stands for: the last year the program takes


def days_from_civil(y, m, d):
    """Days since 1970-01-01 of a proleptic Gregorian date; d may roll over."""
    y -= m <= 2
    era = (y if y >= 0 else y - 399) // 400
    yoe = y - era * 400
    doy = (153 * (m + (-3 if m > 2 else 9)) + 2) // 5 + d - 1
    doe = yoe * 365 + yoe // 4 - yoe // 100 + doy
    return era * 146097 + doe - 719468


def civil_from_days(z):
    z += 719468
    era = (z if z >= 0 else z - 146096) // 146097
    doe = z - era * 146097
    yoe = (doe - doe // 1460 + doe // 36524 - doe // 146096) // 365
    y = yoe + era * 400
    doy = doe - (365 * yoe + yoe // 4 - yoe // 100)
    mp = (5 * doy + 2) // 153
    d = doy - (153 * mp + 2) // 5 + 1
    m = mp + (3 if mp < 10 else -9)
    return (y + (m <= 2), m, d)


def year_of(t):
    return civil_from_days(t // 86400)[0]


def weekday_of_days(days):
    """0 = Monday .. 6 = Sunday."""
    return (days + 3) % 7


def match_prefix(text, names):
    hits = [i for i, n in enumerate(names) if n.lower().startswith(text.lower())]
    if len(hits) != 1:
        raise ValueError("ambiguous or unknown name: " + text)
    return hits[0]


def parse_hms(text):
    """[-]H[:M[:S]] into seconds."""
    if text in ("-", ""):
        return 0
    sign = -1 if text.startswith("-") else 1
    parts = [int(p) for p in text.lstrip("-").split(":")]
    while len(parts) < 3:
        parts.append(0)
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2])


def parse_at(text):
    """An AT or until time: (seconds, kind) with kind 'w', 's' or 'u'."""
    kind = "w"
    if text and text[-1] in "wsugz":
        kind = {"w": "w", "s": "s", "u": "u", "g": "u", "z": "u"}[text[-1]]
        text = text[:-1]
    return parse_hms(text), kind


@dataclass(frozen=True)
class DaySpec:
    """ON field: kind 'fixed' (day), 'last' (weekday), 'ge' or 'le' (weekday, day)."""
    kind: str
    weekday: int = -1
    day: int = 0

    def days(self, year, month):
        if self.kind == "fixed":
            return days_from_civil(year, month, self.day)
        if self.kind == "last":
            d = days_from_civil(year, month + 1, 1) - 1
            while weekday_of_days(d) != self.weekday:
                d -= 1
            return d
        d = days_from_civil(year, month, self.day)
        step = 1 if self.kind == "ge" else -1
        while weekday_of_days(d) != self.weekday:
            d += step
        return d


def parse_on(text):
    if text.isdigit():
        return DaySpec("fixed", day=int(text))
    if text.startswith("last"):
        return DaySpec("last", weekday=match_prefix(text[4:], WEEKDAYS))
    m = re.fullmatch(r"([A-Za-z]+)([<>]=)(\d+)", text)
    if not m:
        raise ValueError("bad day: " + text)
    return DaySpec("ge" if m.group(2) == ">=" else "le",
                   weekday=match_prefix(m.group(1), WEEKDAYS), day=int(m.group(3)))


@dataclass
class RuleLine:
    from_year: int
    to_year: int
    month: int
    on: DaySpec
    at: int
    at_kind: str
    save: int


@dataclass
class ZoneLine:
    stdoff: int
    rules: str  # "-", a rule name, or "" when a fixed save is given
    fixed_save: int
    until: tuple | None  # (year, month, DaySpec, seconds, kind) or None for the last line


@dataclass
class TzData:
    version: str = ""
    rules: dict = field(default_factory=dict)
    zones: dict = field(default_factory=dict)
    links: dict = field(default_factory=dict)


def parse_until(fields):
    year = int(fields[0])
    month = match_prefix(fields[1], MONTHS) + 1 if len(fields) > 1 else 1
    on = parse_on(fields[2]) if len(fields) > 2 else DaySpec("fixed", day=1)
    at, kind = parse_at(fields[3]) if len(fields) > 3 else (0, "w")
    return (year, month, on, at, kind)


def parse_zone_fields(f):
    stdoff = parse_hms(f[0])
    rules, fixed = f[1], 0
    if rules != "-" and re.fullmatch(r"-?\d+(:\d+)*[sd]?", rules):
        fixed = parse_hms(rules.rstrip("sd"))
        rules = "-" if fixed == 0 else ""
    until = parse_until(f[3:]) if len(f) > 3 else None
    return ZoneLine(stdoff, rules, fixed, until)


def read_tzdata(path):
    data = TzData()
    current = None
    with open(path, encoding="utf-8") as fh:
        for raw in fh:
            line = raw.split("#", 1)[0].strip() if not raw.startswith("# version") else raw
            if raw.startswith("# version"):
                data.version = raw.split()[2]
                continue
            if not line:
                continue
            f = line.split()
            if f[0] == "R":
                fy = int(f[2])
                ty = {"o": fy, "only": fy}.get(f[3])
                if ty is None:
                    ty = MAX_YEAR if "max".startswith(f[3]) and not f[3].isdigit() else int(f[3])
                at, kind = parse_at(f[7])
                save = parse_hms(f[8].rstrip("sd"))
                data.rules.setdefault(f[1], []).append(
                    RuleLine(fy, ty, match_prefix(f[5], MONTHS) + 1, parse_on(f[6]), at, kind, save))
                current = None
            elif f[0] == "Z":
                current = f[1]
                data.zones[current] = [parse_zone_fields(f[2:])]
            elif f[0] == "L":
                data.links[f[2]] = f[1]
                current = None
            else:
                data.zones[current].append(parse_zone_fields(f))
    return data


@dataclass
class RuleEvent:
    """One transition of a rule set: its year, the rule line that made it,
    the local date (days) and time, and the save before and after it."""
    year: int
    rule: RuleLine
    days: int
    before: int
    after: int

    def instant(self, stdoff, save_before=None):
        b = self.before if save_before is None else save_before
        t = self.days * 86400 + self.rule.at
        if self.rule.at_kind == "u":
            return t
        if self.rule.at_kind == "s":
            return t - stdoff
        return t - stdoff - b


def expand_rules(lines, last_year):
    """All transitions of a rule set up to last_year, in order, with the save
    in force before and after each."""
    events = []
    first = min(r.from_year for r in lines)
    for y in range(first, last_year + 1):
        year_events = []
        for r in lines:
            if r.from_year <= y <= r.to_year:
                year_events.append((r.on.days(y, r.month) * 86400 + r.at, r))
        year_events.sort(key=lambda e: e[0])
        for t, r in year_events:
            events.append(RuleEvent(y, r, r.on.days(y, r.month), 0, r.save))
    save = 0
    for e in events:
        e.before = save
        save = e.after
    return events


def last_explicit_year(lines):
    years = [r.from_year for r in lines] + [r.to_year for r in lines if r.to_year != MAX_YEAR]
    return max(years)
