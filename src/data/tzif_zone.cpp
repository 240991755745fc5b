/*
 * Reads a TZif file of version 2 or later into sorted transition instants, one type index per
 * transition and the UTC offset and DST flag of each type. It then derives a DST amount per type
 * for PositiveDstAt. Only the 64-bit block after the second header is loaded; the version 1 block
 * is skipped by sizing it from the first header's counts. Queries map an instant to a transition
 * with TransitionAt and that to a type with TypeOf, where -1 is the time before the first
 * transition and uses type 0.
 */
#include "data/tzif_zone.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace chronivo {

std::optional<CompiledZone> CompiledZone::Read(const std::filesystem::path& folder,
                                               const std::string& id, std::string* error) {
    std::ifstream in(folder / id, std::ios::binary);
    if (!in) {
        if (error) *error = "no compiled zone " + id;
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto zone = Parse(bytes, &why);
    if (!zone && error) *error = "compiled zone " + id + ": " + why;
    return zone;
}

std::optional<CompiledZone> CompiledZone::Parse(const std::string& d, std::string* error) {
    const auto fail = [&](const char* why) {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto be = [&](std::size_t at, std::size_t bytes) {
        // Big-endian read with the first byte sign-extended, so 8-byte times before 1970 come out
        // negative.
        std::int64_t v = static_cast<signed char>(d[at]);
        for (std::size_t i = 1; i < bytes; ++i)
            v = (v << 8) | static_cast<unsigned char>(d[at + i]);
        return v;
    };
    // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt of the header at `at`.
    std::size_t c[6];
    const auto header = [&](std::size_t at) {
        // The six counts start 20 bytes into the 44-byte header; capping each at a million keeps
        // the size sums below from overflowing.
        if (d.size() < at + 44 || d.compare(at, 4, "TZif") != 0) return false;
        for (std::size_t i = 0; i < 6; ++i) {
            const std::int64_t count = be(at + 20 + 4 * i, 4);
            if (count < 0 || count > 1000000) return false;
            c[i] = static_cast<std::size_t>(count);
        }
        return true;
    };
    if (!header(0)) return fail("not a TZif file");
    if (d[4] < '2') return fail("TZif version 1 (no 64-bit data)");
    // The version 1 block holds a 4-byte time plus an index byte per transition, 6 bytes per type,
    // the abbreviations, 8 bytes per leap record and a byte per indicator. With 10 transitions, 3
    // types and 12 characters, the second header starts at 44+50+18+12 = 124.
    const std::size_t v2 = 44 + c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0];
    if (!header(v2)) return fail("truncated");
    const std::size_t data = v2 + 44;
    // In the 64-bit block times take 8 bytes and leap records 12, so each transition costs 9
    // bytes.
    const std::size_t end = data + c[3] * 9 + c[4] * 6 + c[5] + c[2] * 12 + c[1] + c[0];
    // At least one type is required, since TypeOf(-1) reads type 0.
    if (d.size() < end || c[4] == 0) return fail("truncated");
    CompiledZone z;
    std::size_t at = data;
    for (std::size_t i = 0; i < c[3]; ++i, at += 8) z.times_.push_back(be(at, 8));
    for (std::size_t i = 0; i < c[3]; ++i, ++at) {
        const int type = static_cast<unsigned char>(d[at]);
        if (static_cast<std::size_t>(type) >= c[4])
            return fail("a transition names a type the file does not have");
        z.index_.push_back(type);
    }
    for (std::size_t i = 0; i < c[4]; ++i, at += 6)
        z.types_.push_back({static_cast<std::int32_t>(be(at, 4)), d[at + 4] != 0});
    if (!std::is_sorted(z.times_.begin(), z.times_.end())) return fail("transitions out of order");
    z.FindDstAmounts();
    // The footer sits between newlines right after the 64-bit data; without a closing newline it
    // stays empty.
    if (end < d.size() && d[end] == '\n') {
        const std::size_t close = d.find('\n', end + 1);
        if (close != std::string::npos) z.footer_ = d.substr(end + 1, close - end - 1);
    }
    return z;
}

int CompiledZone::TransitionAt(std::int64_t t) const {
    // upper_bound counts a transition at exactly t as already in force.
    const auto it = std::upper_bound(times_.begin(), times_.end(), t);
    return static_cast<int>(it - times_.begin()) - 1;
}

const CompiledZone::Type& CompiledZone::TypeOf(int transition) const {
    return types_[transition < 0
                      ? 0
                      : static_cast<std::size_t>(index_[static_cast<std::size_t>(transition)])];
}

bool CompiledZone::NegativeDstAt(std::int64_t t) const {
    const int k = TransitionAt(t);
    const Type& now = TypeOf(k);
    if (!now.isdst) return false;
    // The nearest standard type before decides, with -1 reaching type 0; only when there is none
    // is the nearest one after used. Dublin's winter, DST at 0 against standard +3600, gives true.
    for (int j = k - 1; j >= -1; --j)
        if (!TypeOf(j).isdst) return now.utoff < TypeOf(j).utoff;
    for (int j = k + 1; j < static_cast<int>(times_.size()); ++j)
        if (!TypeOf(j).isdst) return now.utoff < TypeOf(j).utoff;
    return false;
}

bool CompiledZone::PositiveDstAt(std::int64_t t) const {
    const int k = TransitionAt(t);
    // Standard types keep amount 0, and a DST type with a negative amount also gives false.
    return dstAmounts_[k < 0 ? 0 : static_cast<std::size_t>(index_[static_cast<std::size_t>(k)])] >
           0;
}

// Each type's DST amount: its offset less that of the standard type before its first use that
// tells one (or after it, when the type before is DST too); an hour where no use tells one.
void CompiledZone::FindDstAmounts() {
    const std::size_t typeCount = types_.size();
    dstAmounts_.assign(typeCount, 0);
    std::size_t dstTypes = 0, found = 0;
    for (const Type& type : types_) dstTypes += type.isdst ? 1 : 0;
    bool allFound = false;
    // Starts at the second transition so one before always exists, and stops once every DST type
    // has an amount.
    for (std::size_t i = 1; i < index_.size(); ++i) {
        if (dstTypes == found) {
            allFound = true;
            break;
        }
        const auto idx = static_cast<std::size_t>(index_[i]);
        if (!types_[idx].isdst || dstAmounts_[idx] != 0) continue;
        std::int64_t amount = 0;
        const auto before = static_cast<std::size_t>(index_[i - 1]);
        if (!types_[before].isdst) amount = types_[idx].utoff - types_[before].utoff;
        // With DST just before, the transition just after decides, but only for a type that is not
        // the file's last and only when a next transition exists.
        if (amount == 0 && idx + 1 < typeCount) {
            if (i + 1 >= index_.size()) continue;
            const auto after = static_cast<std::size_t>(index_[i + 1]);
            if (types_[after].isdst) continue;
            amount = types_[idx].utoff - types_[after].utoff;
        }
        if (amount != 0) {
            ++found;
            dstAmounts_[idx] = amount;
        }
    }
    // DST types whose amount no transition told get 3600; after the early stop none are left, so
    // this pass changes nothing.
    if (!allFound)
        for (std::size_t idx = 0; idx < typeCount; ++idx)
            if (dstAmounts_[idx] == 0 && types_[idx].isdst) dstAmounts_[idx] = 3600;
}

bool CompiledZone::NegativeDstNear(std::int64_t t) const {
    // Five 366-day years, long enough to cover any five calendar years.
    constexpr std::int64_t kSpan = 5 * 366 * 86400;
    if (NegativeDstAt(t)) return true;
    const auto from = std::lower_bound(times_.begin(), times_.end(), t - kSpan);
    const auto to = std::upper_bound(times_.begin(), times_.end(), t + kSpan);
    // Each transition in the window is tested at its own instant, so every type that starts inside
    // the window is seen.
    for (auto it = from; it != to; ++it)
        if (NegativeDstAt(*it)) return true;
    return false;
}

}  // namespace chronivo
