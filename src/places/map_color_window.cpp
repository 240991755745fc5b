/*
 * Runs the map colour window: the user enters a date, time, daylight-saving flag and city, and
 * sees the moment previewed with the own entry's offsets. Calculate checks the fields, writes them
 * to the settings, colours the map for the resolved UTC moment and reopens the world map. Open
 * shows the window after FormLoad has filled it. FormLoad clears ready_ while it fills, so the
 * change handlers that rebuild the preview stay quiet until every field is set. Cancel and Closing
 * keep only the output choice and hide the window.
 */
#include "places/map_color_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/world.h"
#include "map/map_colors.h"
#include "places/search_window.h"
#include "ui/accessible_names.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

namespace chronivo {

MapColorWindow::MapColorWindow(World& world, WindowHub& host, MessageBoxes& boxes,
                               ErrorBoundary& errors, QWidget* parent)
    : ToolWindow(world, boxes, errors, parent, Qt::Window, &host, ToolWindowId::MapColor) {
    setObjectName("frmMapColor");
    setWindowTitle(tr("Calculate Map Colors"));
    BuildControls();
}

void MapColorWindow::BuildControls() {
    // Builds a numeric box through Named: four-character boxes (the year) get 60 pixels and
    // two-character ones 40. Each box is filtered so that focusing it selects its text.
    const auto field = [&](const char* name, int maxLength) {
        QLineEdit* edit = Named(new QLineEdit, name);
        edit->setMaxLength(maxLength);
        edit->setMaximumWidth(maxLength == 4 ? 60 : 40);
        edit->installEventFilter(this);
        return edit;
    };
    txtHour_ = field("txtHour", 2);
    txtMinute_ = field("txtMinute", 2);
    txtSec_ = field("txtSec", 2);
    txtDay_ = field("txtDay", 2);
    cmbMonth_ = Named(new QComboBox, "cmbMonth");
    txtYear_ = field("txtYear", 4);
    lblResultDate1_ = Named(new QLabel, "lblResultDate1");
    cmdNow_ = Named(new QPushButton(tr("Now!")), "cmdNow");
    cmdNow_->setToolTip(tr("Put current date and time above"));
    chkDSTactive_ = Named(new QCheckBox, "chkDSTactive");
    auto* lblDSTactive = Named(new QLabel(tr("Daylight Saving")), "lblDSTactive");
    // The box is read-only: the city changes only through the chooser that eventFilter opens on
    // it.
    txtFixedCity_ = Named(new QLineEdit, "txtFixedCity");
    txtFixedCity_->setReadOnly(true);
    txtFixedCity_->setMinimumWidth(260);
    txtFixedCity_->installEventFilter(this);
    auto* lblFixedTime = Named(new QLabel(tr("City for the above time")), "lblFixedTime");
    auto* frame =
        Named(new QGroupBox(tr("Show time for cities on the map as ...")), "frameOutputType");
    optExact_ = new QRadioButton(tr("Exact current time"), frame);
    optExact_->setObjectName("optOutput_1");
    optRelative_ = new QRadioButton(tr("Time relative to the map generation time above"), frame);
    optRelative_->setObjectName("optOutput_2");
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(optExact_);
    frameLayout->addWidget(optRelative_);
    auto* lblExplain = Named(
        new QLabel(
            tr("Use this form to calculate the map colors for the time and the place to the left. "
               "The default values show last map color generation. Choose below how time for "
               "cities on the map is shown")),
        "lblExplain");
    lblExplain->setWordWrap(true);
    cmdCalculateMapColors_ =
        Named(new QPushButton(tr("&Calculate Map Colors")), "cmdCalculateMapColors");
    cmdCancel_ = Named(new QPushButton(tr("&Cancel")), "cmdCancel");

    auto* grid = new QGridLayout;
    // captions and inputs pair by index, so column i holds caption i above input i; Now sits at
    // the end of the input row.
    const QString captions[] = {tr("Hour"), tr("Min"),   tr("Sec"),
                                tr("Day"),  tr("Month"), tr("Year")};
    QWidget* inputs[] = {txtHour_, txtMinute_, txtSec_, txtDay_, cmbMonth_, txtYear_};
    for (int i = 0; i < 6; ++i) {
        auto* caption = new QLabel(captions[i], this);
        LabelControl(caption, inputs[i]);
        grid->addWidget(caption, 0, i);
        grid->addWidget(inputs[i], 1, i);
    }
    grid->addWidget(cmdNow_, 1, 6);
    LabelControl(lblDSTactive, chkDSTactive_);
    LabelControl(lblFixedTime, txtFixedCity_);
    auto* dst = new QHBoxLayout;
    dst->addWidget(chkDSTactive_);
    dst->addWidget(lblDSTactive);
    dst->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addWidget(lblResultDate1_);
    left->addLayout(dst);
    left->addWidget(lblFixedTime);
    left->addWidget(txtFixedCity_);
    left->addWidget(frame);
    auto* right = new QVBoxLayout;
    right->addWidget(lblExplain);
    right->addStretch(1);
    right->addWidget(cmdCalculateMapColors_);
    right->addWidget(cmdCancel_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 1);

    // Every edit redraws the preview, but only once ready_ is set, so filling the six fields in
    // FormLoad draws nothing from half-filled values.
    for (QLineEdit* edit : {txtHour_, txtMinute_, txtSec_, txtDay_, txtYear_})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (ready_) Handle("DisplayResultDate2", [this] { DisplayResultDate2(); });
        });
    connect(cmbMonth_, &QComboBox::currentIndexChanged, this, [this] {
        if (ready_) Handle("DisplayResultDate2", [this] { DisplayResultDate2(); });
    });
    connect(cmdNow_, &QPushButton::clicked, this,
            Guarded("frmMapColor cmdNow_Click", [this] { FillNow(); }));
    connect(cmdCalculateMapColors_, &QPushButton::clicked, this,
            Guarded("CalculateMapColors", [this] { CalculateMapColors(); }));
    connect(cmdCancel_, &QPushButton::clicked, this,
            Guarded("frmMapColor cmdCancel_Click", [this] { Cancel(); }));
}

