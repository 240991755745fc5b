/*
 * Runs the planner for many places: each place is a city with a start and end working hour, shown
 * as one table row, with one column for each hour of the chosen day at the first place. places_ is
 * the working list. After a change, StorePlaces writes it to the settings as text and Rebuild
 * recomputes grid_, which supplies each cell, head and common hour, then refills the table.
 * filling_ is set while the code itself changes the date, the table or the hour boxes, so that
 * those signals' handlers skip the change. Open and OpenFor choose the places, day and hour, then
 * ShowOver sizes and shows the window.
 */
#include "tools/places_planner_window.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

#include "base/text_file.h"
#include "engine/present_time.h"
#include "engine/world.h"
#include "reports/upcoming_changes.h"
#include "settings/favorites.h"
#include "ui/accessible_names.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/window_placement.h"

namespace chronivo {

namespace {

// Always returns at least one part: "" gives one empty part and "a;;b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // With no separator left, npos as the count takes the rest of the text.
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// The whole text must be a decimal integer: "9" gives 9, while "9h", " 9" and "" give no value.
std::optional<int> HourOf(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Working hours shaded light green, as the main window's rows.
const QColor kWorkingHour(198, 239, 206);

}  // namespace

// Reads the text StorePlaces writes, items split at '|' and fields at ';'. Items are dropped if
// they lack exactly three fields, if their city name gives 0, or if PlannerProblem reports a
// problem for them alone; items past the limit are skipped. An hour that does not parse becomes -1
// and is left to PlannerProblem. In "A;9;17|B;8" the second item has two fields and is dropped.
std::vector<PlannerPlace> ReadPlannerPlaces(const World& world, const std::string& text) {
    std::vector<PlannerPlace> places;
    if (text.empty()) return places;
    for (const std::string_view item : Split(text, '|')) {
        const std::vector<std::string_view> fields = Split(item, ';');
        if (fields.size() != 3 || places.size() >= kPlannerMaxPlaces) continue;
        const PlannerPlace place{world.Cities.GetCountryBinary(fields[0]),
                                 HourOf(fields[1]).value_or(-1), HourOf(fields[2]).value_or(-1)};
        if (place.City != 0 && PlannerProblem({place}).empty()) places.push_back(place);
    }
    return places;
}

// Writes each place as name;start;end with '|' between places, the form ReadPlannerPlaces reads
// back by name.
std::string PlannerPlacesText(const World& world, const std::vector<PlannerPlace>& places) {
    std::string text;
    for (const PlannerPlace& p : places) {
        if (!text.empty()) text += "|";
        text += std::string(world.Cities.Name(p.City)) + ";" + std::to_string(p.WorkStart) + ";" +
                std::to_string(p.WorkEnd);
    }
    return text;
}

PlacesPlannerWindow::PlacesPlannerWindow(World& world, MessageBoxes& boxes, ErrorBoundary& errors,
                                         FileDialogs& files, std::function<int()> pickCity,
                                         QWidget* parent)
    : ToolWindow(world, boxes, errors, parent, Qt::Window),
      files_(files),
      pickCity_(std::move(pickCity)) {
    setObjectName("frmPlacesPlanner");
    setWindowTitle(tr("Planner for Many Places"));
    BuildControls();
}

void PlacesPlannerWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* dateCaption = new QLabel(tr("Date at the first place:"), this);
    dtpDate_ = new QDateEdit(this);
    dtpDate_->setObjectName("dtpDate");
    dtpDate_->setDisplayFormat("yyyy-MM-dd");
    dtpDate_->setCalendarPopup(true);
    dateCaption->setBuddy(dtpDate_);
    top->addWidget(dateCaption);
    top->addWidget(dtpDate_);
    top->addStretch();
    layout->addLayout(top);

