/*
 * Gives a window where the user enters a date, a time and the place they belong to, chooses which
 * places the report covers and in what order, and gets a time report or a yearly daylight-saving
 * report through ReportEditor. Open runs Load only while loaded_ is false. Load fills the month
 * list, reads the clock through FillNow and resets every choice. Each edit of an input
 * recalculates the red result-date label through ResultDateText. GenerateReport checks the inputs
 * with CheckTimeInputs, builds a TimeReportRequest from the controls and publishes the result.
 * Cancel only hides the window and keeps the inputs, while Closing clears loaded_ so the next Open
 * starts afresh.
 */
#include "tools/time_calculator_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "engine/world.h"
#include "reports/yearly_report.h"
#include "tools/report_editor.h"
#include "ui/accessible_names.h"
#include "ui/captions.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/window_hub.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

namespace chronivo {

// The result is empty while CheckTimeInputs reports a problem, so the label stays blank during
// incomplete typing. The time is shown with the own entry's standard offset, and the daylight flag
// is 1 whenever that entry has any non-zero DST offset. For example, day "31" with February in a
// non-leap year is used as 3 March; 3 differs from 31, so " (31 February is taken as 3 March)" is
// added.
std::string ResultDateText(const World& world, const TimeInputTexts& inputs) {
    if (CheckTimeInputs(inputs, world.Names)) return {};
    const Entry& own = world.Entries[kOwnEntry];
    const SerialDate entered = EnteredTime(inputs, world.Names);
    std::string text = world.Formats.DisplayTime(entered, own.EntryStdOffset,
                                                 own.EntryDstOffset != 0 ? 1 : 0, 1, std::nullopt);
    // A day past the month's end (31 February) or day 0 rolls over into the next or previous
    // month; the label says which date is used, whatever the time format shows.
    const CivilTime used = entered.Civil();
    // atoi reads "07" as 7, so a leading zero alone adds no note.
    if (used.day != std::atoi(inputs.Day.c_str())) {
        text += QCoreApplication::translate("chronivo::TimeCalculatorWindow",
                                            " (%1 %2 is taken as %3 %4)")
                    .arg(QString::fromStdString(inputs.Day), QString::fromStdString(inputs.Month),
                         QString::number(used.day),
                         QString::fromStdString(world.Names.LongMonthNames[used.month]))
                    .toStdString();
    }
    return text;
}

// Turns a moment into the six input texts. Hour, minute and day carry no leading zero, the seconds
// are always "0", and the month is its long name. The year is padded to four digits, so year 987
// becomes "0987".
TimeInputTexts InputsAt(const World& world, SerialDate now) {
    const CivilTime c = now.Civil();
    char year[8];
    std::snprintf(year, sizeof year, "%04d", c.year);
    return {std::to_string(c.hour),
            std::to_string(c.minute),
            "0",
            std::to_string(c.day),
            world.Names.LongMonthNames[c.month],
            year};
}

namespace {

// Every box gets the width of four digits plus 14 pixels, whatever its length limit. A maxLength
// of 0 keeps Qt's default limit, which is how the seconds box is made.
QLineEdit* Input(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000") + 14);
    return box;
}

}  // namespace

// Only the controls are built here; the inputs stay empty until the first Open runs Load.
TimeCalculatorWindow::TimeCalculatorWindow(World& world, WindowHub& host, MessageBoxes& boxes,
                                           ErrorBoundary& errors, ReportEditor& reports,
                                           CalculatorServices services, QWidget* mainWindow)
    : ToolWindow(world, boxes, errors, mainWindow, kCloseOnlyWindow, &host,
                 ToolWindowId::Calculator),
      reports_(reports),
      services_(std::move(services)),
      mainWindow_(mainWindow) {
    setObjectName("frmEnterMyTime");
    setWindowTitle(tr("Time Calculator"));
    BuildControls();
}

void TimeCalculatorWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    // With a fixed size constraint the window takes its layout's size hint and cannot be resized
    // by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* explanation = new QLabel(
        tr("Use this form to find out what the time is in one or several other places, given the "
           "time and the place to the left. The default is your current place and time."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    // Built left to right, the order Tab follows.
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    columns->addLayout(BuildTimeAndPlace());
    columns->addWidget(BuildPlacesShown());
    columns->addWidget(BuildSortOrder());
    layout->addLayout(BuildReportButtons());
}

// Left: the time, the place it is meant at, and the doors to the planners and favorites.
QLayout* TimeCalculatorWindow::BuildTimeAndPlace() {
    auto* left = new QVBoxLayout;
    left->addLayout(BuildTimeInputs());

    lblResultDate1_ = new QLabel(this);
    lblResultDate1_->setObjectName("lblResultDate1");
    lblResultDate1_->setWordWrap(true);
    // Keeps room for two lines, so the roll-over note has space when it wraps below the date.
    lblResultDate1_->setMinimumHeight(lblResultDate1_->fontMetrics().height() * 2);
    QFont bold = lblResultDate1_->font();
    bold.setBold(true);
    lblResultDate1_->setFont(bold);
    QPalette red = lblResultDate1_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblResultDate1_->setPalette(red);
    left->addWidget(lblResultDate1_);

    auto* dstRow = new QHBoxLayout;
    chkDSTactive_ = new QCheckBox(this);
    chkDSTactive_->setObjectName("chkDSTactive");
    auto* lblDSTactive = new QLabel(tr("Daylight Saving"), this);
    lblDSTactive->setObjectName("lblDSTactive");
    LabelControl(lblDSTactive, chkDSTactive_);
    dstRow->addWidget(chkDSTactive_);
    dstRow->addWidget(lblDSTactive);
    dstRow->addStretch();
    left->addLayout(dstRow);

    auto* lblFixedTime = new QLabel(tr("City for the above time"), this);
    lblFixedTime->setObjectName("lblFixedTime");
    left->addWidget(lblFixedTime);
    txtFixedCity_ = new QLineEdit(this);
    txtFixedCity_->setObjectName("txtFixedCity");
    LabelControl(lblFixedTime, txtFixedCity_);
    txtFixedCity_->setReadOnly(true);
    txtFixedCity_->setMinimumWidth(200);
    // Through the event filter, a click, Enter or Space in this read-only box opens the city
    // search.
    txtFixedCity_->installEventFilter(this);
    left->addWidget(txtFixedCity_);

    auto* cmdManageFavorites = new QPushButton(tr("Manage Favorites"), this);
    cmdManageFavorites->setObjectName("cmdManageFavorites");
    cmdManageFavorites->setToolTip(tr("Make a list of your contacts in the world"));
    // A button stays disabled when its service was not supplied, and each handler checks the
    // service again before calling it.
    cmdManageFavorites->setEnabled(static_cast<bool>(services_.OpenFavorites));
    left->addWidget(cmdManageFavorites);
    auto* cmdMeetingPlan = new QPushButton(tr("Meeting Planner"), this);
    cmdMeetingPlan->setObjectName("cmdMeetingPlan");
    cmdMeetingPlan->setToolTip(tr("Show possible online meeting"));
    cmdMeetingPlan->setEnabled(static_cast<bool>(services_.OpenMeetingPlanner));
    left->addWidget(cmdMeetingPlan);
    auto* cmdManyPlaces = new QPushButton(tr("Many Places..."), this);
    cmdManyPlaces->setObjectName("cmdManyPlaces");
    cmdManyPlaces->setToolTip(tr("Plan a meeting across many places"));
    cmdManyPlaces->setEnabled(static_cast<bool>(services_.OpenPlacesPlanner));
    left->addWidget(cmdManyPlaces);
    left->addStretch();
    connect(cmdManageFavorites, &QPushButton::clicked, this, [this] {
        if (services_.OpenFavorites) services_.OpenFavorites();
    });
    connect(cmdMeetingPlan, &QPushButton::clicked, this, [this] {
        if (services_.OpenMeetingPlanner) services_.OpenMeetingPlanner();
    });
    connect(cmdManyPlaces, &QPushButton::clicked, this,
            Guarded("frmEnterMyTime cmdManyPlaces_Click", [this] { OpenPlacesPlanner(); }));
    return left;
}

// The hour, minute, second, day, month and year boxes under their captions, and Now!.
QLayout* TimeCalculatorWindow::BuildTimeInputs() {
    auto* inputs = new QGridLayout;
    txtHour_ = Input(this, "txtHour", 2);
    txtMinute_ = Input(this, "txtMinute", 2);
    txtSec_ = Input(this, "txtSec", 0);
    txtDay_ = Input(this, "txtDay", 2);
    // The time boxes take digits only.
    for (QLineEdit* box : {txtHour_, txtMinute_, txtSec_})
        box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
    cmbMonth_ = new QComboBox(this);
    cmbMonth_->setObjectName("cmbMonth");
    cmbMonth_->setEditable(true);
    // The month may be typed as well as picked, but typed text is never added to the list; Inputs
    // reads it through currentText.
    cmbMonth_->setInsertPolicy(QComboBox::NoInsert);
    txtYear_ = Input(this, "txtYear", 4);
    // A caption above an input box names the box for screen readers too.
    const auto InputCaption = [this](const QString& text, QWidget* box) {
        QLabel* caption = BlueCaption(text, this);
        LabelControl(caption, box);
        return caption;
    };
    const QString captions[] = {tr("Hour"), tr("Min"), tr("Sec")};
    QWidget* timeBoxes[] = {txtHour_, txtMinute_, txtSec_};
    // Row 0 holds the time captions and row 1 their boxes, with Now! at column 3 of row 1. The
    // date captions take row 2 and their boxes row 3, where the month spans columns 1 and 2.
    for (int k = 0; k < 3; ++k) {
        inputs->addWidget(InputCaption(captions[k], timeBoxes[k]), 0, k);
        inputs->addWidget(timeBoxes[k], 1, k);
    }
    inputs->addWidget(InputCaption(tr("Day"), txtDay_), 2, 0);
    inputs->addWidget(InputCaption(tr("Month"), cmbMonth_), 2, 1);
    inputs->addWidget(InputCaption(tr("Year"), txtYear_), 2, 3);
    inputs->addWidget(txtDay_, 3, 0);
    inputs->addWidget(cmbMonth_, 3, 1, 1, 2);
    inputs->addWidget(txtYear_, 3, 3);
    auto* cmdNow = new QPushButton(tr("Now!"), this);
    cmdNow->setObjectName("cmdNow");
    inputs->addWidget(cmdNow, 1, 3);
    // Beside the seconds, so Tab reaches it before the date.
    setTabOrder(txtSec_, cmdNow);

    // Every change to any box recalculates the label, so FillNow's six assignments recalculate it
    // six times.
    for (QLineEdit* box : {txtHour_, txtMinute_, txtSec_, txtDay_, txtYear_}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this,
                Guarded("DisplayResultDate", [this] { DisplayResultDate(); }));
    }
    connect(cmbMonth_, &QComboBox::currentTextChanged, this,
            Guarded("DisplayResultDate", [this] { DisplayResultDate(); }));
    connect(cmdNow, &QPushButton::clicked, this,
            Guarded("frmEnterMyTime cmdNow_Click", [this] { FillNow(); }));
    return inputs;
}

// Middle: which places the report shows.
QWidget* TimeCalculatorWindow::BuildPlacesShown() {
    auto* frameOutputType = new QGroupBox(tr("Show time for ..."), this);
    frameOutputType->setObjectName("frameOutputType");
    auto* outputs = new QVBoxLayout(frameOutputType);
    const QString outputCaptions[] = {tr("Single city"), tr("Main Window cities"), tr("Favorites"),
                                      tr("All countries (distinct cities)")};
    for (int k = 0; k < 4; ++k) {
        optOutput_[k] = new QRadioButton(outputCaptions[k], frameOutputType);
        optOutput_[k]->setObjectName(QString("optOutput_%1").arg(k));
        outputs->addWidget(optOutput_[k]);
        // The single-city box sits right under the first option, inside the same group.
        if (k == 0) {
            txtSingleCity_ = new QLineEdit(frameOutputType);
            txtSingleCity_->setObjectName("txtSingleCity");
            txtSingleCity_->setReadOnly(true);
            txtSingleCity_->installEventFilter(this);
            outputs->addWidget(txtSingleCity_);
        }
    }
    // The option's index becomes the TimeReportKind in GenerateReport, so the captions' order must
    // match that enum.
    optOutput_[1]->setChecked(true);
    chkShowDST_ = new QCheckBox(tr("Show DST start and end"), frameOutputType);
    chkShowDST_->setObjectName("chkShowDST");
    outputs->addWidget(chkShowDST_);
    outputs->addStretch();
    return frameOutputType;
}

