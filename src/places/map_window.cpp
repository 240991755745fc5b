/*
 * Runs the world map window: it loads the country and city layers once, builds a MapView with its
 * toolbar, readouts and jump fields, and turns the view's signals into label updates, city
 * searches, zooms, exports and printing. Open loads the layers, shows the window and calls
 * FormActivate, which picks what to show: an island, a city, or the view saved at the last close.
 * Closing saves the window position in Settings and the view's width and centre in the hub's
 * ShellState, and FormActivate reads them back next time. Handlers run through Handle or Guarded
 * with an event name, and the night shading is refreshed every minute while the window is open.
 */
#include "places/map_window.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/atomic_file.h"
#include "engine/world.h"
#include "map/map_steps.h"
#include "map/map_text.h"
#include "places/map_view.h"
#include "places/search_window.h"
#include "ui/accessible_names.h"
#include "ui/app_info.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/window_placement.h"

namespace chronivo {

// Reads the number a text starts with, after any spaces and one sign, and ignores the rest: "
// -12.5 S" gives -12.5, "+3x" gives 3, and text without leading digits gives 0. Exponents are not
// read, so "1e5" gives 1.
double LeadingNumber(const QString& text) {
    static const QRegularExpression kNumber(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))");
    const QRegularExpressionMatch m = kNumber.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

MapWindow::MapWindow(World& world, WindowHub& host, MessageBoxes& boxes, ErrorBoundary& errors,
                     QWidget* parent)
    : ToolWindow(world, boxes, errors, parent, Qt::Window, &host, ToolWindowId::Map) {
    setObjectName("frmMap");
    setWindowTitle(tr("World Map"));
    // The print dialog is kept in a replaceable function; PrintMap prints only when it returns
    // true.
    PrintDialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    // The timer keeps the night shading current; FormActivate starts it and Closing stops it.
    nightTimer_.setInterval(60 * 1000);
    connect(&nightTimer_, &QTimer::timeout, this,
            Guarded("frmMap Map1_AfterLayerDraw", [this] { UpdateNight(); }));
}

MapWindow::~MapWindow() = default;

bool MapWindow::LoadLayers() {
    // The view also serves as the loaded flag: after one success this returns at once, and after a
    // failure view_ stays null so the next Open tries again.
    if (view_) return true;
    HourglassCursor hourglass;
    // The coloured country table lies in the data folder when the program folder is read-only.
    const std::filesystem::path folder = world_.ProgramFolder / "WorldMap";
    // The country layer is found through TableFile, whose folder can differ from the program
    // folder, while the cities come from the program's WorldMap folder. Country must not be a
    // point layer and Cities must be one; failing either check stops the load with a message.
    country_ = ShapeLayer::Open(world_.TableFile("WorldMap/Country.dbf").parent_path() / "Country");
    if (!country_ || country_->IsPointLayer()) {
        boxes_.Inform(this, tr("Sorry, country map was not found"));
        return false;
    }
    cities_ = ShapeLayer::Open(folder / "Cities");
    if (!cities_ || !cities_->IsPointLayer()) {
        boxes_.Inform(this, tr("Sorry, city map was not found"));
        return false;
    }
    // The point index serves the nearest-city lookups for pointer moves and right clicks.
    cityIndex_ = std::make_unique<PointIndex>(*cities_);
    BuildControls();
    hub_->State().MapLoaded = true;
    const Settings& s = world_.Config;
    // The position is saved in twips; zero for both means none was saved, and the window is left
    // where it is.
    if (s.MapTop != 0 || s.MapLeft != 0)
        move(s.MapLeft / kTwipsPerPixel, s.MapTop / kTwipsPerPixel);
    return true;
}

void MapWindow::BuildControls() {
    view_ = new MapView(*country_, *cities_, this);
    NameControl(view_, tr("World map"),
                tr("The regions coloured by their UTC offset, with the cities on them"));

    toolbar_ = Named(new QToolBar, "Toolbar1");
    // The untranslated key becomes the action's object name and tr gives its label; QT_TR_NOOP
    // only marks the texts for the translation tools.
    const auto tool = [this](const char* key, const char* tip, bool checkable) {
        QAction* a = toolbar_->addAction(tr(key));
        a->setObjectName(key);
        a->setToolTip(tr(tip));
        a->setCheckable(checkable);
        return a;
    };
    zoomMode_ = tool(QT_TR_NOOP("Zoom"), QT_TR_NOOP("Zoom (zoom in to rectangle you paint)"), true);
    panMode_ = tool(QT_TR_NOOP("Pan"), QT_TR_NOOP("Pan (move map around)"), true);
    QAction* zoomOut = tool(QT_TR_NOOP("Zoom Out"),
                            QT_TR_NOOP("Zoom out a little further away from centre of map"), false);
    QAction* zoomIn = tool(QT_TR_NOOP("Zoom In"),
                           QT_TR_NOOP("Zoom in to get a little closer to centre of map"), false);
    QAction* full = tool(QT_TR_NOOP("Full Extent"), QT_TR_NOOP("Resize to see whole map"), false);
    toolbar_->addSeparator();
    QAction* saveAs = tool(QT_TR_NOOP("Save Map As..."),
                           QT_TR_NOOP("Save the map as shown as a picture (PNG)"), false);
    saveAs->setObjectName("cmdSaveMapAs");
    // Zoom starts checked, which matches the view's default press mode.
    zoomMode_->setChecked(true);
    // Zoom and Pan act as one choice. Triggering a checked action unchecks it, so each handler
    // checks its own action again and unchecks the other before telling the view.
    connect(zoomMode_, &QAction::triggered, this, [this] {
        zoomMode_->setChecked(true);
        panMode_->setChecked(false);
        view_->SetPressMode(MapView::PressMode::Zoom);
    });
    connect(panMode_, &QAction::triggered, this, [this] {
        panMode_->setChecked(true);
        zoomMode_->setChecked(false);
        view_->SetPressMode(MapView::PressMode::Pan);
    });
    connect(zoomOut, &QAction::triggered, this,
            Guarded("frmMap Toolbar1_ButtonClick", [this] { ZoomOut(); }));
    connect(zoomIn, &QAction::triggered, this,
            Guarded("frmMap Toolbar1_ButtonClick", [this] { ZoomIn(); }));
    connect(full, &QAction::triggered, this,
            Guarded("frmMap Toolbar1_ButtonClick", [this] { FullExtent(); }));
    connect(saveAs, &QAction::triggered, this,
            Guarded("frmMap Toolbar1_ButtonClick", [this] { SaveMapAs(); }));

    lblCountry_ = Named(new QLabel("--"), "lblCountry");
    lblCity_ = Named(new QLabel("--"), "lblCity");
    auto* label2 = Named(new QLabel(tr("Pop")), "Label2");
    lblPopulation_ = Named(new QLabel("--"), "lblPopulation");
    lblLatitude_ = Named(new QLabel, "lblLatitude");
    lblLatitude_->setToolTip(tr("Latitude of cursor position"));
    lblLongitude_ = Named(new QLabel, "lblLongitude");
    lblLongitude_->setToolTip(tr("Longitude of cursor position"));
    for (QLabel* red : {lblLatitude_, lblLongitude_}) red->setStyleSheet("color: red");
    lblCurTime_ = Named(new QLabel("--:--"), "lblCurTime");
    lblCurTime_->setToolTip(tr("Current time for city"));
    lblGMToff_ = Named(new QLabel("--"), "lblGMToff");
    lblGMToff_->setToolTip(tr("GMT offset for city"));
    lblSunrise_ = Named(new QLabel("---"), "lblSunrise");
    // The sun is reckoned for the pointer's position, not for the city named beside it.
    lblSunrise_->setToolTip(
        tr("Sunrise and sunset today at the pointer's position, in the local time of the city "
           "nearest to it"));
    auto* lblSunCaption = Named(new QLabel(tr("Sun at pointer:")), "lblSunCaption");
    lblMoment_ = Named(new QLabel, "lblMapMoment");
    lblLegend_ = Named(new QLabel, "lblMapLegend");
    lblLegend_->setWordWrap(true);
    lblLegend_->setTextFormat(Qt::RichText);
    lblLegend_->setToolTip(tr("The UTC offsets of the regions in view and their colours"));
    lblTitle_ = Named(new QLabel, "lblTitle");
    lblTitle_->setToolTip(tr("F2: name of the region under the pointer, F11: export, F12: print"));
    lblDistance_ = Named(new QLabel, "lblDistance");
    auto* lblLat = Named(new QLabel(tr("Lat")), "lblLat");
    txtLat_ = Named(new QLineEdit, "txtLat");
    auto* lblLon = Named(new QLabel(tr("Lon")), "lblLon");
    txtLon_ = Named(new QLineEdit, "txtLon");
    for (QLineEdit* edit : {txtLat_, txtLon_}) edit->setMaximumWidth(70);
    NameControl(txtLat_, tr("Latitude"), tr("Degrees north (negative: south) to jump to"));
    NameControl(txtLon_, tr("Longitude"), tr("Degrees east (negative: west) to jump to"));
    lblLat->setBuddy(txtLat_);
    lblLon->setBuddy(txtLon_);
    cmdGo_ = Named(new QPushButton(tr("&Go")), "cmdGo");
    cmdGo_->setToolTip(tr("To jump to new lat/lon"));
    chkCities_ = Named(new QCheckBox(tr("Cities")), "chkCities");
    chkCities_->setToolTip(tr("Unselect to not show cities as yellow dot"));
    chkNames_ = Named(new QCheckBox(tr("Names")), "chkNames");
    chkNames_->setToolTip(tr("Unselect to not show city names"));
    chkNight_ = Named(new QCheckBox(tr("Night")), "chkNight");
    chkNight_->setToolTip(tr("Shade the side of the earth where it is night"));
    chkNight_->setChecked(true);

    auto* info = new QGridLayout;
    info->addWidget(lblCountry_, 0, 0);
    info->addWidget(lblCity_, 0, 1);
    info->addWidget(label2, 0, 2);
    info->addWidget(lblPopulation_, 0, 3);
    info->addWidget(lblCurTime_, 0, 4);
    info->addWidget(lblGMToff_, 0, 5);
    info->addWidget(lblLatitude_, 0, 6);
    info->addWidget(lblLongitude_, 0, 7);
    info->addWidget(lblTitle_, 1, 0, 1, 2);
    info->addWidget(lblSunCaption, 1, 2);
    info->addWidget(lblSunrise_, 1, 3, 2, 1);
    info->addWidget(lblDistance_, 2, 0, 1, 2);
    auto* go = new QHBoxLayout;
    go->addWidget(lblLat);
    go->addWidget(txtLat_);
    go->addWidget(lblLon);
    go->addWidget(txtLon_);
    go->addWidget(cmdGo_);
    info->addLayout(go, 1, 4, 1, 4);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkCities_);
    checks->addWidget(chkNames_);
    checks->addWidget(chkNight_);
    checks->addStretch(1);
    info->addLayout(checks, 2, 4, 1, 4);
    info->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(toolbar_);
    layout->addWidget(lblMoment_);
    layout->addWidget(view_, 1);
    layout->addWidget(lblLegend_);
    layout->addLayout(info);
    // The status text is cleared StatusMs after ShowStatus; KeyDown and WriteMapPicture stop the
    // timer before writing their own text, so a pending clear does not wipe it.
    statusTimer_.setSingleShot(true);
    connect(&statusTimer_, &QTimer::timeout, lblTitle_, &QLabel::clear);
    // Every change of view, including resizes and the end of a pan, rebuilds the legend from the
    // regions now in view.
    connect(view_, &MapView::ExtentChanged, this, [this] { UpdateLegend(); });
    resize(1000, 640);