    grdHours_ = new QTableWidget(this);
    grdHours_->setObjectName("grdHours");
    // Cells are not editable and a click selects a whole column, so the choice is one hour across
    // every place, which Copy hour and Ctrl+C use.
    grdHours_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHours_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdHours_->setSelectionBehavior(QAbstractItemView::SelectColumns);
    grdHours_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdHours_->installEventFilter(this);
    grdHours_->setMinimumSize(720, 220);
    NameControl(grdHours_, tr("Hours at every place"),
                tr("One row a place, one column an hour at the first place"));
    layout->addWidget(grdHours_);

    lblCommonHours_ = new QLabel(this);
    lblCommonHours_->setObjectName("lblCommonHours");
    lblCommonHours_->setWordWrap(true);
    layout->addWidget(lblCommonHours_);

    auto* hours = new QHBoxLayout;
    auto* hoursCaption = new QLabel(tr("Working hours of the chosen place:"), this);
    hours->addWidget(hoursCaption);
    spnWorkStart_ = new QSpinBox(this);
    spnWorkStart_->setObjectName("spnWorkStart");
    spnWorkEnd_ = new QSpinBox(this);
    spnWorkEnd_->setObjectName("spnWorkEnd");
    // The range 0 to 24 bounds every working hour set through these boxes.
    for (QSpinBox* box : {spnWorkStart_, spnWorkEnd_}) box->setRange(0, 24);
    hoursCaption->setBuddy(spnWorkStart_);
    NameControl(spnWorkStart_, tr("Working hours of the chosen place: from"));
    NameControl(spnWorkEnd_, tr("Working hours of the chosen place: to"));
    hours->addWidget(spnWorkStart_);
    hours->addWidget(new QLabel(tr("to"), this));
    hours->addWidget(spnWorkEnd_);
    hours->addStretch();
    layout->addLayout(hours);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* add = button(tr("&Add place..."), "cmdAddPlace");
    QPushButton* entries = button(tr("&Main window's places"), "cmdMainWindowPlaces");
    QPushButton* favorites = button(tr("&Favorites' places"), "cmdFavoritePlaces");
    auto* favoritesMenu = new QMenu(favorites);
    favoritesMenu->setObjectName("mnuFavoritePlaces");
    QAction* ownList = favoritesMenu->addAction(tr("The &Favorites"));
    ownList->setObjectName("mnuOwnFavorites");
    QAction* listFile = favoritesMenu->addAction(tr("From a &List File..."));
    listFile->setObjectName("mnuListFileFavorites");
    favorites->setMenu(favoritesMenu);
    QPushButton* remove = button(tr("&Remove place"), "cmdRemovePlace");
    QPushButton* copy = button(tr("&Copy hour"), "cmdCopy");
    buttons->addStretch();
    QPushButton* closeButton = button(tr("C&lose"), "cmdClose");
    layout->addLayout(buttons);

