/*
 * Runs the Meeting Planner window, which turns a day, month and year, two chosen cities and a
 * start and end working hour for each city into an hour-by-hour report. Load fills the fields from
 * the own entry's city, one reading of the clock and the four hour texts in the settings. Every
 * edit of a date field redraws the red date label through MeetingDateText. Generate Report hands
 * the raw texts to MakeMeetingReport and then either shows its refusal or publishes its lines
 * through the report editor. Cancel and closing write the hour texts back, and loaded_ decides
 * whether the next Open reloads.
 */
#include "tools/meeting_planner_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/world.h"
#include "reports/meeting_report.h"
#include "reports/report_text.h"
#include "tools/report_editor.h"
#include "ui/captions.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

namespace chronivo {

// Works in three steps: parse and bound the day and year, find the month by its long name, then
// format the composed date with the own entry's offsets and append a note when the date rolled
// over.
std::string MeetingDateText(const World& world, const std::string& day, const std::string& month,
                            const std::string& year) {
    const auto y = NumericValue(year);
    const auto d = NumericValue(day);
    // Day and year may be any numeric text and are rounded half to even, so "31.5" becomes 32 and
    // empties the label while "30.5" becomes 30; only the upper bound of the day is checked here.
    if (!y || !d || RoundHalfEven(*d) >= 32) return {};
    int m = 0;
    // The month text must equal one of the long names 1 to 12 exactly; the loop stops at the first
    // match and index 0 is never read.
    for (int k = 1; k <= 12 && m == 0; ++k)
        if (world.Names.LongMonthNames[k] == month) m = k;
    if (m == 0) return {};
    const SerialDate date = SerialDate::Compose(static_cast<int>(RoundHalfEven(*y)), m,
                                                static_cast<int>(RoundHalfEven(*d)));
    const Entry& own = world.Entries[kOwnEntry];
    // The daylight argument is 1 whenever the own entry has a nonzero daylight offset. The text
    // may begin with a midnight time; both prefixes checked below are eight characters, so the
    // erase drops just that time and its space.
    std::string text = world.Formats.DisplayTime(date, own.EntryStdOffset,
                                                 own.EntryDstOffset != 0 ? 1 : 0, 1, std::nullopt);
    // A format that starts with the time shows only the date.
    if (text.rfind("0:00:00 ", 0) == 0 || text.rfind("0.00.00 ", 0) == 0) text.erase(0, 8);
    // A day past the month's end or day 0 rolls over, as in the time calculator: the label says
    // which date is used, whatever the time format shows.
    const CivilTime used = date.Civil();
    // The rounded typed day is compared with the day the composed date landed on; they differ only
    // after a rollover, and then the note names both dates.
    if (used.day != RoundHalfEven(*d))
        text += QCoreApplication::translate("chronivo::MeetingPlannerWindow",
                                            " (%1 %2 is taken as %3 %4)")
                    .arg(QString::number(RoundHalfEven(*d)), QString::fromStdString(month),
                         QString::number(used.day),
                         QString::fromStdString(world.Names.LongMonthNames[used.month]))
                    .toStdString();
    return text;
}

// For "9.5" the result is 10, for "25" it is 24, and for "" or "abc" it is 0, because a failed
// parse counts as 0 before rounding.
int WorkingHourBarValue(const std::string& text) {
    const double value = NumericValue(text).value_or(0);
    // Clamping in 64 bits before the cast keeps a very large number from overflowing int, so it
    // too ends at 24.
    return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(value), 0, 24));
}

namespace {}  // namespace

MeetingPlannerWindow::MeetingPlannerWindow(World& world, MessageBoxes& boxes, ErrorBoundary& errors,
                                           ReportEditor& reports, std::function<int()> pickCity,
                                           QWidget* parent)
    : ToolWindow(world, boxes, errors, parent, kCloseOnlyWindow),
      reports_(reports),
      pickCity_(std::move(pickCity)) {
    setObjectName("frmMeetingPlanner");
    setWindowTitle(tr("Meeting Planner"));
    BuildControls();
}

// The object names set here are looked up again: GenerateReport focuses the child whose name a
// refused report gives as its field, so a renamed control no longer gets that focus.
void MeetingPlannerWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* lblExplain = new QLabel(
        tr("Use this form to make meetings with people in other parts of the world. You will get a "
           "list of each hour from 0-24 for one city, compared to another city. Put working hours "
           "for each city and then a * in the output marks the possible meeting time."),
        this);
    lblExplain->setObjectName("lblExplain");
    lblExplain->setWordWrap(true);
    lblExplain->setFixedWidth(420);
    layout->addWidget(lblExplain);

    auto* date = new QGridLayout;
    txtDay_ = new QLineEdit(this);
    txtDay_->setObjectName("txtDay");
    txtDay_->setFixedWidth(40);
    cmbMonth_ = new QComboBox(this);
    cmbMonth_->setObjectName("cmbMonth");
    // The month box accepts typed text but never adds it as an item; MeetingDateText and the
    // report receive whatever text is shown.
    cmbMonth_->setEditable(true);
    cmbMonth_->setInsertPolicy(QComboBox::NoInsert);
    txtYear_ = new QLineEdit(this);
    txtYear_->setObjectName("txtYear");
    txtYear_->setFixedWidth(56);
    date->addWidget(BlueCaption(tr("Day"), this, "lblDay"), 0, 0);
    date->addWidget(BlueCaption(tr("Month"), this, "lblMonth"), 0, 1);
    date->addWidget(BlueCaption(tr("Year"), this, "lblYear"), 0, 2);
    date->addWidget(txtDay_, 1, 0);
    date->addWidget(cmbMonth_, 1, 1);
    date->addWidget(txtYear_, 1, 2);
    lblDayMonthYear_ = new QLabel(this);
    lblDayMonthYear_->setObjectName("lblDayMonthYear");
    lblDayMonthYear_->setWordWrap(true);
    QFont bold = lblDayMonthYear_->font();
    bold.setBold(true);
    lblDayMonthYear_->setFont(bold);
    QPalette red = lblDayMonthYear_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblDayMonthYear_->setPalette(red);
    date->addWidget(lblDayMonthYear_, 1, 3);
    date->setColumnStretch(3, 1);
    layout->addLayout(date);

    auto* cities = new QGridLayout;
    auto* lblWorkingHours = new QLabel(tr("Working hours"), this);
    lblWorkingHours->setObjectName("lblWorkingHours");
    cities->addWidget(lblWorkingHours, 0, 2, 1, 4, Qt::AlignCenter);
    // Both name lists use the index city * 2 + end, the same order as hourBoxes_, hourBars_ and
    // the four settings in Load and StoreWorkingHours.
    const char* boxNames[] = {"txtCity1Start", "txtCity1End", "txtCity2Start", "txtCity2End"};
    const char* barNames[] = {"VscrollCity1Start", "VScrollCity1End", "VScrollCity2Start",
                              "VScrollCity2End"};
    for (int city = 0; city < 2; ++city) {
        auto* caption = new QLabel(city == 0 ? tr("City 1") : tr("City 2"), this);
        caption->setObjectName(city == 0 ? "lblCity1" : "lblCity2");
        auto* name = new QLineEdit(this);
        name->setObjectName(city == 0 ? "txtCity1" : "txtCity2");
        name->setReadOnly(true);
        name->setToolTip(tr("Click to select city"));
        name->setMinimumWidth(200);
        // The names are read-only, so a city is set only through the chooser that eventFilter
        // opens on them.
        name->installEventFilter(this);
        (city == 0 ? txtCity1_ : txtCity2_) = name;
        cities->addWidget(caption, city + 1, 0);
        cities->addWidget(name, city + 1, 1);
        for (int end = 0; end < 2; ++end) {
            const int k = city * 2 + end;
            hourBoxes_[k] = new QLineEdit(this);
            hourBoxes_[k]->setObjectName(boxNames[k]);
            hourBoxes_[k]->setFixedWidth(40);
            hourBoxes_[k]->setToolTip(end == 0 ? tr("Start available time")
                                               : tr("End available time"));
            hourBars_[k] = new QScrollBar(Qt::Vertical, this);
            hourBars_[k]->setObjectName(barNames[k]);
            hourBars_[k]->setRange(0, 24);
            hourBars_[k]->setSingleStep(1);
            hourBars_[k]->setPageStep(1);
            hourBars_[k]->setFixedHeight(hourBoxes_[k]->sizeHint().height());
            // Moving the bar writes the box; typing into the box leaves the bar where it is.
            connect(hourBars_[k], &QScrollBar::valueChanged, this,
                    [this, k](int value) { hourBoxes_[k]->setText(QString::number(value)); });
            cities->addWidget(hourBoxes_[k], city + 1, 2 + end * 2);
            cities->addWidget(hourBars_[k], city + 1, 3 + end * 2);
        }
    }
    layout->addLayout(cities);

    auto* buttons = new QHBoxLayout;
    auto* cmdGenerateReport = new QPushButton(tr("&Generate Report"), this);
    cmdGenerateReport->setObjectName("cmdGenerateReport");
    auto* cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    buttons->addWidget(cmdGenerateReport);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // One guarded refresh serves all three date fields, so each keystroke, and each field that
    // Load fills, redraws the label.
    const auto refresh = Guarded("DisplayResultDate3", [this] { DisplayResultDate3(); });
    connect(txtDay_, &QLineEdit::textChanged, this, refresh);
    connect(txtYear_, &QLineEdit::textChanged, this, refresh);
    connect(cmbMonth_, &QComboBox::currentTextChanged, this, refresh);
    connect(cmdGenerateReport, &QPushButton::clicked, this,
            Guarded("frmMeetingPlanner cmdGenerateReport_Click", [this] { GenerateReport(); }));
    connect(cmdCancel, &QPushButton::clicked, this,
            Guarded("frmMeetingPlanner cmdCancel_Click", [this] { Cancel(); }));
}

// Loading and centring happen only while loaded_ is false, so reopening after Cancel keeps the
// fields, the cities and the position the window was left at.
void MeetingPlannerWindow::Open(QWidget* over) {
    if (!loaded_) {
        Handle("frmMeetingPlanner Form_Load", [this] { Load(); });
        adjustSize();
        if (over) {
            const QRect frame = over->frameGeometry();
            MoveOnScreen(*this, frame.center() - QPoint(frameGeometry().width() / 2,
                                                        frameGeometry().height() / 2));
        }
    }
    show();
    raise();
    activateWindow();
}

// The second city is reset to none on every load, while the first follows the own entry; a city
// number of 0 or less leaves its name empty.
void MeetingPlannerWindow::Load() {
    city1_ = world_.Entries[kOwnEntry].EntryCity;
    city2_ = 0;
    txtCity1_->setText(city1_ > 0 ? QString::fromStdString(std::string(world_.Cities.Name(city1_)))
                                  : QString());
    txtCity2_->clear();
    // The day, month and year of one reading of the computer's clock.
    const SerialDate now = world_.Now();
    txtDay_->setText(QString::number(now.Day()));
    cmbMonth_->clear();
    for (int m = 1; m <= 12; ++m)
        cmbMonth_->addItem(QString::fromStdString(world_.Names.LongMonthNames[m]));
    // Index Month() - 1 relies on the combo having just been filled with months 1 to 12 in order.
    cmbMonth_->setCurrentIndex(now.Month() - 1);
    txtYear_->setText(QString::number(now.Year()));
    const Settings& s = world_.Config;
    const std::string* hours[] = {&s.City1Start, &s.City1End, &s.City2Start, &s.City2End};
    // The bar is set before the box because moving the bar writes its rounded value into the box;
    // setting the box last keeps the stored text itself, so "8.5" stays in the box while the bar
    // shows 8.
    for (int k = 0; k < 4; ++k) {
        hourBars_[k]->setValue(WorkingHourBarValue(*hours[k]));
        hourBoxes_[k]->setText(QString::fromStdString(*hours[k]));
    }
    loaded_ = true;
}

void MeetingPlannerWindow::DisplayResultDate3() {
    lblDayMonthYear_->setText(QString::fromStdString(
        MeetingDateText(world_, txtDay_->text().toStdString(),
                        cmbMonth_->currentText().toStdString(), txtYear_->text().toStdString())));
}

// Returns true for a chooser-opening event on either city name so the box does not handle it;
// every other event goes on to the base filter.
bool MeetingPlannerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (OpensChooser(*event) && (watched == txtCity1_ || watched == txtCity2_)) {
        const int which = watched == txtCity1_ ? 1 : 2;
        Handle(which == 1 ? "frmMeetingPlanner txtCity1_Click" : "frmMeetingPlanner txtCity2_Click",
               [this, which] { PickCity(which); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A chooser result below 1 leaves the current city and its name as they were.
void MeetingPlannerWindow::PickCity(int which) {
    if (!pickCity_) return;
    const int city = pickCity_();
    if (city < 1) return;
    (which == 1 ? city1_ : city2_) = city;
    (which == 1 ? txtCity1_ : txtCity2_)
        ->setText(QString::fromStdString(std::string(world_.Cities.Name(city))));
}

// The texts go to MakeMeetingReport unparsed, so the checks of day, month, year, hours and cities
// happen there; a city left unchosen goes as 0.
void MeetingPlannerWindow::GenerateReport() {
    MeetingRequest request;
    request.City1 = city1_;
    request.City2 = city2_;
    request.Day = txtDay_->text().toStdString();
    request.Month = cmbMonth_->currentText().toStdString();
    request.Year = txtYear_->text().toStdString();
    request.City1Start = hourBoxes_[0]->text().toStdString();
    request.City1End = hourBoxes_[1]->text().toStdString();
    request.City2Start = hourBoxes_[2]->text().toStdString();
    request.City2End = hourBoxes_[3]->text().toStdString();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const MeetingReport report = MakeMeetingReport(world_, request, world_.Now());
    QGuiApplication::restoreOverrideCursor();
    // A refusal carries a message and the object name of the field to blame; the focus moves only
    // when a child with that name exists.
    if (report.Refused) {
        boxes_.Inform(this, EngineText(report.Refused->Message));
        if (auto* box = findChild<QWidget*>(QString::fromStdString(report.Refused->Field)))
            box->setFocus();
        return;
    }
    reports_.PublishReport(report.Lines, this);
}

void MeetingPlannerWindow::StoreWorkingHours() {
    Settings& s = world_.Config;
    s.City1Start = hourBoxes_[0]->text().toStdString();
    s.City1End = hourBoxes_[1]->text().toStdString();
    s.City2Start = hourBoxes_[2]->text().toStdString();
    s.City2End = hourBoxes_[3]->text().toStdString();
}

// Hiding leaves loaded_ true, so the next Open shows the same date and cities without reloading.
void MeetingPlannerWindow::Cancel() {
    StoreWorkingHours();
    hide();
}

// Clearing loaded_ makes the next Open reload everything from the own entry, the clock and the
// hour texts just stored.
void MeetingPlannerWindow::Closing() {
    Handle("frmMeetingPlanner Form_QueryUnload", [this] { StoreWorkingHours(); });
    loaded_ = false;
}

}  // namespace chronivo
