#pragma once

// What the main window's clock rows show, computed without any widget: the name and time text
// of each row, its DST mark and which flag picture goes with it. The window keeps one ClockRows
// and writes into its labels only what a refresh reports as changed, so the rows never flicker
// and the flag archive is read only when a row's place changes.

#include <array>
#include <string>
#include <vector>

#include "engine/world.h"
#include "reports/upcoming_changes.h"

namespace chronivo {

// The main window has nine row control sets, whatever the number of selected entries.
inline constexpr int kClockRowCount = 9;

// The time text of a row whose entry names a place the city table does not know.
inline constexpr const char* kUnknownEntryText = "***  Unknown entry, please reselect  ***";
// The time text of a row whose place has no time-zone data (its lines in Historic.txt were
// rejected).
inline constexpr const char* kNoZoneDataText = "***  No time zone data, see HistoricError.txt  ***";
// The name and flag of entry 2's row.
inline constexpr const char* kUtcEntryName = "GMT (UTC)";
inline constexpr const char* kUtcFlagPicture = "gb.gif";

// The main window's height in twips for `rowCount` rows in use, the controls under the rows
// included; any count outside 1..9 leaves `currentHeight` as it is.
int BestHeightForRows(int rowCount, int currentHeight);

// The top of the controls under `rowCount` rows, in twips from the top of the window's area.
int BottomControlsTwips(int rowCount);

// One row as the refresh computed it.
struct ClockRow {
    int Entry = 0;  // the entry shown, 1..11; 0 = none
    std::string NameText;
    std::string TimeText;
    bool DstChecked = false;
    // The mark of a clock change coming within the days of notice: "▲" when the clocks go
    // forward, "▼" when they go back; empty when none is near. ChangeTip says it in words.
    std::string ChangeMark;
    std::string ChangeTip;
};

enum class FlagChange {
    Keep,  // the row's picture stays as it is
    Show,  // show FlagPicture from FLAG.ZIP (a failed extraction keeps the old picture)
    Hide,  // no flag for this row
};

// What the window must write into one row's controls after a refresh. The DST box is cheap to
// set and is always set from ClockRow::DstChecked.
struct RowUpdate {
    bool WriteName = false;  // the name text differs from the label, or the rows changed
    bool WriteTime = false;  // the time text differs from the label
    FlagChange Flag = FlagChange::Keep;
    std::string FlagPicture;  // with FlagChange::Show: the member of FLAG.ZIP
};

struct ClockRowsRefresh {
    // Row 1 shows the own place: its number is red and bold.
    bool OwnPlaceFirst = false;
    // How the own place differs from the system's time zone; empty when they agree.
    std::string ZoneMismatch;
    // Rows in use, at most nine; the rows beyond lie outside the window.
    int ShownRows = 0;
    std::array<ClockRow, kClockRowCount> Rows;
    std::array<RowUpdate, kClockRowCount> Updates;
};

// Computes the rows from the world's entries. Remembers the texts it last reported, which are
// what the window's labels hold as long as the window writes every change it is told about.
class ClockRows {
public:
    explicit ClockRows(World& world) : world_(world) {}

    // The words of the change sentences (English until a window gives its language's).
    void SetChangeWords(ChangeWords words) {
        changeWords_ = std::move(words);
        comingStale_ = true;
    }

    // One refresh: the present UTC and the own place's time (RefreshPresentTime); every shown
    // entry's local time, offsets and DST rules computed from that UTC time and rendered with
    // format 1. Entry 2 is named "GMT (UTC)". Clears the rows-changed mark.
    const ClockRowsRefresh& Refresh();

    // Makes the next refresh rewrite every row's name and flag, even where the name is the
    // same (after a row's place or the flag setting changed).
    void SetRowsChanged() {
        rowsChanged_ = true;
        comingStale_ = true;
    }
    bool RowsChanged() const { return rowsChanged_; }

    // The flag picture of an entry's row: "gb.gif" for entry 2; otherwise the picture of its
    // place's flag row, the state flag or the country flag by ShowStateFlag where the row has
    // both. Empty when the place has no flag picture or is unknown.
    std::string FlagPictureOf(int entry) const;

    // The clock changes of the places in the rows within the days of notice after `utc`, a
    // sentence each on its own line; empty when none is near or the notice is off. Asks the
    // engine again only when the list's answer runs out or the rows, the own place or the days
    // changed, so a tick costs a comparison.
    const std::string& ComingChanges(SerialDate utc);

private:
    // A row's next clock change as last looked up, with what it was looked up for.
    struct RowChange {
        int City = 0;
        int OwnCity = 0;
        int Days = 0;
        NextChange Next;
        std::string Tip;
    };
    // The list behind ComingChanges, with what it was looked up for.
    struct ComingList {
        std::vector<int> Cities;
        int OwnCity = 0;
        int Days = 0;
        ChangesWithin List;
        std::string Text;
        bool Known = false;
    };

    ClockRow ComputeRow(int entry);
    std::string RowTime(const Entry& entry) const;
    // The place of an entry whose clock can change: none for UTC, an unknown place or one
    // without time-zone data (whose clock cannot be read, so no sentence compares with it).
    int ChangingCity(int entry) const;
    void MarkComingChange(std::size_t row, ClockRow& shown, SerialDate utc);

    World& world_;
    ChangeWords changeWords_;
    bool rowsChanged_ = false;
    ClockRowsRefresh refresh_;
    // The texts the row labels hold.
    std::array<std::string, kClockRowCount> shownNames_;
    std::array<std::string, kClockRowCount> shownTimes_;
    std::array<RowChange, kClockRowCount> rowChanges_;
    ComingList coming_;
    // Set with rowsChanged_ and cleared by ComingChanges: the names or tables may have changed.
    bool comingStale_ = true;
};

}  // namespace chronivo