    connect(view_, &MapView::PointerMoved, this,
            [this](QPoint p) { Handle("frmMap Map1_MouseMove", [this, p] { PointerMoved(p); }); });
    // lastPoint_ follows moves, presses and clicks, so the F2 to F10 keys name the region at the
    // pointer's latest known place.
    connect(view_, &MapView::Pressed, this, [this](Qt::MouseButton, QPoint p) { lastPoint_ = p; });
    connect(view_, &MapView::Clicked, this, [this](Qt::MouseButton button, QPoint p) {
        Handle("frmMap Map1_Click", [this, button, p] { MapClicked(button, p); });
    });
    connect(view_, &MapView::KeyPressed, this,
            [this](int key) { Handle("frmMap Map1_KeyDown", [this, key] { KeyDown(key); }); });
    connect(cmdGo_, &QPushButton::clicked, this, Guarded("frmMap cmdGo_Click", [this] { Go(); }));
    // Cities and Names drive the view directly; Night goes through UpdateNight because it needs
    // the reference moment.
    connect(chkCities_, &QCheckBox::toggled, view_, &MapView::SetShowCities);
    connect(chkNames_, &QCheckBox::toggled, view_, &MapView::SetShowNames);
    connect(chkNight_, &QCheckBox::toggled, this,
            Guarded("frmMap chkNight_Click", [this] { UpdateNight(); }));
}

