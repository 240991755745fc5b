// Cost of one refresh of the main window's clock rows with a coming clock change marked on every
// one of the nine rows: the own place and eight more whose clocks change within the days of
// notice (Europe on 25 October 2026, North America on 1 November), the refresh starting on
// 24 October. The clock moves on a second per refresh, so every time text changes, as on a
// real tick.
//
// BM_RefreshNineRows: the rows without widgets (times, DST marks, change marks and tips, and the
// tray's list of changes). BM_MainWindowRefresh: the main window's own refresh on the offscreen
// platform, labels and marks written and the changed ones painted. The argument is the days of
// notice: 0 marks nothing, 14 marks all nine rows. Runs on the shipped tables.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/world.h"
#include "settings/settings_file.h"
#include "shell/clock_rows.h"
#include "shell/main_window.h"
#include "ui/message_boxes.h"

namespace {

using namespace chronivo;

const std::filesystem::path kTables = CHRONIVO_TABLES;
const SerialDate kStart = SerialDate::Compose(2026, 10, 24, 12, 0, 0);

// Entry 1 and the entries 3..10, shown in that order; entry 2 (UTC, which never changes) is not.
const char* const kPlaces[] = {
    "Denmark, Copenhagen",    "United Kingdom, London",        "Portugal, Lisbon",
    "Finland, Helsinki",      "USA - New York, New York",      "USA - Illinois, Chicago",
    "USA - Colorado, Denver", "USA - California, Los Angeles", "Canada - Nova Scotia, Halifax"};
const char* const kSelected = "1,3,4,5,6,7,8,9,10";

// The widgets need an application object: the offscreen platform unless another is asked for.
QApplication& App() {
    static int argc = 1;
    static char name[] = "clock_rows_gui_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

std::string SettingsText(int noticeDays) {
    std::string text = "MyLocal=" + std::string(kPlaces[0]) + "\n";
    for (int i = 1; i <= 8; ++i) text += "Local" + std::to_string(i) + "=" + kPlaces[i] + "\n";
    text += "SelectedEntries=" + std::string(kSelected) + "\n";
    text += "CHV_ChangeNoticeDays=" + std::to_string(noticeDays) + "\n";
    return text;
}

// Fails the benchmark unless every row is shown and, with notice, marked.
bool RowsAsIntended(benchmark::State& state, const ClockRowsRefresh& refresh, int noticeDays) {
    if (refresh.ShownRows != kClockRowCount) {
        state.SkipWithError("not all nine rows are shown");
        return false;
    }
    for (const ClockRow& row : refresh.Rows)
        if (row.ChangeMark.empty() != (noticeDays == 0)) {
            state.SkipWithError(
                ("a row is marked otherwise than intended: " + row.NameText).c_str());
            return false;
        }
    return true;
}

void BM_RefreshNineRows(benchmark::State& state) {
    const int noticeDays = static_cast<int>(state.range(0));
    World world;
    SerialDate now = kStart;
    world.ProgramFolder = kTables;
    world.StartupDate = kStart;
    world.Now = [&now] { return now; };
    world.LoadTables(World::HistoricErrorLog::Skip);
    for (int i = 0; i < 9; ++i) {
        Entry& entry = world.Entries[static_cast<std::size_t>(i == 0 ? 1 : i + 2)];
        entry.EntryCityName = kPlaces[i];
        entry.EntryCity = world.Cities.GetCountryBinary(kPlaces[i]);
    }
    ParseSelectedEntries(world.Entries, kSelected);
    AssignEntryRows(world);
    world.Formats.ParseTimeFormat(world.Config.TimeFormat, 1);
    world.Config.ChangeNoticeDays = noticeDays;

    ClockRows rows(world);
    if (!RowsAsIntended(state, rows.Refresh(), noticeDays)) return;
    for (auto _ : state) {
        now = now.AddSeconds(1);
        benchmark::DoNotOptimize(rows.Refresh().ShownRows);
        benchmark::DoNotOptimize(rows.ComingChanges(world.Entries[kUtcEntry].EntryTime).size());
    }
}
BENCHMARK(BM_RefreshNineRows)->Arg(0)->Arg(14)->Unit(benchmark::kMicrosecond);

void BM_MainWindowRefresh(benchmark::State& state) {
    const int noticeDays = static_cast<int>(state.range(0));
    App();
    QTemporaryDir folder;
    const std::filesystem::path program = folder.path().toStdString();
    for (const char* file : {"city.txt", "Historic.txt", "FLAG.INF", "FLAG.ZIP"})
        std::filesystem::copy(kTables / file, program / file);
    std::ofstream(program / "timezone.ini") << SettingsText(noticeDays);

    World world;
    SerialDate now = kStart;
    world.ProgramFolder = program;
    world.Now = [&now] { return now; };
    ScriptedMessageBoxes boxes;
    ShellServices services;
    services.Boxes = &boxes;
    services.EndAtOnce = [](int) {};
    services.Quit = [] {};
    auto window = std::make_unique<MainWindow>(world, services);
    if (!window->Start()) {
        state.SkipWithError("the main window did not start");
        return;
    }
    window->show();
    QCoreApplication::processEvents();
    window->FillTimeZoneForm();
    ClockRows check(world);
    if (!RowsAsIntended(state, check.Refresh(), noticeDays)) return;

    // The refresh writes the labels; the events handled after it paint what changed.
    for (auto _ : state) {
        now = now.AddSeconds(1);
        window->FillTimeZoneForm();
        QCoreApplication::processEvents();
    }
    window.reset();
}
BENCHMARK(BM_MainWindowRefresh)->Arg(0)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace
