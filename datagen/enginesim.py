"""A model of Chronivo's time engine (GetLocalDate with ExtractTZ, ExtractRule
and CheckDST for a place other than the own place), used to prove the
generated Historic.txt against IANA before the real engine is at hand.

Instants are whole seconds since 1970-01-01 (UTC or wall clock as noted).
"""
from tzsource import civil_from_days, days_from_civil, year_of

MONTHS = {m: i + 1 for i, m in enumerate(
    ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"])}
WEEKDAYS = {w: i + 1 for i, w in enumerate(["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"])}
YEAR3000 = days_from_civil(3000, 1, 1) * 86400
SERIAL_ZERO = days_from_civil(1899, 12, 30) * 86400


def leading_number(text):
    text = text.strip()
    i = 0
    while i < len(text) and (text[i].isdigit() or text[i] == "."):
        i += 1
    try:
        return float(text[:i]) if i else 0.0
    except ValueError:
        return 0.0


def hms(text):
    neg = text.startswith("-")
    if text[:1] in "+-" and text:
        text = text[1:]
    f = -1 if neg else 1
    if ":" not in text:
        return round(f * leading_number(text)), 0, 0
    h, rest = text.split(":", 1)
    if ":" in rest:
        m, s = rest.split(":", 1)
        return round(f * leading_number(h)), round(f * leading_number(m)), round(f * leading_number(s))
    return round(f * leading_number(h)), round(f * leading_number(rest)), 0


def hours(text):
    h, m, s = hms(text)
    return h + m / 60 + s / 3600


def add_hours(t, h):
    return t + round(h * 3600)


def weekday(days):  # 1 = Sunday
    return (days + 4) % 7 + 1


def specific_date(preset, year, rule):
    if rule[:2].isdigit():
        day = int(rule[:2])
        month = MONTHS.get(rule[2:5], 0)
        ttext = rule[6:]
        date = days_from_civil(year, month, day) * 86400
    elif rule.startswith("First"):
        r = rule[5:]
        wd = WEEKDAYS.get(r[:3], 0)
        r = r[3:]
        if r.startswith("After"):
            r = r[5:]
            start = int(r[:2])
            month = MONTHS.get(r[2:5], 0)
            ttext = r[6:]
        else:
            start = 1
            month = MONTHS.get(r[:3], 0)
            ttext = r[4:]
        date = preset
        for d in range(start, 39):
            dd = days_from_civil(year, month, d)
            if weekday(dd) == wd:
                date = dd * 86400
                break
    elif rule.startswith("Last"):
        wd = WEEKDAYS.get(rule[4:7], 0)
        month = MONTHS.get(rule[7:10], 0)
        ttext = rule[11:]
        date = preset
        for d in range(31, 0, -1):
            dd = days_from_civil(year, month, d)
            if weekday(dd) == wd and civil_from_days(dd)[1] == month:
                date = dd * 86400
                break
    else:
        return preset
    if ":" in ttext:
        h = hours(ttext)
    else:
        h = float(ttext)
    return add_hours(date, h) if h != 0 else date


class Engine:
    def __init__(self, lines, startup, current_year, hist_to_year=""):
        self.lines = lines  # kept lines
        self.startup = startup
        self.current_year = current_year
        self.hist_to_year = hist_to_year
        self.rule_names, self.rule_header = [], []
        self.skippable = [False] * len(lines)
        self.headers = {}
        self.links = []
        block, leading = "", False
        for k, line in enumerate(lines):
            if line.startswith("Rule "):
                block, leading = line[5:].strip(), True
                self.rule_names.append(block)
                self.rule_header.append(k)
            elif line[:1].isdigit() or line[:1] == "-":
                if block:
                    f = (line.split("\t") + ["", "", ""])[:4]
                    if f[1] == "@" or f[2] == "@":
                        leading = False
                    elif leading:
                        a = specific_date(0, 2000, f[1].replace("(UTC)", ""))
                        b = specific_date(0, 2000, f[2].replace("(UTC)", ""))
                        if a < b:
                            self.skippable[k] = True
                        else:
                            leading = False
            else:
                block = ""
                if "LinkTo" in line:
                    f = line.split("\t")
                    self.links.append((f[0], f[2]))
                else:
                    self.headers.setdefault(line.strip(), k)
        for a, b in self.links:
            self.headers[a] = self.headers[b]
        self.zone_line_start = SERIAL_ZERO

    # ---- ExtractRule ----
    def expired(self, i, target):
        if not self.skippable[i]:
            return False
        y = self.lines[i].split("\t")[0]
        if len(y) == 8 and y.endswith("max"):
            return False
        last = int(y[5:9]) if len(y) == 9 else int(y[:4])
        return last < year_of(target)

    def extract_rule(self, first, until_year, std, target):
        s = self
        r = 0.0
        s.start_rule = s.end_rule = ""
        s.dst_start = s.dst_end = s.startup
        Y = year_of(add_hours(target, std))
        from_year = to_year = 0
        start_first = False
        a = 0.0
        tr = s.trans
        i = first
        n_lines = len(s.lines)
        while i < n_lines:
            if s.expired(i, target):
                i += 1
                continue
            line = s.lines[i]
            if not line or not line[0].isdigit():
                break
            f = (line.split("\t") + ["", "", ""])[:4]
            yf = f[0]
            if len(yf) == 4:
                from_year = to_year = int(yf)
            elif len(yf) == 8:
                from_year = int(yf[:4])
                if s.hist_to_year:
                    to_year = max(int(s.hist_to_year), s.current_year + 1) if s.current_year > int(s.hist_to_year) else int(s.hist_to_year)
                else:
                    to_year = s.current_year + 1
            elif len(yf) == 9:
                from_year, to_year = int(yf[:4]), int(yf[5:9])
            if until_year < from_year or (Y < from_year and r == 0):
                if len(tr) >= 2:
                    s.start_rule, s.end_rule = tr[-2][2], tr[-1][2]
                break
            s.start_rule, s.end_rule = f[1], f[2]
            a = hours(f[3]) if f[3] else 1.0
            F, T = f[1], f[2]
            fu, tu = F.endswith("(UTC)"), T.endswith("(UTC)")
            F, T = F.replace("(UTC)", ""), T.replace("(UTC)", "")
            stop_walk = False
            for j in range(from_year, to_year + 1):
                if Y < j and r == 0:
                    break
                if F != "@" and T != "@":
                    s.dst_start = specific_date(s.dst_start, j, F)
                    s.dst_end = specific_date(s.dst_end, j, T)
                    start_first = s.dst_start < s.dst_end
                for _ in range(2):
                    if F != "@" and start_first:
                        s.dst_start = specific_date(s.dst_start, j, F)
                        if not fu:
                            inst = add_hours(add_hours(s.dst_start, -std), -r)
                        else:
                            inst = s.dst_start
                            s.dst_start = add_hours(add_hours(s.dst_start, std), r)
                        r += a
                        tr.append([inst, a, F])
                    if T != "@" and not start_first:
                        s.dst_end = specific_date(s.dst_end, j, T)
                        if not tu:
                            inst = add_hours(add_hours(s.dst_end, -std), -r)
                        else:
                            inst = s.dst_end
                            s.dst_end = add_hours(add_hours(s.dst_end, std), r)
                        r -= a
                        tr.append([inst, -a, T])
                    start_first = not start_first
                # trimming
                if F != "@" and T != "@" and s.dst_end < s.dst_start:
                    if tr and Y < year_of(tr[-1][0]) and r == tr[-1][1]:
                        tr.pop()
                        r = 0.0
                        break
                    if len(tr) == 3 and tr[0][1] + tr[1][1] == 0 and year_of(tr[0][0]) < Y and year_of(tr[1][0]) < Y:
                        tr[0] = tr[2]
                        del tr[1:]
                    if tr and Y < year_of(tr[-1][0]) and r == 0:
                        break
                for _ in range(2):
                    if tr and Y < year_of(tr[-1][0]) and r == tr[-1][1]:
                        tr.pop()
                    else:
                        break
                if tr and Y > year_of(tr[-1][0]) and r == 0:
                    tr.clear()
                elif tr and Y < year_of(tr[-1][0]) and r == 0:
                    break
            if len(tr) > 98 or i == n_lines - 1:
                break
            if tr and Y < year_of(tr[-1][0]) and r == 0:
                if len(tr) >= 4 and year_of(tr[2][0]) == year_of(target):
                    s.start_rule, s.end_rule = tr[2][2], tr[1][2]
                    s.dst_start = add_hours(tr[2][0], std)
                    s.dst_end = add_hours(tr[1][0], std + tr[0][1])
                break
            i += 1
        return a

    # ---- ExtractTZ ----
    def extract_tz(self, k, target):
        s = self
        f = (s.lines[k].split("\t") + ["", "", ""])[:3]
        O, N, U = f
        p = O.find("+", 1)
        if p >= 1:
            s.fixed = hours(O[p:])
            O = O[:p]
        else:
            s.fixed = 0.0
        std = hours(O)
        s.std = std
        if U == "max":
            until = YEAR3000
        else:
            if U.isdigit():
                until = days_from_civil(int(U), 1, 1) * 86400
            else:
                d = days_from_civil(int(U[5:9]), MONTHS.get(U[2:5], 0), int(U[:2])) * 86400
                h, m, sec = hms(U[10:])
                until = d + h * 3600 + m * 60 + sec
            until = add_hours(add_hours(until, -std), -s.fixed)
        rule_dst = 0.0
        s.trans = []
        if N != "-":
            idx = [i for i, nm in enumerate(s.rule_names) if nm == N]
            first = s.rule_header[idx[-1]] + 1 if idx else 0
            rule_dst = s.extract_rule(first, year_of(until), std, target)
        else:
            if s.fixed == 0:
                s.start_rule = s.end_rule = ""
                s.dst_start = s.dst_end = s.startup
            else:
                if year_of(s.zone_line_start) != 3000:
                    s.dst_start = s.zone_line_start
                s.dst_end = until
                s.trans = [[s.zone_line_start, s.fixed, "zls"], [until, -s.fixed, "until"]]
                s.start_rule, s.end_rule = "zls", "until"
                s.zone_line_start = until
        run = 0.0
        for t in s.trans:
            run += t[1]
            t[1] = run
        if U != "max":
            if N != "-":
                g = h = 0.0
                A = until
                for t in s.trans:
                    A = add_hours(until, -h)
                    if A <= t[0]:
                        g = h
                    if t[0] < target:
                        h = t[1]
                if s.trans and s.trans[-1][0] < A:
                    g = s.trans[-1][1]
                until = add_hours(until, -g)
                s.last_until = until
                s.zone_line_start = until
                rule_dst = g
            else:
                rule_dst = s.fixed
                s.trans = []
                s.last_until = until
            if until <= target:
                s.zone_line_start = until
                s.start_rule = s.end_rule = ""
                return False, 0.0
        return True, (0.0 if len(s.trans) < 1 else rule_dst)

    def local_from_utc(self, name, utc):
        """(local wall time, std offset hours, DST hours) at a UTC instant."""
        return self._get(name, utc, False, 0)

    def utc_from_local(self, name, local, repeated_is_dst=False):
        return self._get(name, local, True, local, repeated_is_dst)

    def _get(self, name, t, from_local, local_in, repeated_is_dst=False):
        s = self
        s.fixed = 0.0
        s.trans = []
        k = s.headers[name] + 1
        target = t
        while True:
            done, dst = s.extract_tz(k, target)
            if done:
                break
            k += 1
        std = s.std
        # the year asked for, on the place's clock (standard time when asked from UTC)
        asked_year = year_of(local_in) if from_local else year_of(add_hours(t, std))
        if asked_year > year_of(s.dst_end):
            s.start_rule = s.end_rule = ""
        if s.fixed > 0:
            dst = s.fixed
        if from_local:
            local, utc = t, add_hours(t, -std)
        else:
            utc, local = t, add_hours(t, std)
        if s.start_rule != "":
            amount = dst
            if from_local and add_hours(s.dst_end, -1) < local < s.dst_end:
                ans = repeated_is_dst
            else:
                v = s.fixed
                found = False
                for tt in s.trans:
                    if utc < tt[0]:
                        amount = v
                        found = True
                        break
                    v = tt[1]
                ans = v > 0
            dst = amount if ans else 0.0
        if dst != 0:
            if from_local:
                utc = add_hours(utc, -dst)
            else:
                local = add_hours(local, dst)
        return (utc if from_local else local), std, dst
