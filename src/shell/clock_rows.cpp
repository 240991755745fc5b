#include "shell/clock_rows.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/present_time.h"

namespace chronivo {

int BottomControlsTwips(int rowCount) {
    return 360 + 600 * rowCount;
}

int BestHeightForRows(int rowCount, int currentHeight) {
    if (rowCount < 1 || rowCount > kClockRowCount) return currentHeight;
    // The rows, the controls under them (360 twips), the menu bar and the caption and frame.
    return BottomControlsTwips(rowCount) + 360 + 900;
}

const ClockRowsRefresh& ClockRows::Refresh() {
    Settings& config = world_.Config;
    refresh_.OwnPlaceFirst = config.RowEntry[1] == kOwnEntry;

    const SerialDate utc = RefreshPresentTime(world_);
    refresh_.ZoneMismatch = OwnPlaceZoneMismatch(world_, utc);
    world_.Entries[kUtcEntry].EntryCityName = kUtcEntryName;

    // A hand-edited settings file may select more entries than the window has rows; the
    // first nine are shown.
    refresh_.ShownRows = std::clamp(config.RowCount, 0, kClockRowCount);
    for (int k = 0; k < refresh_.ShownRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        refresh_.Rows[i] = ComputeRow(config.RowEntry[k + 1]);
        MarkComingChange(i, refresh_.Rows[i], utc);
    }

    for (int k = 0; k < refresh_.ShownRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ClockRow& row = refresh_.Rows[i];
        RowUpdate& update = refresh_.Updates[i];
        update = RowUpdate{};

        if (row.NameText != shownNames_[i] || rowsChanged_) {
            update.WriteName = true;
            shownNames_[i] = row.NameText;
            update.FlagPicture = FlagPictureOf(row.Entry);
            // A place without any flag picture shows none rather than the previous place's.
            update.Flag = update.FlagPicture.empty() ? FlagChange::Hide : FlagChange::Show;
        }
        if (row.TimeText != shownTimes_[i]) {
            update.WriteTime = true;
            shownTimes_[i] = row.TimeText;
        }
        const bool known =
            row.Entry == kUtcEntry ||
            (row.Entry >= 1 && world_.Entries[static_cast<std::size_t>(row.Entry)].EntryCity != 0);
        if (!known) {
            update.Flag = FlagChange::Hide;
            update.FlagPicture.clear();
            row.DstChecked = false;
        }
    }
    rowsChanged_ = false;
    return refresh_;
}

namespace {

// Keeps the offsets and the DST period in force that the engine answered for an entry.
void StoreZoneOf(Entry& entry, const LocalDate& local) {
    entry.EntryStdOffset = local.StdOffset;
    entry.EntryDstStart = local.DstStart;
    entry.EntryDstEnd = local.DstEnd;
    entry.EntryDstStartRule = local.StartRule;
    entry.EntryDstEndRule = local.EndRule;
}

}  // namespace

ClockRow ClockRows::ComputeRow(int entryNumber) {
    ClockRow row;
    row.Entry = entryNumber;
    if (entryNumber < 1 || entryNumber > kEntryCount) return row;
    Entry& entry = world_.Entries[static_cast<std::size_t>(entryNumber)];
    if (entry.EntryCityName.empty()) return row;

    const bool hasTime = HasTimeZoneData(world_, entry.EntryCity);
    if (entryNumber > kUtcEntry && hasTime) {
        const LocalDate local = world_.GetLocalDate(
            {.City = entry.EntryCity, .Time = world_.Entries[kUtcEntry].EntryTime});
        entry.EntryTime = local.LocalTime;
        entry.EntryDstOffset = local.DstAmount;
        StoreZoneOf(entry, local);
    }

    if (entryNumber == kUtcEntry) {
        row.NameText = kUtcEntryName;
        row.TimeText = RowTime(entry);
        return row;
    }
    row.NameText = entry.EntryOwnName.empty() ? entry.EntryCityName : entry.EntryOwnName;
    // A place the city table does not know has no rules, so it has no time to show; nor has one
    // whose zone lines the table check rejected.
    row.TimeText = entry.EntryCity == 0 ? kUnknownEntryText
                   : hasTime            ? RowTime(entry)
                                        : kNoZoneDataText;
    row.DstChecked = hasTime && entry.EntryDstOffset != 0;
    return row;
}

std::string ClockRows::RowTime(const Entry& entry) const {
    std::optional<std::string_view> place;
    if (entry.EntryCity != 0) place = world_.Cities.Name(entry.EntryCity);
    return world_.Formats.DisplayTime(entry.EntryTime, entry.EntryStdOffset, entry.EntryDstOffset,
                                      1, place);
}

int ClockRows::ChangingCity(int entryNumber) const {
    if (entryNumber < 1 || entryNumber > kEntryCount || entryNumber == kUtcEntry) return 0;
    const int city = world_.Entries[static_cast<std::size_t>(entryNumber)].EntryCity;
    return city != 0 && HasTimeZoneData(world_, city) ? city : 0;
}

void ClockRows::MarkComingChange(std::size_t row, ClockRow& shown, SerialDate utc) {
    RowChange& known = rowChanges_[row];
    const int days = world_.Config.ChangeNoticeDays;
    // The engine reads every clock relative to the own place, so without the own place's clock
    // no change is looked for.
    const int own = ChangingCity(kOwnEntry);
    const int city = days > 0 && own != 0 ? ChangingCity(shown.Entry) : 0;
    if (city == 0) {
        known = RowChange{};
        return;
    }
    if (rowsChanged_ || known.City != city || known.OwnCity != own || known.Days != days ||
        !known.Next.HoldsAt(utc)) {
        // A day more than the notice: a change that comes within the notice before this answer
        // runs out (a day at most when none is found) is then already known.
        known = RowChange{city, own, days, NextOffsetChange(world_, city, utc, days + 1), {}};
        if (known.Next.Change)
            known.Tip = ChangeSentence(world_, *known.Next.Change, own, changeWords_);
    }
    if (!known.Next.Within(utc, days)) return;
    const OffsetChange& change = *known.Next.Change;
    shown.ChangeMark = change.OffsetAfter() > change.OffsetBefore() ? "\u25B2" : "\u25BC";
    shown.ChangeTip = known.Tip;
}

const std::string& ClockRows::ComingChanges(SerialDate utc) {
    const Settings& config = world_.Config;
    const int own = ChangingCity(kOwnEntry);
    std::vector<int> cities;
    if (config.ChangeNoticeDays > 0 && own != 0)
        for (int k = 1; k <= std::clamp(config.RowCount, 0, kClockRowCount); ++k)
            if (const int city = ChangingCity(config.RowEntry[k])) cities.push_back(city);
    if (comingStale_ || !coming_.Known || coming_.Cities != cities || coming_.OwnCity != own ||
        coming_.Days != config.ChangeNoticeDays || !coming_.List.HoldsAt(utc)) {
        coming_ = ComingList{cities, own, config.ChangeNoticeDays, {}, {}, true};
        if (!cities.empty()) {
            coming_.List = UpcomingChanges(world_, cities, utc, config.ChangeNoticeDays);
            for (const OffsetChange& change : coming_.List.Changes) {
                if (!coming_.Text.empty()) coming_.Text += "\n";
                coming_.Text += ChangeSentence(world_, change, own, changeWords_);
            }
        } else {
            coming_.List.HoldsUntil = SerialDate::FromSeconds(INT64_MAX);
        }
        comingStale_ = false;
    }
    return coming_.Text;
}

std::string ClockRows::FlagPictureOf(int entryNumber) const {
    if (entryNumber == kUtcEntry) return kUtcFlagPicture;
    if (entryNumber < 1 || entryNumber > kEntryCount) return {};
    const int city = world_.Entries[static_cast<std::size_t>(entryNumber)].EntryCity;
    if (city < 1 || city > world_.Cities.CityCount()) return {};
    const int flag = world_.Cities.CityFlag(city);
    if (flag < 1 || flag > world_.Flags.FlagCount()) return {};
    const FlagRow& row = world_.Flags.Row(flag);
    // Where the flag table has a state flag and its country's flag, the setting chooses.
    if (row.FlagCountryPicture.empty() || world_.Config.ShowStateFlag) return row.FlagPicture;
    return row.FlagCountryPicture;
}

}  // namespace chronivo