    // With no chooser callback, or when it yields 0, nothing is added.
    connect(add, &QPushButton::clicked, this, Guarded("cmdAddPlace_Click", [this] {
                if (const int city = pickCity_ ? pickCity_() : 0) AddPlace(city);
            }));
    connect(entries, &QPushButton::clicked, this,
            Guarded("cmdMainWindowPlaces_Click", [this] { TakeMainWindowPlaces(); }));
    connect(ownList, &QAction::triggered, this, Guarded("mnuOwnFavorites_Click", [this] {
                TakeFavoritePlaces(world_.Config.Favorites);
            }));
    connect(listFile, &QAction::triggered, this,
            Guarded("mnuListFileFavorites_Click", [this] { TakeListFilePlaces(); }));
    connect(remove, &QPushButton::clicked, this,
            Guarded("cmdRemovePlace_Click", [this] { RemoveChosenPlace(); }));
    connect(copy, &QPushButton::clicked, this,
            Guarded("cmdCopy_Click", [this] { CopyChosenHour(); }));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Open and OpenFor set the date with filling_ on and then rebuild once themselves.
    connect(dtpDate_, &QDateEdit::dateChanged, this, [this] {
        if (!filling_) Handle("dtpDate_Change", [this] { Rebuild(); });
    });
    // Rebuild moves the current cell with filling_ on and calls ShowChosenPlaceHours itself at its
    // end.
    connect(grdHours_, &QTableWidget::currentCellChanged, this, [this] {
        if (!filling_) ShowChosenPlaceHours();
    });
    // Copies both boxes into the current row's place, then stores and rebuilds; Rebuild puts any
    // corrected bound back into the boxes. Raising the start to 18 with end 17 sets the end to 18;
    // lowering the end to 8 with start 9 sets the start to 8.
    const auto hoursEdited = [this](bool startEdited) {
        const int row = grdHours_->currentRow();
        if (filling_ || row < 0 || row >= static_cast<int>(places_.size())) return;
        PlannerPlace& place = places_[static_cast<std::size_t>(row)];
        place.WorkStart = spnWorkStart_->value();
        place.WorkEnd = spnWorkEnd_->value();
        // A start after the end moves the other bound along.
        if (place.WorkStart > place.WorkEnd) {
            if (startEdited)
                place.WorkEnd = place.WorkStart;
            else
                place.WorkStart = place.WorkEnd;
        }
        StorePlaces();
        Rebuild();
    };
    connect(spnWorkStart_, &QSpinBox::valueChanged, this,
            [this, hoursEdited] { Handle("spnWorkStart_Change", [&] { hoursEdited(true); }); });
    connect(spnWorkEnd_, &QSpinBox::valueChanged, this,
            [this, hoursEdited] { Handle("spnWorkEnd_Change", [&] { hoursEdited(false); }); });
}

// The stored text is read again at every opening; an empty result falls back to the main window's
// places, which TakeMainWindowPlaces also stores.
void PlacesPlannerWindow::Open(QWidget* over) {
    Handle("frmPlacesPlanner Open", [&] {
        places_ = ReadPlannerPlaces(world_, world_.Config.PlannerPlaces);
        if (places_.empty()) TakeMainWindowPlaces();
        // The day shown is today at the first place.
        const SerialDate utc = RefreshPresentTime(world_);
        // Converting now to the first place gives the day its clock shows; with no places the UTC
        // date is used.
        const SerialDate local =
            places_.empty()
                ? utc
                : world_.GetLocalDate({.City = places_.front().City, .Time = utc}).LocalTime;
        // filling_ keeps the date signal from rebuilding before the single Rebuild below.
        filling_ = true;
        dtpDate_->setDate(QDate(local.Year(), local.Month(), local.Day()));
        filling_ = false;
        Rebuild();
        // The chosen hour is the present one.
        if (grid_)
            for (int h = grid_->HourCount() - 1; h >= 0; --h)
                if (grid_->HourUtc(h) <= utc) {
                    // Scanning from the last column back, the first hour starting at or before now
                    // is the latest one, that is the present hour; the row is kept, or is 0 when
                    // none is current.
                    grdHours_->setCurrentCell(std::max(grdHours_->currentRow(), 0), h);
                    break;
                }
    });
    ShowOver(over);
}

// Builds the list from the requested cities and the stored places, asks before places beyond the
// limit are dropped, then selects the requested hour.
void PlacesPlannerWindow::OpenFor(const std::vector<int>& cities, SerialDate localTime,
                                  QWidget* over) {
    Handle("frmPlacesPlanner OpenFor", [&] {
        const std::vector<PlannerPlace> kept =
            ReadPlannerPlaces(world_, world_.Config.PlannerPlaces);
        std::vector<int> usable;
        // Cities that are 0 or have no time zone data are dropped before the lists are combined.
        for (const int city : cities)
            if (city != 0 && HasTimeZoneData(world_, city)) usable.push_back(city);
        places_ = PlacesPutFirst(usable, kept);
        // Yes keeps the first places up to the limit and drops the rest; No goes back to the
        // stored list, so none of the requested cities are added.
        if (places_.size() > kPlannerMaxPlaces) {
            if (boxes_.AskYesNo(
                    over ? over : this,
                    tr("The planner shows up to %1 places. Leave out its last %2 to add these?")
                        .arg(kPlannerMaxPlaces)
                        .arg(places_.size() - kPlannerMaxPlaces),
                    YesNoDefault::Yes, MsgIcon::Question))
                places_.resize(kPlannerMaxPlaces);
            else
                places_ = kept;
        }
        // The result is stored at once, whichever answer was given.
        StorePlaces();
        filling_ = true;
        dtpDate_->setDate(QDate(localTime.Year(), localTime.Month(), localTime.Day()));
        filling_ = false;
        Rebuild();
        // The chosen hour is the one typed, where the first place's clock reads it.
        if (grid_ && !cities.empty() && places_.front().City == cities.front())
            for (int h = 0; h < grid_->HourCount(); ++h)
                if (grid_->Cell(0, h).Local.Hour() == localTime.Hour()) {
                    // An hour is chosen only when the first requested city leads the list; the
                    // first column whose first-place hour equals the typed hour wins, so 14:30
                    // picks the earliest column whose local hour is 14.
                    grdHours_->setCurrentCell(0, h);
                    break;
                }
    });
    ShowOver(over);
}

// Widens the window so the whole grid fits without horizontal scrolling, up to 95% of the screen's
// available width; it never narrows the window.
void PlacesPlannerWindow::ShowOver(QWidget* over) {
    adjustSize();
    // Wide enough for the whole day where the screen allows, so that a call across the places
    // is planned without scrolling.
    grdHours_->resizeColumnsToContents();
    // The grid needs its row heads, all columns, both frame edges and a vertical scroll bar. A
    // window 800 wide whose grid is 700 wide but needs 1100 asks for 1200, which a 1280-wide
    // screen limits to 1216.
    const int gridWidth = grdHours_->verticalHeader()->sizeHint().width() +
                          grdHours_->horizontalHeader()->length() + 2 * grdHours_->frameWidth() +
                          grdHours_->verticalScrollBar()->sizeHint().width();
    const int wanted = width() + std::max(0, gridWidth - grdHours_->width());
    const QScreen* screen = over ? over->screen() : this->screen();
    // Without a screen the wanted width is used as it is.
    const int room = screen ? screen->availableGeometry().width() * 95 / 100 : wanted;
    if (wanted > width()) resize(std::min(wanted, room), height());
    PlaceOver(over);
    show();
    raise();
    activateWindow();
    grdHours_->setFocus();
}

// Gives -1 only while there is no grid; with no current column (-1) it gives hour 0.
int PlacesPlannerWindow::ChosenHour() const {
    if (!grid_) return -1;
    return std::clamp(grdHours_->currentColumn(), 0, grid_->HourCount() - 1);
}

// New places get the working hours 9 to 17; at the limit a notice is shown and the list is
// unchanged.
void PlacesPlannerWindow::AddPlace(int city) {
    if (city == 0) return;
    if (places_.size() >= kPlannerMaxPlaces) {
        boxes_.Notice(this, tr("The planner shows up to %1 places.").arg(kPlannerMaxPlaces));
        return;
    }
    places_.push_back({city, 9, 17});
    StorePlaces();
    Rebuild();
}

// Main-window rows 1 to RowCount give their entries' cities; entry values outside 1 to kEntryCount
// are skipped, and TakePlaces drops repeats and cities without zone data.
void PlacesPlannerWindow::TakeMainWindowPlaces() {
    std::vector<int> cities;
    const Settings& config = world_.Config;
    for (int k = 1; k <= config.RowCount; ++k) {
        const int entry = config.RowEntry[k];
        if (entry >= 1 && entry <= kEntryCount)
            cities.push_back(world_.Entries[static_cast<std::size_t>(entry)].EntryCity);
    }
    TakePlaces(cities);
}

// A list that names no places leaves the planner unchanged; otherwise its places replace the
// planner's.
void PlacesPlannerWindow::TakeFavoritePlaces(const std::vector<Favorite>& favorites) {
    const std::vector<int> cities = FavoritePlaces(favorites);
    if (cities.empty()) {
        boxes_.Notice(this, tr("The favorites name no places."));
        return;
    }
    if (const int leftOut = TakePlaces(cities); leftOut > 0)
        boxes_.Notice(this,
                      tr("The planner shows up to %1 places: the favorites' last %2 are left out.")
                          .arg(kPlannerMaxPlaces)
                          .arg(leftOut));
}

// A cancelled file dialog gives an empty path and changes nothing; the file's lines are read as a
// favorites list.
void PlacesPlannerWindow::TakeListFilePlaces() {
    const QString path =
        files_.OpenFileName(this, QString::fromStdString(world_.Config.LastListFolder),
                            QString::fromStdString(world_.Config.LastListname));
    if (path.isEmpty()) return;
    std::string problem;
    const auto lines = ReadTextLines(path.toStdString(), problem);
    if (!lines) {
        boxes_.Notice(this, tr("The file %1 could not be read: %2").arg(path, EngineText(problem)));
        return;
    }
    TakeFavoritePlaces(ReadFavoritesOfListFile(world_, *lines));
}

// Replaces the whole list, keeping the order of `cities`. Cities that are 0, lack zone data or
// repeat are dropped without being counted; only new cities past the limit add to the returned
// count.
int PlacesPlannerWindow::TakePlaces(const std::vector<int>& cities) {
    std::vector<PlannerPlace> places;
    int leftOut = 0;
    for (const int city : cities) {
        const auto same = [city](const PlannerPlace& p) { return p.City == city; };
        if (city == 0 || !HasTimeZoneData(world_, city) ||
            std::any_of(places.begin(), places.end(), same))
            continue;
        if (places.size() >= kPlannerMaxPlaces) {
            ++leftOut;
            continue;
        }
        // Working hours are kept where a place was already planned.
        const auto known = std::find_if(places_.begin(), places_.end(), same);
        // A city already in places_ keeps its working hours; others start at 9 to 17.
        places.push_back(known != places_.end() ? *known : PlannerPlace{city, 9, 17});
    }
    places_ = std::move(places);
    StorePlaces();
    Rebuild();
    return leftOut;
}

// Rebuild then clamps the remembered row, so removing the last row chooses the new last one.
void PlacesPlannerWindow::RemoveChosenPlace() {
    const int row = grdHours_->currentRow();
    if (row < 0 || row >= static_cast<int>(places_.size())) return;
    places_.erase(places_.begin() + row);
    StorePlaces();
    Rebuild();
}

// With no places there is no grid and nothing is copied.
void PlacesPlannerWindow::CopyChosenHour() {
    if (!grid_) return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(grid_->HourText(world_, ChosenHour())));
}