// When the layers cannot be loaded, the window closes and false tells the caller that nothing
// opened.
bool MapWindow::Open(const MapJump& jump) {
    bool loaded = false;
    Handle("frmMap Form_Load", [this, &loaded] { loaded = LoadLayers(); });
    if (!loaded) {
        close();
        return false;
    }
    // Only a hidden window is placed and maximised; one that is already open keeps its size and
    // place and is only raised.
    if (!isVisible()) {
        // Where the window manager does not maximise (or there is none), the window still
        // opens on the screen at its own size, shrunk to fit it at a large scale.
        PlaceOverMainWindow();
        showMaximized();
    }
    raise();
    activateWindow();
    // An empty city in the jump keeps the city from an earlier jump, and that city lasts until
    // Closing clears it.
    if (!jump.City.empty()) jumpCity_ = jump.City;
    Handle("frmMap Form_Activate", [&] { FormActivate(jump.Island); });
    return true;
}

// Runs on every Open: the city boxes are checked again and the previous jump target is dropped
// before the view is chosen.
void MapWindow::FormActivate(const std::string& island) {
    ReportOpen(true);
    chkCities_->setChecked(true);
    chkNames_->setChecked(true);
    jump_ = {};
    ShellState& state = hub_->State();
    // An island comes before a city, and either comes before the view saved at close; a saved
    // centre of 0, 0 counts as none, and the view then stays as it is.
    if (!island.empty()) {
        JumpToIsland(island);
    } else if (!jumpCity_.empty()) {
        JumpToCity();
    } else if (state.MapViewCenterX != 0 || state.MapViewCenterY != 0) {
        const MapRect full = view_->FullExtent();
        // The saved width is applied as a fraction of the full map: a width of 36 on a full map
        // 360 wide scales the full extent by 0.1, and the result is then centred on the saved
        // point.
        view_->SetExtent(full.Scaled(state.MapViewWidth / full.Width())
                             .CenteredOn(state.MapViewCenterX, state.MapViewCenterY));
    }
    UpdateNight();
    nightTimer_.start();
    ShowMoment();
    UpdateLegend();
    view_->setFocus();
}