void MapColorWindow::Open() {
    // FormLoad runs before show, so the window appears already filled and placed.
    Handle("frmMapColor Form_Load", [this] { FormLoad(); });
    show();
    raise();
    activateWindow();
}

void MapColorWindow::FormLoad() {
    HourglassCursor hourglass;
    ready_ = false;
    PlaceOverMainWindow();
    cmbMonth_->clear();
    // Month names are read from index 1, so combo index m-1 holds month m; Fields, FillNow and
    // FillFrom rely on that offset of one.
    for (int m = 1; m <= 12; ++m)
        cmbMonth_->addItem(
            QString::fromStdString(world_.Names.LongMonthNames[static_cast<std::size_t>(m)]));
    const Settings& s = world_.Config;
    // If the stored map date equals the startup moment to the second, the current time is shown;
    // otherwise the stored moment is shown.
    if (IsSameSecond(s.MapDate, world_.StartupDate))
        FillNow();
    else
        FillFrom(s.MapDate);
    city_ = 0;
    txtFixedCity_->clear();
    // A stored time-zone name comes first; the box shows it only when GetCountryBinary gives a
    // positive city. Otherwise the own entry's city is used. If neither gives a city, city_ stays
    // 0, and CalculateMapColors then passes false to CheckMomentFields.
    if (!s.MapTimezone.empty()) {
        city_ = world_.Cities.GetCountryBinary(s.MapTimezone);
        if (city_ > 0) txtFixedCity_->setText(QString::fromStdString(s.MapTimezone));
    } else {
        city_ = world_.Entries[kOwnEntry].EntryCity;
        if (city_ > 0)
            txtFixedCity_->setText(QString::fromStdString(std::string(world_.Cities.Name(city_))));
    }
    chkDSTactive_->setChecked(s.MapDateDST);
    (s.ShowMapTime == "Exact" ? optExact_ : optRelative_)->setChecked(true);
    ReportOpen(true);
    ready_ = true;
    // The handlers stayed quiet while the fields were filled, so the preview is drawn once here
    // from the complete values.
    DisplayResultDate2();
}

void MapColorWindow::FillNow() {
    const CivilTime now = world_.Now().Civil();
    txtHour_->setText(QString::number(now.hour));
    txtMinute_->setText(QString::number(now.minute));
    // Now always fills the seconds with 0, so the moment falls on a whole minute.
    txtSec_->setText("0");
    txtYear_->setText(QString::number(now.year));
    cmbMonth_->setCurrentIndex(now.month - 1);
    // The day comes from the own place's current local time that the clock keeps.
    const SerialDate own = world_.Entries[kOwnEntry].EntryTime;
    // An EntryTime equal to a default SerialDate counts as unset, and the civil day is used
    // instead.
    txtDay_->setText(QString::number(IsSameSecond(own, SerialDate()) ? now.day : own.Day()));
}

void MapColorWindow::FillFrom(SerialDate moment) {
    const CivilTime c = moment.Civil();
    txtHour_->setText(QString::number(c.hour));
    txtMinute_->setText(QString::number(c.minute));
    txtSec_->setText(QString::number(c.second));
    txtYear_->setText(QString::number(c.year));
    cmbMonth_->setCurrentIndex(c.month - 1);
    txtDay_->setText(QString::number(c.day));
}