// Right: the order of the places.
QWidget* TimeCalculatorWindow::BuildSortOrder() {
    auto* frameOrder = new QGroupBox(tr("Sort order"), this);
    frameOrder->setObjectName("frameOrder");
    auto* orders = new QVBoxLayout(frameOrder);
    const QString orderCaptions[] = {tr("Country"),
                                     tr("City"),
                                     tr("GMT offset"),
                                     tr("Original order"),
                                     tr("Daylight saving start date"),
                                     tr("Daylight saving end date"),
                                     tr("ISO 3-letter country code")};
    // Likewise, each index is cast to ReportOrder; index 3, "Original order", is the default.
    for (int k = 0; k < 7; ++k) {
        optSortOrder_[k] = new QRadioButton(orderCaptions[k], frameOrder);
        optSortOrder_[k]->setObjectName(QString("optSortOrder_%1").arg(k));
        orders->addWidget(optSortOrder_[k]);
    }
    optSortOrder_[3]->setChecked(true);
    orders->addStretch();
    return frameOrder;
}

QLayout* TimeCalculatorWindow::BuildReportButtons() {
    auto* buttons = new QHBoxLayout;
    auto* cmdGenerateReport = new QPushButton(tr("&Generate Report"), this);
    cmdGenerateReport->setObjectName("cmdGenerateReport");
    auto* cmdYearlyReport = new QPushButton(tr("&Yearly DST report"), this);
    cmdYearlyReport->setObjectName("cmdYearlyReport");
    cmdYearlyReport->setToolTip(tr("Report of DST for all cities with DST"));
    auto* cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    buttons->addWidget(cmdGenerateReport);
    buttons->addWidget(cmdYearlyReport);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);

    connect(cmdGenerateReport, &QPushButton::clicked, this,
            Guarded("frmEnterMyTime cmdGenerateReport_Click", [this] { GenerateReport(); }));
    connect(cmdYearlyReport, &QPushButton::clicked, this,
            Guarded("frmEnterMyTime cmdYearlyReport_Click", [this] { YearlyReport(); }));
    connect(cmdCancel, &QPushButton::clicked, this, &TimeCalculatorWindow::Cancel);
    return buttons;
}

