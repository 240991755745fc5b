/*
 * Implements the six option pages on a common base that holds the world, the services, the
 * dialog's shared ready flag and the error boundary. Each page's Load fills its controls from
 * world.Config, Entries, Formats or Names. Its handlers return while ready is false, so loading
 * never writes back. Most edits go into the world at once, such as format patterns, fonts,
 * colours, first day of week, the General choices and entry places. Names, year bounds, entry
 * selection and the final pattern texts wait for Save. The anonymous-namespace helpers supply
 * preset patterns, legend and box captions, colour conversion, the drawn hourglass, previews and
 * TakeFormat, which tries a pattern in a throwaway TimeFormats before adopting it.
 */
#include "options/options_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "engine/option_rules.h"
#include "options/name_boxes.h"
#include "options/options_dialog.h"
#include "ui/accessible_names.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/row_style.h"

namespace chronivo {
namespace {

// Presets offered for format 1, the Main Window clock pattern.
const char* const kClockPresets[] = {"h.mm.ss WWW D MMM YYYY TZO (TZA)",
                                     "hh.mm.ss WWWW D. MMMM YYYY TZO",
                                     "h.mm.ss WWWW D. MMMM YYYY TZO (TZA)",
                                     "hh.mm.ss on WWW D MMM YYYY TZO",
                                     "D MMM YYYY, h:mm",
                                     "MMMM D, YYYY h:mm:ss",
                                     "MMMM D. YYYY at hh:mm:ss TZO",
                                     "WWW, D MMM YYYY h:mm:ss TZO (TZA)",
                                     "YYYY-MM-DD h:mm:ss"};
// The UTC and zone lists start from TimeFormats' own default patterns for formats 2 and 3, so the
// default stays offered even after it is replaced.
const char* const kUtcPresets[] = {TimeFormats::kDefaultPatterns[1],
                                   "UTC: YYYY-MM-DDThh:mm:ss.000Z,"};
const char* const kZonePresets[] = {TimeFormats::kDefaultPatterns[2],
                                    " CITY: YYYY-MM-DDThh:mm:ss.000TZO"};

// The setting's text first, then the presets that differ from it.
template <std::size_t N>
void FillFormatList(QComboBox* list, const std::string& current, const char* const (&presets)[N]) {
    // Clearing and refilling emit currentTextChanged. The page handlers ignore this because the
    // dialog's Load holds ready_ false.
    list->clear();
    list->addItem(QString::fromStdString(current));
    for (const char* preset : presets)
        if (current != preset) list->addItem(preset);
    list->setCurrentIndex(0);
}

// Each row is a pattern token and its description. The descriptions are only marked for
// translation here and are passed through tr where the legend is built.
const char* const kLegend[][2] = {
    {"YYYY", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Year (2001)")},
    {"YY", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Year (01)")},
    {"MMMM", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Month (January)")},
    {"MMM", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Month (Jan)")},
    {"MM", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Month (01)")},
    {"DD", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Day in month (05)")},
    {"D", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Day in month (5)")},
    {"_D", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Day in month ( 5)")},
    {"WWWW", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Weekday (Monday)")},
    {"WWW", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Weekday (Mon)")},
    {"TZO", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Time zone offset (-0600)")},
    {"TZA", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Time zone acronym (CST)")},
    {"'free text'",
     QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Delimited text is not formatted")},
    {"hh", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Hour (08)")},
    {"h", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Hour (8)")},
    {"mm", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Minute (04)")},
    {"m", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Minute (4)")},
    {"ss", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Second (03)")},
    {"s", QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Second (3)")}};

// These untranslated strings serve twice: tr of each gives the caption, and the raw text builds
// the box's object name, such as txtMon.
const char* const kShortDayBoxes[] = {QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Mon"),
                                      QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Tue"),
                                      QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Wed"),
                                      QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Thu"),
                                      QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Fri"),
                                      QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Sat"),
                                      QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Sun")};
const char* const kLongDayBoxes[] = {QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Monday"),
                                     QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Tuesday"),
                                     QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Wednesday"),
                                     QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Thursday"),
                                     QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Friday"),
                                     QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Saturday"),
                                     QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Sunday")};
const char* const kShortMonthBoxes[] = {QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Jan"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Feb"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Mar"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Apr"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "May"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Jun"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Jul"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Aug"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Sep"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Oct"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Nov"),
                                        QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "Dec")};
const char* const kLongMonthBoxes[] = {QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "January"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "February"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "March"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "April"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "May"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "June"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "July"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "August"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "September"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "October"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "November"),
                                       QT_TRANSLATE_NOOP("chronivo::OptionsDialog", "December")};

void ShowSwatch(QLabel* swatch, std::int32_t colour) {
    // Settings keep colours as Windows numbers; the swatch shows the colour as a CSS name behind a
    // thin grey border.
    swatch->setStyleSheet(QString("background-color: %1; border: 1px solid gray;")
                              .arg(ColourFromWindowsNumber(colour).name()));
}

std::int32_t WindowsNumber(const QColor& c) {
    // Packs red into the low byte, green into the next and blue into the third. For example,
    // QColor(255,128,0) gives 255 + 128*256 = 33023.
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QLabel* Label(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(name);
    return label;
}

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// The hourglass of the historic report, drawn: not every desktop font has the character.
QPixmap HourglassPicture() {
    // A 24×32 transparent picture with two filled triangles meeting at the point (12,16).
    QPixmap picture(24, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 60, 20), 2));
    painter.setBrush(QColor(230, 200, 120));
    painter.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(21, 3), QPointF(12, 16)}));
    painter.drawPolygon(QPolygonF({QPointF(12, 16), QPointF(21, 29), QPointF(3, 29)}));
    return picture;
}

// The preview of format `format` (1: the clocks; 2 and 3: the historic report's columns).
QString PreviewText(const World& world, int format) {
    // Every preview is computed for entry kOwnEntry, its city name and its offsets.
    const Entry& own = world.Entries[kOwnEntry];
    // The own place's present time, which the offsets shown with it belong to.
    const SerialDate now = world.UtcNow
                               ? world.UtcNow().AddHours(own.EntryStdOffset + own.EntryDstOffset)
                               : world.Now();
    // ReportTime and DisplayTime receive the daylight state as 1 or 0, not as an hour count.
    const double dst = own.EntryDstOffset != 0 ? 1 : 0;
    const double offset = own.EntryStdOffset + own.EntryDstOffset;
    // The historic report's two columns as the report prints them: the moment in UTC, then the
    // same moment in the own place.
    const std::string text =
        format == 1
            ? world.Formats.DisplayTime(now, own.EntryStdOffset, dst, format, own.EntryCityName)
        : format == 2
            ? world.Formats.ReportTime(now.AddHours(-offset), 0, 0, 2, own.EntryCityName)
            : world.Formats.ReportTime(now, own.EntryStdOffset, dst, 3, own.EntryCityName);
    return QString::fromStdString(text);
}

// Takes `pattern`, typed as format `format`, into the settings and the formats in use. A pattern
// the clocks cannot show (more than 50 parts) is not taken while it is typed: `preview` says
// why, the setting keeps the last pattern that could be shown, and the answer is false.
bool TakeFormat(World& world, int format, const std::string& pattern, QLabel* preview) {
    // Parsing into a separate TimeFormats means a rejected pattern leaves world.Formats and the
    // setting untouched.
    try {
        TimeFormats trial;
        trial.ParseTimeFormat(pattern, format);
    } catch (const FatalError& e) {
        // The preview label shows the engine's message for the failure in place of a time.
        preview->setText(EngineText(e.description()));
        return false;
    }
    // Format 1 is the clock pattern, 2 the UTC column, and any other value the time-zone column.
    std::string& setting = format == 1   ? world.Config.TimeFormat
                           : format == 2 ? world.Config.UTCTimeFormat
                                         : world.Config.TZTimeFormat;
    setting = pattern;
    // The live formats are reparsed too, so the clocks and previews use the new pattern at once.
    world.Formats.ParseTimeFormat(pattern, format);
    return true;
}

}  // namespace

// ready is kept as a reference to the dialog's flag, not as a copy of its value.
OptionsPage::OptionsPage(World& world, const OptionsServices& services, bool& ready,
                         QWidget* parent)
    : QWidget(parent),
      world_(world),
      services_(services),
      ready_(ready),
      errors_(services.Errors) {}

// ---- Entries ----

EntriesPage::EntriesPage(World& world, const OptionsServices& services, bool& ready,
                         QWidget* parent)
    : OptionsPage(world, services, ready, parent) {
    auto* grid = new QGridLayout(this);
    auto* intro =
        Label(tr("Here you can define your own names for each entry in the Main Window. You "
                 "could define a different city name or a Person name or Place etc."),
              this, "Label3");
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 2);
    // Row e holds entry e. Checkboxes are stored from index 0 (e-1), while own-name boxes are
    // stored by entry number (e).
    for (int e = 1; e <= kEntryCount; ++e) {
        auto* check = new QCheckBox(this);
        check->setObjectName(QString("chkEntries_%1").arg(e - 1));
        chkEntries_[static_cast<std::size_t>(e - 1)] = check;
        grid->addWidget(check, e, 0);
        // The UTC row gets only a caption for its checkbox and no own-name box. Load skips any
        // slot that has no box.
        if (e == kUtcEntry) {
            auto* utc = Label(tr("Show GMT/UTC time in Main Window"), this, "lblUTC");
            LabelControl(utc, check);
            grid->addWidget(utc, e, 1);
            continue;
        }
        NameControl(check, tr("Show entry %1 in Main Window").arg(e));
        auto* own = new QLineEdit(this);
        own->setObjectName(QString("txtOwn%1").arg(e));
        own->setReadOnly(true);
        // The box is read-only, so a press on it is caught by this page's eventFilter and opens
        // the entry editor instead.
        own->installEventFilter(this);
        if (e == kOwnEntry) own->setToolTip(tr("Must be your own city/timezone!"));
        NameControl(own, tr("Entry %1").arg(e));
        txtOwn_[static_cast<std::size_t>(e)] = own;
        grid->addWidget(own, e, 1);
    }
    // The empty row below the last entry takes the spare height, keeping the rows packed at the
    // top.
    grid->setRowStretch(kEntryCount + 1, 1);
}

void EntriesPage::Load() {
    for (int e = 1; e <= kEntryCount; ++e) {
        const Entry& entry = world_.Entries[static_cast<std::size_t>(e)];
        if (QLineEdit* own = txtOwn_[static_cast<std::size_t>(e)]) {
            own->setText(QString::fromStdString(entry.EntryOwnName));
            // An entry with no own name shows its city name greyed in the empty box.
            own->setPlaceholderText(QString::fromStdString(entry.EntryCityName));
        }
        chkEntries_[static_cast<std::size_t>(e - 1)]->setChecked(entry.EntrySelected);
    }
}

void EntriesPage::Save() {
    // Indexed by entry number like the world's entries; slot 0 stays false.
    std::array<bool, kEntryCount + 1> checked{};
    for (int e = 1; e <= kEntryCount; ++e)
        checked[static_cast<std::size_t>(e)] =
            chkEntries_[static_cast<std::size_t>(e - 1)]->isChecked();
    // SelectCheckedEntries applies the selection against the row count and returns a count. The
    // same message is shown once for each unit of that count.
    const int leftOut = SelectCheckedEntries(world_.Entries, checked, world_.Config.RowCount);
    for (int i = 0; i < leftOut; ++i)
        services_.Boxes->Inform(window(), EngineText(kTooManyEntriesMessage));
}

void EntriesPage::OnOwnNameClicked(int entry) {
    // With no editor supplied, clicks on the own-name boxes do nothing.
    if (!services_.EditEntry) return;  // no favorite editor in this build yet
    if (entry == kOwnEntry &&
        !services_.Boxes->AskYesNo(
            window(), tr("Entry 1 is your own location. If you change it to something wrong,  all "
                         "times in the program might change. Make sure your PC's time corresponds "
                         "to this entry. Are you sure that you want to do that?")))
        return;
    Entry& e = world_.Entries[static_cast<std::size_t>(entry)];
    const auto edited = services_.EditEntry(e.EntryCity, e.EntryOwnName);
    if (!edited) return;
    const auto& [city, name] = *edited;
    // A place is taken only when it differs and is positive. The standard offset is read from the
    // first 7 characters of the city line, with the world's decimal separator put in before the
    // number is parsed.
    if (city != e.EntryCity && city > 0) {
        e.EntryCity = city;
        e.EntryCityName = std::string(world_.Cities.Name(city));
        const std::string offset = world_.Cities.CityLine(city).substr(0, 7);
        e.EntryStdOffset = LocaleTextToNumber(ToLocaleDecimal(offset, world_.DecimalSeparator),
                                              world_.DecimalSeparator);
    }
    // The own name is taken even when the place is unchanged. These fields change live, and the
    // dialog's Restore puts them back on Cancel.
    e.EntryOwnName = name;
    if (services_.RowsChanged) services_.RowsChanged();
    txtOwn_[static_cast<std::size_t>(entry)]->setText(QString::fromStdString(name));
    txtOwn_[static_cast<std::size_t>(entry)]->setPlaceholderText(
        QString::fromStdString(e.EntryCityName));
}

bool EntriesPage::eventFilter(QObject* watched, QEvent* event) {
    // Presses during loading fall through to the base filter. Returning true on a handled press
    // keeps it from reaching the box.
    if (event->type() == QEvent::MouseButtonPress && ready_)
        for (int e = 1; e <= kEntryCount; ++e)
            if (watched == txtOwn_[static_cast<std::size_t>(e)]) {
                RunGuarded(errors_, "txtOwn_Click", [this, e] { OnOwnNameClicked(e); });
                return true;
            }
    return QWidget::eventFilter(watched, event);
}

// ---- Time format ----

FormatPage::FormatPage(World& world, const OptionsServices& services, bool& ready,
                       std::function<void()> clocksChanged, QWidget* parent)
    : OptionsPage(world, services, ready, parent), clocksChanged_(std::move(clocksChanged)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label(tr("Current time based on your format:"), this, "lblShowTimeTitle"), 0, 0,
                    1, 4);
    lblShowTime_ = Label("", this, "lblShowTime");
    grid->addWidget(lblShowTime_, 1, 0, 1, 4);
    cmbCurrentFormat_ = Named(new QComboBox(this), "cmbCurrentFormat");
    cmbCurrentFormat_->setEditable(true);
    // Typing is capped at the length TimeFormats accepts for a pattern.
    cmbCurrentFormat_->lineEdit()->setMaxLength(TimeFormats::kMaxPatternLength);
    NameControl(cmbCurrentFormat_, tr("Time format"));
    grid->addWidget(cmbCurrentFormat_, 2, 0, 1, 4);
    connect(
        cmbCurrentFormat_, &QComboBox::currentTextChanged, this,
        Guarded("cmbCurrentFormat_Change", [this](const QString& text) { OnFormatEdited(text); }));

    int row = 3;
    // Legend entries alternate between column pairs 0–1 and 2–3, two per grid row from row 3. The
    // 19 entries fill rows 3 to 12.
    for (std::size_t i = 0; i < std::size(kLegend); ++i) {
        const int column = (i % 2) * 2;
        grid->addWidget(Label(kLegend[i][0], this), row + int(i / 2), column);
        grid->addWidget(Label(tr(kLegend[i][1]), this), row + int(i / 2), column + 1);
    }
    // This gives (19 + 1) / 2 = 10 rows, so the example lines start at row 13.
    row += int(std::size(kLegend) + 1) / 2;
    grid->addWidget(Label(tr("Upper/lower case is important. Example:"), this), row++, 0, 1, 4);
    grid->addWidget(Label(tr("h:mm:ssa/p TZO (TZA) 'hours on'  WWWW DD. MMMM YYYY"), this), row++,
                    0, 1, 4);
    grid->addWidget(Label(tr("4:17:33p -0600 (CST) hours on Tuesday 12. December 2001"), this),
                    row++, 0, 1, 4);

    auto* frame = Named(new QGroupBox(tr("Hour format"), this), "Frame1");
    frame->setToolTip(tr("Select am or 24 hour format"));
    auto* hours = new QHBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    // The raw caption goes to OnHourButton untranslated, so ChooseHourFormat and the comparisons
    // in OnFormatEdited always see the plain text. Only the button's label is translated.
    const auto hourButton = [&](const char* name, const char* caption) {
        auto* button = Named(new QRadioButton(tr(caption), frame), name);
        hours->addWidget(button);
        group->addButton(button);
        connect(button, &QRadioButton::toggled, this,
                Guarded("optHourFormat_Click", [this, caption](bool on) {
                    if (on) OnHourButton(caption);
                }));
        return button;
    };
    optAMPM_ = hourButton("optAMPM", "AM/PM");
    optampmx_ = hourButton("optampmx", "am/pm");
    optAP_ = hourButton("optAP", "a/p");
    // Only "24 hour" is marked for translation; the three marker captions are shown as written.
    opt24hr_ = hourButton("opt24hr", QT_TR_NOOP("24 hour"));
    grid->addWidget(frame, row, 0, 1, 3);
    auto* hint = Named(new QPushButton(tr("&Hint"), this), "cmdHint");
    grid->addWidget(hint, row, 3);
    connect(
        hint, &QPushButton::clicked, this, Guarded("cmdHint_Click", [this] {
            services_.Boxes->Inform(
                window(),
                tr("How do you want to display the time? There are many ways to display the time, "
                   "and here you can define exactly which format you want to use, either by "
                   "selecting one of the predefined formats, or by typing it directly in the "
                   "selected line. The simplest would be 'h:mm' corresponding to '11:45'. Note "
                   "that if you don't include some literal which shows which day you are talking "
                   "about, you will have difficulty determining which day a certain time belongs "
                   "to.\n\nPlease note that Uppercase/Lowercase is important, for instance 'H:MM' "
                   "will be translated to 'H:02' because 'H' is not translated, while 'MM' is the "
                   "month specified in 2 digits. If you want to avoid translation of some text, "
                   "delimit it with '-delimiters."));
        }));
}

void FormatPage::Load() {
    const Settings& s = world_.Config;
    FillFormatList(cmbCurrentFormat_, s.TimeFormat, kClockPresets);
    TimeFormats& formats = world_.Formats;
    // DetectAmPmType sets UseAMPM and LastAMPMtype from the saved pattern. The radio button is
    // chosen from them, falling back to 24 hour for a type matching none of the three.
    formats.DetectAmPmType(s.TimeFormat);
    QRadioButton* hour = opt24hr_;
    if (formats.UseAMPM) {
        if (formats.LastAMPMtype == "AM/PM") hour = optAMPM_;
        if (formats.LastAMPMtype == "am/pm") hour = optampmx_;
        if (formats.LastAMPMtype == "a/p") hour = optAP_;
    }
    // The buttons share one exclusive group, so checking one clears the others. The toggled
    // handlers stay idle while ready_ is false.
    hour->setChecked(true);
    ShowPreview();
}

void FormatPage::Save() {
    Settings& s = world_.Config;
    s.TimeFormat = cmbCurrentFormat_->currentText().toStdString();
    // The combo's current text becomes the clock pattern and is reparsed as format 1.
    world_.Formats.ParseTimeFormat(s.TimeFormat, 1);
}

void FormatPage::ShowPreview() {
    lblShowTime_->setText(PreviewText(world_, 1));
}

void FormatPage::OnFormatEdited(const QString& text) {
    // This also filters out the text changes FillFormatList causes during Load.
    if (!ready_) return;
    const std::string pattern = text.toStdString();
    // A rejected pattern has already put its message in the preview label. The hour buttons and
    // clocks keep the last accepted pattern.
    if (!TakeFormat(world_, 1, pattern, lblShowTime_)) return;
    const std::string button = HourFormatOf(pattern);
    // The 12-hour clock follows the marker typed, so that the clocks never show a 12-hour time
    // without its AM/PM.
    world_.Formats.UseAMPM = button != "24 hour";
    if (world_.Formats.UseAMPM) world_.Formats.LastAMPMtype = button;
    ShowPreview();
    // The dialog's callback refreshes the historic report previews with the new hour format.
    clocksChanged_();
    if (services_.Repaint) services_.Repaint();
    // Lowering ready_ keeps the toggled signal from calling OnHourButton, which would rewrite the
    // text the user is typing.
    ready_ = false;
    (button == "AM/PM"   ? optAMPM_
     : button == "am/pm" ? optampmx_
     : button == "a/p"   ? optAP_
                         : opt24hr_)
        ->setChecked(true);
    ready_ = true;
}

void FormatPage::OnHourButton(const char* button) {
    // Clicks made while the dialog loads, or while OnFormatEdited sets the button, are ignored.
    if (!ready_) return;
    const std::string text =
        ChooseHourFormat(cmbCurrentFormat_->currentText().toStdString(), button, world_.Formats);
    // The new text is taken at once, as if typed: the preview and the clocks show the marker
    // together with the 12-hour clock.
    cmbCurrentFormat_->setCurrentText(QString::fromStdString(text));
}

// ---- Historic report ----

HistoricPage::HistoricPage(World& world, const OptionsServices& services, bool& ready,
                           QWidget* parent)
    : OptionsPage(world, services, ready, parent) {
    auto* outer = new QVBoxLayout(this);
    auto* frame = Named(new QGroupBox(tr("Historic Report"), this), "Frame3");
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    auto* gmtCaption = Label(tr("GMT/UTC format"), frame);
    grid->addWidget(gmtCaption, 0, 0);
    cmbGMTUTC_ = Named(new QComboBox(frame), "cmbGMTUTC");
    cmbGMTUTC_->setEditable(true);
    LabelControl(gmtCaption, cmbGMTUTC_);
    cmbGMTUTC_->lineEdit()->setMaxLength(TimeFormats::kMaxPatternLength);
    grid->addWidget(cmbGMTUTC_, 0, 1, 1, 3);
    lblGMTshowFormat_ = Label("", frame, "lblGMTshowFormat");
    grid->addWidget(lblGMTshowFormat_, 1, 1, 1, 3);
    auto* zoneCaption = Label(tr("Timezone format"), frame);
    grid->addWidget(zoneCaption, 2, 0);
    cmbTimezoneFormat_ = Named(new QComboBox(frame), "cmbTimezoneFormat");
    cmbTimezoneFormat_->setEditable(true);
    LabelControl(zoneCaption, cmbTimezoneFormat_);
    cmbTimezoneFormat_->lineEdit()->setMaxLength(TimeFormats::kMaxPatternLength);
    grid->addWidget(cmbTimezoneFormat_, 2, 1, 1, 3);
    lblTZshowFormat_ = Label("", frame, "lblTZshowFormat");
    grid->addWidget(lblTZshowFormat_, 3, 1, 1, 3);
    // Both combos share one handler, told apart by format number 2 or 3.
    connect(cmbGMTUTC_, &QComboBox::currentTextChanged, this,
            Guarded("cmbGMTUTC_Change", [this](const QString& text) { OnFormatEdited(2, text); }));
    connect(cmbTimezoneFormat_, &QComboBox::currentTextChanged, this,
            Guarded("cmbTimezoneFormat_Change",
                    [this](const QString& text) { OnFormatEdited(3, text); }));

    grid->addWidget(Label(tr("Keywords"), frame), 4, 0);
    grid->addWidget(Label("ISDST = 0/1", frame), 4, 1);
    grid->addWidget(Label("_D", frame), 5, 0);
    grid->addWidget(Label(tr("Day in month ( 5)"), frame), 5, 1);
    grid->addWidget(Label("CITY", frame), 6, 0);

    auto* fromCaption = Label(tr("From year (optional)"), frame);
    grid->addWidget(fromCaption, 7, 0);
    txtFromYear_ = Named(new QLineEdit(frame), "txtFromYear");
    LabelControl(fromCaption, txtFromYear_);
    // Years are limited to four characters; the text's meaning is checked by YearProblem.
    txtFromYear_->setMaxLength(4);
    grid->addWidget(txtFromYear_, 7, 1);
    auto* toCaption = Label(tr("To year (optional)"), frame);
    grid->addWidget(toCaption, 8, 0);
    txtToYear_ = Named(new QLineEdit(frame), "txtToYear");
    LabelControl(toCaption, txtToYear_);
    txtToYear_->setMaxLength(4);
    grid->addWidget(txtToYear_, 8, 1);
    // textEdited fires only for user typing, not for setText in Load, so these handlers need no
    // ready_ test.
    connect(txtFromYear_, &QLineEdit::textEdited, this,
            Guarded("txtFromYear_Change", [this] { OnYearEdited(txtFromYear_, "From"); }));
    connect(txtToYear_, &QLineEdit::textEdited, this,
            Guarded("txtToYear_Change", [this] { OnYearEdited(txtToYear_, "To"); }));

    auto* hourglass = Label("", frame, "picHourglass2");
    hourglass->setPixmap(HourglassPicture());
    hourglass->setToolTip(tr("Historic Report formats"));
    // The picture has no click signal of its own; presses reach it through this page's
    // eventFilter.
    hourglass->installEventFilter(this);
    grid->addWidget(hourglass, 7, 3, 2, 1);
    outer->addStretch();
}

void HistoricPage::Load() {
    const Settings& s = world_.Config;
    FillFormatList(cmbGMTUTC_, s.UTCTimeFormat, kUtcPresets);
    FillFormatList(cmbTimezoneFormat_, s.TZTimeFormat, kZonePresets);
    txtFromYear_->setText(QString::fromStdString(s.HistFromYear));
    txtToYear_->setText(QString::fromStdString(s.HistToYear));
    ShowPreviews();
}

void HistoricPage::Save() {
    Settings& s = world_.Config;
    s.UTCTimeFormat = cmbGMTUTC_->currentText().toStdString();
    s.TZTimeFormat = cmbTimezoneFormat_->currentText().toStdString();
    world_.Formats.ParseTimeFormat(s.UTCTimeFormat, 2);
    world_.Formats.ParseTimeFormat(s.TZTimeFormat, 3);
    // SaveYear writes each box's text into its setting.
    SaveYear(txtFromYear_->text().toStdString(), s.HistFromYear);
    SaveYear(txtToYear_->text().toStdString(), s.HistToYear);
}

void HistoricPage::ShowPreviews() {
    lblGMTshowFormat_->setText(PreviewText(world_, 2));
    lblTZshowFormat_->setText(PreviewText(world_, 3));
}

void HistoricPage::OnFormatEdited(int format, const QString& text) {
    if (!ready_) return;
    // Any format other than 2 is taken as the time-zone column.
    QLabel* preview = format == 2 ? lblGMTshowFormat_ : lblTZshowFormat_;
    // On failure TakeFormat has already written the reason into the same label.
    if (TakeFormat(world_, format, text.toStdString(), preview))
        preview->setText(PreviewText(world_, format));
}

void HistoricPage::OnYearEdited(QLineEdit* box, const char* which) {
    // An empty answer means the text raises no message.
    const std::string problem = YearProblem(box->text().toStdString(), which);
    if (problem.empty()) return;
    // The From box's messages are plain boxes, the To box's are over the dialog.
    services_.Boxes->Inform(box == txtToYear_ ? window() : nullptr, EngineText(problem));
}

bool HistoricPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && ready_ &&
        watched->objectName() == "picHourglass2") {
        RunGuarded(errors_, "picHourglass2_Click", [this] {
            services_.Boxes->Inform(
                window(),
                tr("This hourglass is not really clickable, but the same hourglass in Time "
                   "Zone Information screen is, and will give you a list of all DST changes "
                   "for the selected city from about 1850 to today. The list shows the GMT "
                   "time and then corresponding time in the selected city, for each DST "
                   "change. Note that the format of the GMT time and the city itself are "
                   "taken from the two input fields on this screen."));
        });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Fonts and colours ----

FontsPage::FontsPage(World& world, const OptionsServices& services, bool& ready, QWidget* parent)
    : OptionsPage(world, services, ready, parent) {
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(tr("Main Window cities"), this);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    // Each call builds two grid rows: the buttons and swatches on row r and the sample across row
    // r+1. The references bind to the city or time members, so assigning them stores the new
    // widgets there.
    const auto row = [&](int r, bool city) {
        auto* back =
            Named(new QPushButton(city ? tr("City Background") : tr("Time Background"), frame),
                  city ? "cmdCityBack" : "cmdTimeBack");
        auto* fore = Named(new QPushButton(city ? tr("City Text") : tr("Time Text"), frame),
                           city ? "cmdCityFore" : "cmdTimeFore");
        auto* font = Named(new QPushButton(city ? tr("City Font") : tr("Time Font"), frame),
                           city ? "cmdCityFont" : "cmdTimeFont");
        // Binds to whichever member pointers belong to this row, so the assignments below fill the
        // right members.
        QLabel*& backSwatch = city ? picCityBack_ : picTimeBack_;
        QLabel*& foreSwatch = city ? picCityFore_ : picTimeFore_;
        backSwatch = Label("", frame, city ? "picCityBack" : "picTimeBack");
        foreSwatch = Label("", frame, city ? "picCityFore" : "picTimeFore");
        backSwatch->setFixedSize(24, 24);
        foreSwatch->setFixedSize(24, 24);
        QLineEdit*& sample = city ? txtCitySample_ : txtTimeSample_;
        sample = Named(new QLineEdit(tr("Sample Text"), frame),
                       city ? "txtCitySample" : "txtTimeSample");
        sample->setReadOnly(true);
        NameControl(sample, city ? tr("City sample") : tr("Time sample"));
        grid->addWidget(back, r, 0);
        grid->addWidget(backSwatch, r, 1);
        grid->addWidget(fore, r, 2);
        grid->addWidget(foreSwatch, r, 3);
        grid->addWidget(font, r, 4);
        grid->addWidget(sample, r + 1, 0, 1, 5);
        connect(back, &QPushButton::clicked, this,
                Guarded("cmdBackColour_Click", [this, city] { ChooseRowColour(city, true); }));
        connect(fore, &QPushButton::clicked, this,
                Guarded("cmdForeColour_Click", [this, city] { ChooseRowColour(city, false); }));
        connect(font, &QPushButton::clicked, this,
                Guarded("cmdFont_Click", [this, city] { ChooseRowFont(city); }));
    };
    row(0, true);
    row(2, false);
    outer->addStretch();
}

// Both samples use the same RowFont and colour conversion the settings' values go through, with no
// other source.
void FontsPage::ShowFontsAndColours() {
    const Settings& s = world_.Config;
    ShowSwatch(picCityBack_, s.CityBackground);
    ShowSwatch(picCityFore_, s.CityForeground);
    ShowSwatch(picTimeBack_, s.TimeBackground);
    ShowSwatch(picTimeFore_, s.TimeForeground);
    const auto sample = [](QLineEdit* box, const QFont& font, std::int32_t fore,
                           std::int32_t back) {
        box->setFont(font);
        box->setStyleSheet(
            QString("color: %1; background-color: %2;")
                .arg(ColourFromWindowsNumber(fore).name(), ColourFromWindowsNumber(back).name()));
    };
    sample(txtCitySample_,
           RowFont(s.CityFontName, s.CityFontSize, s.CityFontBold, s.CityFontItalic),
           s.CityForeground, s.CityBackground);
    sample(txtTimeSample_,
           RowFont(s.TimeFontName, s.TimeFontSize, s.TimeFontBold, s.TimeFontItalic),
           s.TimeForeground, s.TimeBackground);
}

void FontsPage::ChooseRowFont(bool city) {
    Settings& s = world_.Config;
    // References into the settings, so an accepted font is written straight into world.Config.
    std::string& name = city ? s.CityFontName : s.TimeFontName;
    double& size = city ? s.CityFontSize : s.TimeFontSize;
    bool& bold = city ? s.CityFontBold : s.TimeFontBold;
    bool& italic = city ? s.CityFontItalic : s.TimeFontItalic;
    const std::optional<QFont> chosen =
        services_.ChooseFont(RowFont(name, size, bold, italic), window());
    // Nothing changes and nothing repaints on cancel or when every attribute matches. For example,
    // the same family in a new size still counts as a change.
    if (!chosen) return;
    const std::string newName = chosen->family().toStdString();
    const double newSize = chosen->pointSizeF();
    if (newName == name && newSize == size && chosen->bold() == bold && chosen->italic() == italic)
        return;
    name = newName;
    size = newSize;
    bold = chosen->bold();
    italic = chosen->italic();
    ShowFontsAndColours();
    if (services_.Repaint) services_.Repaint();
}

void FontsPage::ChooseRowColour(bool city, bool background) {
    Settings& s = world_.Config;
    // Picks one of the four stored colours: city or time, background or text.
    std::int32_t& colour = city ? (background ? s.CityBackground : s.CityForeground)
                                : (background ? s.TimeBackground : s.TimeForeground);
    const std::optional<QColor> chosen =
        services_.ChooseColour(ColourFromWindowsNumber(colour), window());
    // A cancel, or a colour whose Windows number is unchanged, leaves the setting and the main
    // window alone.
    if (!chosen || WindowsNumber(*chosen) == colour) return;
    colour = WindowsNumber(*chosen);
    ShowFontsAndColours();
    if (services_.Repaint) services_.Repaint();
}

// ---- Names ----

NamesPage::NamesPage(World& world, const OptionsServices& services, bool& ready,
                     std::function<void()> getLiterals, QWidget* parent)
    : OptionsPage(world, services, ready, parent), getLiterals_(std::move(getLiterals)) {
    auto* grid = new QGridLayout(this);
    // Column c uses grid columns 2c for captions and 2c+1 for boxes. Object names come from the
    // untranslated strings, so FillNameFields and ReadNameFields find the boxes in any language.
    const auto column = [&](int c, const char* const* names, int count, bool longMay) {
        for (int i = 0; i < count; ++i) {
            QString name = QString("txt%1").arg(names[i]);
            // The long May would also be txtMay, so in the long-month column it is renamed txtMay1
            // to keep the two names apart.
            if (longMay && QString(names[i]) == "May") name = "txtMay1";
            auto* caption = Label(tr(names[i]), this);
            grid->addWidget(caption, i, c * 2);
            auto* box = new QLineEdit(this);
            box->setObjectName(name);
            LabelControl(caption, box);
            grid->addWidget(box, i, c * 2 + 1);
        }
    };
    column(0, kShortDayBoxes, 7, false);
    column(1, kLongDayBoxes, 7, false);
    // What sits below the day names comes before the month names for Tab.
    auto* firstDay = Named(new QGroupBox(tr("First day of week"), this), "frmFirstDayWeek");
    auto* days = new QVBoxLayout(firstDay);
    optSunday_ = Named(new QRadioButton(tr("Sunday"), firstDay), "optSunday");
    optMonday_ = Named(new QRadioButton(tr("Monday"), firstDay), "optMonday");
    days->addWidget(optSunday_);
    days->addWidget(optMonday_);
    // Rows 8 to 10 sit below the seven day-name rows, across both day columns.
    grid->addWidget(firstDay, 8, 0, 3, 4);
    connect(optMonday_, &QRadioButton::toggled, this, Guarded("optMonday_Click", [this](bool on) {
                // Only the button being checked acts. The unchecked partner's toggled(false) and
                // the checks made by Load do nothing.
                if (on && ready_) SetFirstDay(true);
            }));
    connect(optSunday_, &QRadioButton::toggled, this, Guarded("optSunday_Click", [this](bool on) {
                if (on && ready_) SetFirstDay(false);
            }));
    auto* literals = Named(new QPushButton(tr("Get system literals"), this), "cmdGetWeekLiterals");
    grid->addWidget(literals, 11, 0, 1, 4);
    connect(literals, &QPushButton::clicked, this,
            Guarded("cmdGetWeekLiterals_Click", [this] { getLiterals_(); }));
    auto* hint = Named(new QPushButton(tr("H&int"), this), "cmdHint2");
    grid->addWidget(hint, 12, 0, 1, 2);
    connect(
        hint, &QPushButton::clicked, this, Guarded("cmdHint_Click", [this] {
            services_.Boxes->Inform(
                window(),
                tr("The Weekday and Month literals are used in Chronivo when displaying Date and "
                   "Time strings, and in the Calendar. By clicking on 'Get system literals' you can "
                   "get them automatically selecting your language of preference. If you are very "
                   "patient, you could also type them in yourself one by one."));
        }));
    column(2, kShortMonthBoxes, 12, false);
    column(3, kLongMonthBoxes, 12, true);
}

void NamesPage::Load() {
    // Any FirstDayOfWeek other than "Sun" shows Monday as checked.
    FillNameFields(*this, world_.Names);
    (world_.Config.FirstDayOfWeek == "Sun" ? optSunday_ : optMonday_)->setChecked(true);
}

void NamesPage::Save() {
    // Names are taken from the boxes only on Save, unlike the first day of week, which changes at
    // once.
    world_.Names = ReadNameFields(*this);
}

void NamesPage::SetFirstDay(bool monday) {
    Settings& s = world_.Config;
    // Monday sets FirstWeekday 2 and LastWeekday 1; Sunday sets 1 and 7. All three fields are
    // reset by the dialog's Restore.
    s.FirstDayOfWeek = monday ? "Mon" : "Sun";
    s.FirstWeekday = monday ? 2 : 1;
    s.LastWeekday = monday ? 1 : 7;
}

// ---- General ----

GeneralPage::GeneralPage(World& world, const OptionsServices& services, bool& ready,
                         QWidget* parent)
    : OptionsPage(world, services, ready, parent) {
    auto* layout = new QVBoxLayout(this);
    chkUseAutomaticDownload_ = Named(
        new QCheckBox(tr("Use Automatic Download (uncheck if you don't want automatic checking "
                         "of program version and timezone tables version via internet) - "
                         "Recommended"),
                      this),
        "chkUseAutomaticDownload");
    layout->addWidget(chkUseAutomaticDownload_);
    connect(chkUseAutomaticDownload_, &QCheckBox::toggled, this,
            Guarded("chkUseAutomaticDownload_Click", [this](bool on) {
                // The setting follows the box as soon as it is ticked, once loading is over.
                if (ready_) world_.Config.UseAutomaticDownload = on;
            }));
    chkFollowSystemTzdata_ =
        Named(new QCheckBox(tr("Take this computer's time-zone database at start when it is newer "
                               "than the time zone tables"),
                            this),
              "chkFollowSystemTzdata");
    layout->addWidget(chkFollowSystemTzdata_);
    connect(chkFollowSystemTzdata_, &QCheckBox::toggled, this,
            Guarded("chkFollowSystemTzdata_Click", [this](bool on) {
                if (ready_) world_.Config.FollowSystemTzdata = on;
            }));
    auto* frame = Named(new QGroupBox(tr("Flag Use in Main Window"), this), "Frame2");
    auto* flags = new QVBoxLayout(frame);
    optShowCountryFlag_ =
        Named(new QRadioButton(tr("Show country flag"), frame), "optShowCountryFlag");
    optShowStateFlag_ =
        Named(new QRadioButton(tr("Show State flag (or local flag)"), frame), "optShowStateFlag");
    flags->addWidget(optShowCountryFlag_);
    flags->addWidget(optShowStateFlag_);
    layout->addWidget(frame);
    // The two flag buttons share a parent and exclude each other, so choosing the country flag
    // emits toggled(false) here and clears ShowStateFlag. This one connection covers both choices.
    connect(optShowStateFlag_, &QRadioButton::toggled, this,
            Guarded("optShowStateFlag_Click", [this](bool on) {
                if (ready_) world_.Config.ShowStateFlag = on;
            }));
    // Like the choices above, the days of notice take effect at once: the rows' marks follow.
    auto* notice = new QHBoxLayout;
    auto* noticeCaption =
        Label(tr("Show clock changes coming within"), this, "lblChangeNoticeDays");
    notice->addWidget(noticeCaption);
    spnChangeNoticeDays_ = Named(new QSpinBox(this), "spnChangeNoticeDays");
    LabelControl(noticeCaption, spnChangeNoticeDays_);
    spnChangeNoticeDays_->setAccessibleDescription(tr("days (0: never)"));
    // The box allows no values below 0 or above kMaxChangeNoticeDays; 0 means no notice, as its
    // caption says.
    spnChangeNoticeDays_->setRange(0, kMaxChangeNoticeDays);
    notice->addWidget(spnChangeNoticeDays_);
    notice->addWidget(Label(tr("days (0: never)"), this));
    notice->addStretch();
    layout->addLayout(notice);
    connect(spnChangeNoticeDays_, &QSpinBox::valueChanged, this,
            Guarded("spnChangeNoticeDays_Change", [this](int days) {
                if (!ready_) return;
                world_.Config.ChangeNoticeDays = days;
                // The rows' marks for coming clock changes are refreshed as soon as the count
                // changes.
                if (services_.RowsChanged) services_.RowsChanged();
            }));
    layout->addStretch();
}

void GeneralPage::Load() {
    const Settings& s = world_.Config;
    chkUseAutomaticDownload_->setChecked(s.UseAutomaticDownload);
    chkFollowSystemTzdata_->setChecked(s.FollowSystemTzdata);
    (s.ShowStateFlag ? optShowStateFlag_ : optShowCountryFlag_)->setChecked(true);
    spnChangeNoticeDays_->setValue(s.ChangeNoticeDays);
}

}  // namespace chronivo
