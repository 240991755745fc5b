#include "engine/local_time.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <span>

#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "engine/world.h"
#include "engine/zone_cache.h"

#include "engine/rule_walk.h"
#include "engine/zone_evaluator.h"

namespace chronivo {

std::string_view World::OffsetTextOf(int city, double stdOffset, bool marker) {
    ZoneCache::Place& place = zoneCache_->PlaceOf(city);
    const auto matches = [&](const OffsetTextEntry& t) {
        return t.StdOffset == stdOffset && t.Marker == marker &&
               t.DecimalSeparator == DecimalSeparator;
    };
    const OffsetTextEntry*& last = place.LastOffsetText[marker];
    if (last && matches(*last)) return last->Text;
    auto& texts = zoneCache_->OffsetTexts(city);
    for (const auto& t : texts) {
        if (matches(*t)) {
            last = t.get();
            return t->Text;
        }
    }
    auto entry = std::make_unique<OffsetTextEntry>();
    entry->StdOffset = stdOffset;
    entry->Marker = marker;
    entry->DecimalSeparator = DecimalSeparator;
    entry->Text = std::string(Cities.Name(city)) + " (GMT" +
                  FormatUtcOffset(stdOffset, DecimalSeparator) + ")" + (marker ? " \u00ae" : "");
    last = entry.get();
    texts.push_back(std::move(entry));
    return texts.back()->Text;
}

const ZoneCache::UtcAnswer* KeptAnswer(const World& world, const ZoneCache& cache, int city,
                                       std::int64_t utc) {
    if (city < 1 ||
        !cache.IsCurrent(world.Historic.Generation(), world.Cities.Generation(), world.StartupDate))
        return nullptr;
    const ZoneCache::Place* place = cache.KnownPlace(city);
    const ZoneCache::UtcAnswer* kept = place ? place->AnswerAt(utc) : nullptr;
    if (!kept || (kept->OpenEndYear != 0 && kept->OpenEndYear != OpenEndYearNow(world)) ||
        kept->OffsetText->DecimalSeparator != world.DecimalSeparator)
        return nullptr;
    for (std::uint32_t k = 0; k < kept->MonthNameCount; ++k) {
        const auto& [month, name] = kept->Rules->MonthNames[kept->FirstMonthName + k];
        if (world.Names.ShortMonthNames[static_cast<std::size_t>(month)] != name) return nullptr;
    }
    return kept;
}

LocalDate World::GetLocalDate(const LocalDateQuery& q) {
    // A question from UTC inside a stretch answered before takes that answer. The own place's
    // answer near a change depends on the system's clock and is never kept.
    if (!q.FromLocal && !q.IsOwnPlace) {
        if (const ZoneCache::UtcAnswer* kept =
                KeptAnswer(*this, *zoneCache_, q.City, q.Time.Seconds())) {
            const ZoneCache::UtcAnswer& a = *kept;
            const std::span<const Transition> transitions =
                a.Rules ? std::span<const Transition>(a.Rules->Transitions)
                              .subspan(a.FirstTransition, a.TransitionCount)
                        : std::span<const Transition>();
            const double hoursFromOwnPlace = a.StdOffset + a.Dst -
                                             Entries[kOwnEntry].EntryStdOffset -
                                             Entries[kOwnEntry].EntryDstOffset;
            return {q.Time.AddSeconds(a.OffsetSeconds),
                    q.Time,
                    a.StdOffset,
                    a.Dst,
                    hoursFromOwnPlace,
                    a.StartRule,
                    a.EndRule,
                    a.DstStart,
                    a.DstEnd,
                    a.ZoneLongName,
                    a.OffsetText->Text,
                    transitions,
                    {}};
        }
    }
    if (q.FromLocal && !q.IsOwnPlace) return EvaluateFromLocal(q);
    return EvaluateLocalDate(q);
}

LocalDate World::EvaluateLocalDate(const LocalDateQuery& q, std::int64_t* holdsUntil) {
    if (q.City < 1 || q.City > Cities.CityCount())
        throw FatalError("GetLocalDate", "No place with index " + std::to_string(q.City));
    zoneCache_->Validate(Historic.Generation(), Cities.Generation(), StartupDate,
                         Historic.HistoricLineCount(), Cities.CityCount());
    ZoneCache::Place& place = zoneCache_->PlaceOf(q.City);
    if (!place.Lines) {
        place.Header = Cities.CityZoneLink(q.City);
        if (place.Header <= 0)
            throw FatalError("GetLocalDate",
                             "No historic data for " + std::string(Cities.Name(q.City)));
        place.Lines = &zoneCache_->PlaceLines(Historic, place.Header);
        place.PassedFromUtc = zoneCache_->PassedFrom(*place.Lines, false);
        place.PassedFromLocal = zoneCache_->PassedFrom(*place.Lines, true);
    }

    const std::vector<PlaceZoneLine>& lines = *place.Lines;
    // A question from UTC inside a stretch answered before takes that answer. The own place's
    // answer near a change depends on the system's clock and is never kept.
    const bool keep = !q.FromLocal && !q.IsOwnPlace && place.PassedFromUtc;
    ZoneEvaluator zone(*this, *zoneCache_, q);
    zone.Tracking = keep;
    auto line = lines.begin();
    // The lines the walk would pass one by one, each ended a day before the asked instant. Most
    // questions are about the last lines, so they are counted off from the end.
    if (const auto* passed = q.FromLocal ? place.PassedFromLocal : place.PassedFromUtc) {
        std::size_t start = passed->size();
        while (start > 0 && (*passed)[start - 1] > q.Time.Seconds()) --start;
        line += static_cast<long>(start);
        if (keep) {
            if (start > 0) zone.Cut((*passed)[start - 1]);
            if (start < passed->size()) zone.Cut((*passed)[start]);
        }
    }
    for (;; ++line) {
        if (line == lines.end())
            throw FatalError(
                "GetLocalDate",
                "The zone lines of " + std::string(Cities.Name(q.City)) + " do not end with max");
        if (zone.EndedLongBefore(*line)) continue;
        if (zone.ExtractTZ(*line)) break;
    }

    // The answer is put together at the end, so that it is written once.
    const double stdOffset = zone.StdOffset;
    double dstAmount = zone.DstAmount;
    std::string_view startRule = zone.StartRule, endRule = zone.EndRule;
    const SerialDate dstStart = zone.DstStart, dstEnd = zone.DstEnd;
    SerialDate localTime, utcTime;

    // Whether DST is in force is read from the transition list whenever the rules produced one;
    // rule texts whose last change lies before the asked year are only no longer shown.
    const bool decideDst = !startRule.empty();
    const int localYear = q.FromLocal               ? zone.AskedYear
                          : zone.ReferenceYear != 0 ? zone.ReferenceYear
                                                    : q.Time.AddSeconds(line->StdSeconds).Year();
    if (localYear > zone.DstEndYear) {
        startRule = {};
        endRule = {};
    }
    if (zone.FixedDst > 0) dstAmount = zone.FixedDst;
    const bool marker = !zone.Transitions.empty();
    const OffsetTextEntry* last = place.LastOffsetText[marker];
    const std::string_view offsetText = last && last->StdOffset == stdOffset &&
                                                last->Marker == marker &&
                                                last->DecimalSeparator == DecimalSeparator
                                            ? std::string_view(last->Text)
                                            : OffsetTextOf(q.City, stdOffset, marker);

    if (q.FromLocal) {
        localTime = q.Time;
        utcTime = q.Time.AddSeconds(-line->StdSeconds);
    } else {
        utcTime = q.Time;
        localTime = q.Time.AddSeconds(line->StdSeconds);
    }

    // From UTC (other than the own place), the DST in force at an instant of the stretch the
    // walk holds for: read from the transition list whenever the rules produced one.
    const double walkDst = dstAmount;
    const auto dstFromUtc = [&](std::int64_t utc) {
        if (!decideDst) return walkDst;
        double amount = walkDst;
        return CheckDstFromTransitions(zone, SerialDate::FromSeconds(utc), amount) ? amount : 0.0;
    };
    if (decideDst) {
        if (q.FromLocal && !q.IsOwnPlace) {
            // A local time is read against the transitions themselves, so that an hour is
            // repeated or skipped only where the clock really went back or forward.
            dstAmount = DstAtLocalTime(zone, localTime, q.RepeatedHourIsDst);
        } else if (q.IsOwnPlace) {
            // Never kept: near a change the system's clock decides, at the moment of asking.
            double amount = dstAmount;
            dstAmount = CheckOwnPlaceDst(utcTime, dstStart, dstEnd, stdOffset, amount) ? amount : 0;
        } else {
            dstAmount = dstFromUtc(utcTime.Seconds());
        }
    }

    if (dstAmount != 0) {
        if (q.FromLocal)
            utcTime = utcTime.AddHours(-dstAmount);
        else
            localTime = localTime.AddHours(dstAmount);
    }
    const double hoursFromOwnPlace = stdOffset + dstAmount - Entries[kOwnEntry].EntryStdOffset -
                                     Entries[kOwnEntry].EntryDstOffset;
    const std::string_view zoneLongName = dstAmount != 0 ? line->DaylightName : line->StandardName;
    // Every comparison the walk made with the asked instant comes out the same over this stretch;
    // within it only the DST read from the transition list changes, at the transitions.
    const std::int64_t stretchFrom = zone.StretchFrom, stretchEnd = zone.StretchEnd;
    if (keep)
        for (const Transition& t : zone.Transitions) zone.Cut(t.Time.Seconds());
    if (holdsUntil) *holdsUntil = keep ? zone.StretchEnd : std::numeric_limits<std::int64_t>::min();
    // A line of fixed DST answers from texts of its own; it is not kept.
    if (keep && (line->HasRule || line->FixedDst == 0)) {
        // The whole stretch is kept at once, piece by piece between the transitions inside it,
        // so that the questions about the rest of it take their answers without a walk.
        ZoneCache::UtcAnswer a;
        a.StdOffset = stdOffset;
        a.StartRule = startRule;
        a.EndRule = endRule;
        a.DstStart = dstStart;
        a.DstEnd = dstEnd;
        a.OffsetText = place.LastOffsetText[marker];
        if (line->HasRule) {
            a.OpenEndYear = zone.Rules->OpenEndYear;
            a.Rules = &zoneCache_->LineAt(line->RuleLine);
            a.FirstTransition = zone.Rules->FirstTransition;
            a.TransitionCount = zone.Rules->TransitionCount;
            a.FirstMonthName = zone.Rules->FirstMonthName;
            a.MonthNameCount = zone.Rules->MonthNameCount;
        }
        // The transitions inside the stretch, where the DST read from the list may change.
        constexpr std::size_t kMost = ZoneCache::Place::kMostPieces;
        std::array<std::int64_t, kMost + 1> bounds{};
        std::size_t n = 0;
        bounds[n++] = stretchFrom;
        for (const Transition& t : zone.Transitions) {
            const std::int64_t at = t.Time.Seconds();
            if (at <= stretchFrom || at >= stretchEnd) continue;
            if (n == kMost) {
                n = 0;  // more than the pieces kept at once: the asked piece alone
                break;
            }
            bounds[n++] = at;
        }
        if (n == 0) {
            bounds[n++] = zone.StretchFrom;
            bounds[n++] = zone.StretchEnd;
        } else {
            std::sort(bounds.begin() + 1, bounds.begin() + static_cast<long>(n));
            bounds[n++] = stretchEnd;
        }
        std::array<ZoneCache::UtcAnswer::Part, kMost> parts;
        for (std::size_t k = 0; k + 1 < n; ++k) {
            if (bounds[k] == bounds[k + 1]) {  // two transitions at one instant: nothing between
                parts[k] = {0, 0, {}};
                continue;
            }
            // Any second of a piece stands for all of it: the asked one in its own piece, else
            // the piece's second nearest to it (the stretch may be open at its far end).
            const std::int64_t at = std::clamp(q.Time.Seconds(), bounds[k], bounds[k + 1] - 1);
            const double dst = dstFromUtc(at);
            SerialDate local = SerialDate::FromSeconds(at).AddSeconds(line->StdSeconds);
            if (dst != 0) local = local.AddHours(dst);
            parts[k] = {dst, static_cast<std::int32_t>(local.Seconds() - at),
                        dst != 0 ? line->DaylightName : line->StandardName};
        }
        place.AddPieces(q.Time.Seconds(), std::span<const std::int64_t>(bounds.data(), n), a,
                        std::span<const ZoneCache::UtcAnswer::Part>(parts.data(), n - 1));
    }
    if (q.IsOwnPlace) {
        Entries[kOwnEntry].EntryTime = localTime;
        Entries[kOwnEntry].EntryDstOffset = dstAmount;
        Entries[kUtcEntry].EntryTime = utcTime;
    }
    return {localTime, utcTime, stdOffset,    dstAmount,  hoursFromOwnPlace, startRule, endRule,
            dstStart,  dstEnd,  zoneLongName, offsetText, zone.Transitions,  {}};
}

bool World::CheckOwnPlaceDst(SerialDate utc, SerialDate dstStart, SerialDate dstEnd,
                             double stdOffset, double amount) {
    const SerialDate s = utc.AddHours(stdOffset);
    if (s.Year() < dstStart.Year()) return false;
    const SerialDate s2 = IsBefore(dstStart, s) ? s.AddHours(amount) : s;
    bool inForce;
    if (IsBefore(dstStart, dstEnd))
        inForce = !IsBefore(s, dstStart) && IsBefore(s2, dstEnd);
    else
        inForce = !IsBefore(s2, dstStart) || IsBefore(s2, dstEnd);

    // Within two hours of a change the system's own clock decides, so the clocks switch over
    // together with the PC.
    const auto nearChange = [](std::int64_t seconds) { return std::llabs(seconds) < 7200; };
    if (nearChange(s.Seconds() - dstStart.Seconds()) ||
        nearChange(dstEnd.Seconds() - s2.Seconds())) {
        std::optional<bool> system;
        if (SystemTimeZone) system = SystemTimeZone->IsDaylightTime(utc);
        if (system) {
            inForce = *system;
        } else if (ShowRegistryError) {
            ShowRegistryError = false;
            if (ShowMessage) ShowMessage("Error when determining Daylight Saving from registry");
        }
    }
    return inForce;
}

std::optional<std::int64_t> World::AnswerHoldsUntil(int city, SerialDate utc) {
    LocalDateQuery q;
    q.City = city;
    q.Time = utc;
    std::int64_t end = 0;
    EvaluateLocalDate(q, &end);
    if (end == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    return end;
}

std::optional<SerialDate> World::ZoneLineUntil(int city, int line, SerialDate utc) {
    if (city < 1 || city > Cities.CityCount())
        throw FatalError("GetLocalDate", "No place with index " + std::to_string(city));
    zoneCache_->Validate(Historic.Generation(), Cities.Generation(), StartupDate,
                         Historic.HistoricLineCount(), Cities.CityCount());
    const int header = Cities.CityZoneLink(city);
    if (header <= 0)
        throw FatalError("GetLocalDate", "No historic data for " + std::string(Cities.Name(city)));
    const std::vector<PlaceZoneLine>& lines = zoneCache_->PlaceLines(Historic, header);
    if (line < 0 || static_cast<std::size_t>(line) >= lines.size())
        throw FatalError("GetLocalDate", std::string(Cities.Name(city)) + " has no zone line " +
                                             std::to_string(line + 1));
    LocalDateQuery q;
    q.City = city;
    q.Time = utc;
    ZoneEvaluator zone(*this, *zoneCache_, q);
    zone.ExtractTZ(lines[static_cast<std::size_t>(line)]);
    if (zone.LineUntilUtc == kEndOfTime) return std::nullopt;
    return zone.LineUntilUtc;
}

}  // namespace chronivo