void TimeCalculatorWindow::Open() {
    // Load runs on the first showing and again after Closing; Cancel leaves loaded_ set, so the
    // inputs survive a hide.
    if (!loaded_) Handle("frmEnterMyTime Form_Load", [this] { Load(); });
    ReportOpen(true);
    show();
    raise();
    activateWindow();
}

void TimeCalculatorWindow::Load() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    lblResultDate1_->clear();
    for (QLineEdit* box : {txtHour_, txtMinute_, txtSec_, txtDay_, txtYear_}) box->clear();
    cmbMonth_->clear();
    // The months fill items 0 to 11 from LongMonthNames 1 to 12. Nothing is then selected until
    // FillNow finds the current month by its text.
    for (int m = 1; m <= 12; ++m)
        cmbMonth_->addItem(QString::fromStdString(world_.Names.LongMonthNames[m]));
    cmbMonth_->setCurrentIndex(-1);
    cmbMonth_->setEditText(QString());
    FillNow();
    fixedCity_ = world_.Entries[kOwnEntry].EntryCity;
    txtFixedCity_->setText(CityName(fixedCity_));
    // 0 stands for no single city; CityName shows it as empty text, and OpenPlacesPlanner adds no
    // second place for it.
    singleCity_ = 0;
    txtSingleCity_->clear();
    optOutput_[1]->setChecked(true);
    optSortOrder_[3]->setChecked(true);
    chkDSTactive_->setChecked(false);
    chkShowDST_->setChecked(true);
    loaded_ = true;
    QGuiApplication::restoreOverrideCursor();
    // The window is placed only after its contents are filled and sized, so it is centred at its
    // final size.
    adjustSize();
    PlaceOver(mainWindow_);
}