// The month is the combo index plus one, so an empty combo (index -1) gives 0. The text fields
// pass as typed, for CheckMomentFields and ComposeMoment to judge.
MomentFields MapColorWindow::Fields() const {
    return {txtHour_->text().toStdString(), txtMinute_->text().toStdString(),
            txtSec_->text().toStdString(),  txtDay_->text().toStdString(),
            cmbMonth_->currentIndex() + 1,  txtYear_->text().toStdString()};
}

void MapColorWindow::DisplayResultDate2() {
    const MomentFields fields = Fields();
    // A month text that is no month name leaves the preview empty.
    if (cmbMonth_->currentIndex() < 0 || !CanPreviewMoment(fields)) {
        lblResultDate1_->clear();
        return;
    }
    // The preview uses the own entry's standard offset, with a daylight flag of 1 only when its
    // DST offset is nonzero.
    const Entry& own = world_.Entries[kOwnEntry];
    lblResultDate1_->setText(QString::fromStdString(
        world_.Formats.DisplayTime(ComposeMoment(fields), own.EntryStdOffset,
                                   own.EntryDstOffset != 0 ? 1 : 0, 1, own.EntryCityName)));
}

void MapColorWindow::PickPlace() {
    // A value below 1 means nothing was picked, and both city_ and the box stay as they were.
    const int picked = hub_->PickCity();
    if (picked < 1) return;
    city_ = picked;
    txtFixedCity_->setText(QString::fromStdString(std::string(world_.Cities.Name(picked))));
}

void MapColorWindow::CalculateMapColors() {
    const MomentFields fields = Fields();
    if (const auto problem = CheckMomentFields(fields, city_ > 0)) {
        // The order of this array must follow the values of problem->field, because that value
        // indexes it directly.
        QWidget* focus[] = {txtHour_, txtMinute_, txtSec_, txtYear_, txtDay_, txtFixedCity_};
        boxes_.Inform(this, EngineText(problem->message));
        focus[static_cast<int>(problem->field)]->setFocus();
        return;
    }
    // With no month selected, the method stops silently, and only after the field checks have
    // passed.
    if (cmbMonth_->currentIndex() < 0) return;
    HourglassCursor hourglass;
    Settings& s = world_.Config;
    const SerialDate moment = ComposeMoment(fields);
    // The settings are written before the moment is resolved, so they stay stored even when a gap
    // message stops the calculation below.
    s.MapTimezone = txtFixedCity_->text().toStdString();
    s.MapCity = city_;
    s.MapDate = moment;
    s.MapDateDST = chkDSTactive_->isChecked();
    const MapMoment resolved = ResolveMapMoment(world_, city_, moment, s.MapDateDST);
    // A nonempty gapMessage stops here, leaving the window open and the map untouched.
    if (!resolved.gapMessage.empty()) {
        boxes_.Inform(this, EngineText(resolved.gapMessage));
        return;
    }
    // The world map is closed before its colours are recalculated, and it is reopened at the end.
    hub_->CloseWorldMap();
    const auto skipped =
        chronivo::CalculateMapColors(world_, chronivo::CountryTableToColor(world_), resolved.utc);
    // Each zone that was skipped gets its own message box, one after another.
    for (const std::string& message : skipped)
        boxes_.Inform(this, EngineText(message), tr("Timezone not found"));
    // The window reports itself closed and hides before the map opens, so only the map stays on
    // screen.
    StoreOutputType();
    hub_->State().MapLoaded = true;
    ReportOpen(false);
    hide();
    hub_->OpenWorldMap({});
}

void MapColorWindow::StoreOutputType() {
    // Relative is stored only when its radio is ticked; any other state, including neither being
    // ticked, stores Exact.
    world_.Config.ShowMapTime = optRelative_->isChecked() ? "Relative" : "Exact";
}

void MapColorWindow::Cancel() {
    StoreOutputType();
    ReportOpen(false);
    hide();
}

void MapColorWindow::Closing() {
    // Closing the window counts as Cancel, so the output choice is kept there as well.
    Handle("frmMapColor cmdCancel_Click", [this] { Cancel(); });
}

bool MapColorWindow::eventFilter(QObject* watched, QEvent* event) {
    // An event that opens the chooser on the city box is consumed, so the read-only box never
    // handles it itself.
    if (watched == txtFixedCity_ && OpensChooser(*event)) {
        Handle("frmMapColor txtFixedCity_Click", [this] { PickPlace(); });
        return true;
    }
    // selectAll is queued, so it runs after the focus event has been fully handled; the city box
    // is left out.
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && edit != txtFixedCity_)
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

}  // namespace chronivo
