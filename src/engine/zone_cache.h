#pragma once

// What the time engine compiles from the historic table: per zone line and year, the transition
// list and rule texts that its rules give, built once by the rule walk and then only looked up.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/date_rules.h"
#include "base/fatal_error.h"
#include "base/serial_date.h"
#include "data/historic_table.h"
#include "engine/local_time.h"

namespace chronivo {

struct World;

// The rule walk of one zone line for one reference year (the year of the asked instant on the
// place's standard clock) and one year of the asked instant as given, as the walk leaves it.
struct RuleWalkResult {
    // With the DST amount in force after each change; rule texts are views into the table or
    // into the composed texts below.
    std::vector<Transition> Transitions;
    std::string_view StartRule, EndRule;
    SerialDate DstStart, DstEnd;
    double Amount = 0;  // the DST amount of the last rule line taken

    // Texts composed for display (a UTC rule on the place's clock), when the rule texts are.
    std::string ComposedStart, ComposedEnd;
    bool StartComposed = false, EndComposed = false;

    // What the answer depends on beyond the tables, checked before each use:
    // the last year that an open-ended rule line ran to, when one was met (0 when none) ...
    int OpenEndYear = 0;
    // ... and the month names that composed texts took.
    std::vector<std::pair<int, std::string>> MonthNames;
};

// A rule walk as it is kept: small, with its transitions, texts and month names in its line's
// pools, so that the entries of a line lie close together.
struct RuleYear {
    std::string_view StartRule, EndRule;
    SerialDate DstStart, DstEnd;
    double Amount = 0;
    std::uint32_t FirstTransition = 0, TransitionCount = 0;
    std::uint32_t FirstMonthName = 0, MonthNameCount = 0;
    int OpenEndYear = 0;
    int DstEndYear = 0;
    bool Built = false;
};

// A zone line of fixed DST, which starts where the line before it ended.
struct FixedDstLine {
    SerialDate Start, Until;
    std::array<Transition, 2> Transitions;
    std::string StartRule, EndRule;
    std::vector<std::pair<int, std::string>> MonthNames;
};

// One zone line of a place, with what the walk over a place's lines reads on every question,
// kept together so that the walk does not visit the table.
struct PlaceZoneLine {
    // What the walk reads of every line, and of the line in force, within one cache line.
    std::int64_t UntilUtc = 0, UntilWallClock = 0;  // seconds
    std::int64_t StdSeconds = 0;
    double StdOffset = 0, FixedDst = 0;
    const FatalError* Error = nullptr;  // the line's values (or the next line's) cannot be read
    int Line = 0;                       // index in the historic table
    // The table line whose rule walks this line takes: the first zone line read with the same
    // rule block, standard offset and until year, which are all a walk reads of its zone line,
    // so that the places of one rule block walk each year once between them.
    int RuleLine = 0;
    bool UntilMax = true;
    bool HasRule = false;
    bool NextHasFixedDst = false;
    bool NextFails = false;  // Error is the next line's
    // The rest of the line in force.
    std::string_view StandardName, DaylightName;
    ZoneLineValues Values;
};

// A place's offset text ("Denmark, Copenhagen (GMT+1) ®") for one offset.
struct OffsetTextEntry {
    double StdOffset = 0;
    bool Marker = false;
    char DecimalSeparator = '.';
    std::string Text;
};

class ZoneCache {
public:
    struct Line {
        // The walks whose asked year is their reference year, per year from FirstYear ...
        int FirstYear = 0;
        std::vector<RuleYear> Years;
        // ... and the others (the asked instant within hours of a new year), by
        // 3 x reference year + asked year - reference year + 1.
        std::vector<std::pair<int, RuleYear>> OtherYears;
        // The pools of the entries. A pool may move as it grows, which the views handed out
        // allow: they are valid until the next question.
        std::vector<Transition> Transitions;
        std::vector<std::unique_ptr<const std::string>> Texts;
        std::vector<std::pair<int, std::string>> MonthNames;
        std::vector<std::unique_ptr<FixedDstLine>> Fixed;
    };

    // Whether it was built for these tables and this start-up date.
    bool IsCurrent(int historicGeneration, int cityGeneration, SerialDate startupDate) const {
        return historicGeneration == historicGeneration_ && cityGeneration == cityGeneration_ &&
               startupDate == startupDate_;
    }
    // Drops everything when the tables or the start-up date have changed since it was built.
    void Validate(int historicGeneration, int cityGeneration, SerialDate startupDate, int lineCount,
                  int cityCount) {
        if (historicGeneration != historicGeneration_ || cityGeneration != cityGeneration_ ||
            startupDate != startupDate_)
            Rebuild(historicGeneration, cityGeneration, startupDate, lineCount, cityCount);
    }