void MapWindow::ShowMoment() {
    // The caption is based on Settings alone; it neither reads nor changes the regions' TZ fields.
    const Settings& s = world_.Config;
    // The regions keep the offsets of their last colouring; the date of start-up stands for
    // "never coloured here", when the colours are those the tables came with.
    if (IsSameSecond(s.MapDate, world_.StartupDate) || s.MapTimezone.empty()) {
        lblMoment_->setText(
            tr("Colours: the UTC offsets the map came with; Map Colors shows those of any moment"));
        return;
    }
    lblMoment_->setText((s.MapDateDST
                             ? tr("Colours: the UTC offsets at %1 in %2 (daylight saving time)")
                             : tr("Colours: the UTC offsets at %1 in %2"))
                            .arg(QString::fromStdString(s.MapDate.ToIsoText()),
                                 QString::fromStdString(s.MapTimezone)));
}

// A region counts as in view when its bounding box meets the extent, so a region whose box reaches
// into the view but whose land does not still adds its offset. MapLegend turns the collected TZ
// texts, repeats included, into labelled colours. Each swatch is two full-block characters drawn
// in the same colour as their background, and the label is HTML-escaped because the legend shows
// rich text.
void MapWindow::UpdateLegend() {
    if (!country_ || !view_) return;
    const MapRect extent = view_->Extent();
    const int tz = country_->FieldIndex("TZ");
    std::vector<std::string> steps;
    for (int r = 0; r < country_->Count(); ++r)
        if (country_->ShapeOf(r).bounds.Intersects(extent)) steps.push_back(country_->Value(r, tz));
    QString html;
    for (const LegendEntry& entry : MapLegend(steps)) {
        const QColor color(entry.color.red, entry.color.green, entry.color.blue);
        html += QString(
                    "<span style=\"background-color:%1; color:%1\">&#9608;&#9608;</span>"
                    "&nbsp;%2&nbsp;&nbsp; ")
                    .arg(color.name(), QString::fromStdString(entry.label).toHtmlEscaped());
    }
    lblLegend_->setText(html);
}