void PlacesPlannerWindow::StorePlaces() {
    world_.Config.PlannerPlaces = PlannerPlacesText(world_, places_);
}

// Rebuilds the table from places_ and the date; the current row and column are read first because
// clearing the table loses them.
void PlacesPlannerWindow::Rebuild() {
    const int chosenHour = std::max(grdHours_->currentColumn(), 0);
    const int chosenPlace = std::max(grdHours_->currentRow(), 0);
    // filling_ stays on while the cells and the current cell change, so currentCellChanged does
    // not reach ShowChosenPlaceHours partway through.
    filling_ = true;
    grid_.reset();
    grdHours_->clear();
    grdHours_->setRowCount(0);
    grdHours_->setColumnCount(0);
    // With no places grid_ stays empty, which makes ChosenHour -1 and copying do nothing.
    if (places_.empty()) {
        lblCommonHours_->setText(tr("Add places to plan a call across them."));
        filling_ = false;
        return;
    }
    const QDate day = dtpDate_->date();
    // grid_ is built for the chosen date, and its HourCount sets the column count, which need not
    // be 24.
    grid_.emplace(world_, places_, SerialDate::Compose(day.year(), day.month(), day.day()));
    const int rows = static_cast<int>(places_.size());
    grdHours_->setRowCount(rows);
    grdHours_->setColumnCount(grid_->HourCount());

    QStringList placeNames;
    // Row heads read like "Name (9-17)".
    for (const PlannerPlace& p : places_)
        placeNames << QString("%1 (%2-%3)")
                          .arg(QString::fromStdString(ShortPlaceName(world_.Cities.Name(p.City))))
                          .arg(p.WorkStart)
                          .arg(p.WorkEnd);
    grdHours_->setVerticalHeaderLabels(placeNames);

    QStringList hourMarks;
    QStringList common;
    const ChangeWords words = TranslatedChangeWords();
    for (int h = 0; h < grid_->HourCount(); ++h) {
        const bool all = grid_->IsCommonHour(h);
        // The head is the first place's clock, so that a 23- or 25-hour day reads as its
        // people see it; "*" marks the hours that are working hours everywhere.
        hourMarks << QString::fromStdString(grid_->HourHead(h)) + (all ? " *" : "");
        for (int p = 0; p < rows; ++p) {
            const PlannerCell& cell = grid_->Cell(p, h);
            auto* item =
                new QTableWidgetItem(QString::fromStdString(PlannerCellText(cell, world_.Names)));
            // Working cells are shaded; in a common hour every cell is bold, its head gets " *",
            // and the head is listed in the label.
            if (cell.Working) item->setBackground(kWorkingHour);
            if (all) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // A cell where the clocks changed since the hour before shows the sign of Shift and
            // its length in words in a tooltip.
            if (cell.Shift != 0)
                item->setToolTip(
                    tr("The clocks moved by %1 since the hour before")
                        .arg(QString::fromStdString((cell.Shift > 0 ? "+" : "-") +
                                                    DurationWords(cell.Shift, words))));
            grdHours_->setItem(p, h, item);
        }
        if (all) common << QString::fromStdString(grid_->HourHead(h));
    }
    grdHours_->setHorizontalHeaderLabels(hourMarks);
    lblCommonHours_->setText(tr("Working hours in every place (at the first place): %1")
                                 .arg(common.isEmpty() ? tr("none") : common.join(", ")));
    // The remembered cell is clamped to the new size: row 4 with three rows left becomes row 2.
    grdHours_->setCurrentCell(std::min(chosenPlace, rows - 1),
                              std::min(chosenHour, grid_->HourCount() - 1));
    filling_ = false;
    // Called after filling_ is cleared so the hour boxes show the chosen row's place.
    ShowChosenPlaceHours();
}

// Disables the hour boxes when no row is chosen. Otherwise it sets them with filling_ on, so their
// change signals do not write back into places_, then restores filling_ as it was.
void PlacesPlannerWindow::ShowChosenPlaceHours() {
    const int row = grdHours_->currentRow();
    const bool chosen = row >= 0 && row < static_cast<int>(places_.size());
    spnWorkStart_->setEnabled(chosen);
    spnWorkEnd_->setEnabled(chosen);
    if (!chosen) return;
    const bool filling = filling_;
    filling_ = true;
    spnWorkStart_->setValue(places_[static_cast<std::size_t>(row)].WorkStart);
    spnWorkEnd_->setValue(places_[static_cast<std::size_t>(row)].WorkEnd);
    filling_ = filling;
}

bool PlacesPlannerWindow::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C in the grid copies the chosen hour in every place rather than one cell's text.
    if (watched == grdHours_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        Handle("grdHours_Copy", [this] { CopyChosenHour(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace chronivo
