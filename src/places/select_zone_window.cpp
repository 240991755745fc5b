#include "places/select_zone_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "data/city_search.h"
#include "engine/world.h"
#include "places/search_window.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/window_placement.h"

namespace chronivo {

SelectZoneWindow::SelectZoneWindow(World& world, WindowHub& host, MessageBoxes& boxes,
                                   ErrorBoundary& errors, QWidget* parent)
    : ActivatedWindow("frmSelectZone Form_Activate", world, boxes, errors, parent, host,
                      ToolWindowId::Select) {
    setObjectName("frmSelectZone");
    setWindowTitle(tr("Select City"));
    BuildControls();
}

void SelectZoneWindow::BuildControls() {
    lblTitle_ = Named(new QLabel(tr("Select City")), "lblTitle");
    QFont titleFont = lblTitle_->font();
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    lblTitle_->setWordWrap(true);

    lstCountries_ = Named(new QListWidget, "lstCountries");
    lstCountries_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCountries_->viewport()->installEventFilter(this);
    // Thousands of lines of one height: let the view skip measuring each.
    lstCountries_->setUniformItemSizes(true);
    // A long name gives way in its middle, so the line keeps its offset at the end.
    lstCountries_->setTextElideMode(Qt::ElideMiddle);
    lblCurrentTime_ = Named(new QLabel("00:12a"), "lblCurrentTime");
    lblCurrentTime_->setMinimumWidth(60);

    cmdSelect_ = Named(new QPushButton(tr("&Select")), "cmdSelect");
    cmdCancel_ = Named(new QPushButton(tr("&Cancel")), "cmdCancel");
    cmdInformation_ = Named(new QPushButton(tr("&Info")), "cmdInformation");
    // The world map does not exist yet.
    cmdJumpMap_ = Named(new QPushButton, "cmdJumpMap");
    cmdJumpMap_->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    cmdJumpMap_->setToolTip(tr("Jump to map from selected city"));

    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(lblCurrentTime_);
    previewRow->addStretch(1);
    previewRow->addWidget(cmdInformation_);
    previewRow->addWidget(cmdJumpMap_);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cmdSelect_);
    buttonRow->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle_);
    layout->addWidget(lstCountries_, 1);
    layout->addLayout(previewRow);
    layout->addLayout(buttonRow);
    resize(460, 480);

    ConnectListKeys(*this, *lstCountries_, *cmdSelect_, *cmdCancel_);
    // A change of the selection, by mouse, keyboard or program, is the list's click.
    connect(lstCountries_, &QListWidget::itemSelectionChanged, this,
            Guarded("frmSelectZone lstCountries_Click", [this] { PreviewTime(); }));
    const auto showInfo = Guarded("ShowCityInfo", [this] {
        ShowInfoOfSelectedPlace(world_, *hub_, boxes_, *lstCountries_, *this);
    });
    connect(cmdInformation_, &QPushButton::clicked, this, showInfo);
    connect(lstCountries_, &QListWidget::itemDoubleClicked, this, showInfo);
    connect(cmdSelect_, &QPushButton::clicked, this,
            Guarded("frmSelectZone cmdSelect_Click", [this] { SelectPlace(); }));
    connect(cmdCancel_, &QPushButton::clicked, this,
            Guarded("frmSelectZone cmdCancel_Click", [this] { CancelSelect(); }));
    connect(cmdJumpMap_, &QPushButton::clicked, this,
            Guarded("frmSelectZone cmdJumpMap_Click", [this] { JumpToMap(); }));
}

int SelectZoneWindow::ChooseCity(const QString& title, int currentCity) {
    picked_ = currentCity;
    if (!loaded_) Handle("frmSelectZone Form_Load", [this] { FormLoad(); });
    lblTitle_->setText(title);
    ReportOpen(true);
    ShowAndActivate();
    ShowCurrentPlace(currentCity);
    if (ReportedOpen()) {
        QEventLoop wait;
        connect(this, &SelectZoneWindow::Finished, &wait, &QEventLoop::quit);
        wait.exec();
    }
    // The wait also ends when the program quits meanwhile; then nothing was chosen.
    if (ReportedOpen()) return 0;
    return picked_ > 0 ? picked_ : 0;
}

