/*
 * Runs the Search City window: a place is looked up by name, the time there is previewed, and the
 * chosen place either replaces a row of the main window or is handed back to a caller waiting in
 * PickCity. The free functions hold the logic that needs no window: the row chooser, the preview
 * and the Info hint. SearchWindow builds its controls once in the constructor and loads on its
 * first Open. Each activation then runs any pending search and refreshes the chooser and the Use
 * all box. Select, Cancel and the close box all end with ReportOpen(false) and Finished, which is
 * what ends a PickCity wait.
 */
#include "places/search_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/present_time.h"
#include "engine/world.h"
#include "engine/zone_places.h"
#include "ui/accessible_names.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/window_placement.h"

namespace chronivo {

// ---- Plain logic ----------------------------------------------------------------------------

std::vector<RowChoice> RowChooserItems(const World& world) {
    // Lists rows 1 to RowCount in row order, each as its number, a space and the city of its
    // entry; for example, row 2 holding an entry named Paris gives "2 Paris". RowEntry is indexed
    // by the row number and Entries by the entry number.
    std::vector<RowChoice> items;
    for (int row = 1; row <= world.Config.RowCount; ++row) {
        const int entry = world.Config.RowEntry[static_cast<std::size_t>(row)];
        // The UTC entry and entry numbers outside 1..kEntryCount cannot be replaced, so they are
        // never offered.
        if (entry == kUtcEntry || entry < 1 || entry > kEntryCount) continue;
        items.push_back(
            {row, QString::number(row) + ' ' +
                      QString::fromStdString(
                          world.Entries[static_cast<std::size_t>(entry)].EntryCityName)});
    }
    return items;
}

// The default is the first of rows 1 to 3 whose entry number is above kUtcEntry. Items arrive in
// row order, so the loop stops at the first row past 3. The result is empty when no such row
// exists, and the chooser then shows nothing selected.
QString DefaultRowChoice(const World& world) {
    for (const RowChoice& item : RowChooserItems(world)) {
        if (item.row > 3) break;
        if (world.Config.RowEntry[static_cast<std::size_t>(item.row)] > kUtcEntry) return item.text;
    }
    return {};
}

// Reads the number before the first space, so "2 Paris" gives 2. Text that does not start with a
// number, and a row that is no longer offered, both give 0, which means no row to replace.
int RowOfChoice(const World& world, const QString& choiceText) {
    bool isNumber = false;
    const int row = choiceText.section(' ', 0, 0).toInt(&isNumber);
    if (!isNumber) return 0;
    for (const RowChoice& item : RowChooserItems(world))
        if (item.row == row) return row;
    return 0;
}

// The present time is refreshed even for a city without time zone data, and such a city gives an
// empty text. Otherwise the city's local time is formatted with the user's AM/PM setting.
QString CurrentTimeOfPlace(World& world, int city) {
    const SerialDate utc = RefreshPresentTime(world);
    if (!HasTimeZoneData(world, city)) return {};

    LocalDateQuery place;
    place.City = city;
    place.Time = utc;
    const SerialDate local = world.GetLocalDate(place).LocalTime;
    return QString::fromStdString(ShortTimeText(local, world.Formats.UseAMPM));
}

// A lone unselected line is only selected here, and nullopt is returned; the selection change
// calls back in, and that second pass does the preview. The result is nullopt when nothing is
// selected, or the selected line's city, where 0 means the line named no known city and the label
// is left as it was.
std::optional<int> PreviewSelectedPlace(World& world, QListWidget& list, QLabel& timeLabel) {
    if (list.count() == 1 && list.selectedItems().isEmpty()) {
        list.setCurrentRow(0);  // its selection change previews the line
        return std::nullopt;
    }
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    const int city = CityOfResultLine(world.Cities, selected.front()->text().toStdString());
    if (city != 0) timeLabel.setText(CurrentTimeOfPlace(world, city));
    return city;
}

// The hint of the Info button when no place is chosen.
constexpr const char* kNoPlaceChosenMessage =
    QT_TRANSLATE_NOOP("chronivo::SearchWindow",
                      "You have to select a time zone to see information about it.\n"
                      "Hint: type a city above and click Search and then select from the list "
                      "below.");

// Picks a lone line just as the preview does, but goes straight on with it. Nothing selected, or a
// line that names no city, gets the hint instead of the city's information.
void ShowInfoOfSelectedPlace(World& world, WindowHub& host, MessageBoxes& boxes, QListWidget& list,
                             QWidget& window) {
    if (list.count() == 1 && list.selectedItems().isEmpty()) list.setCurrentRow(0);
    const QList<QListWidgetItem*> selected = list.selectedItems();
    const int city = selected.isEmpty()
                         ? 0
                         : CityOfResultLine(world.Cities, selected.front()->text().toStdString());
    if (city == 0) {
        boxes.Inform(&window,
                     QCoreApplication::translate("chronivo::SearchWindow", kNoPlaceChosenMessage));
        return;
    }
    host.ShowCityInfo(city, &window);
}

QStringList ToListLines(const std::vector<std::string>& lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) out.append(QString::fromStdString(line));
    return out;
}

