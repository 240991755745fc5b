#include "engine/zone_cache.h"

#include <algorithm>
#include <limits>

namespace chronivo {
namespace {

// A row of the zone names: an offset's standard and daylight name.
struct ZoneNameRow {
    double offset;
    const char* standard;
    const char* daylight;
};
const ZoneNameRow* ZoneNameRowOf(double stdOffset);

}  // namespace

void ZoneCache::Place::AddPiece(std::int64_t utc, std::int64_t from, std::int64_t end,
                                const UtcAnswer& answer) {
    const auto at = std::upper_bound(PieceEnds.begin(), PieceEnds.end(), utc);
    const auto i = static_cast<std::size_t>(at - PieceEnds.begin());
    if (i > 0) from = std::max(from, PieceEnds[i - 1]);
    if (i < Pieces.size()) end = std::min(end, Pieces[i].From);
    if (!(from <= utc && utc < end)) return;
    // The stretches around share an equal answer (DST off before and after a summer).
    std::uint32_t index = static_cast<std::uint32_t>(Answers.size());
    if (i > 0 && Answers[Pieces[i - 1].Answer] == answer)
        index = Pieces[i - 1].Answer;
    else if (i < Pieces.size() && Answers[Pieces[i].Answer] == answer)
        index = Pieces[i].Answer;
    else if (!Answers.empty() && Answers.back() == answer)
        index = index - 1;
    else
        Answers.push_back(answer);
    // A stretch next to one with the same answer joins it.
    const bool joinsBefore = i > 0 && PieceEnds[i - 1] == from && Pieces[i - 1].Answer == index;
    const bool joinsAfter = i < Pieces.size() && Pieces[i].From == end && Pieces[i].Answer == index;
    if (joinsBefore && joinsAfter) {
        PieceEnds[i - 1] = PieceEnds[i];
        PieceEnds.erase(PieceEnds.begin() + static_cast<long>(i));
        Pieces.erase(Pieces.begin() + static_cast<long>(i));
    } else if (joinsBefore) {
        PieceEnds[i - 1] = end;
    } else if (joinsAfter) {
        Pieces[i].From = from;
    } else {
        PieceEnds.insert(PieceEnds.begin() + static_cast<long>(i), end);
        Pieces.insert(Pieces.begin() + static_cast<long>(i), Piece{from, index});
    }
}

void ZoneCache::Rebuild(int historicGeneration, int cityGeneration, SerialDate startupDate,
                        int lineCount, int cityCount) {
    *this = ZoneCache();
    historicGeneration_ = historicGeneration;
    cityGeneration_ = cityGeneration;
    startupDate_ = startupDate;
    lines_ = std::vector<Line>(static_cast<std::size_t>(lineCount) + 1);
    // Room for every place at once: filling the zone columns asks about the places in index
    // order, and growing by them would move the places asked before again and again. Only the
    // places asked about touch the memory.
    places_.reserve(static_cast<std::size_t>(cityCount) + 1);
}

RuleYear& ZoneCache::NewSlot(int line, int referenceYear, int targetYear) {
    Line& l = LineAt(line);
    if (targetYear == referenceYear) {
        if (l.Years.empty()) l.FirstYear = referenceYear;
        if (referenceYear < l.FirstYear) {
            std::vector<RuleYear> years(l.Years.size() +
                                        static_cast<std::size_t>(l.FirstYear - referenceYear));
            std::copy(l.Years.begin(), l.Years.end(),
                      years.end() - static_cast<long>(l.Years.size()));
            l.Years = std::move(years);
            l.FirstYear = referenceYear;
        }
        const auto index = static_cast<std::size_t>(referenceYear - l.FirstYear);
        if (index >= l.Years.size()) l.Years.resize(index + 1);
        return l.Years[index];
    }
    const int key = 3 * referenceYear + (targetYear - referenceYear + 1);
    for (auto& [k, entry] : l.OtherYears)
        if (k == key) return entry;
    l.OtherYears.emplace_back(key, RuleYear());
    return l.OtherYears.back().second;
}

void ZoneCache::Store(int line, RuleYear& slot, RuleWalkResult&& result) {
    // A walk taken again (the settings it depends on changed) may change what the stretches of
    // UTC found with it hold.
    if (slot.Built) DropPieces();
    Line& l = LineAt(line);
    slot.FirstTransition = static_cast<std::uint32_t>(l.Transitions.size());
    slot.TransitionCount = static_cast<std::uint32_t>(result.Transitions.size());
    l.Transitions.insert(l.Transitions.end(), result.Transitions.begin(), result.Transitions.end());
    slot.StartRule = result.StartRule;
    if (result.StartComposed)
        slot.StartRule = *l.Texts.emplace_back(
            std::make_unique<const std::string>(std::move(result.ComposedStart)));
    slot.EndRule = result.EndRule;
    if (result.EndComposed)
        slot.EndRule = *l.Texts.emplace_back(
            std::make_unique<const std::string>(std::move(result.ComposedEnd)));
    slot.FirstMonthName = static_cast<std::uint32_t>(l.MonthNames.size());
    slot.MonthNameCount = static_cast<std::uint32_t>(result.MonthNames.size());
    for (auto& used : result.MonthNames) l.MonthNames.push_back(std::move(used));
    slot.DstStart = result.DstStart;
    slot.DstEnd = result.DstEnd;
    slot.DstEndYear = result.DstEnd.Year();
    slot.Amount = result.Amount;
    slot.OpenEndYear = result.OpenEndYear;
    slot.Built = true;
}

void ZoneCache::SpecificDate(SerialDate& date, int year, const RuleSpec& spec) {
    // A rule that fails, or whose text has a fault, throws as it did; it is not kept.
    if (spec.AlwaysFails || !spec.Error.empty()) {
        GetSpecificDate(date, year, spec);
        return;
    }
    const auto [at, added] = specDates_.try_emplace({&spec, year}, kDateUnchanged);
    if (added) {
        SerialDate found = SerialDate::FromSeconds(kDateUnchanged);
        GetSpecificDate(found, year, spec);
        at->second = found.Seconds();
    }
    if (at->second != kDateUnchanged) date = SerialDate::FromSeconds(at->second);
}

int ZoneCache::LatestFromYear(const HistoricTable& table, int firstRuleLine) {
    const auto [at, added] = latestFromYears_.try_emplace(firstRuleLine, 0);
    if (!added) return at->second;
    // The lines a walk may read: as it does, past skippable lines whatever they begin with.
    for (int i = firstRuleLine; i <= table.HistoricLineCount(); ++i) {
        const HistoricLine& line = table.Line(i);
        if (!line.StartsWithDigit && !line.skippableRuleLine) break;
        if (line.Rule.Form != RuleLineValues::Years::kUnchanged)
            at->second = std::max(at->second, line.Rule.FromYear);
    }
    return at->second;
}

const std::vector<PlaceZoneLine>& ZoneCache::PlaceLines(const HistoricTable& table, int header) {
    if (static_cast<std::size_t>(header) >= placeLines_.size())
        placeLines_.resize(static_cast<std::size_t>(header) + 1);
    auto& lines = placeLines_[static_cast<std::size_t>(header)];
    if (lines) return *lines;
    lines = std::make_unique<std::vector<PlaceZoneLine>>();
    for (int k = header + 1; k <= table.HistoricLineCount() && table.Line(k).IsDataLine; ++k) {
        const HistoricLine& line = table.Line(k);
        PlaceZoneLine p;
        p.Line = k;
        p.Values = line.Zone;
        p.Error = line.ZoneError ? &*line.ZoneError : nullptr;
        p.StdOffset = line.Zone.StdOffset;
        p.FixedDst = line.Zone.FixedDst;
        p.HasRule = line.Zone.HasRule;
        p.RuleLine = k;
        if (p.HasRule && !p.Error) {
            // A walk compares the until year only with the first years of its block's lines,
            // so every until year from the latest of them on walks alike.
            const int untilYear =
                std::min(line.Zone.UntilYear, LatestFromYear(table, line.Zone.FirstRuleLine));
            p.RuleLine =
                ruleLines_.try_emplace({line.Zone.FirstRuleLine, line.Zone.StdOffset, untilYear}, k)
                    .first->second;
        }
        if (k + 1 <= table.HistoricLineCount() && table.Line(k + 1).IsDataLine) {
            const HistoricLine& next = table.Line(k + 1);
            // The line's own error is met first; the next line's only when the walk looks ahead.
            if (!p.Error && next.ZoneError) {
                p.Error = &*next.ZoneError;
                p.NextFails = true;
            }
            p.NextHasFixedDst = next.Zone.FixedDst != 0;
        }
        p.UntilMax = line.Zone.UntilMax;
        p.UntilWallClock = line.Zone.UntilWallClock.Seconds();
        p.UntilUtc = line.Zone.UntilUtc.Seconds();
        p.StdSeconds = SerialDate().AddHours(line.Zone.StdOffset).Seconds();
        if (const ZoneNameRow* row = ZoneNameRowOf(line.Zone.StdOffset)) {
            p.StandardName = row->standard;
            p.DaylightName = row->daylight;
        }
        lines->push_back(p);
    }
    return *lines;
}

const std::vector<std::int64_t>* ZoneCache::PassedFrom(const std::vector<PlaceZoneLine>& lines,
                                                       bool local) {
    auto passed = std::make_unique<std::vector<std::int64_t>>();
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    for (const PlaceZoneLine& line : lines) {
        if (line.Error) return nullptr;
        // As ZoneEvaluator::EndedLongBefore: a day after the until, never for "max" or a line
        // before one of fixed DST.
        constexpr std::int64_t kMargin = 86400;
        const std::int64_t own = line.UntilMax || line.NextHasFixedDst
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : (local ? line.UntilWallClock : line.UntilUtc) + kMargin;
        from = std::max(from, own);
        passed->push_back(from);
    }
    passed_.push_back(std::move(passed));
    return passed_.back().get();
}

std::vector<std::unique_ptr<OffsetTextEntry>>& ZoneCache::OffsetTexts(int city) {
    if (static_cast<std::size_t>(city) >= offsetTexts_.size())
        offsetTexts_.resize(static_cast<std::size_t>(city) + 1);
    return offsetTexts_[static_cast<std::size_t>(city)];
}

std::string_view ZoneName(double stdOffset, double dst) {
    const ZoneNameRow* row = ZoneNameRowOf(stdOffset);
    if (!row) return {};
    return dst != 0 ? row->daylight : row->standard;
}

namespace {
const ZoneNameRow* ZoneNameRowOf(double stdOffset) {
    using Row = ZoneNameRow;
    static const Row kRows[] = {
        {14, "Kiritimati Standard Time", "Kiritimati Daylight Time"},
        {13, "Tonga Standard Time", "Tonga Daylight Time"},
        {12.75, "Chatham Standard Time", "Chatham Daylight Time"},
        {12, "Fiji Standard Time", "Anadyr Summer Time"},
        {11.5, "Norfolk Standard Time", "Norfolk Daylight Time"},
        {11, "Magadan Standard Time", "Magadan Summer Time"},
        {10.5, "Lord Howe Standard Time", "Lord Howe Daylight Time"},
        {10, "Australian Eastern Standard Time (AEST)", "Australian Eastern Daylight Time (AEDT)"},
        {9.5, "Australian Central Standard Time (ACST)", "Australian Central Daylight Time (ACDT)"},
        {9, "Japan Standard Time", "Yakutsk Summer Time"},
        {8.75, "Australian Central Western Standard Time (ACWST)",
         "Australian Central Western Daylight Time (ACWDT)"},
        {8, "Australian Western Standard Time (AWST)", "Australian Western Daylight Time (AWDT)"},
        {7, "Thailand Standard Time", "Krasnoyarsk Summer Time"},
        {6.5, "Myanmar Standard Time", "Myanmar Daylight Time"},
        {6, "Novosibirsk Standard Time", "Novosibirsk Summer Time"},
        {5.75, "Nepal Standard Time", "Nepal Summer Time"},
        {5.5, "India Standard Time", "India Summer Time"},
        {5, "Ekaterinburg Standard Time", "Ekaterinburg Summer Time"},
        {4.5, "Afghanistan Standard Time", "Afghanistan Summer Time"},
        {4, "Samara Standard Time", "Samara Summer Time"},
        {3.5, "Iran Standard Time", "Iran Summer Time"},
        {3, "Moscow Standard Time (MSK)", "Moscow Summer Time (MDK)"},
        {2, "Eastern Europe Time (EET)", "Eastern Europe Summer Time (EEST)"},
        {1, "Central Europe Time (CET)", "Central Europe Summer Time (CEST)"},
        {0, "Western Europe Time (WET)", "Western Europe Summer Time (WEST)"},
        {-1, "Azores Time", "Azores Summer Time"},
        {-2, "Noronha Standard Time", "Noronha Daylight Time"},
        {-3, "Brasilia Standard Time", "Brasilia Daylight Time"},
        {-3.5, "Newfoundland Standard Time", "Newfoundland Daylight Time"},
        {-4, "Atlantic Standard Time (AST)", "Atlantic Daylight Time (ADT)"},
        {-5, "Eastern Standard Time (EST)", "Eastern Daylight Time (EDT)"},
        {-6, "Central Standard Time (CST)", "Central Daylight Time (CDT)"},
        {-7, "Mountain Standard Time (MST)", "Mountain Daylight Time (MDT)"},
        {-8, "Pacific Standard Time (PST)", "Pacific Daylight Time (PDT)"},
        {-9, "Alaska Standard Time (AKST)", "Alaska Daylight Time (AKDT)"},
        {-9.5, "Marquesas Islands Standard Time", "Marquesas Islands Daylight Time"},
        {-10, "Hawaiian Standard Time (HST)", "Hawaiian Daylight Time (HDT)"},
        {-11, "Samoa Standard Time", "Samoa Daylight Time"},
    };
    for (const Row& row : kRows)
        if (row.offset == stdOffset) return &row;
    return nullptr;
}
}  // namespace

}  // namespace chronivo
