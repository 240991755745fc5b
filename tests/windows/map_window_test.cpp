// The world map and map colour windows on the offscreen platform, over the shipped map and
// tables (the map folder copied, since the colour calculation writes it).
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <filesystem>

#include "base/text_file.h"
#include "engine/world.h"
#include "map/shape_layer.h"
#include "places/map_color_window.h"
#include "places/map_view.h"
#include "places/map_window.h"
#include "support/gui_test_base.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"

namespace chronivo {
namespace {

using test::Find;

namespace fs = std::filesystem;

// The single fixed moment behind the startup date, the clock and the map date, so every time,
// sunrise and colour the tests check comes out the same on each run.
const SerialDate kMapNow = SerialDate::Compose(2024, 1, 15, 13, 0, 0);

// Fixture for both map windows. The unqualified world, host, boxes and errors come from the base
// class; each test gets a fresh copy of the map folder and a world filled from the shipped tables.
class MapWindows : public test::ToolWindowTest {
protected:
    MapWindows() {
        // The folder name carries the process id, so separate test processes never share a copy.
        // Removing it first clears anything left behind by an earlier run that had the same id.
        folder = fs::temp_directory_path() / ("chronivo_mapwin_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // No recursive option is passed, so only the files directly inside WorldMap are copied and
        // none of its subfolders.
        fs::copy(fs::path(CHRONIVO_TABLES) / "WorldMap", folder / "WorldMap");
        // The windows read and write the map under ProgramFolder. That is why the F11 test looks
        // for ThisMap.bmp in folder and the colour test reopens folder/WorldMap/Country.
        world.ProgramFolder = folder;
        world.StartupDate = kMapNow;
        // Replaces the real clock, so the "current time" labels show 13:00 and nothing else.
        world.Now = [] { return kMapNow; };
        world.Cities.ReadCountryList(fs::path(CHRONIVO_TABLES) / "city.txt");
        world.Historic.ReadHistoric(*ReadTextLines(fs::path(CHRONIVO_TABLES) / "Historic.txt"),
                                    world.Cities, kMapNow);
        world.Formats.ParseTimeFormat(world.Config.TimeFormat, 1);
        // The colour window fills its date fields from MapDate, which is why txtHour starts as
        // "13".
        world.Config.MapDate = kMapNow;
        // The own entry is Copenhagen. The distance label measures from it, and the colour window
        // proposes it as the fixed city.
        world.Entries[kOwnEntry].EntryCityName = "Denmark, Copenhagen";
        world.Entries[kOwnEntry].EntryCity = world.Cities.GetCountryBinary("Denmark, Copenhagen");
        // The maximised-window test measures against the screen this main window is on.
        host.main.setGeometry(300, 200, 472, 468);
    }
    // Runs even when a test fails part-way, so no copied map is left in the temp directory.
    ~MapWindows() override { fs::remove_all(folder); }

    // Looks a label up by object name and returns its text as it is at this moment.
    static QString Text(QWidget& window, const char* label) {
        return Find<QLabel>(window, label)->text();
    }

    // Triggering runs the connected slot synchronously, so the view's extent has already changed
    // when this returns.
    static void Trigger(QWidget& window, const char* action) {
        Find<QAction>(window, action)->trigger();
    }

    // Builds a mouse event the way Qt reports one. A press carries its own button in the
    // held-buttons set, while a release or a move has none held. sendEvent delivers it at once, so
    // the labels are updated when this returns.
    static void Mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button) {
        QMouseEvent event(
            type, at, target->mapToGlobal(at), button,
            type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button,
            Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    fs::path folder;
};

// Opening with a city zooms to roughly 1.8% (±0.3%) of the full map width, centred on that city's
// coordinates.
TEST_F(MapWindows, JumpsToTheCityAndShowsTimeSunAndDistanceUnderTheMouse) {
    MapWindow window(world, host, boxes, errors);
    ASSERT_TRUE(window.Open({.City = "Denmark, Copenhagen", .Island = {}}));
    MapView* view = window.View();
    const MapRect full = view->FullExtent();
    EXPECT_NEAR(view->Extent().Width(), full.Width() * 0.018, full.Width() * 0.003);
    EXPECT_NEAR(view->Extent().CenterX(), 12.57, 0.05);
    EXPECT_NEAR(view->Extent().CenterY(), 55.68, 0.05);
    // The window records in the host's shared state that the map is loaded and that the Map tool
    // window is open.
    EXPECT_TRUE(host.state.MapLoaded);
    EXPECT_TRUE(host.state.Open.IsOpen(ToolWindowId::Map));

    // The pointer on the city itself.
    Mouse(view, QEvent::MouseMove, view->ToWidget(12.5833, 55.6761), Qt::NoButton);
    EXPECT_EQ(Text(window, "lblCountry"), "Denmark");
    // The PC clock is the own place's time: it is Copenhagen, so the time shown is the clock's.
    EXPECT_EQ(Text(window, "lblCurTime"), "13:00");
    EXPECT_EQ(Text(window, "lblGMToff"), "GMT+1");
    // Only the hour of sunrise is checked; the minutes are left open.
    EXPECT_TRUE(Text(window, "lblSunrise").startsWith("Sunrise : 8:"));
    EXPECT_TRUE(Text(window, "lblDistance").startsWith("Distance from Copenhagen: "))
        << Text(window, "lblDistance").toStdString();
    EXPECT_TRUE(Text(window, "lblLatitude").startsWith("Lat 55.6"));

    // Opened again while zoomed in below half the map, the zoom stays.
    Trigger(window, "Zoom In");
    // One zoom step makes the width 0.66 of the full map, which is above half. The test still
    // shows that a second Open without a city leaves that width alone.
    const double zoomed = view->Extent().Width();
    ASSERT_TRUE(window.Open());
    EXPECT_NEAR(view->Extent().Width(), zoomed, 1e-9);

    // Closing keeps the view for the next opening and forgets the jump city.
    window.close();
    EXPECT_TRUE(window.JumpCity().empty());
    // The width is kept in the host state, which outlives the window.
    EXPECT_NEAR(host.state.MapViewWidth, zoomed, 1e-9);
    EXPECT_FALSE(host.state.Open.IsOpen(ToolWindowId::Map));
}

TEST_F(MapWindows, OpensMaximisedFromASizeThatFitsTheScreen) {
    // Where no window manager maximises it, the window keeps its own size; that must fit the
    // screen too (the test screen, 800 x 800, is narrower than the map's 1000 pixels).
    MapWindow window(world, host, boxes, errors);
    ASSERT_TRUE(window.Open());
    EXPECT_TRUE(window.isMaximized());
    // normalGeometry is the frame the window falls back to when it is not maximised. It has to lie
    // inside the screen's available area.
    const QRect area = host.main.screen()->availableGeometry();
    const QRect normal = window.normalGeometry();
    EXPECT_TRUE(area.contains(normal))
        << normal.x() << "," << normal.y() << " " << normal.width() << "x" << normal.height();
}

TEST_F(MapWindows, ToolbarZoomsAndFullExtent) {
    MapWindow window(world, host, boxes, errors);
    ASSERT_TRUE(window.Open());
    MapView* view = window.View();
    const MapRect start = view->Extent();
    // On the full map Zoom Out and Full Extent change nothing.
    Trigger(window, "Zoom Out");
    Trigger(window, "Full Extent");
    EXPECT_DOUBLE_EQ(view->Extent().Width(), start.Width());
    // Three zoom-in steps of 0.66 each leave 0.66³ = 0.287496 of the full width. The zoom keeps
    // the centre, so CenterX does not move.
    for (int i = 0; i < 3; ++i) Trigger(window, "Zoom In");
    EXPECT_NEAR(view->Extent().Width(), start.Width() * 0.66 * 0.66 * 0.66, 1e-6);
    EXPECT_NEAR(view->Extent().CenterX(), start.CenterX(), 1e-6);
    // Less than half as high as the map: out by 1.5.
    Trigger(window, "Zoom Out");
    EXPECT_NEAR(view->Extent().Width(), start.Width() * 0.66 * 0.66 * 0.66 * 1.5, 1e-6);
    Trigger(window, "Full Extent");
    EXPECT_NEAR(view->Extent().Width(), start.Width(), 1e-6);
    // More than half as high as the map (here 60%): out to the whole map at once.
    view->SetExtent(view->FullExtent().Scaled(0.6));
    Trigger(window, "Zoom Out");
    EXPECT_NEAR(view->Extent().Width(), start.Width(), 1e-6);
}

TEST_F(MapWindows, GoNeedsALatitudeAndTakesLongitudeZeroWhenEmpty) {
    MapWindow window(world, host, boxes, errors);
    ASSERT_TRUE(window.Open());
    MapView* view = window.View();
    const double fullWidth = view->Extent().Width();
    // Only a longitude is filled in. The prompt appears and the extent stays at the full width.
    Find<QLineEdit>(window, "txtLon")->setText("20");
    Find<QPushButton>(window, "cmdGo")->click();
    EXPECT_EQ(boxes.LastPrompt(), "Latitude was not filled out, please verify");
    EXPECT_DOUBLE_EQ(view->Extent().Width(), fullWidth);

    // "48.5N" is read as 48.5. The empty longitude then counts as 0, so the view is centred on (0,
    // 48.5).
    Find<QLineEdit>(window, "txtLat")->setText("48.5N");  // the leading number counts
    Find<QLineEdit>(window, "txtLon")->clear();
    Find<QPushButton>(window, "cmdGo")->click();
    EXPECT_NEAR(view->Extent().CenterX(), 0, 1e-6);
    EXPECT_NEAR(view->Extent().CenterY(), 48.5, 1e-5);
    // A Go zooms in to under 5% of the full width.
    EXPECT_LT(view->Extent().Width(), fullWidth * 0.05);
}

TEST_F(MapWindows, RightClickHandsACityToTheSearchOrOnlyRedraws) {
    MapWindow window(world, host, boxes, errors);
    ASSERT_TRUE(window.Open({.City = "Denmark, Copenhagen", .Island = {}}));
    MapView* view = window.View();
    // In the sea, away from every city: nothing but a redraw.
    const QPointF sea = view->ToWidget(11.5, 57.3);  // the Kattegat
    Mouse(view, QEvent::MouseButtonPress, sea, Qt::RightButton);
    Mouse(view, QEvent::MouseButtonRelease, sea, Qt::RightButton);
    // A right click away from any city hands nothing to the search and leaves the map open.
    EXPECT_TRUE(host.searchTexts.isEmpty());
    EXPECT_TRUE(window.isVisible());
    // On the city: its name goes to the search window and the map closes.
    const QPointF city = view->ToWidget(12.5833, 55.6761);
    Mouse(view, QEvent::MouseButtonPress, city, Qt::RightButton);
    Mouse(view, QEvent::MouseButtonRelease, city, Qt::RightButton);
    ASSERT_EQ(host.searchTexts.size(), 1);
    // Either spelling of the city name is accepted as the text handed to the search window.
    EXPECT_TRUE(host.searchTexts[0] == "Denmark, Copenhagen" ||
                host.searchTexts[0] == "Denmark, København")
        << host.searchTexts[0].toStdString();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MapWindows, FunctionKeyNamesTheRegionUnderThePointer) {
    MapWindow window(world, host, boxes, errors);
    ASSERT_TRUE(window.Open());
    MapView* view = window.View();
    // F2 names the region under the last pointer position, so the move has to come before the key
    // press.
    Mouse(view, QEvent::MouseMove, view->ToWidget(78.9, 22.5), Qt::NoButton);  // India
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(view, &f2);
    EXPECT_EQ(Text(window, "lblTitle"), "India");
    // Over open ocean there is no region, and the title shows "--".
    Mouse(view, QEvent::MouseMove, view->ToWidget(-30, -40), Qt::NoButton);  // South Atlantic
    QApplication::sendEvent(view, &f2);
    EXPECT_EQ(Text(window, "lblTitle"), "--");
}

TEST_F(MapWindows, F11ExportsThePictureAndF12PrintsThroughTheDialog) {
    MapWindow window(world, host, boxes, errors);
    // Shortens how long the status message stays, so the wait below ends within a fraction of a
    // second.
    window.StatusMs = 200;
    ASSERT_TRUE(window.Open());
    MapView* view = window.View();
    QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(view, &f11);
    // The status says where the picture went, and clears after a few seconds.
    const fs::path bmp = folder / "ThisMap.bmp";
    EXPECT_EQ(Text(window, "lblTitle"),
              "The map was saved as " + QString::fromStdString(bmp.string()));
    const QImage picture(QString::fromStdString(bmp.string()));
    // The exported picture has exactly the size of the map view widget.
    EXPECT_EQ(picture.size(), view->size());
    QElapsedTimer waited;
    waited.start();
    // Keeps running the event loop, at most 20 ms per pass, until the status timer clears the
    // title, and gives up after 5 s.
    while (!Text(window, "lblTitle").isEmpty() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(Text(window, "lblTitle"), "");

    // Save Map As proposes a PNG in the data folder; a name without a suffix gets ".png".
    ScriptedFileDialogs dialogs;
    // Replaces the real file dialogs with scripted ones that record each request and return the
    // answer queued for it.
    window.Files = &dialogs;
    dialogs.Answer(QString::fromStdString((folder / "mine").string()));
    Trigger(window, "cmdSaveMapAs");
    ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
    // The proposed name has a .png suffix and the folder is the program folder. The answer "mine"
    // has no suffix, so the file is written as mine.png.
    EXPECT_EQ(dialogs.ShownDialogs()[0].proposedName, "ThisMap.png");
    EXPECT_EQ(dialogs.ShownDialogs()[0].folder, QString::fromStdString(folder.string()));
    const fs::path png = folder / "mine.png";
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(png.string()), "PNG"));
    EXPECT_EQ(saved.size(), view->size());
    EXPECT_EQ(Text(window, "lblTitle"),
              "The map was saved as " + QString::fromStdString(png.string()));
    // Cancelled: nothing is written and nothing said.
    Trigger(window, "cmdSaveMapAs");
    EXPECT_EQ(dialogs.ShownDialogs().size(), 2u);
    // A folder that cannot be written is said in a message, not as a success.
    dialogs.Answer(QString::fromStdString((folder / "no-such-folder" / "map.png").string()));
    Trigger(window, "cmdSaveMapAs");
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_NE(boxes.Shown().back().prompt.indexOf("could not be saved"), -1);
    // After the failure the title is empty, so no "saved as" text is left over from the earlier
    // save either.
    EXPECT_EQ(Text(window, "lblTitle"), "");

    const fs::path pdf = folder / "printed.pdf";
    bool asked = false;
    // Stands in for the print dialog. Returning true accepts it, and redirecting the printer to a
    // PDF file leaves a result the test can check.
    window.PrintDialog = [&](QPrinter& printer) {
        asked = true;
        EXPECT_EQ(printer.docName(), "CHV map");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QApplication::sendEvent(view, &f12);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Text(window, "lblTitle"), "Printing the map!");
    // More than 1000 bytes shows that the map was actually drawn into the PDF.
    EXPECT_GT(fs::file_size(pdf), 1000u);
}

TEST_F(MapWindows, SaysWhichMomentItsColoursShowAndLegendsTheOffsetsInView) {
    {
        MapWindow window(world, host, boxes, errors);
        ASSERT_TRUE(window.Open());
        EXPECT_EQ(Text(window, "lblMapMoment"),
                  "Colours: the UTC offsets the map came with; Map Colors shows those of any "
                  "moment");
        // The whole world: every offset of the coloured regions, named, from west to east.
        const QString all = Text(window, "lblMapLegend");
        EXPECT_LT(all.indexOf("UTC-8"), all.indexOf("UTC-3"));
        EXPECT_LT(all.indexOf("UTC-3"), all.indexOf("UTC+5:30"));
        EXPECT_NE(all.indexOf("UTC+5:45"), -1);
        // Zoomed to Europe the Pacific's offsets leave the legend.
        window.View()->SetExtent({5, 45, 15, 55});
        const QString europe = Text(window, "lblMapLegend");
        EXPECT_NE(europe.indexOf("UTC+1"), -1);
        EXPECT_EQ(europe.indexOf("UTC-8"), -1);
        EXPECT_EQ(europe.indexOf("UTC+12"), -1);
        EXPECT_NE(Find<QLabel>(window, "lblSunrise")->toolTip().indexOf("pointer"), -1);
        window.close();
    }
    // Setting a map moment, a place and daylight saving time changes the moment label. The label
    // spells out all three.
    world.Config.MapDate = SerialDate::Compose(2026, 7, 1, 12, 0, 0);
    world.Config.MapTimezone = "Denmark, Copenhagen";
    world.Config.MapDateDST = true;
    MapWindow window(world, host, boxes, errors);
    ASSERT_TRUE(window.Open());
    EXPECT_EQ(Text(window, "lblMapMoment"),
              "Colours: the UTC offsets at 2026-07-01 12:00:00 in Denmark, Copenhagen (daylight "
              "saving time)");
}

TEST_F(MapWindows, AMissingLayerIsReportedAndTheWindowCloses) {
    // Each test works on its own copy, so deleting the city shapes here does not affect the other
    // tests.
    fs::remove(folder / "WorldMap" / "Cities.shp");
    MapWindow window(world, host, boxes, errors);
    EXPECT_FALSE(window.Open());
    EXPECT_EQ(boxes.LastPrompt(), "Sorry, city map was not found");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MapWindows, IslandSearchFindsRegionsByNameOrTitleAndZoomsThere) {
    MapWindow window(world, host, boxes, errors);
    // The search works without opening the window and ignores case: "tasmania" finds the region
    // named "Tasmania".
    const IslandLookup tasmania = window.SearchIslandName("tasmania");
    EXPECT_TRUE(tasmania.Found);
    EXPECT_EQ(tasmania.Name, "Tasmania");
    EXPECT_FALSE(window.SearchIslandName("Atlantis").Found);
    ASSERT_TRUE(window.Open({.City = {}, .Island = tasmania.Name}));
    const MapRect view = window.View()->Extent();
    // Opening with an island centres on that region, so a point within Tasmania is in view and the
    // view is narrower than 30 degrees.
    EXPECT_TRUE(view.Contains(146.5, -42));
    EXPECT_LT(view.Width(), 30);
}

TEST_F(MapWindows, MapColorsRefuseBadFieldsAndSkippedTimesThenColourAndShowTheMap) {
    MapColorWindow window(world, host, boxes, errors);
    window.Open();
    EXPECT_TRUE(host.state.Open.IsOpen(ToolWindowId::MapColor));
    // No colouring yet: the fields show now, the place is the own place.
    EXPECT_EQ(Find<QLineEdit>(window, "txtHour")->text(), "13");
    EXPECT_EQ(Find<QLineEdit>(window, "txtFixedCity")->text(), "Denmark, Copenhagen");
    EXPECT_EQ(Find<QComboBox>(window, "cmbMonth")->currentText(), "January");

    // A letter O in place of a zero. The calculation refuses to run and names the minute field.
    Find<QLineEdit>(window, "txtMinute")->setText("6O");
    Find<QPushButton>(window, "cmdCalculateMapColors")->click();
    EXPECT_EQ(boxes.LastPrompt(), "Minute(s) must be numerical");

    // 2:30 on the last Sunday of March does not exist in Copenhagen.
    Find<QLineEdit>(window, "txtHour")->setText("2");
    Find<QLineEdit>(window, "txtMinute")->setText("30");
    Find<QLineEdit>(window, "txtSec")->setText("0");
    Find<QLineEdit>(window, "txtDay")->setText("31");
    // The month index counts from 0, so 2 is March.
    Find<QComboBox>(window, "cmbMonth")->setCurrentIndex(2);
    Find<QLineEdit>(window, "txtYear")->setText("2024");
    // The result label follows the fields as they change, before anything is clicked.
    EXPECT_EQ(Find<QLabel>(window, "lblResultDate1")->text(), "2.30.00 on Sunday 31. March 2024");
    Find<QPushButton>(window, "cmdCalculateMapColors")->click();
    EXPECT_EQ(boxes.LastPrompt(),
              "2024-03-31 02:30:00 does not exist in Denmark, Copenhagen: clocks went from 02:00 "
              "to 03:00 on 2024-03-31.");
    // The skipped time is refused before the map is ever reopened.
    EXPECT_EQ(host.mapOpenings, 0);

    // Day 31, minute 30 and second 0 carry over from above. With hour 14 and July (index 6), the
    // moment becomes 14:30:00 on 31 July.
    Find<QLineEdit>(window, "txtHour")->setText("14");
    Find<QComboBox>(window, "cmbMonth")->setCurrentIndex(6);  // 31 July
    Find<QRadioButton>(window, "optOutput_2")->setChecked(true);
    Find<QPushButton>(window, "cmdCalculateMapColors")->click();
    // Colouring closes the map once and opens it once, and this window hides itself.
    EXPECT_EQ(host.mapClosings, 1);
    EXPECT_EQ(host.mapOpenings, 1);
    // The second output option is stored as "Relative".
    EXPECT_EQ(world.Config.ShowMapTime, "Relative");
    EXPECT_EQ(world.Config.MapTimezone, "Denmark, Copenhagen");
    EXPECT_EQ(world.Config.MapDate.ToIsoText(), "2024-07-31 14:30:00");
    EXPECT_FALSE(window.isVisible());
    // Reads back the country shapes written into the copied folder. Each region's TZ field holds
    // the UTC offset at the chosen moment.
    const auto layer = ShapeLayer::Open(folder / "WorldMap" / "Country");
    ASSERT_TRUE(layer);
    const int india = layer->FindFirst([&](int i) { return layer->Value(i, "NAME") == "India"; });
    // India's +5:30 is stored as the decimal "+5.5".
    EXPECT_EQ(layer->Value(india, "TZ"), "+5.5");
    const int nsw =
        layer->FindFirst([&](int i) { return layer->Value(i, "NAME") == "New South Wales"; });
    EXPECT_EQ(layer->Value(nsw, "TZ"), "+10");  // winter there
}

}  // namespace
}  // namespace chronivo
