/*
 * Keeps a two-month calendar in step with the user's moves. CalendarNavigator holds the shown
 * date, its year and month, and today, and every move goes through Show, which rewrites all four.
 * CalendarWindow builds the label grids once. On each user action it asks the navigator for the
 * new date, writes that date back into the year field and month list with SyncInputs, and redraws
 * both grids with Draw. The updating_ flag stops the input handlers from reacting to changes the
 * code makes itself, and open_ marks whether the current showing has been loaded, so the next Open
 * after Closing starts again from today.
 */
#include "tools/calendar_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/world.h"
#include "reports/report_text.h"
#include "ui/app_info.h"
#include "ui/error_boundary.h"
#include "ui/mark_colours.h"
#include "ui/message_boxes.h"
#include "ui/window_hub.h"
#include "ui/window_placement.h"

namespace chronivo {

// ---- CalendarNavigator ----

void CalendarNavigator::Start(SerialDate now) {
    // The first showing keeps today's full date as the shown date, so a later Step starts from
    // today's day of the month, not from the 1st.
    Show(now, now);
}

// The emptiness test trims the text, so spaces alone count as empty. With March shown, "1999"
// composes 1 March 1999, while "0" or "12345" leave the navigator untouched.
CalendarNavigator::YearTyped CalendarNavigator::TypeYear(const std::string& text, SerialDate now) {
    const std::optional<double> number = NumericValue(text);
    if (!number) return Trimmed(text).empty() ? YearTyped::Ignored : YearTyped::NotNumeric;
    // A fractional entry is rounded before the range check, so "1999.4" is taken as 1999.
    const std::int64_t year = RoundHalfEven(*number);
    // The grid needs a real year; a 0 or a minus sign on the way to a year keeps the calendar.
    if (year < 1 || year > 9999) return YearTyped::Ignored;
    Show(SerialDate::Compose(static_cast<int>(year), shownMonth_, 1), now);
    return YearTyped::Drawn;
}

void CalendarNavigator::ChooseMonth(int month, SerialDate now) {
    // The year stays as shown; only the month changes, and the day goes back to the 1st.
    Show(SerialDate::Compose(shownYear_, month, 1), now);
}

void CalendarNavigator::Step(int months, SerialDate now) {
    // Steps from the full shown date, so the day that Start or ReturnToToday carried over survives
    // wherever the target month has it.
    Show(AddMonths(shownDate_, months), now);
}

void CalendarNavigator::ReturnToToday(SerialDate now) {
    Show(now, now);
}

// The only writer of the navigator's state. today_ is refreshed on every move, so the red mark of
// today follows the clock whenever the user navigates.
void CalendarNavigator::Show(SerialDate date, SerialDate now) {
    shownDate_ = date;
    today_ = now;
    shownYear_ = date.Year();
    shownMonth_ = date.Month();
}

// ---- CalendarWindow ----

namespace {

constexpr int kCellWidth = 26;
constexpr int kCellHeight = 18;

// Auto-fill is needed so each label paints its own Window colour over the grey ground behind it;
// without it the cells would show the grid colour.
QLabel* GridLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(kCellWidth, kCellHeight);
    label->setAutoFillBackground(true);
    return label;
}

// Auto-raise shows a border only under the mouse. Navigate turns it off on the button last used,
// so that button keeps its border until the next action resets all three.
QToolButton* NavigationButton(QWidget* parent, const char* name, Qt::ArrowType arrow,
                              const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setToolTip(tip);
    // The arrow or dot it shows says nothing to a screen reader; its tip does.
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// Only the controls are built here. Month names, dates and placement are filled in by Open, each
// time the window opens after being closed.
CalendarWindow::CalendarWindow(World& world, WindowHub& host, MessageBoxes& boxes,
                               ErrorBoundary& errors, QWidget* mainWindow)
    : ToolWindow(world, boxes, errors, mainWindow, kCloseOnlyWindow, &host, ToolWindowId::Calendar),
      mainWindow_(mainWindow) {
    setObjectName("frmCalendar");
    setWindowTitle(tr("Calendar"));
    BuildControls();
}

// Lays out one month. Row 0 holds the corner cell and the seven weekday headers in columns 1..7.
// Each later row holds a week number in column 0 and seven day cells. For side 'A', row 1 column 2
// is cell 1*7+2 = 9, named "XA_9", and that row's week label is "ZA_1".
QWidget* CalendarWindow::BuildGrid(GridLabels& grid, const char* frame, const char* title,
                                   char side) {
    auto* box = new QWidget(this);
    box->setObjectName(frame);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    grid.title = new QLabel(box);
    grid.title->setObjectName(title);
    grid.title->setAlignment(Qt::AlignCenter);
    QFont titleFont = grid.title->font();
    titleFont.setBold(true);
    grid.title->setFont(titleFont);
    column->addWidget(grid.title);

    // The cells sit one pixel apart on a grey ground, which draws the grid lines.
    auto* lines = new QWidget(box);
    lines->setAutoFillBackground(true);
    QPalette ground = lines->palette();
    ground.setColor(QPalette::Window, QColor(160, 160, 160));
    lines->setPalette(ground);
    auto* cells = new QGridLayout(lines);
    cells->setContentsMargins(1, 1, 1, 1);
    cells->setSpacing(1);
    // Cells take the palette's Base colour, so they stand out as fields against the grey lines.
    QPalette cellPalette = palette();
    cellPalette.setColor(QPalette::Window, palette().color(QPalette::Base));
    const QString prefix(side);
    for (int k = 0; k < 7; ++k) {
        grid.weekdays[k] = GridLabel(lines, QString("W%1_%2").arg(prefix).arg(k));
        grid.weekdays[k]->setPalette(cellPalette);
        cells->addWidget(grid.weekdays[k], 0, k + 1);
    }
    auto* corner = GridLabel(lines, QString());
    corner->setPalette(cellPalette);
    cells->addWidget(corner, 0, 0);
    for (int row = 0; row < kCalendarRows; ++row) {
        grid.weeks[row] = GridLabel(lines, QString("Z%1_%2").arg(prefix).arg(row));
        grid.weeks[row]->setPalette(cellPalette);
        QPalette weekText = grid.weeks[row]->palette();
        weekText.setColor(QPalette::WindowText, Qt::darkGray);
        grid.weeks[row]->setPalette(weekText);
        cells->addWidget(grid.weeks[row], row + 1, 0);
        for (int col = 0; col < 7; ++col) {
            const int cell = row * 7 + col;
            grid.days[cell] = GridLabel(lines, QString("X%1_%2").arg(prefix).arg(cell));
            grid.days[cell]->setPalette(cellPalette);
            cells->addWidget(grid.days[cell], row + 1, col + 1);
        }
    }
    column->addWidget(lines);
    return box;
}

void CalendarWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* months = new QHBoxLayout;
    months->setSpacing(12);
    months->addWidget(BuildGrid(gridA_, "frameA", "lblMonthA", 'A'), 0, Qt::AlignTop);
    months->addWidget(BuildGrid(gridB_, "frameB", "lblMonthB", 'B'), 0, Qt::AlignTop);
    layout->addLayout(months);

    auto* inputs = new QHBoxLayout;
    cmbMonth_ = new QComboBox(this);
    cmbMonth_->setObjectName("cmbMonth");
    cmbMonth_->setToolTip(tr("Select month"));
    txtYear_ = new QLineEdit(this);
    txtYear_->setObjectName("txtYear");
    txtYear_->setToolTip(tr("Type year"));
    txtYear_->setAccessibleName(tr("Year"));
    cmbMonth_->setAccessibleName(tr("Month"));
    // Four characters match the highest accepted year, 9999; the width leaves room for five digits
    // plus padding.
    txtYear_->setMaxLength(4);
    txtYear_->setFixedWidth(txtYear_->fontMetrics().horizontalAdvance("00000") + 12);
    monthPrev_ = NavigationButton(this, "MonthPrev", Qt::LeftArrow, tr("One month back"));
    returnCurrent_ =
        NavigationButton(this, "ReturnCurrent", Qt::NoArrow, tr("Return to current date"));
    returnCurrent_->setText(QString::fromUtf8("\u25CF"));
    monthNext_ = NavigationButton(this, "MonthNext", Qt::RightArrow, tr("One month forward"));
    inputs->addWidget(cmbMonth_);
    inputs->addWidget(txtYear_);
    inputs->addStretch();
    inputs->addWidget(monthPrev_);
    inputs->addWidget(returnCurrent_);
    inputs->addWidget(monthNext_);
    layout->addLayout(inputs);

    // textChanged also fires when SyncInputs writes the year, which is why YearChanged returns
    // early while updating_ is set. QComboBox::activated is emitted only when the user makes a
    // choice.
    connect(txtYear_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Handle("frmCalendar txtYear_Change", [&] { YearChanged(text); });
    });
    connect(cmbMonth_, &QComboBox::activated, this, [this](int index) {
        Handle("frmCalendar cmbMonth_Click", [&] { MonthChosen(index); });
    });
    connect(monthPrev_, &QToolButton::clicked, this,
            Guarded("frmCalendar MonthPrev_Click", [this] { Navigate(monthPrev_, -1); }));
    connect(monthNext_, &QToolButton::clicked, this,
            Guarded("frmCalendar MonthNext_Click", [this] { Navigate(monthNext_, 1); }));
    connect(returnCurrent_, &QToolButton::clicked, this,
            Guarded("frmCalendar ReturnCurrent_Click", [this] { Navigate(returnCurrent_, 0); }));
}