void TimeCalculatorWindow::FillNow() {
    // One reading of the computer's clock for all six inputs, so that a click just after midnight
    // never mixes the new day with the old one.
    const TimeInputTexts now = InputsAt(world_, world_.Now());
    txtHour_->setText(QString::fromStdString(now.Hour));
    txtMinute_->setText(QString::fromStdString(now.Minute));
    txtSec_->setText(QString::fromStdString(now.Second));
    txtYear_->setText(QString::fromStdString(now.Year));
    // findText gives -1 when the clock's month name is not in the list, which leaves the month
    // empty.
    cmbMonth_->setCurrentIndex(cmbMonth_->findText(QString::fromStdString(now.Month)));
    txtDay_->setText(QString::fromStdString(now.Day));
}

// The fields follow the same order as in InputsAt: hour, minute, second, day, month, year.
TimeInputTexts TimeCalculatorWindow::Inputs() const {
    return {txtHour_->text().toStdString(),         txtMinute_->text().toStdString(),
            txtSec_->text().toStdString(),          txtDay_->text().toStdString(),
            cmbMonth_->currentText().toStdString(), txtYear_->text().toStdString()};
}

void TimeCalculatorWindow::DisplayResultDate() {
    lblResultDate1_->setText(QString::fromStdString(ResultDateText(world_, Inputs())));
}

QString TimeCalculatorWindow::CityName(int city) const {
    // Valid city numbers run from 1 to CityCount; 0 and any number outside that range give an
    // empty name.
    if (city <= 0 || city > world_.Cities.CityCount()) return {};
    return QString::fromStdString(std::string(world_.Cities.Name(city)));
}

bool TimeCalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The city boxes open the search with Enter or Space too, so no mouse is needed.
    if (OpensChooser(*event)) {
        // Returning true consumes the event, so the read-only box does not also handle the key or
        // click itself.
        if (watched == txtFixedCity_) {
            Handle("frmEnterMyTime txtFixedCity_Click", [this] { PickFixedCity(); });
            return true;
        }
        if (watched == txtSingleCity_) {
            Handle("frmEnterMyTime txtSingleCity_Click", [this] { PickSingleCity(); });
            return true;
        }
    }
    // Read-only city boxes are left out of select-all; every other event goes on to the base
    // filter.
    if (event->type() == QEvent::FocusIn) {
        // Typing replaces the whole text of a box that gets the focus; after the click that
        // brought it, which would place the cursor.
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->isReadOnly())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, event);
}

void TimeCalculatorWindow::PickFixedCity() {
    if (!services_.PickCity) return;
    const int city = services_.PickCity();
    // A result below 1 means nothing was picked, and the previous city and text stay as they were.
    if (city < 1) return;
    fixedCity_ = city;
    txtFixedCity_->setText(CityName(city));
}

