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


def days_from_civil(y, m, d):
    """Days since 1970-01-01 of a Gregorian date."""
    return (datetime(y, m, d) - EPOCH).days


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