// Sets the wait cursor for the lifetime of the object and restores it in the destructor, so each
// early return from a scope holding one still pops the override.
HourglassCursor::HourglassCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
HourglassCursor::~HourglassCursor() {
    QApplication::restoreOverrideCursor();
}

namespace {

// Presses a button for the keys it is made for, when they reach the widget it watches.
class KeysPressButton : public QObject {
public:
    KeysPressButton(QPushButton& button, std::initializer_list<int> keys, QObject* parent)
        : QObject(parent), button_(button), keys_(keys) {}
    // A matching key press clicks the button and is consumed, so the watched widget never handles
    // that key itself. Every other event passes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            std::find(keys_.begin(), keys_.end(), static_cast<QKeyEvent*>(event)->key()) !=
                keys_.end()) {
            button_.click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton& button_;
    std::vector<int> keys_;
};

}  // namespace

void ConnectListKeys(QWidget& window, QListWidget& list, QPushButton& select, QPushButton& cancel) {
    // Each filter is parented to the widget it watches and is deleted with it. Return or Enter in
    // the list clicks Select.
    list.installEventFilter(new KeysPressButton(select, {Qt::Key_Return, Qt::Key_Enter}, &list));
    // Escape reaches the window from any control that leaves it alone.
    window.installEventFilter(new KeysPressButton(cancel, {Qt::Key_Escape}, &window));
}

// ---- frmSearch -------------------------------------------------------------------------------

namespace {

// The text is only marked for translation here; RefuseTyping translates it when it is shown.
const char* const kRefuseTypingMessage = QT_TRANSLATE_NOOP(
    "chronivo::SearchWindow", "Please select which city to replace, don't type it");

}  // namespace

// Only the controls are built here. Loading waits for the first Open.
SearchWindow::SearchWindow(World& world, WindowHub& host, MessageBoxes& boxes,
                           ErrorBoundary& errors, QWidget* parent)
    : ActivatedWindow("frmSearch Form_Activate", world, boxes, errors, parent, host,
                      ToolWindowId::Search) {
    setObjectName("frmSearch");
    setWindowTitle(tr("Search City"));
    BuildControls();
}

// Every control exists before the layout takes it in. Connecting comes last, because setTabOrder
// needs both controls already inside this window.
void SearchWindow::BuildControls() {
    BuildSearchControls();
    BuildResultControls();
    LayOutControls();
    ConnectControls();
}

