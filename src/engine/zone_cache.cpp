/*
 * Caches what the time engine derives from the historic table, so that repeated questions skip the
 * rule walks and table scans. Rule walks are kept per zone line and year in RuleYear slots; their
 * transitions, texts and month names live in pools of that line. Answers from UTC are kept per
 * place as sorted, disjoint stretches that index a shared answer list, and AddPieces fills the gap
 * around an instant, joining equal neighbours. Store drops every stretch when a built slot is
 * walked again, and Rebuild clears the whole cache. PlaceLines, PassedFrom, SpecificDate and
 * LatestFromYear memoize per-place line summaries and table reads.
 */
#include "engine/zone_cache.h"

#include <algorithm>
#include <limits>

namespace chronivo {
namespace {

// A row of the zone names: an offset's standard and daylight name.
struct ZoneNameRow {
    // Standard offset in hours, compared exactly with a zone line's StdOffset.
    double offset;
    const char* standard;
    const char* daylight;
};
// Declared here because PlaceLines and ZoneName call it before the table at the end of the file.
const ZoneNameRow* ZoneNameRowOf(double stdOffset);

}  // namespace

// Finds the gap between kept stretches that holds utc, cuts the new stretches to that gap, and
// stores them, reusing equal answers and joining stretches that touch with the same answer.
void ZoneCache::Place::AddPieces(std::int64_t utc, std::span<const std::int64_t> bounds,
                                 const UtcAnswer& common, std::span<const UtcAnswer::Part> parts) {
    // i is the first kept stretch whose end lies after utc. Example: ends {100, 300} and starts
    // {0, 200} with utc 150 give i = 1. Pieces[1].From is 200, above 150, so the room is [100,
    // 200).
    const auto at = std::upper_bound(PieceEnds.begin(), PieceEnds.end(), utc);
    const auto i = static_cast<std::size_t>(at - PieceEnds.begin());
    // utc already lies inside piece i, so its stretches were stored by an earlier call.
    if (i < Pieces.size() && Pieces[i].From <= utc) return;  // kept already
    const std::int64_t roomFrom =
        i > 0 ? PieceEnds[i - 1] : std::numeric_limits<std::int64_t>::min();
    const std::int64_t roomEnd =
        i < Pieces.size() ? Pieces[i].From : std::numeric_limits<std::int64_t>::max();
    // An equal answer kept just before (DST off before and after a summer) or beside the room is
    // shared.
    const auto indexOf = [&](const UtcAnswer::Part& part) {
        const std::size_t n = Answers.size();
        // Looks at the last four answers first, which include those added earlier in this same
        // call, before the neighbours of the room.
        for (std::size_t back = 1; back <= std::min<std::size_t>(n, 4); ++back)
            if (Answers[n - back].SameAs(common, part)) return static_cast<std::uint32_t>(n - back);
        if (i > 0 && Answers[Pieces[i - 1].Answer].SameAs(common, part))
            return Pieces[i - 1].Answer;
        if (i < Pieces.size() && Answers[Pieces[i].Answer].SameAs(common, part))
            return Pieces[i].Answer;
        // No equal answer exists, so the common answer is copied with this part's values and gets
        // the next index.
        UtcAnswer& added = Answers.emplace_back(common);
        added.Dst = part.Dst;
        added.OffsetSeconds = part.OffsetSeconds;
        added.ZoneLongName = part.ZoneLongName;
        return static_cast<std::uint32_t>(n);
    };
    // The stretches cut to the room, those next to each other with one answer joined.
    std::array<std::int64_t, kMostPieces> ends{};
    std::array<Piece, kMostPieces> pieces{};
    std::size_t n = 0;
    // bounds needs parts.size() + 1 entries. Parts beyond kMostPieces are dropped.
    for (std::size_t k = 0; k < parts.size() && k < kMostPieces; ++k) {
        const std::int64_t from = std::max(bounds[k], roomFrom);
        const std::int64_t end = std::min(bounds[k + 1], roomEnd);
        // Stretches that are empty or lie wholly outside the room are skipped.
        if (from >= end) continue;
        const std::uint32_t index = indexOf(parts[k]);
        // Touches the previous new stretch and has the same answer, so it lengthens that stretch
        // instead of adding one.
        if (n > 0 && ends[n - 1] == from && pieces[n - 1].Answer == index) {
            ends[n - 1] = end;
        } else {
            ends[n] = end;
            pieces[n] = Piece{from, index};
            ++n;
        }
    }
    // No new stretch fell inside the room.
    if (n == 0) return;
    // Joined to the stretches kept around the room where they touch with the same answer.
    std::size_t first = 0, last = n;
    const bool joinsBefore =
        i > 0 && PieceEnds[i - 1] == pieces[0].From && Pieces[i - 1].Answer == pieces[0].Answer;
    const bool joinsAfter = i < Pieces.size() && Pieces[i].From == ends[n - 1] &&
                            Pieces[i].Answer == pieces[n - 1].Answer;
    // One new stretch that closes the gap between two equal neighbours turns all three into one.
    // The earlier piece takes the later piece's end, and the later piece is removed.
    if (joinsBefore && joinsAfter && n == 1) {
        PieceEnds[i - 1] = PieceEnds[i];
        PieceEnds.erase(PieceEnds.begin() + static_cast<long>(i));
        Pieces.erase(Pieces.begin() + static_cast<long>(i));
        return;
    }
    // The earlier kept piece grows to the end of the first new stretch, which is then not
    // inserted.
    if (joinsBefore) {
        PieceEnds[i - 1] = ends[0];
        first = 1;
    }
    if (joinsAfter) {
        // The later kept piece now starts where the last new stretch started, so that stretch is
        // not inserted either.
        Pieces[i].From = pieces[n - 1].From;
        last = n - 1;
    }
    // Every new stretch was absorbed by a neighbour.
    if (first >= last) return;
    // Inserting at i keeps both vectors sorted and parallel.
    PieceEnds.insert(PieceEnds.begin() + static_cast<long>(i),
                     ends.begin() + static_cast<long>(first),
                     ends.begin() + static_cast<long>(last));
    Pieces.insert(Pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(first),
                  pieces.begin() + static_cast<long>(last));
}

// Called from Validate when the generations or the start-up date differ from the stored ones.
void ZoneCache::Rebuild(int historicGeneration, int cityGeneration, SerialDate startupDate,
                        int lineCount, int cityCount) {
    *this = ZoneCache();
    // Set after the reset so that IsCurrent holds for these values until they change again.
    historicGeneration_ = historicGeneration;
    cityGeneration_ = cityGeneration;
    startupDate_ = startupDate;
    // Sized lineCount + 1 so that any table line number up to lineCount indexes it directly.
    lines_ = std::vector<Line>(static_cast<std::size_t>(lineCount) + 1);
    // Room for every place at once: filling the zone columns asks about the places in index
    // order, and growing by them would move the places asked before again and again. Only the
    // places asked about touch the memory.
    places_.reserve(static_cast<std::size_t>(cityCount) + 1);
}

// Finds or creates the slot that Slot could not index directly.
RuleYear& ZoneCache::NewSlot(int line, int referenceYear, int targetYear) {
    Line& l = LineAt(line);
    if (targetYear == referenceYear) {
        // The first slot of an empty line fixes FirstYear.
        if (l.Years.empty()) l.FirstYear = referenceYear;
        // An earlier year grows the vector at the front. Example: FirstYear 2000 with 3 slots and
        // year 1998 gives 5 slots, with the old ones at indices 2 to 4. References to this line's
        // slots taken before become invalid.
        if (referenceYear < l.FirstYear) {
            std::vector<RuleYear> years(l.Years.size() +
                                        static_cast<std::size_t>(l.FirstYear - referenceYear));
            std::copy(l.Years.begin(), l.Years.end(),
                      years.end() - static_cast<long>(l.Years.size()));
            l.Years = std::move(years);
            l.FirstYear = referenceYear;
        }
        const auto index = static_cast<std::size_t>(referenceYear - l.FirstYear);
        // A later year adds slots up to it, and any skipped years get slots that are not Built.
        if (index >= l.Years.size()) l.Years.resize(index + 1);
        return l.Years[index];
    }
    // For a target year one before, equal to or one after the reference, this gives a distinct key
    // per pair. Example: reference 2000 with target 2001 gives 6002, and with target 1999 gives
    // 6000.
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
    // The slot records only a range into the line's pools. Earlier ranges stay in the pool after a
    // rebuild.
    slot.FirstTransition = static_cast<std::uint32_t>(l.Transitions.size());
    slot.TransitionCount = static_cast<std::uint32_t>(result.Transitions.size());
    l.Transitions.insert(l.Transitions.end(), result.Transitions.begin(), result.Transitions.end());
    slot.StartRule = result.StartRule;
    // Each composed text is a separate heap string, so its view stays valid when Texts
    // reallocates.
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
    // The end year is stored so that it need not be derived from DstEnd on each read.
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
    // Keyed by the rule's address and the year. The value starts as the sentinel until filled
    // below.
    const auto [at, added] = specDates_.try_emplace({&spec, year}, kDateUnchanged);
    if (added) {
        // Starting from the sentinel shows whether GetSpecificDate set a date. If it did not, the
        // sentinel is stored and the caller's date is left unchanged.
        SerialDate found = SerialDate::FromSeconds(kDateUnchanged);
        GetSpecificDate(found, year, spec);
        at->second = found.Seconds();
    }
    if (at->second != kDateUnchanged) date = SerialDate::FromSeconds(at->second);
}

int ZoneCache::LatestFromYear(const HistoricTable& table, int firstRuleLine) {
    // Memoized per block start. The value starts at 0, which stands when no line sets a year.
    const auto [at, added] = latestFromYears_.try_emplace(firstRuleLine, 0);
    if (!added) return at->second;
    // The lines a walk may read: as it does, past skippable lines whatever they begin with.
    for (int i = firstRuleLine; i <= table.HistoricLineCount(); ++i) {
        const HistoricLine& line = table.Line(i);
        // The block ends at the first line that neither starts with a digit nor is skippable.
        if (!line.StartsWithDigit && !line.skippableRuleLine) break;
        // Lines whose years are unchanged do not count toward the maximum.
        if (line.Rule.Form != RuleLineValues::Years::kUnchanged)
            at->second = std::max(at->second, line.Rule.FromYear);
    }
    return at->second;
}

const std::vector<PlaceZoneLine>& ZoneCache::PlaceLines(const HistoricTable& table, int header) {
    // Grows on demand. Each entry is a unique_ptr, so references already returned stay valid.
    if (static_cast<std::size_t>(header) >= placeLines_.size())
        placeLines_.resize(static_cast<std::size_t>(header) + 1);
    auto& lines = placeLines_[static_cast<std::size_t>(header)];
    if (lines) return *lines;
    lines = std::make_unique<std::vector<PlaceZoneLine>>();
    // The zone lines run from the line after the header up to the first line that is not a data
    // line.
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
        // Lines with the same block, offset and capped until year share the first such line's
        // walks. Example: if the latest first year is 2007, lines with until years 2010 and 2015
        // both key on 2007.
        if (p.HasRule && !p.Error) {
            // A walk compares the until year only with the first years of its block's lines,
            // so every until year from the latest of them on walks alike.
            const int untilYear =
                std::min(line.Zone.UntilYear, LatestFromYear(table, line.Zone.FirstRuleLine));
            p.RuleLine =
                ruleLines_.try_emplace({line.Zone.FirstRuleLine, line.Zone.StdOffset, untilYear}, k)
                    .first->second;
        }
        // Only a following data line belongs to this place.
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
        // The standard offset in hours is turned into seconds.
        p.StdSeconds = SerialDate().AddHours(line.Zone.StdOffset).Seconds();
        // Offsets without a row leave both names empty.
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
    // As ZoneEvaluator::EndedLongBefore: a day after the until, never for "max". A line before
    // one of fixed DST gives that line its start, so it is passed only where that line is passed
    // too; no other line reads what an earlier line leaves behind.
    constexpr std::int64_t kMargin = 86400;
    constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    auto passed = std::make_unique<std::vector<std::int64_t>>(lines.size());
    // Runs backward so that line k + 1's threshold is known before line k is computed.
    for (std::size_t k = lines.size(); k-- > 0;) {
        const PlaceZoneLine& line = lines[k];
        // Any unreadable line makes the result null, and nothing is kept.
        if (line.Error) return nullptr;
        std::int64_t own =
            line.UntilMax ? kNever : (local ? line.UntilWallClock : line.UntilUtc) + kMargin;
        if (line.NextHasFixedDst)
            own = k + 1 < lines.size() ? std::max(own, (*passed)[k + 1]) : kNever;
        (*passed)[k] = own;
    }
    // The walk passes a line only with every line before it.
    for (std::size_t k = 1; k < passed->size(); ++k)
        (*passed)[k] = std::max((*passed)[k], (*passed)[k - 1]);
    // Owned by passed_, so the returned pointer stays valid until Rebuild.
    passed_.push_back(std::move(passed));
    return passed_.back().get();
}

std::vector<std::unique_ptr<OffsetTextEntry>>& ZoneCache::OffsetTexts(int city) {
    // Grows on demand, and new cities get empty lists.
    if (static_cast<std::size_t>(city) >= offsetTexts_.size())
        offsetTexts_.resize(static_cast<std::size_t>(city) + 1);
    return offsetTexts_[static_cast<std::size_t>(city)];
}

// Returns an empty view for offsets without a row. Any nonzero dst selects the daylight name.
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
    // Exact match on the offset. The first row in table order wins.
    for (const Row& row : kRows)
        if (row.offset == stdOffset) return &row;
    return nullptr;
}
}  // namespace

}  // namespace chronivo
