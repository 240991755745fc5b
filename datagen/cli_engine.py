"""Chronivo's time engine, asked through the batch mode of the built chronivo-cli.

Instants are whole seconds since 1970-01-01 (UTC, or the same count on a place's wall clock).
"""
import os
import shutil
import subprocess
import tempfile
from datetime import datetime, timedelta

EPOCH = datetime(1970, 1, 1)


def fmt(t):
    """'YYYY-MM-DD hh:mm:ss' of an instant."""
    d = EPOCH + timedelta(seconds=t)
    return f"{d.year:04d}-{d.month:02d}-{d.day:02d} {d.hour:02d}:{d.minute:02d}:{d.second:02d}"


def parse(text):
    return int((datetime.strptime(text, "%Y-%m-%d %H:%M:%S") - EPOCH).total_seconds())


MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def days_from_civil(y, m, d):
    """Days since 1970-01-01 of a Gregorian date."""
    return (datetime(y, m, d) - EPOCH).days


def fmt_hms(seconds, whole_hours_short=True):
    """[-]H[:MM[:SS]] as the historic table writes offsets and times."""
    sign = "-" if seconds < 0 else ""
    s = abs(seconds)
    h, m, sec = s // 3600, s // 60 % 60, s % 60
    if whole_hours_short and m == 0 and sec == 0:
        return f"{sign}{h}"
    if sec == 0:
        return f"{sign}{h}:{m:02d}"
    return f"{sign}{h}:{m:02d}:{sec:02d}"


def parse_hms(text):
    """[-]H[:M[:S]] into seconds."""
    if text in ("-", ""):
        return 0
    sign = -1 if text.startswith("-") else 1
    parts = [int(p) for p in text.lstrip("-").split(":")] + [0, 0]
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2])


def fmt_until(wall):
    """A zone line's until ("YYYY" or "DDMonYYYY@H:MM[:SS]") of a wall-clock instant."""
    d = EPOCH + timedelta(seconds=wall)
    secs = wall % 86400
    if secs == 0 and d.month == 1 and d.day == 1:
        return f"{d.year}"
    return f"{d.day:02d}{MONTHS[d.month - 1]}{d.year}@{fmt_hms(secs, False)}"


def parse_until(text):
    """The wall-clock instant of an until written by fmt_until."""
    if text.isdigit():
        return days_from_civil(int(text), 1, 1) * 86400
    day, month, year = int(text[:2]), MONTHS.index(text[2:5]) + 1, int(text[5:9])
    return days_from_civil(year, month, day) * 86400 + parse_hms(text[10:])


class EngineError(RuntimeError):
    pass


class CliEngine:
    def __init__(self, cli, now):
        """cli: path of chronivo-cli; now: 'YYYY-MM-DD hh:mm:ss', the engine's present."""
        if not cli or not os.access(cli, os.X_OK):
            raise EngineError(f"no chronivo-cli at {cli!r}: build it first "
                              "(cmake --build build --target chronivo-cli)")
        self.cli, self.now = cli, now

    def ask(self, tables, rows):
        """The answer lines for question rows (lists of fields, see chronivo-cli's usage) about
        the tables in the folder `tables`."""
        if not rows:
            return []
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as fh:
            fh.write("".join("\t".join(r) + "\n" for r in rows))
            path = fh.name
        try:
            run = subprocess.run([self.cli, "--tables", tables, "convert", "--batch", path,
                                  "--now", self.now], capture_output=True, text=True)
        finally:
            os.unlink(path)
        if run.returncode != 0:
            raise EngineError(f"chronivo-cli failed ({run.returncode}): {run.stderr.strip()}")
        out = run.stdout.splitlines()
        if len(out) != len(rows):
            raise EngineError(f"chronivo-cli answered {len(out)} of {len(rows)} questions")
        return out

    def ask_lines(self, city_txt, historic_lines, rows):
        """As ask, about a historic table given as its lines, with the city list city_txt."""
        folder = tempfile.mkdtemp(prefix="chronivo-datagen-")
        try:
            shutil.copy(city_txt, os.path.join(folder, "city.txt"))
            with open(os.path.join(folder, "Historic.txt"), "w", encoding="utf-8", newline="\n") as fh:
                fh.write("\n".join(historic_lines) + "\n")
            return self.ask(folder, rows)
        finally:
            shutil.rmtree(folder)


def fields(answer, question):
    """The tab-separated fields of an answer; EngineError for an "error" answer."""
    if answer.startswith("error\t"):
        raise EngineError(f"chronivo-cli: {answer[6:]} (asked {' / '.join(question)})")
    return answer.split("\t")


def local_from_utc(answer, question):
    """(local wall time, std offset hours, DST hours) of a UTC row's answer."""
    local, std, dst = fields(answer, question)
    return parse(local), float(std), float(dst)


def utc_from_local(answer, question):
    utc, std, dst = fields(answer, question)
    return parse(utc), float(std), float(dst)


def transitions(answer, question):
    """The UTC instants and DST amounts of a transitions row's answer."""
    if answer.startswith("error\t"):
        fields(answer, question)
    return [(parse(t), float(d)) for t, d in (item.split("=") for item in answer.split(";") if item)]


def until(answer, question):
    """The UTC until of an until row's answer; None for "max"."""
    f = fields(answer, question)
    return None if f == ["max"] else parse(f[0])