// The title, the search text and what the search looks at.
void SearchWindow::BuildSearchControls() {
    lblSearchTimezone_ = Named(new QLabel(tr("Search City")), "lblSearchTimezone");
    QFont titleFont = lblSearchTimezone_->font();
    titleFont.setBold(true);
    // The title is drawn bold at 1.4 times the default point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    lblSearchTimezone_->setFont(titleFont);

    lblSearchText_ = Named(new QLabel(tr("Search text")), "lblSearchText");
    txtSearchText_ = Named(new QLineEdit, "txtSearchText");
    lblSearchText_->setBuddy(txtSearchText_);
    cmdSearch_ = Named(new QPushButton(tr("Se&arch")), "cmdSearch");
    cmdSearch_->setToolTip(tr("Search text in cities, countries and islands"));

    chkAccents_ = Named(new QCheckBox, "chkAccents");
    lblAccents_ = Named(new QLabel(tr("Exact accents")), "lblAccents");
    LabelControl(lblAccents_, chkAccents_);
    chkAccents_->setToolTip(tr("Find á only where á is typed"));
    lblAccents_->setToolTip(tr("Find á only where á is typed"));
    chkIslands_ = Named(new QCheckBox(tr("Islands")), "chkIslands");
    chkIslands_->setToolTip(tr("Search islands only"));
    chkUseAll_ = Named(new QCheckBox, "chkUseAll");
    lblChkUse_ = Named(new QLabel(tr("Use all cities")), "lblChkUse");
    chkUseAll_->setToolTip(tr("Uncheck=search distinct"));
    lblChkUse_->setToolTip(tr("Uncheck=search distinct"));
    // Clicks on this label go to eventFilter, which only ever checks the box.
    lblChkUse_->installEventFilter(this);
    LabelControl(lblChkUse_, chkUseAll_);
}

// The places found, the time at the one selected, and where the choice goes.
void SearchWindow::BuildResultControls() {
    lstTimezones_ = Named(new QListWidget, "lstTimezones");
    lstTimezones_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse clicks reach the list's viewport rather than the list itself, so the viewport is the
    // object watched.
    lstTimezones_->viewport()->installEventFilter(this);
    // A long name gives way in its middle, so the line keeps its offset at the end.
    lstTimezones_->setTextElideMode(Qt::ElideMiddle);
    NameControl(lstTimezones_, tr("Places found"));
    // The sample text sets a size hint; LoadPreparation clears it before the window first shows.
    lblCurrentTime_ = Named(new QLabel("00:12a"), "lblCurrentTime");
    lblCurrentTime_->setMinimumWidth(60);

    cmdInformation_ = Named(new QPushButton(tr("&Info")), "cmdInformation");
    cmdInformation_->setToolTip(tr("Get details sel.city"));
    cmdJumpMap_ = Named(new QPushButton, "cmdJumpMap");
    cmdJumpMap_->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    cmdJumpMap_->setToolTip(tr("Jump to map with sel.city centered"));
    NameControl(cmdJumpMap_, tr("Jump to map"));

    cmdSelect_ = Named(new QPushButton(tr("&Select")), "cmdSelect");
    cmdSelect_->setToolTip(tr("Select city"));
    cmdCancel_ = Named(new QPushButton(tr("&Cancel")), "cmdCancel");

    lblSelect_ = Named(new QLabel(tr("Select")), "lblSelect");
    lblSelect_->setToolTip(tr("Select which city to replace"));
    lblForEntry_ = Named(new QLabel(tr("instead of")), "lblForEntry");
    lblForEntry_->setToolTip(tr("Select instead of city to the right"));
    cmbEntry_ = Named(new QComboBox, "cmbEntry");
    cmbEntry_->setMinimumContentsLength(24);
    NameControl(cmbEntry_, tr("Select instead of"),
                tr("The main window's row the selected city replaces"));
    cmbEntry_->installEventFilter(this);
    // The combo and its popup list are both watched, so typing is refused whether the list is
    // closed or open.
    cmbEntry_->view()->installEventFilter(this);
}

// Top to bottom in reading order; the layout gives the controls their parent in this order, which
// is the order Tab follows.
void SearchWindow::LayOutControls() {
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(lblSearchText_);
    searchRow->addWidget(txtSearchText_, 1);
    searchRow->addWidget(cmdSearch_);

    auto* optionsRow = new QHBoxLayout;
    optionsRow->addWidget(chkAccents_);
    optionsRow->addWidget(lblAccents_);
    optionsRow->addSpacing(12);
    optionsRow->addWidget(chkIslands_);
    optionsRow->addSpacing(12);
    optionsRow->addWidget(chkUseAll_);
    optionsRow->addWidget(lblChkUse_);
    optionsRow->addStretch(1);

    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(lblCurrentTime_);
    previewRow->addStretch(1);
    previewRow->addWidget(cmdInformation_);
    previewRow->addWidget(cmdJumpMap_);

    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(lblSelect_);
    chooserRow->addWidget(lblForEntry_);
    chooserRow->addWidget(cmbEntry_, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cmdSelect_);
    buttonRow->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSearchTimezone_);
    layout->addLayout(searchRow);
    layout->addLayout(optionsRow);
    layout->addWidget(lstTimezones_, 1);
    layout->addLayout(previewRow);
    layout->addLayout(chooserRow);
    layout->addLayout(buttonRow);
    resize(540, 440);
}