// Loading runs only while open_ is false, that is at the first opening or after Closing; an open
// window is only brought to the front. Draw sets open_ and tells the hub, and the wait cursor is
// restored before the window is sized and placed over the main window.
void CalendarWindow::Open() {
    if (!open_) {
        Handle("frmCalendar Form_Load", [this] {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            updating_ = true;
            cmbMonth_->clear();
            // Names are read from index 1 up, so combo index 0 is January.
            for (int m = 1; m <= 12; ++m)
                cmbMonth_->addItem(QString::fromStdString(world_.Names.LongMonthNames[m]));
            navigator_.Start(world_.Now());
            SyncInputs();
            ResetScrollBorders();
            Draw();
            QGuiApplication::restoreOverrideCursor();
            adjustSize();
            PlaceOver(mainWindow_);
        });
    }
    show();
    raise();
    activateWindow();
}

// Clearing open_ makes the next Open load today's month again and place the window anew.
void CalendarWindow::Closing() {
    open_ = false;
    ReportOpen(false);
}

// Both grids come from the shown date in one call, with the week starting on the configured first
// day. The headers are rewritten on every draw, so a changed first day shows at the next move. The
// hub hears of the window only on its first draw after opening.
void CalendarWindow::Draw() {
    updating_ = true;
    const int firstWeekday = FirstWeekdayOf(world_.Config.FirstDayOfWeek);
    const CalendarPair pair = BuildCalendarPair(navigator_.ShownDate(), firstWeekday);
    const auto headers = WeekdayHeaders(world_.Names, firstWeekday);
    for (GridLabels* labels : {&gridA_, &gridB_})
        for (int k = 0; k < 7; ++k)
            labels->weekdays[k]->setText(QString::fromStdString(headers[k]));
    DrawGrid(gridA_, pair.left);
    DrawGrid(gridB_, pair.right);
    updating_ = false;
    if (!open_) {
        open_ = true;
        ReportOpen(true);
    }
}