void SelectZoneWindow::Closing() {
    // The close box keeps the pick: the place last clicked counts as selected. The window is
    // closed, so its next use loads it (and builds the list) again.
    ReportOpen(false);
    loaded_ = false;
    emit Finished(picked_);
}

bool SelectZoneWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click into a one-line list previews its line even off the line; every other click
    // previews through the change of selection.
    if (watched == lstCountries_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        lstCountries_->count() == 1 && lstCountries_->selectedItems().isEmpty())
        Handle("frmSelectZone lstCountries_Click", [this] { PreviewTime(); });
    return QWidget::eventFilter(watched, event);
}

void SelectZoneWindow::FormLoad() {
    HourglassCursor hourglass;
    PlaceOverMainWindow();
    lblCurrentTime_->clear();
    FillList();
    ReportOpen(true);
    loaded_ = true;
}

void SelectZoneWindow::FormActivate() {
    lstCountries_->setFocus();
    lblCurrentTime_->clear();
    ReportOpen(true);
    if (listStale_) {
        HourglassCursor hourglass;
        FillList();
    }
}

void SelectZoneWindow::FillList() {
    {
        // Emptying the list is no click on it.
        const QSignalBlocker quiet(lstCountries_);
        lstCountries_->clear();
    }
    lstCountries_->addItems(ToListLines(
        SortedResultLines(world_.Cities, ListedCities(world_.Cities, world_.Config.UseAllCities))));
    listStale_ = false;
}

void SelectZoneWindow::ShowCurrentPlace(int city) {
    QListWidgetItem* line = nullptr;
    if (city >= 1 && city <= world_.Cities.CityCount()) {
        const QString text = QString::fromStdString(ResultLine(world_.Cities.CityLine(city)));
        const QList<QListWidgetItem*> found = lstCountries_->findItems(text, Qt::MatchExactly);
        if (!found.isEmpty()) line = found.front();
    }
    if (!line) {
        // The row's place is not listed (an alias with "Use all cities" off): nothing is
        // selected, rather than an earlier pick.
        const QSignalBlocker quiet(lstCountries_);
        lstCountries_->clearSelection();
        lstCountries_->setCurrentItem(nullptr);
        return;
    }
    // Selected as the pick so far, without a preview: only the user's click previews.
    const QSignalBlocker quiet(lstCountries_);
    lstCountries_->setCurrentItem(line);
    lstCountries_->scrollToItem(line, QAbstractItemView::PositionAtCenter);
}

void SelectZoneWindow::PreviewTime() {
    if (const std::optional<int> city =
            PreviewSelectedPlace(world_, *lstCountries_, *lblCurrentTime_))
        picked_ = *city;
}

void SelectZoneWindow::SelectPlace() {
    if (lstCountries_->count() == 1 && lstCountries_->selectedItems().isEmpty())
        lstCountries_->setCurrentRow(0);
    const QList<QListWidgetItem*> selected = lstCountries_->selectedItems();
    // Without a selection the pick so far stands: the row's place, or the place last clicked.
    if (!selected.isEmpty())
        picked_ = CityOfResultLine(world_.Cities, selected.front()->text().toStdString());
    ReportOpen(false);
    hide();
    emit Finished(picked_);
}

void SelectZoneWindow::JumpToMap() {
    if (lstCountries_->count() == 1 && lstCountries_->selectedItems().isEmpty())
        lstCountries_->setCurrentRow(0);
    if (lstCountries_->selectedItems().isEmpty()) {
        boxes_.Inform(this, tr("You must select a city before you can see it on the world map."));
        return;
    }
    const QString line = lstCountries_->selectedItems().front()->text();
    const int bracket = line.indexOf(" [");
    hub_->OpenWorldMap(
        {.City = (bracket >= 0 ? line.left(bracket) : line).toStdString(), .Island = {}});
}

void SelectZoneWindow::CancelSelect() {
    picked_ = 0;
    ReportOpen(false);
    hide();
    emit Finished(0);
}

}  // namespace chronivo