void SearchWindow::ConnectControls() {
    // The row chooser sits above the buttons, so Tab reaches it before them.
    setTabOrder(cmdJumpMap_, cmbEntry_);
    ConnectListKeys(*this, *lstTimezones_, *cmdSelect_, *cmdCancel_);
    connect(cmdSearch_, &QPushButton::clicked, this,
            Guarded("frmSearch cmdSearch_Click", [this] { RunSearch(); }));
    // Enter in the search text runs the search, as the window's default button would.
    connect(txtSearchText_, &QLineEdit::returnPressed, this,
            Guarded("frmSearch cmdSearch_Click", [this] { RunSearch(); }));
    connect(chkUseAll_, &QCheckBox::clicked, this,
            Guarded("frmSearch chkUseAll_Click", [this] { UseAllClicked(); }));
    // A change of the selection, by mouse, keyboard or program, is the list's click.
    connect(lstTimezones_, &QListWidget::itemSelectionChanged, this,
            Guarded("frmSearch lstTimezones_Click", [this] { PreviewTime(); }));
    connect(cmdSelect_, &QPushButton::clicked, this,
            Guarded("frmSearch cmdSelect_Click", [this] { SelectPlace(); }));
    // One guarded handler serves both the Info button and a double-click on a line.
    const auto showInfo = Guarded("ShowCityInfo", [this] {
        ShowInfoOfSelectedPlace(world_, *hub_, boxes_, *lstTimezones_, *this);
    });
    connect(cmdInformation_, &QPushButton::clicked, this, showInfo);
    connect(lstTimezones_, &QListWidget::itemDoubleClicked, this, showInfo);
    connect(cmdJumpMap_, &QPushButton::clicked, this,
            Guarded("frmSearch cmdJumpMap_Click", [this] { JumpToMap(); }));
    connect(cmdCancel_, &QPushButton::clicked, this,
            Guarded("frmSearch cmdCancel_Click", [this] { CancelSearch(); }));
}

// A non-empty searchFor waits in pendingSearch_ until activation runs it, while an empty one keeps
// any earlier pending text. The load runs only until loaded_ is set.
void SearchWindow::Open(const QString& searchFor) {
    if (!searchFor.isEmpty()) pendingSearch_ = searchFor;
    if (!loaded_) Handle("frmSearch Form_Load", [this] { FormLoad(); });
    ShowAndActivate();
}

// picking_ hides the row chooser, so Select hands the city back instead of replacing a row. The
// local loop runs only while the window still reports itself open after Open, and it ends on
// Finished. Select and Cancel report the window closed before emitting Finished.
int SearchWindow::PickCity() {
    picking_ = true;
    picked_ = 0;
    ReportOpen(true);
    Open();
    if (ReportedOpen()) {
        QEventLoop wait;
        connect(this, &SearchWindow::Finished, &wait, &QEventLoop::quit);
        wait.exec();
    }
    picking_ = false;
    // The wait also ends when the program quits meanwhile; then nothing was chosen.
    if (ReportedOpen()) return 0;
    return picked_ > 0 ? picked_ : 0;
}

