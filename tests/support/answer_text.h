#pragma once

// Every field of an engine answer that a caller prints, as one text, so that two answers can be
// compared with one expectation whose failure shows both.

#include <string>

#include "engine/local_time.h"

namespace chronivo::test {

inline std::string AnswerText(const LocalDate& d) {
    std::string text = "local=" + d.LocalTime.ToIsoText() + " utc=" + d.UtcTime.ToIsoText() +
                       " std=" + std::to_string(d.StdOffset) +
                       " dst=" + std::to_string(d.DstAmount) +
                       " rules=" + std::string(d.StartRule) + "|" + std::string(d.EndRule) +
                       " dst_start=" + d.DstStart.ToIsoText() + " dst_end=" + d.DstEnd.ToIsoText() +
                       " zone=" + std::string(d.ZoneLongName) +
                       " offset_text=" + std::string(d.OffsetText) + " transitions=";
    for (const Transition& t : d.Transitions)
        text += t.Time.ToIsoText() + "=" + std::to_string(t.Dst) + "/" + std::string(t.Rule) + ";";
    text += " reading=" + std::to_string(static_cast<int>(d.Reading.Kind)) + " " +
            d.Reading.First.ToIsoText() + " " + d.Reading.Second.ToIsoText() + " " +
            d.Reading.GapFirst.ToIsoText() + " " + d.Reading.GapLast.ToIsoText();
    return text;
}

}  // namespace chronivo::test