    // The slot of a rule walk (not Built when it has not run).
    RuleYear& Slot(int line, int referenceYear, int targetYear) {
        Line& l = LineAt(line);
        const auto index = static_cast<std::size_t>(referenceYear - l.FirstYear);
        if (targetYear == referenceYear && referenceYear >= l.FirstYear && index < l.Years.size())
            return l.Years[index];
        return NewSlot(line, referenceYear, targetYear);
    }
    // Keeps a walk's result in a slot of the line.
    void Store(int line, RuleYear& slot, RuleWalkResult&& result);
    Line& LineAt(int line) { return lines_[static_cast<std::size_t>(line)]; }
    std::vector<std::unique_ptr<OffsetTextEntry>>& OffsetTexts(int city);
    // The zone lines that follow a place's header line, up to the first line that is not one.
    const std::vector<PlaceZoneLine>& PlaceLines(const HistoricTable& table, int header);
    // The rising thresholds of Place::PassedFromUtc or PassedFromLocal for these lines.
    const std::vector<std::int64_t>* PassedFrom(const std::vector<PlaceZoneLine>& lines,
                                                bool local);

    // The answer from UTC over a stretch of UTC in which an earlier question found it: the
    // stretch ends where anything the walk compared the instant with changes (a transition, a
    // new year on either clock, an until), so a later question inside it takes the answer
    // without walking the lines. Kept complete, so that taking it visits nothing else.
    struct UtcAnswer {
        double StdOffset = 0;
        double Dst = 0;
        std::int32_t OffsetSeconds = 0;  // local time - UTC
        // The open-ended rule years the rule walk took (0 when none), checked on each use.
        int OpenEndYear = 0;
        std::string_view StartRule, EndRule, ZoneLongName;
        SerialDate DstStart, DstEnd;
        // The place's offset text, checked against the decimal separator in use.
        const OffsetTextEntry* OffsetText = nullptr;
        // The transition list, in the pool of its zone line (null without rules).
        const Line* Rules = nullptr;
        std::uint32_t FirstTransition = 0, TransitionCount = 0;
        // The month names that composed rule texts took, in the same pool, checked on each use.
        std::uint32_t FirstMonthName = 0, MonthNameCount = 0;

        // The parts that differ between the pieces of one walk: the DST read from the
        // transition list, and what follows from it.
        struct Part {
            double Dst;
            std::int32_t OffsetSeconds;
            std::string_view ZoneLongName;
        };
        // The same answer, with the texts from the same storage (texts read from different
        // rule walks are kept apart; that costs a little room, never a wrong answer).
        bool SameAs(const UtcAnswer& o, const Part& part) const {
            return Dst == part.Dst && OffsetSeconds == part.OffsetSeconds &&
                   ZoneLongName.data() == part.ZoneLongName.data() &&
                   FirstTransition == o.FirstTransition && Rules == o.Rules &&
                   StdOffset == o.StdOffset && OpenEndYear == o.OpenEndYear &&
                   TransitionCount == o.TransitionCount && DstStart == o.DstStart &&
                   DstEnd == o.DstEnd && OffsetText == o.OffsetText &&
                   FirstMonthName == o.FirstMonthName && MonthNameCount == o.MonthNameCount &&
                   SameText(StartRule, o.StartRule) && SameText(EndRule, o.EndRule) &&
                   ZoneLongName.size() == part.ZoneLongName.size();
        }
        static bool SameText(std::string_view a, std::string_view b) {
            return a.data() == b.data() && a.size() == b.size();
        }
    };

    // What a question about a place needs first, in one place: its header line, its zone lines
    // and the offset text it had last.
    struct Place {
        int Header = 0;
        const std::vector<PlaceZoneLine>* Lines = nullptr;
        // Per line, the instant (UTC, and local for local questions) from which the walk passes
        // it and every line before it unevaluated; rising, so the walk can start at the first
        // line whose instant lies after the asked one. Null when a line's values cannot be read
        // (the walk must meet it).
        const std::vector<std::int64_t>* PassedFromUtc = nullptr;
        const std::vector<std::int64_t>* PassedFromLocal = nullptr;
        // Without and with the marker of rule-made transitions.
        std::array<const OffsetTextEntry*, 2> LastOffsetText{};
        // The stretches of UTC answered so far, in order and apart: their ends (the first
        // second after each), searched first, their starts and answers.
        struct Piece {
            std::int64_t From = 0;
            std::uint32_t Answer = 0;
        };
        std::vector<std::int64_t> PieceEnds;
        std::vector<Piece> Pieces;
        std::vector<UtcAnswer> Answers;