// The first record whose NAME or TITLE contains the trimmed text wins; the view then shows its
// bounds scaled by 2 and the region blinks. With no match the view is left unchanged.
void MapWindow::JumpToIsland(const std::string& island) {
    const std::string name = QString::fromStdString(island).trimmed().toStdString();
    const int nameField = country_->FieldIndex("NAME"), title = country_->FieldIndex("TITLE");
    const int found = country_->FindFirst([&](int i) {
        return ContainsText(country_->Value(i, nameField), name) ||
               ContainsText(country_->Value(i, title), name);
    });
    if (found >= 0) {
        const MapRect& b = country_->ShapeOf(found).bounds;
        view_->SetExtent(b.Scaled(2.0));
        view_->Flash(found);
    }
}

void MapWindow::JumpToCity() {
    ShellState& state = hub_->State();
    const PlaceParts parts = SplitPlaceName(jumpCity_);
    // The country part is cut to 27 characters and the city part to 28 before trimming. A city
    // matches only when its COUNTRY contains the one and its NAME contains the other; the first
    // match wins.
    const std::string country =
        QString::fromStdString(parts.country).left(27).trimmed().toStdString();
    const std::string city = QString::fromStdString(parts.city).left(28).trimmed().toStdString();
    const int countryField = cities_->FieldIndex("COUNTRY"),
              nameField = cities_->FieldIndex("NAME");
    const int found = cities_->FindFirst([&](int i) {
        return ContainsText(cities_->Value(i, countryField), country) &&
               ContainsText(cities_->Value(i, nameField), city);
    });
    if (found < 0) return;
    const Shape& point = cities_->ShapeOf(found);
    const MapRect full = view_->FullExtent();
    // A view wider than half the map is first narrowed to 0.018 of it; a closer view keeps its
    // zoom and is only recentred.
    if (view_->Extent().Width() > full.Width() / 2) view_->SetExtent(full.Scaled(0.018));
    view_->CenterAt(point.xs[0], point.ys[0]);
    // jump_ keeps the city's position times 100, together with its name, for DescribePoint; the
    // centre also goes into the shell state as a saved view would.
    jump_ = {point.xs[0] * 100, point.ys[0] * 100, jumpCity_};
    state.MapViewCenterX = point.xs[0];
    state.MapViewCenterY = point.ys[0];
}

// Loads the layers itself, so it works before the window has ever been shown; a failed load
// returns an empty lookup. The name returned is the proper-cased text before trimming, and found
// tells whether any NAME or TITLE contains its trimmed form.
IslandLookup MapWindow::SearchIslandName(const QString& text) {
    bool loaded = false;
    Handle("frmMap Form_Load", [this, &loaded] { loaded = LoadLayers(); });
    if (!loaded) return {};
    const std::string name = ProperCase(text.toStdString());
    const std::string key = QString::fromStdString(name).trimmed().toStdString();
    const int nameField = country_->FieldIndex("NAME"), title = country_->FieldIndex("TITLE");
    const bool found = country_->FindFirst([&](int i) {
        return ContainsText(country_->Value(i, nameField), key) ||
               ContainsText(country_->Value(i, title), key);
    }) >= 0;
    return {name, found};
}

// DescribePoint gets the view's width in degrees and the current jump target, and its texts go
// straight to the labels. The time and offset labels change only when a time was found, so
// otherwise they keep the last city's values; the distance label works the same way.
void MapWindow::PointerMoved(QPoint p) {
    const QPointF at = view_->ToMap(p);
    lastPoint_ = p;
    const PointInfo info = DescribePoint(world_, {*cities_, *cityIndex_}, at.x(), at.y(),
                                         view_->Extent().Width(), jump_);
    lblLatitude_->setText(QString::fromStdString(info.latitude));
    lblLongitude_->setText(QString::fromStdString(info.longitude));
    lblCountry_->setText(QString::fromStdString(info.country));
    lblCity_->setText(QString::fromStdString(info.city));
    lblPopulation_->setText(QString::fromStdString(info.population));
    lblSunrise_->setText(EngineText(info.sunrise));
    if (!info.currentTime.empty()) {
        lblCurTime_->setText(QString::fromStdString(info.currentTime));
        lblGMToff_->setText(QString::fromStdString(info.gmtOffset));
        // Red marks a time relative to the map's colouring; plain text follows the palette.
        const QString color = info.relativeTime ? "color: red" : "";
        lblCurTime_->setStyleSheet(color);
        lblGMToff_->setStyleSheet(color);
    }
    if (!info.distance.empty()) lblDistance_->setText(EngineText(info.distance));
}

