#include "data/tz_convert.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

namespace chronivo::tz {
namespace {

// Rule sets are expanded well past the last explicit year before "max" of any zone but Morocco's.
constexpr int kLastExpanded = 2045;
// The longest rule text the engine keeps as a weekday rule.
constexpr std::size_t kRuleTextLimit = 25;
constexpr std::int64_t kFar = 1000000000000LL;

std::string Two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string DateText(std::int64_t days) {
    const Civil c = CivilFromDays(days);
    return Two(c.day) + kMonths[c.month - 1];
}

// The day part of a rule text for one transition.
std::string DayText(const RuleEvent& e) {
    const DaySpec& on = e.rule->on;
    const std::string mon = kMonths[e.rule->month - 1];
    if (on.kind == DaySpec::Kind::kFixed) return DateText(e.days);
    const std::string wd = kWeekdays[on.weekday];
    if (on.kind == DaySpec::Kind::kLast) return "Last" + wd + mon;
    if (on.kind == DaySpec::Kind::kOnOrAfter)
        return on.day == 1 ? "First" + wd + mon : "First" + wd + "After" + Two(on.day) + mon;
    // The last weekday on or before day d is the first on or after d - 6.
    if (on.day - 6 >= 1) return "First" + wd + "After" + Two(on.day - 6) + mon;
    return DateText(e.days);
}

// The rule text of a transition and the year it falls in. A fixed day is written with a time of
// day from 0 to 24 hours, so that a change at 24:00 on 31 December is the first of January of the
// next year, where the rule check expects it.
std::pair<std::string, int> RuleText(const RuleEvent& e, std::int64_t time, bool utc) {
    const std::string suffix = utc ? "(UTC)" : "";
    const std::string text = DayText(e) + "@" + FormatHms(time) + suffix;
    const DaySpec& on = e.rule->on;
    if (on.kind != DaySpec::Kind::kFixed && text.size() <= kRuleTextLimit &&
        (on.kind != DaySpec::Kind::kOnOrBefore || on.day - 6 >= 1))
        return {text, e.year};
    const std::int64_t t = e.days * 86400 + time;
    const std::int64_t days = FloorDiv(t, 86400);
    return {DateText(days) + "@" + FormatHms(t - days * 86400) + suffix,
            static_cast<int>(CivilFromDays(days).year)};
}

struct EngineEvent {
    char kind;  // 'S' a DST start, 'E' an end
    std::string text;
    int year;
    std::int64_t amount;
};

// The engine transitions for one tz transition. The engine turns a wall-clock rule time into UTC
// with the DST it has running just before; the time written is chosen so that the instant comes
// out as the tz database's.
std::vector<EngineEvent> EngineEvents(const RuleEvent& e, std::int64_t shift) {
    const std::int64_t b = e.before + shift, a = e.after + shift;
    const std::int64_t t = e.rule->at;
    const char kind = e.rule->atKind;
    const auto text = [&](std::int64_t engineSave) {
        if (kind == 'u') return RuleText(e, t, true);
        if (kind == 's') return RuleText(e, t - shift + engineSave, false);
        return RuleText(e, t - shift - e.before + engineSave, false);
    };
    const auto make = [](char k, std::pair<std::string, int> tx, std::int64_t amount) {
        return EngineEvent{k, std::move(tx.first), tx.second, amount};
    };
    if (b == a) return {};
    if (b == 0) return {make('S', text(0), a)};
    if (a == 0) return {make('E', text(b), b)};
    return {make('E', text(b), b), make('S', text(0), a)};
}

struct YearLine {
    std::string from, to;
    std::int64_t amount;
    bool operator==(const YearLine&) const = default;
};

// Pairs the engine transitions of one year into rule lines.
std::vector<YearLine> PairYear(const std::vector<EngineEvent>& evs) {
    std::vector<YearLine> out;
    for (std::size_t i = 0; i < evs.size();) {
        const EngineEvent& e = evs[i];
        if (i + 1 < evs.size() && evs[i + 1].kind != e.kind && evs[i + 1].amount == e.amount) {
            const EngineEvent& n = evs[i + 1];
            out.push_back(e.kind == 'S' ? YearLine{e.text, n.text, e.amount}
                                        : YearLine{n.text, e.text, e.amount});
            i += 2;
        } else {
            out.push_back(e.kind == 'S' ? YearLine{e.text, "@", e.amount}
                                        : YearLine{"@", e.text, e.amount});
            i += 1;
        }
    }
    return out;
}

// The save in force at a UTC instant under one rule set and standard offset.
std::int64_t SaveAt(const std::vector<RuleEvent>& events, std::int64_t stdoff,
                    std::int64_t instant) {
    std::int64_t save = 0;
    for (const RuleEvent& e : events) {
        if (e.Instant(stdoff) > instant) break;
        save = e.after;
    }
    return save;
}

class RuleBlocks {
public:
    explicit RuleBlocks(const Source& source) : source_(source) {}

