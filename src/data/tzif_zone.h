#pragma once

// A compiled zone (TZif, version 2 or later, as zic writes it): its transitions and the UTC
// offset and DST flag after each. Read here directly, because a general time-zone library derives
// the DST flag from offsets and loses it where only the flag changes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace chronivo {

class CompiledZone {
public:
    struct Type {
        std::int32_t utoff = 0;
        bool isdst = false;
    };

    // The zone of file `folder / id`; none, with the reason in `error` when given, for a file
    // that is missing, truncated or not TZif of version 2 or later.
    static std::optional<CompiledZone> Read(const std::filesystem::path& folder,
                                            const std::string& id, std::string* error = nullptr);
    static std::optional<CompiledZone> Parse(const std::string& bytes, std::string* error);

    // The transition in force at a UTC instant (seconds since 1970); -1 before the first.
    int TransitionAt(std::int64_t t) const;
    const Type& TypeOf(int transition) const;
    const Type& At(std::int64_t t) const { return TypeOf(TransitionAt(t)); }

    // Whether DST is in force at t with a negative amount: a DST period whose offset is below
    // that of the standard time around it (Dublin's winter, for one).
    bool NegativeDstAt(std::int64_t t) const;
    // Whether the zone keeps negative DST within five years of t.
    bool NegativeDstNear(std::int64_t t) const;

    // Whether DST is in force at t with a positive amount, the amount of each DST type being
    // its offset less that of a standard type next to its first use (see FindDstAmounts).
    bool PositiveDstAt(std::int64_t t) const;

    const std::vector<std::int64_t>& Times() const { return times_; }
    // The rule of the file's footer for instants after the last transition ("EST5EDT,M3.2.0,..."),
    // empty when there is none.
    const std::string& Footer() const { return footer_; }

private:
    void FindDstAmounts();

    std::vector<std::int64_t> times_;
    std::vector<std::int64_t> dstAmounts_;
    std::vector<int> index_;
    std::vector<Type> types_;
    std::string footer_;
};

}  // namespace chronivo