// Only a right click acts. It looks for a city within a hundredth of the view's width, which is
// 0.36 degrees in a view 36 wide. If one is found, the search opens on "COUNTRY, NAME", or on the
// country alone when the name is empty, and the map closes; if none is found, the map is only
// repainted.
void MapWindow::MapClicked(Qt::MouseButton button, QPoint p) {
    lastPoint_ = p;
    if (button != Qt::RightButton) return;
    const QPointF at = view_->ToMap(p);
    const int near = cityIndex_->NearestWithin(at.x(), at.y(), view_->Extent().Width() / 100);
    if (near < 0) {
        view_->update();
        return;
    }
    const std::string name = cities_->Value(near, "NAME");
    hub_->OpenSearch(QString::fromStdString(cities_->Value(near, "COUNTRY") +
                                            (name.empty() ? "" : ", " + name)));
    close();
}

void MapWindow::KeyDown(int key) {
    // F2 to F10 all do the same thing, since Qt numbers the function keys in sequence: they show
    // the NAME of the country region under lastPoint_, or "--" when the point is off every region.
    if (key >= Qt::Key_F2 && key <= Qt::Key_F10) {
        statusTimer_.stop();
        lblTitle_->setText(tr("Searching ..."));
        const QPointF at = view_->ToMap(lastPoint_);
        const int region = country_->PolygonAt(at.x(), at.y());
        lblTitle_->setText(region >= 0 ? QString::fromStdString(country_->Value(region, "NAME"))
                                       : "--");
    } else if (key == Qt::Key_F11) {
        // F11 writes to a fixed file name and F12 prints; after printing, the F12 text is
        // restarted as a status so that it clears itself.
        lblTitle_->setText(tr("Exporting the map to file ThisMap.bmp!"));
        ExportMap();
    } else if (key == Qt::Key_F12) {
        lblTitle_->setText(tr("Printing the map!"));
        PrintMap();
        ShowStatus(lblTitle_->text());
    }
}

// Always uses BMP and the name ThisMap.bmp in the write folder; a failure is reported inside
// WriteMapPicture, so only success is reported here.
void MapWindow::ExportMap() {
    const std::filesystem::path path = world_.WriteFolder() / "ThisMap.bmp";
    if (WriteMapPicture(path, "BMP"))
        ShowStatus(tr("The map was saved as %1").arg(QString::fromStdString(path.string())));
}

void MapWindow::SaveMapAs() {
    QtFileDialogs desktop;
    // Files, when set, takes the place of the desktop file dialogs.
    FileDialogs& dialogs = Files ? *Files : desktop;
    QString chosen =
        ChooseSaveFile(dialogs, boxes_, this, QString::fromStdString(world_.WriteFolder().string()),
                       "ThisMap.png");
    if (chosen.isEmpty()) return;
    // The format follows the chosen suffix: bmp gives BMP, jpg or jpeg gives JPG, and anything
    // else, including an unknown suffix, gives PNG data under that name. A name with no suffix
    // gets .png added.
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    const char* format = suffix == "bmp"                       ? "BMP"
                         : suffix == "jpg" || suffix == "jpeg" ? "JPG"
                                                               : "PNG";
    if (suffix.isEmpty()) chosen += ".png";
    if (WriteMapPicture(chosen.toStdString(), format))
        ShowStatus(tr("The map was saved as %1").arg(chosen));
}

