// A zone compiled by zic (TZif), read directly: the proofs of the shipped tables compare the
// engine with it.

#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace chronivo::proof {

// A compiled zone (TZif, version 2 or later): its transitions and the
// offset and DST flag after each. Read here directly, because a general time-zone library
// derives the DST flag from offsets and loses it where only the flag changes.
class CompiledZone {
public:
    struct Type {
        std::int32_t utoff = 0;
        bool isdst = false;
    };

    static std::optional<CompiledZone> Read(const std::filesystem::path& folder,
                                            const std::string& id) {
        std::ifstream in(folder / id, std::ios::binary);
        const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (d.size() < 44 || d.compare(0, 4, "TZif") != 0 || d[4] < '2') return std::nullopt;
        const auto be = [&](std::size_t at, int bytes) {
            std::int64_t v = static_cast<signed char>(d[at]);
            for (int i = 1; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
            return v;
        };
        const auto counts = [&](std::size_t at, std::int64_t c[6]) {
            for (int i = 0; i < 6; ++i) c[i] = be(at + 20 + 4 * i, 4);
        };
        std::int64_t c[6];
        counts(0, c);  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
        const std::size_t v2 = 44 + c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0];
        counts(v2, c);
        std::size_t at = v2 + 44;
        CompiledZone z;
        for (std::int64_t i = 0; i < c[3]; ++i, at += 8) z.times_.push_back(be(at, 8));
        for (std::int64_t i = 0; i < c[3]; ++i, ++at)
            z.index_.push_back(static_cast<unsigned char>(d[at]));
        for (std::int64_t i = 0; i < c[4]; ++i, at += 6)
            z.types_.push_back({static_cast<std::int32_t>(be(at, 4)), d[at + 4] != 0});
        if (z.types_.empty()) return std::nullopt;
        return z;
    }

    // The transition in force at a UTC instant (seconds since 1970); -1 before the first.
    int TransitionAt(std::int64_t t) const {
        const auto it = std::upper_bound(times_.begin(), times_.end(), t);
        return static_cast<int>(it - times_.begin()) - 1;
    }
    const Type& TypeOf(int transition) const {
        return types_[transition < 0 ? 0 : index_[transition]];
    }
    const Type& At(std::int64_t t) const { return TypeOf(TransitionAt(t)); }

    // Whether DST is in force at t with a negative amount: a DST period whose offset is below
    // that of the standard time around it (Dublin's winter, for one).
    bool NegativeDstAt(std::int64_t t) const {
        const int k = TransitionAt(t);
        const Type& now = TypeOf(k);
        if (!now.isdst) return false;
        for (int j = k - 1; j >= -1; --j)
            if (!TypeOf(j).isdst) return now.utoff < TypeOf(j).utoff;
        for (int j = k + 1; j < static_cast<int>(times_.size()); ++j)
            if (!TypeOf(j).isdst) return now.utoff < TypeOf(j).utoff;
        return false;
    }

    // Whether the zone keeps negative DST within five years of t. The tables say such periods the
    // other way round (positive DST of a lower standard offset), so their DST mark differs by
    // design on both sides of each change.
    bool NegativeDstNear(std::int64_t t) const {
        constexpr std::int64_t kSpan = 5 * 366 * 86400;
        if (NegativeDstAt(t)) return true;
        const auto from = std::lower_bound(times_.begin(), times_.end(), t - kSpan);
        const auto to = std::upper_bound(times_.begin(), times_.end(), t + kSpan);
        for (auto it = from; it != to; ++it)
            if (NegativeDstAt(*it)) return true;
        return false;
    }

    const std::vector<std::int64_t>& Times() const { return times_; }

private:
    std::vector<std::int64_t> times_;
    std::vector<int> index_;
    std::vector<Type> types_;
};

}  // namespace chronivo::proof