void TimeCalculatorWindow::PickSingleCity() {
    if (!services_.PickCity) return;
    const int city = services_.PickCity();
    if (city < 1) return;
    singleCity_ = city;
    txtSingleCity_->setText(CityName(city));
    // Picking a single city also switches the report to Single city, so the choice takes effect
    // without a second click.
    optOutput_[0]->setChecked(true);
}

void TimeCalculatorWindow::Refuse(const ReportRefusal& refusal) {
    boxes_.Inform(this, EngineText(refusal.Message));
    if (refusal.Field.empty()) return;
    // The refusal's Field is an object name such as "txtDay", as set on the controls above, so the
    // focus lands on the input that was refused; an unknown name moves nothing.
    if (auto* control = findChild<QWidget*>(QString::fromStdString(refusal.Field)))
        control->setFocus();
}

void TimeCalculatorWindow::GenerateReport() {
    const TimeInputTexts inputs = Inputs();
    if (const auto refusal = CheckTimeInputs(inputs, world_.Names)) {
        Refuse(*refusal);
        return;
    }
    TimeReportRequest request;
    request.FixedCity = fixedCity_;
    request.Entered = EnteredTime(inputs, world_.Names);
    request.RepeatedHourIsDst = chkDSTactive_->isChecked();
    // Radio buttons in one group exclude each other, so at most one index is taken for the kind
    // and one for the order.
    for (int k = 0; k < 4; ++k)
        if (optOutput_[k]->isChecked()) request.Kind = static_cast<TimeReportKind>(k);
    request.SingleCity = singleCity_;
    for (int k = 0; k < 7; ++k)
        if (optSortOrder_[k]->isChecked()) request.Order = static_cast<ReportOrder>(k);
    request.ShowDst = chkShowDST_->isChecked();
    request.YearText = inputs.Year;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TimeReport report = MakeTimeReport(world_, request, world_.Now());
    QGuiApplication::restoreOverrideCursor();
    if (report.Refused) {
        Refuse(*report.Refused);
        return;
    }
    // Each unknown favorite gets its own message box, and the report is still published
    // afterwards.
    for (std::size_t k = 0; k < report.UnknownFavorites.size(); ++k)
        boxes_.Inform(nullptr,
                      tr("Something is wrong with entry %1!").arg(report.UnknownFavorites[k]));
    reports_.PublishReport(report.Lines, this);
}

void TimeCalculatorWindow::OpenPlacesPlanner() {
    if (!services_.OpenPlacesPlanner) return;
    const TimeInputTexts inputs = Inputs();
    if (const auto refusal = CheckTimeInputs(inputs, world_.Names)) {
        Refuse(*refusal);
        return;
    }
    // The fixed city's date and time, then the single city when one was picked.
    std::vector<int> cities{fixedCity_};
    if (singleCity_ != 0) cities.push_back(singleCity_);
    services_.OpenPlacesPlanner(cities, EnteredTime(inputs, world_.Names));
}

void TimeCalculatorWindow::YearlyReport() {
    if (!services_.AskText) return;
    // AskText gives no answer when the user cancels; the trimmed year box is offered as the
    // default.
    const std::optional<QString> answer =
        services_.AskText(tr("Please type year"), tr("Yearly Report"), txtYear_->text().trimmed());
    if (!answer) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const chronivo::YearlyReport report =
        MakeYearlyReport(world_, answer->toStdString(), world_.Now());
    QGuiApplication::restoreOverrideCursor();
    // A report cancelled by the engine ends silently, while a refusal shows its message and
    // focuses the named field.
    if (report.Cancelled) return;
    if (report.Refused) {
        Refuse(*report.Refused);
        return;
    }
    reports_.PublishReport(report.Lines, this);
}

void TimeCalculatorWindow::Cancel() {
    // Hiding keeps loaded_ set, so the next Open shows the same inputs.
    ReportOpen(false);
    hide();
}

void TimeCalculatorWindow::Closing() {
    // The close box forgets the inputs: the next showing starts afresh.
    loaded_ = false;
    ReportOpen(false);
}

}  // namespace chronivo