// Renders the view off-screen at its on-screen size, encodes the image in memory and writes the
// bytes in one atomic call; if the write fails, the user gets a message with the reason and the
// method returns false.
bool MapWindow::WriteMapPicture(const std::filesystem::path& path, const char* format) {
    QImage image(view_->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    view_->Render(painter, image.size());
    // Ending the painter finishes all drawing on the image before it is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    std::string why;
    if (WriteFileAtomically(
            path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            &why))
        return true;
    // The status line is cleared so that no earlier text stays beside the error message.
    statusTimer_.stop();
    lblTitle_->clear();
    boxes_.Inform(this,
                  tr("The map could not be saved as %1: %2")
                      .arg(QString::fromStdString(path.string()), QString::fromStdString(why)));
    return false;
}

void MapWindow::ShowStatus(const QString& text) {
    lblTitle_->setText(text);
    statusTimer_.start(StatusMs);
}

void MapWindow::PrintMap() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("CHV map");
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!PrintDialog(printer)) return;
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    // The view as it is on the screen, scaled to the page.
    const QSize onScreen = view_->size();
    // One factor for both axes keeps the map's proportions: a 6000 by 4000 page and a 1000 by 640
    // view give min(6, 6.25) = 6.
    const double factor = std::min(page.width() / double(onScreen.width()),
                                   page.height() / double(onScreen.height()));
    painter.scale(factor, factor);
    // Rendering at the screen size keeps the same view, level of detail and title and city
    // thresholds as on screen, and the painter's scale enlarges it onto the page; the page is
    // finished when the painter goes out of scope.
    view_->Render(painter, onScreen);
}

// Does nothing when the view already spans the full width, which avoids an ExtentChanged with
// nothing changed.
void MapWindow::FullExtent() {
    const MapRect full = view_->FullExtent();
    if (view_->Extent().Width() >= full.Width() - 1e-9) return;
    view_->SetExtent(full);
}

// Each press scales the current view by 0.66, with no limit on how close it can get.
void MapWindow::ZoomIn() {
    view_->SetExtent(view_->Extent().Scaled(0.66));
}

void MapWindow::ZoomOut() {
    // Does nothing at full width. A view less than half the full height grows by 1.5 and a larger
    // one goes straight to the full map: with a full height of 180, a view 80 tall becomes 120,
    // while one 100 tall jumps to full.
    const MapRect full = view_->FullExtent(), view = view_->Extent();
    if (view.Width() >= full.Width() - 1e-9) return;
    view_->SetExtent(view.Height() < full.Height() / 2 ? view.Scaled(1.5) : full);
}

// Only the latitude is required, so an empty or non-numeric longitude reads as 0. The numbers pass
// through float, are not range-checked, and become the centre of a view 0.038 the size of the full
// map, with longitude as x and latitude as y.
void MapWindow::Go() {
    if (txtLat_->text().isEmpty()) {
        boxes_.Inform(this, tr("Latitude was not filled out, please verify"));
        return;
    }
    const float latitude = static_cast<float>(LeadingNumber(txtLat_->text()));
    const float longitude = static_cast<float>(LeadingNumber(txtLon_->text()));
    view_->SetExtent(view_->FullExtent().Scaled(0.038).CenteredOn(longitude, latitude));
}

// Returns at once before the controls exist, since chkNight_ is built along with the view.
void MapWindow::UpdateNight() {
    if (!view_) return;
    if (!chkNight_->isChecked()) {
        view_->SetNight(std::nullopt);
        return;
    }
    bool relative = false;
    view_->SetNight(MapReferenceUtc(world_, relative));
}

void MapWindow::Closing() {
    Handle("frmMap Form_Unload", [this] {
        closed_ = true;
        nightTimer_.stop();
        Settings& s = world_.Config;
        // The position is saved in twips only when WindowPositionsKnown allows it; otherwise the
        // earlier values stay.
        if (WindowPositionsKnown()) {
            s.MapTop = y() * kTwipsPerPixel;
            s.MapLeft = x() * kTwipsPerPixel;
        }
        ShellState& state = hub_->State();
        // Clearing the city target means a later Open without a city falls back to the saved view.
        jumpCity_.clear();
        // The view's width and centre go to the shell state for FormActivate; with no view, as
        // after a failed load, the earlier values are kept.
        if (view_) {
            const MapRect view = view_->Extent();
            state.MapViewWidth = view.Width();
            state.MapViewCenterX = view.CenterX();
            state.MapViewCenterY = view.CenterY();
        }
        ReportOpen(false);
    });
}

}  // namespace chronivo