// Rows past grid.rows are blanked, so a month needing fewer weeks leaves empty rows at the bottom.
// Days of the shown month are bold and blue, and today is bold and red. Leading and trailing days
// of the neighbouring months keep the normal font and plain colour. Today is compared as a date
// only.
void CalendarWindow::DrawGrid(GridLabels& labels, const MonthGrid& grid) {
    labels.title->setText(QString::fromStdString(MonthTitle(world_.Names, grid.year, grid.month)));
    QFont monthFont = font();
    monthFont.setBold(true);
    const QFont otherFont = font();
    const SerialDate today = navigator_.Today().DateOnly();
    for (int row = 0; row < kCalendarRows; ++row) {
        const bool shown = row < grid.rows;
        labels.weeks[row]->setText(shown ? QString::number(grid.weeks[row]) : QString());
        for (int col = 0; col < 7; ++col) {
            const int cell = row * 7 + col;
            QLabel* label = labels.days[cell];
            if (!shown) {
                label->clear();
                continue;
            }
            const bool inMonth = grid.InMonth(cell);
            label->setText(QString::number(grid.Day(cell)));
            label->setFont(inMonth ? monthFont : otherFont);
            QPalette p = label->palette();
            QColor colour = PlainTextColour(p);
            if (inMonth) colour = MarkColour(grid.cells[cell] == today ? Qt::red : Qt::blue, p);
            p.setColor(QPalette::WindowText, colour);
            label->setPalette(p);
        }
    }
}

// The flag keeps the textChanged handler from reading the year back and redrawing. The combo index
// is the month minus one, so March gives 2.
void CalendarWindow::SyncInputs() {
    updating_ = true;
    txtYear_->setText(QString::number(navigator_.ShownYear()));
    cmbMonth_->setCurrentIndex(navigator_.ShownMonth() - 1);
    updating_ = false;
}

// Runs on every keystroke, so typing "1999" draws years 1, 19, 199 and 1999 in turn. Clearing the
// field leaves the calendar as it was, and a non-numeric entry only informs the user.
void CalendarWindow::YearChanged(const QString& text) {
    if (updating_) return;
    ResetScrollBorders();
    switch (navigator_.TypeYear(text.toStdString(), world_.Now())) {
        case CalendarNavigator::YearTyped::Drawn:
            Draw();
            break;
        case CalendarNavigator::YearTyped::NotNumeric:
            boxes_.Inform(nullptr, tr("Year must be numeric"));
            break;
        case CalendarNavigator::YearTyped::Ignored:
            break;
    }
}

void CalendarWindow::MonthChosen(int index) {
    // A negative index names no month and is passed over; otherwise index 0..11 becomes month
    // 1..12.
    if (updating_ || index < 0) return;
    ResetScrollBorders();
    navigator_.ChooseMonth(index + 1, world_.Now());
    Draw();
}

// The months argument is unused for the return button, which always goes back to today. SyncInputs
// runs before Draw so the year field and month list match the new date.
void CalendarWindow::Navigate(QToolButton* clicked, int months) {
    ResetScrollBorders();
    clicked->setAutoRaise(false);
    if (clicked == returnCurrent_)
        navigator_.ReturnToToday(world_.Now());
    else
        navigator_.Step(months, world_.Now());
    SyncInputs();
    Draw();
}

void CalendarWindow::ResetScrollBorders() {
    for (QToolButton* button : {monthPrev_, returnCurrent_, monthNext_}) button->setAutoRaise(true);
}

}  // namespace chronivo