        // The answer kept for a UTC instant, or null.
        const UtcAnswer* AnswerAt(std::int64_t utc) const {
            std::size_t n = PieceEnds.size();
            if (n == 0) return nullptr;
            // The first end after utc, by halving without branches.
            const std::int64_t* base = PieceEnds.data();
            while (n > 1) {
                const std::size_t half = n / 2;
                base = base[half] <= utc ? base + half : base;
                n -= half;
            }
            const auto i = static_cast<std::size_t>(base - PieceEnds.data()) + (*base <= utc);
            if (i == PieceEnds.size() || Pieces[i].From > utc) return nullptr;
            return &Answers[Pieces[i].Answer];
        }
        // Keeps the answers of consecutive stretches, the k-th for [bounds[k], bounds[k + 1]),
        // as far as they fit in the room between the stretches kept before around utc, which
        // lies in one of them. At most kMostPieces at once.
        static constexpr std::size_t kMostPieces = 16;
        // The answers are `common` with parts[k].
        void AddPieces(std::int64_t utc, std::span<const std::int64_t> bounds,
                       const UtcAnswer& common, std::span<const UtcAnswer::Part> parts);
    };
    // GetSpecificDate, with the dates of rules that can be read kept per rule and year: the
    // walks of many places and years take the same rules of a block in the same years.
    void SpecificDate(SerialDate& date, int year, const RuleSpec& spec);

    // A place asked about before, or null.
    const Place* KnownPlace(int city) const {
        const auto i = static_cast<std::size_t>(city);
        return i < places_.size() ? &places_[i] : nullptr;
    }
    Place& PlaceOf(int city) {
        if (static_cast<std::size_t>(city) >= places_.size())
            places_.resize(static_cast<std::size_t>(city) + 1);
        return places_[static_cast<std::size_t>(city)];
    }

    // Forgets every stretch of UTC (when a rule walk they took is walked again).
    void DropPieces() {
        for (Place& place : places_) {
            place.PieceEnds.clear();
            place.Pieces.clear();
            place.Answers.clear();
        }
    }

private:
    RuleYear& NewSlot(int line, int referenceYear, int targetYear);
    void Rebuild(int historicGeneration, int cityGeneration, SerialDate startupDate, int lineCount,
                 int cityCount);

    int historicGeneration_ = -1;
    int cityGeneration_ = -1;
    SerialDate startupDate_;
    std::vector<Line> lines_;
    std::vector<std::vector<std::unique_ptr<OffsetTextEntry>>> offsetTexts_;
    std::vector<std::unique_ptr<std::vector<PlaceZoneLine>>> placeLines_;
    std::vector<std::unique_ptr<std::vector<std::int64_t>>> passed_;
    std::vector<Place> places_;
    // The latest first year of the lines of the rule block that begins at a table line.
    int LatestFromYear(const HistoricTable& table, int firstRuleLine);

    // The first zone line met per rule block, standard offset and until year (up to the
    // block's latest first year), and those latest first years per block.
    std::map<std::tuple<int, double, int>, int> ruleLines_;
    std::map<int, int> latestFromYears_;
    // Per rule (its place in the table) and year, the date SpecificDate gives, or
    // kDateUnchanged when the rule leaves the date as it was.
    struct SpecYearHash {
        std::size_t operator()(const std::pair<const RuleSpec*, int>& key) const {
            return std::hash<const void*>()(key.first) ^
                   (static_cast<std::size_t>(key.second) * 0x9E3779B97F4A7C15u);
        }
    };
    static constexpr std::int64_t kDateUnchanged = std::numeric_limits<std::int64_t>::min();
    std::unordered_map<std::pair<const RuleSpec*, int>, std::int64_t, SpecYearHash> specDates_;
};

// The answer kept for a question from UTC about a place other than the own one, when it still
// holds for these tables, settings and decimal separator; null otherwise.
const ZoneCache::UtcAnswer* KeptAnswer(const World& world, const ZoneCache& cache, int city,
                                       std::int64_t utc);

}  // namespace chronivo
