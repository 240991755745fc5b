#include "shell/startup_sequence.h"

#include <QApplication>
#include <QFontDatabase>

#include "base/offset_text.h"
#include "engine/equivalent_zone.h"
#include "settings/settings_file.h"
#include "shell/flag_loading.h"
#include "ui/app_info.h"
#include "ui/engine_texts.h"
#include "ui/row_style.h"

namespace chronivo {

void StartupSequence::Run() {
    state_.BestHeight = 7020;
    state_.FirstTrayRestore = true;
    state_.ErrorSeen = false;
    state_.StartupInProgress = true;

    window_.AddTrayIcon();

    // Defaults until the settings file is read.
    state_.LeftEdgeHide = true;
    world_.Config.UseAllCities = true;
    world_.Config.ServerAddress = kDefaultServerAddress;

    world_.StartupDate = world_.Now();

    // Without a folder to write in, what fails later (the error list, the settings) needs this
    // explanation, and a program started from the menu has no terminal to give it in.
    if (!world_.FolderProblem.empty()) boxes_.Warn(mainWindow_, EngineText(world_.FolderProblem));

    // First reading, without flags, so that the settings can name places.
    world_.Cities.ReadCountryList(CityFile());

    const SettingsLoad settings = LoadSettings(world_, systemZoneId_);
    const bool firstStart = !settings.FileRead;
    // The rows' built-in font is a Windows one that Linux desktops lack and replace with
    // whatever they find, often a script face; a first start takes the desktop's own font
    // instead. Fonts named by a settings file, or its defaults, stay as they are.
    if (firstStart) {
        const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (!family.isEmpty())
            world_.Config.CityFontName = world_.Config.TimeFontName = family.toStdString();
        // Likewise the colours: on a dark desktop the rows take its palette.
        if (const auto colours = DarkPaletteRowColours(QApplication::palette())) {
            world_.Config.CityForeground = colours->CityForeground;
            world_.Config.CityBackground = colours->CityBackground;
            world_.Config.TimeForeground = colours->TimeForeground;
            world_.Config.TimeBackground = colours->TimeBackground;
        }
    }

    if (!settings.Message.empty()) boxes_.Warn(mainWindow_, EngineText(settings.Message));

    window_.SetCheckBoxesFromSettings();
    if (world_.Formats.LastAMPMtype.empty()) world_.Formats.LastAMPMtype = "AM/PM";
    window_.PositionWindow();

    window_.PaintMainWindow();

    // The flag table, then the flags of the places. Sorting the files rewrites the city list,
    // which is then read again; otherwise the places read above get their flags.
    if (InitializeFlags(world_, boxes_, mainWindow_))
        world_.Cities.ReadCountryList(CityFile(), &world_.Flags);
    else
        world_.Cities.AttachFlags(world_.Flags);
    // The historic table; the zone columns.
    world_.LoadZoneTables();
    if (firstStart && PlaceOfZone(world_, systemZoneId_).empty()) TakeEquivalentOwnPlace();
    ResolveEntries(world_);

    world_.Entries[kOwnEntry].EntryTime = world_.Now();
    window_.FillTimeZoneForm();
    state_.StartupInProgress = false;
}

void StartupSequence::TakeEquivalentOwnPlace() {
    if (!world_.SystemTimeZone) return;
    const int year = world_.StartupDate.Year();
    const std::optional<SystemZoneYear> zone = world_.SystemTimeZone->Year(year);
    if (!zone) return;
    if (const int city = FindEquivalentTZ(world_.Cities, *zone, year, world_.DecimalSeparator))
        SetFirstStartOwnPlace(world_, std::string(world_.Cities.Name(city)));
}

void ResolveEntries(World& world) {
    for (int e = 1; e <= kEntryCount; ++e) {
        Entry& entry = world.Entries[e];
        const int city = world.Cities.GetCountryBinary(entry.EntryCityName);
        if (city == 0) continue;
        entry.EntryCity = city;
        const std::string offset = world.Cities.CityLine(city).substr(0, 7);
        entry.EntryStdOffset = LocaleTextToNumber(ToLocaleDecimal(offset, world.DecimalSeparator),
                                                  world.DecimalSeparator);
    }
}

}  // namespace chronivo