    const std::vector<RuleEvent>& Expanded(const std::string& name) {
        auto it = events_.find(name);
        if (it == events_.end()) {
            const auto& lines = source_.rules.at(name);
            const int last = std::max(kLastExpanded, LastExplicitYear(lines) + 1);
            it = events_.emplace(name, ExpandRules(lines, last)).first;
        }
        return it->second;
    }

    // The block of one rule set, its saves raised by shift (negative DST made positive). A block
    // for a part of a zone line holds only the changes after its start (UTC, exclusive) and
    // before its end, and opens with the DST in force at the start.
    std::string Block(const std::string& name, std::int64_t shift = 0,
                      std::optional<std::int64_t> start = {}, std::optional<std::int64_t> end = {},
                      std::int64_t stdoff = 0) {
        const Key key{name, shift, start, end};
        if (const auto it = index_.find(key); it != index_.end()) return blocks_[it->second].name;
        const std::vector<RuleEvent>& all = Expanded(name);
        std::string blockName = name;
        if (start || end || shift) {
            if (start)
                blockName = name + "_" + std::to_string(YearOf(*start));
            else if (end)
                blockName = name + "_to" + std::to_string(YearOf(*end));
            else
                blockName = name + "_shifted";
            std::set<std::string> used;
            for (const auto& b : blocks_) used.insert(b.name);
            const std::string base = blockName;
            for (int suffix = 2; used.count(blockName); ++suffix)
                blockName = base + "_" + std::to_string(suffix);
        }
        std::map<int, std::vector<EngineEvent>> byYear;
        if (start) {
            const std::int64_t s0 = SaveAt(all, stdoff, *start) + shift;
            if (s0) {
                const std::int64_t days = FloorDiv(*start, 86400);
                byYear[static_cast<int>(CivilFromDays(days).year)].push_back(
                    {'S', DateText(days) + "@" + FormatHms(*start - days * 86400) + "(UTC)", 0,
                     s0});
            }
        }
        for (const RuleEvent& e : all) {
            const std::int64_t t = e.Instant(stdoff);
            if (start && t <= *start) continue;
            if (end && t >= *end) continue;
            for (EngineEvent& ev : EngineEvents(e, shift)) byYear[ev.year].push_back(ev);
        }
        const auto& lines = source_.rules.at(name);
        const bool openEnded =
            !end && std::any_of(lines.begin(), lines.end(),
                                [](const RuleLine& r) { return r.toYear == kMaxYear; });
        const int last = LastExplicitYear(lines);
        struct Row {
            int from, to;
            std::vector<YearLine> lines;
        };
        std::vector<Row> rows;
        for (const auto& [y, evs] : byYear) {
            if (evs.empty() || (openEnded && y > last + 1)) continue;
            std::vector<YearLine> ls = PairYear(evs);
            if (std::all_of(ls.begin(), ls.end(), [](const YearLine& l) { return l.to == "@"; })) {
                // The engine drops a place's rules as stale when its last DST end lies in an
                // earlier year; a change of nought on 1 January keeps a year that only starts
                // DST current.
                ls.insert(ls.begin(), YearLine{"@", "01Jan@0", 0});
            }
            if (!rows.empty() && ls.size() == 1 && rows.back().lines == ls &&
                rows.back().to == y - 1 && rows.back().lines.size() == 1)
                rows.back().to = y;
            else
                rows.push_back({y, y, ls});
        }
        if (openEnded && !rows.empty() && rows.back().to == last + 1 &&
            rows.back().lines.size() == 1)
            rows.back().to = kMaxYear;
        Made made{blockName, {"Rule " + blockName}};
        for (const Row& row : rows) {
            const std::string years = row.from == row.to
                                          ? std::to_string(row.from)
                                          : std::to_string(row.from) + "-" + std::to_string(row.to);
            for (const YearLine& l : row.lines)
                made.text.push_back(years + "\t" + l.from + "\t" + l.to + "\t" +
                                    FormatHms(l.amount, false));
        }
        index_[key] = blocks_.size();
        blocks_.push_back(std::move(made));
        return blockName;
    }

    void AppendText(std::vector<std::string>& out) const {
        for (const Made& b : blocks_) out.insert(out.end(), b.text.begin(), b.text.end());
    }

private:
    using Key = std::tuple<std::string, std::int64_t, std::optional<std::int64_t>,
                           std::optional<std::int64_t>>;
    struct Made {
        std::string name;
        std::vector<std::string> text;
    };
    const Source& source_;
    std::map<std::string, std::vector<RuleEvent>> events_;
    std::map<Key, std::size_t> index_;
    std::vector<Made> blocks_;
};

// The UTC instant of a zone line's until. On the wall clock, as zic does: the rule changes are
// taken in time order, and the line ends as soon as the wall clock, on the save in force, reaches
// the until; a change at that very instant belongs to the next line.
std::int64_t UntilInstant(const ZoneLine& zl, const std::vector<RuleEvent>* events) {
    const Until& u = *zl.until;
    const std::int64_t local = u.on.Days(u.year, u.month) * 86400 + u.at;
    if (u.kind == 'u') return local;
    if (u.kind == 's') return local - zl.stdoff;
    std::int64_t utc = local - zl.stdoff - zl.fixedSave;
    if (events && !events->empty()) {
        std::int64_t save = 0;
        for (const RuleEvent& e : *events) {
            if (utc - save <= e.Instant(zl.stdoff)) break;
            save = e.after;
        }
        utc -= save;
    }
    return utc;
}

// Where a rule set gives negative saves within [lo, hi) (UTC): from the first negative save to
// the last return to a save of nought or more, or to hi when the saves stay negative.
std::optional<std::pair<std::int64_t, std::int64_t>> NegativeSpan(
    const std::vector<RuleEvent>& events, std::int64_t stdoff, std::int64_t lo, std::int64_t hi) {
    bool hasFirst = false, hasLast = false;
    std::int64_t first = 0, last = 0;
    std::int64_t save = SaveAt(events, stdoff, lo);
    if (save < 0) hasFirst = true, first = lo;
    for (const RuleEvent& e : events) {
        const std::int64_t t = e.Instant(stdoff);
        if (t <= lo) continue;
        if (t >= hi) break;
        if (e.after < 0) {
            if (!hasFirst) hasFirst = true, first = t;
            hasLast = false;
        } else if (save < 0) {
            hasLast = true, last = t;
        }
        save = e.after;
    }
    if (!hasFirst) return std::nullopt;
    return std::pair{first, hasLast ? last : hi};
}

// Whether a DST end of the rules falls on a zone line's until (UTC) and another change of the
// rules follows it within the same year.
bool EndsBeforeChange(const std::vector<RuleEvent>& events, std::int64_t stdoff,
                      std::int64_t until) {
    bool endsThere = false, laterSameYear = false;
    for (const RuleEvent& e : events) {
        const std::int64_t t = e.Instant(stdoff);
        if (t == until && e.after < e.before) endsThere = true;
        if (until < t && YearOf(t) == YearOf(until)) laterSameYear = true;
    }
    return endsThere && laterSameYear;
}

struct Segment {
    std::int64_t lo, hi, shift;
};

// The parts of a zone line's span [lo, hi) and the shift of each: the span of negative saves is
// written with its saves raised by the deepest of them (and the standard offset lowered as
// much), the rest as it is.
std::vector<Segment> RuleSegments(const std::vector<RuleEvent>& events, std::int64_t stdoff,
                                  std::int64_t lo, std::int64_t hi) {
    const auto neg = NegativeSpan(events, stdoff, lo, hi);
    if (!neg) return {{lo, hi, 0}};
    const auto [a, b] = *neg;
    std::int64_t deepest = SaveAt(events, stdoff, a);
    for (const RuleEvent& e : events) {
        const std::int64_t t = e.Instant(stdoff);
        if (a < t && t < b) deepest = std::min(deepest, e.after);
    }
    std::vector<Segment> parts;
    for (const Segment& s :
         {Segment{lo, a, 0}, Segment{a, b, std::max<std::int64_t>(0, -deepest)}, Segment{b, hi, 0}})
        if (s.lo < s.hi) parts.push_back(s);
    return parts;
}

// The zone lines of one zone and, for each, its span. Negative DST is re-expressed only over the
// span where the rules give it (a fixed negative save over its whole line): a standard offset
// lowered by the deepest negative save, with positive DST. Before and after that span a zone line
// keeps its own standard offset and its rules (none where they save nothing there), so it is
// split into up to three lines.
void ZoneLines(const Source& source, RuleBlocks& blocks, const std::string& zone,
               std::vector<std::string>& out, std::vector<LineSpan>& spans) {
    std::optional<std::int64_t> start;
    for (const ZoneLine& zl : source.zones.at(zone)) {
        const bool ruled = !zl.rules.empty() && zl.rules != "-";
        const std::vector<RuleEvent>* events = ruled ? &blocks.Expanded(zl.rules) : nullptr;
        std::optional<std::int64_t> utc;
        if (zl.until) utc = UntilInstant(zl, events);
        const std::int64_t lo = start ? *start : -kFar;
        const std::int64_t hi = utc ? *utc : kFar;
        const std::vector<Segment> segments =
            events ? RuleSegments(*events, zl.stdoff, lo, hi) : std::vector<Segment>{{lo, hi, 0}};
        for (const Segment& seg : segments) {
            const bool whole = seg.lo == lo && seg.hi == hi;
            std::int64_t std = zl.stdoff - seg.shift, fixed = zl.fixedSave;
            bool shifted = seg.shift > 0;
            std::string field2 = "-";
            if (fixed < 0) {
                std += fixed;
                fixed = 0;
                shifted = true;
            }
            const std::optional<std::int64_t> segLo =
                seg.lo == -kFar ? std::nullopt : std::optional(seg.lo);
            const std::optional<std::int64_t> segUtc =
                seg.hi == kFar ? std::nullopt : std::optional(seg.hi);
            if (events) {
                bool saves = SaveAt(*events, zl.stdoff, seg.lo) != 0;
                for (const RuleEvent& e : *events) {
                    const std::int64_t t = e.Instant(zl.stdoff);
                    if (seg.lo < t && t < seg.hi && e.after != 0) saves = true;
                }
                if (whole && !seg.shift && EndsBeforeChange(*events, zl.stdoff, seg.hi)) {
                    // The engine reads the DST at a line's until from the changes around it; a
                    // later change of the same year would hide a DST end at the until itself, so
                    // the block stops with that end.
                    field2 = blocks.Block(zl.rules, 0, std::nullopt, seg.hi + 1, zl.stdoff);
                } else if (whole && !seg.shift) {
                    field2 = blocks.Block(zl.rules);
                } else if (seg.shift || saves) {
                    field2 = blocks.Block(zl.rules, seg.shift, segLo, segUtc, zl.stdoff);
                }
            }
            std::string until = "max";
            std::int64_t save = 0;
            if (segUtc) {
                save = events ? SaveAt(*events, zl.stdoff, *segUtc - 1) + seg.shift : 0;
                until = FormatUntil(*segUtc + std + fixed + save);
            }
            std::string off = FormatHms(std, false);
            if (fixed) off += "+" + FormatHms(fixed, false);
            out.push_back(off + "\t" + field2 + "\t" + until);
            spans.push_back({segLo, segUtc, shifted, save});
        }
        start = utc;
    }
}

}  // namespace

std::string FormatHms(std::int64_t seconds, bool wholeHoursShort) {
    const std::string sign = seconds < 0 ? "-" : "";
    const std::int64_t s = seconds < 0 ? -seconds : seconds;
    const std::int64_t h = s / 3600;
    const int m = static_cast<int>(s / 60 % 60), sec = static_cast<int>(s % 60);
    if (wholeHoursShort && m == 0 && sec == 0) return sign + std::to_string(h);
    if (sec == 0) return sign + std::to_string(h) + ":" + Two(m);
    return sign + std::to_string(h) + ":" + Two(m) + ":" + Two(sec);
}

std::string FormatUntil(std::int64_t wall) {
    const std::int64_t days = FloorDiv(wall, 86400);
    const std::int64_t secs = wall - days * 86400;
    const Civil c = CivilFromDays(days);
    if (secs == 0 && c.month == 1 && c.day == 1) return std::to_string(c.year);
    return Two(c.day) + kMonths[c.month - 1] + std::to_string(c.year) + "@" +
           FormatHms(secs, false);
}

std::optional<std::int64_t> ParseUntil(const std::string& text) {
    const auto digits = [](const std::string& s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (digits(text) && text.size() <= 5) return DaysFromCivil(std::stoi(text), 1, 1) * 86400;
    if (text.size() < 11 || text[9] != '@' || !digits(text.substr(0, 2)) ||
        !digits(text.substr(5, 4)))
        return std::nullopt;
    int month = 0;
    while (month < 12 && text.compare(2, 3, kMonths[month]) != 0) ++month;
    if (month == 12) return std::nullopt;
    std::int64_t secs = 0;
    int part = 0;
    for (std::size_t at = 10, n = 0; n < 3; ++n) {
        const std::size_t colon = text.find(':', at);
        const std::string field = text.substr(at, colon - at);
        if (!digits(field)) return std::nullopt;
        secs += std::stoll(field) * (n == 0 ? 3600 : n == 1 ? 60 : 1);
        ++part;
        if (colon == std::string::npos) break;
        at = colon + 1;
    }
    return DaysFromCivil(std::stoi(text.substr(5, 4)), month + 1, std::stoi(text.substr(0, 2))) *
               86400 +
           secs;
}

Converted ConvertPlaces(const Source& source,
                        const std::vector<std::pair<std::string, std::string>>& places) {
    RuleBlocks blocks(source);
    Converted result;
    std::map<std::string, std::string> firstOfZone;
    struct Place {
        std::string name;
        std::vector<std::string> lines;
        std::string link;
    };
    std::vector<Place> written;
    for (const auto& [name, zoneId] : places) {
        const std::string zone = source.Canonical(zoneId);
        if (const auto it = firstOfZone.find(zone); it != firstOfZone.end()) {
            written.push_back({name, {}, it->second});
            continue;
        }
        firstOfZone[zone] = name;
        Place p{name, {}, {}};
        PlaceZone pz{zoneId, {}};
        ZoneLines(source, blocks, zone, p.lines, pz.spans);
        result.zoned.emplace_back(name, std::move(pz));
        written.push_back(std::move(p));
    }
    result.lines = {
        "# Chronivo historic zone table, made from the IANA tz database " + source.version,
        "# by Chronivo's converter of the tz source; do not edit by hand."};
    blocks.AppendText(result.lines);
    for (const Place& p : written) {
        if (!p.link.empty()) {
            result.lines.push_back(p.name + "\tLinkTo\t" + p.link);
        } else {
            result.lines.push_back(p.name);
            result.firstZoneLine[p.name] = result.lines.size();
            result.lines.insert(result.lines.end(), p.lines.begin(), p.lines.end());
        }
    }
    return result;
}

}  // namespace chronivo::tz