void SearchWindow::Closing() {
    // The close box ends a use as Cancel does, so that a waiting tool stops waiting.
    Handle("frmSearch cmdCancel_Click", [this] { CancelSearch(); });
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == cmbEntry_ || watched == cmbEntry_->view()) &&
        event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only keys that would type text, plus Backspace and Delete, are refused. Arrows and Enter
        // still move the choice.
        const bool typesText = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (typesText || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
            Handle("frmSearch cmbEntry_KeyPress", [this] { RefuseTyping(); });
            return true;
        }
    }
    // A click into a one-line list previews its line even off the line; every other click
    // previews through the change of selection.
    if (watched == lstTimezones_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        lstTimezones_->count() == 1 && lstTimezones_->selectedItems().isEmpty())
        Handle("frmSearch lstTimezones_Click", [this] { PreviewTime(); });
    if (watched == lblChkUse_ && event->type() == QEvent::MouseButtonRelease) {
        // The label only ever checks the box.
        if (!chkUseAll_->isChecked()) {
            chkUseAll_->setChecked(true);
            Handle("frmSearch chkUseAll_Click", [this] { UseAllClicked(); });
        }
        // The release is consumed even when the box was already checked, so the label never
        // unchecks it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// loaded_ is set only after both steps have returned, so an Open that follows an interrupted load
// runs FormLoad again.
void SearchWindow::FormLoad() {
    HourglassCursor hourglass;
    // The names places were once known by (Kiev, Saigon), read once for the window's life.
    search_.SetFormerNames(LoadZoneIdMap(world_).FormerNames(world_.Cities));
    LoadPreparation();
    loaded_ = true;
}

// Also runs after every Select, which resets the time label, the chooser and the box for the next
// opening. Signals are blocked while the box takes the config's value.
void SearchWindow::LoadPreparation() {
    PlaceOverMainWindow();
    lblCurrentTime_->clear();
    PrepareRowChooser();
    ReportOpen(true);
    const QSignalBlocker quiet(chkUseAll_);
    chkUseAll_->setChecked(world_.Config.UseAllCities);
}

// The pending search runs before focus moves. The search text is then selected so that typing
// replaces it. The chooser is rebuilt on each activation because the main window's rows may have
// changed while it was hidden.
void SearchWindow::FormActivate() {
    if (!pendingSearch_.isEmpty()) {
        txtSearchText_->setText(pendingSearch_);
        pendingSearch_.clear();
        RunSearch();
    }
    txtSearchText_->setFocus();
    txtSearchText_->selectAll();
    PrepareRowChooser();
    {
        const QSignalBlocker quiet(chkUseAll_);
        chkUseAll_->setChecked(world_.Config.UseAllCities);
    }
    ReportOpen(true);
}

// While picking, the chooser is hidden and its items are left untouched. Otherwise it is filled
// again, and index -1 leaves nothing chosen when there is no default or the default is not found.
void SearchWindow::PrepareRowChooser() {
    const bool picking = picking_;
    lblSelect_->setVisible(!picking);
    lblForEntry_->setVisible(!picking);
    cmbEntry_->setVisible(!picking);
    if (picking) return;
    cmbEntry_->clear();
    for (const RowChoice& item : RowChooserItems(world_)) cmbEntry_->addItem(item.text, item.row);
    const QString choice = DefaultRowChoice(world_);
    cmbEntry_->setCurrentIndex(choice.isEmpty() ? -1 : cmbEntry_->findText(choice));
}

void SearchWindow::RunSearch() {
    lblCurrentTime_->clear();
    const ShellState& state = hub_->State();
    {
        // Emptying the list is no click on it.
        const QSignalBlocker quiet(lstTimezones_);
        lstTimezones_->clear();
    }
    const std::string text = txtSearchText_->text().toStdString();
    const bool exactAccents = chkAccents_->isChecked();
    const bool islands = chkIslands_->isChecked();
    // Islands are looked up in the world map's regions, which the map loads.
    if (islands && !state.MapLoaded) {
        boxes_.Inform(this, tr("You have to load the map once before island search is possible"));
        hub_->OpenWorldMap({});
        return;
    }
    // The key is the lowercased search text. It is kept for the not-found message even when the
    // island search skips the city search.
    CitySearch::Result result;
    result.key = txtSearchText_->text().toLower().toStdString();
    if (!islands) {
        HourglassCursor hourglass;
        result = search_.Find(world_.Cities, text, exactAccents, world_.Config.UseAllCities);
        if (!result.cities.empty())
            lstTimezones_->addItems(ToListLines(SortedResultLines(world_.Cities, result.cities)));
    }
    // Any city found ends the search; regions are consulted only when no city matched.
    if (!result.cities.empty()) return;
    // The name as the map looked it up, for the message when it has no such region either.
    IslandLookup island;
    // Without a loaded map the lookup is skipped and island stays empty; island-only searches
    // never get here in that state.
    if (state.MapLoaded) island = hub_->SearchIslandName(txtSearchText_->text());
    if (island.Found) {
        if (boxes_.AskYesNo(this, tr("'%1' was found on the map, probably it is an island. Do "
                                     "you want to jump there?")
                                      .arg(QString::fromStdString(island.Name))))
            hub_->OpenWorldMap({.City = {}, .Island = island.Name});
        return;
    }
    // The message's hint about accents only helps when the search matched them exactly.
    QString message = EngineText(NothingFoundMessage(text, result.key, true, islands, island.Name));
    if (exactAccents && !islands)
        message += "\n\n" + tr("Untick 'Exact accents' so that for instance 'Bogota' also finds "
                               "'Bogotá'.");
    boxes_.Inform(this, message);
}

// The city name is the text before the first '['. Without one, it is the text before '('. For
// "Springfield [US] (-05:00)" the map gets "Springfield". When the line has neither, left(-1)
// keeps the whole line.
void SearchWindow::JumpToMap() {
    if (!SelectSingleLine()) {
        boxes_.Inform(this, tr("You must select a city before you can see it on the world map") +
                                "\n" + EngineText(kSelectFromListHint));
        return;
    }
    QString line = lstTimezones_->selectedItems().front()->text();
    const int bracket = line.indexOf('[');
    line = line.left(bracket >= 0 ? bracket : line.indexOf('(')).trimmed();
    hub_->OpenWorldMap({.City = line.toStdString(), .Island = {}});
}

// Stores the choice in the config and passes it on to the hub, so later searches and the rest of
// the program see it.
void SearchWindow::UseAllClicked() {
    const bool useAll = chkUseAll_->isChecked();
    world_.Config.UseAllCities = useAll;
    hub_->SetUseAllCities(useAll);
}

// A lone unselected line is selected, and that selection change also previews its time. The result
// is true when a line ends up selected.
bool SearchWindow::SelectSingleLine() {
    if (lstTimezones_->count() == 1 && lstTimezones_->selectedItems().isEmpty())
        lstTimezones_->setCurrentRow(0);
    return !lstTimezones_->selectedItems().isEmpty();
}

void SearchWindow::PreviewTime() {
    PreviewSelectedPlace(world_, *lstTimezones_, *lblCurrentTime_);
}

void SearchWindow::SelectPlace() {
    if (!SelectSingleLine()) {
        boxes_.Inform(this, tr("You didn't click on an entry to select it.") + "\n" +
                                EngineText(kSelectFromListHint));
        return;
    }
    // picked_ stays set after the window hides, because PickCity reads it once the wait ends.
    picked_ = CityOfResultLine(world_.Cities,
                               lstTimezones_->selectedItems().front()->text().toStdString());
    if (!picking_) {
        // Only a row that the chooser still offers is replaced; a choice that no longer parses
        // gives 0, and nothing is replaced.
        const int row = RowOfChoice(world_, cmbEntry_->currentText());
        if (row > 0) hub_->ReplaceRowCity(row, picked_);
    }
    LoadPreparation();
    // The window must report itself closed before Finished, or PickCity would see it still open
    // and return 0.
    ReportOpen(false);
    hide();
    emit Finished(picked_);
}

// Clears picked_ and emits Finished(0), so a waiting PickCity returns nothing chosen.
void SearchWindow::CancelSearch() {
    picked_ = 0;
    ReportOpen(false);
    hide();
    emit Finished(0);
}

void SearchWindow::RefuseTyping() {
    // The current choice is remembered before the message box and selected again by its text
    // afterwards.
    const QString remembered = cmbEntry_->currentText();
    boxes_.Inform(this, tr(kRefuseTypingMessage));
    cmbEntry_->setCurrentIndex(cmbEntry_->findText(remembered));
}

}  // namespace chronivo
