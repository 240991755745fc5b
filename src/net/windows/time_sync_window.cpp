/*
 * Sets the computer's clock from a Time Protocol server chosen or typed in a combo box, and logs
 * each step in a list. Open loads the servers from the settings. Sync splits the chosen text into
 * host and port and starts the TimeExchange. The exchange's Connected, Failed and Finished signals
 * add log lines, and Finished hands the reply to ProcessTimeReply. That method decodes the reply,
 * compares it with the computer's UTC clock, asks before a large step, sets the clock through
 * SystemClock and reports the local time before and after. Only a successful set promotes the
 * server in the settings list.
 */
#include "net/windows/time_sync_window.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "data/time_protocol.h"
#include "engine/world.h"
#include "net/system_clock.h"
#include "ui/accessible_names.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/window_placement.h"

namespace chronivo {

// Tries the settings programs in order: the first one found on the PATH that also starts detached
// ends the search with true.
bool OpenDateTimeSettings() {
    // The date and time pages of the desktops that have one.
    struct Panel {
        const char* program;
        QStringList arguments;
    };
    const Panel panels[] = {
        {"gnome-control-center", {"datetime"}},
        {"systemsettings", {"kcm_clock"}},
        {"systemsettings5", {"clock"}},
        {"cinnamon-settings", {"calendar"}},
        {"mate-time-admin", {}},
        {"time-admin", {}},
    };
    for (const Panel& panel : panels) {
        const QString program = QStandardPaths::findExecutable(panel.program);
        // A program that is found but fails to start falls through to the next candidate, not to
        // false.
        if (!program.isEmpty() && QProcess::startDetached(program, panel.arguments)) return true;
    }
    return false;
}

TimeSyncWindow::TimeSyncWindow(World& world, MessageBoxes& boxes, ErrorBoundary& errors,
                               SystemClock& clock, QWidget* mainWindow)
    : ToolDialog(world, boxes, errors, mainWindow, Qt::WindowFlags()),
      clock_(clock),
      mainWindow_(mainWindow),
      exchange_(this),
      openDateTime_(OpenDateTimeSettings) {
    setObjectName("frmTimeSync");
    setWindowTitle(tr("Time Synchronization"));
    setModal(false);
    // The default prompt is a QInputDialog; ok stays false on Cancel, which becomes nullopt. Tests
    // swap this in through SetTextPrompt.
    askText_ = [this](const QString& prompt, const QString& title) -> std::optional<QString> {
        bool ok = false;
        const QString text =
            QInputDialog::getText(this, title, prompt, QLineEdit::Normal, QString(), &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    };

    auto* lblTimeServer = new QLabel(tr("Time Server:"), this);
    lblTimeServer->setObjectName("lblTimeServer");
    cmbServers_ = new QComboBox(this);
    cmbServers_->setObjectName("cmbServers");
    cmbServers_->setEditable(true);
    // Text typed into the box is used for one sync but never joins the list; only Add stores a
    // server in the list and in the settings.
    cmbServers_->setInsertPolicy(QComboBox::NoInsert);
    LabelControl(lblTimeServer, cmbServers_);
    auto* cmdAddServer = new QPushButton(tr("Add"), this);
    cmdAddServer->setObjectName("cmdAddServer");
    auto* lblDebugOutput = new QLabel(tr("Debug Output:"), this);
    lblDebugOutput->setObjectName("lblDebugOutput");
    lstOutput_ = new QListWidget(this);
    lstOutput_->setObjectName("lstOutput");
    LabelControl(lblDebugOutput, lstOutput_);
    auto* cmdSync = new QPushButton(tr("&Sync System Clock"), this);
    cmdSync->setObjectName("cmdSyncSystemClock");
    cmdSync->setDefault(true);
    auto* cmdOpenDateTime = new QPushButton(tr("&Open Date/Time"), this);
    cmdOpenDateTime->setObjectName("cmdOpenDateTime");
    auto* cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblTimeServer, 0, 0);
    grid->addWidget(cmbServers_, 0, 1);
    grid->addWidget(cmdAddServer, 0, 2);
    grid->addWidget(lblDebugOutput, 1, 0, 1, 3);
    grid->addWidget(lstOutput_, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSync);
    buttons->addWidget(cmdOpenDateTime);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    resize(480, 360);

    connect(cmdAddServer, &QPushButton::clicked, this,
            Guarded("frmTimeSync cmdAddServer_Click", [this] { AddServer(); }));
    connect(cmdSync, &QPushButton::clicked, this,
            Guarded("frmTimeSync cmdSyncSystemClock_Click", [this] { SyncSystemClock(); }));
    connect(cmdOpenDateTime, &QPushButton::clicked, this,
            Guarded("frmTimeSync cmdOpenDateTime_Click", [this] { OpenDateTime(); }));
    // Goes through the reject override, so a running exchange is aborted as well.
    connect(cmdCancel, &QPushButton::clicked, this, &TimeSyncWindow::reject);

    connect(&exchange_, &TimeExchange::Connected, this,
            [this] { Log(QString("   ") + tr("connected to the time server")); });
    connect(&exchange_, &TimeExchange::Failed, this,
            [this](int number, const QString& description) {
                // The description and the error number each get their own line, followed by the
                // close line, the same close line a finished exchange also ends with.
                Log(QString("   ") + tr("error received: ") + description);
                Log(QString("   ") + tr("error received: ") + QString::number(number));
                Log(tr("connection closed"));
            });
    connect(&exchange_, &TimeExchange::Finished, this, [this](const QByteArray& reply) {
        Log(QString("   ") + tr("closing connection"));
        Log(QString("   ") + tr("connection closed"));
        Handle("ProcessTimeReply", [&] { ProcessTimeReply(reply); });
    });
}

void TimeSyncWindow::Open() {
    Handle("frmTimeSync Form_Load", [this] {
        std::vector<std::string>& servers = world_.Config.TimeServers;
        // The defaults are written into the settings themselves, not only into the combo, so later
        // Add and promote calls work on a filled list.
        if (servers.empty()) servers = DefaultTimeServers();
        cmbServers_->clear();
        for (const std::string& server : servers)
            cmbServers_->addItem(QString::fromStdString(server));
        cmbServers_->setCurrentIndex(0);
        PlaceOver(mainWindow_);
        show();
        raise();
        activateWindow();
    });
}

// Hides only, without QDialog::reject, so the window and its log survive and Open shows them
// again.
void TimeSyncWindow::reject() {
    // Cancel, Escape and the close box close the window; an exchange still running is dropped.
    exchange_.Abort();
    hide();
}

void TimeSyncWindow::AddServer() {
    // The first default server serves as the example address in the prompt.
    const QString example = QString::fromStdString(DefaultTimeServers().front());
    const std::optional<QString> answer =
        askText_(tr("Type the URL of the server, e.g. %1").arg(example), tr("Type server name"));
    // Cancel and an empty answer both leave list and settings untouched.
    if (!answer || answer->isEmpty()) return;
    // The combo gets the item only when AddTimeServer reports that it added it to the settings, so
    // the two lists stay in step.
    if (AddTimeServer(world_.Config.TimeServers, answer->toStdString()))
        cmbServers_->addItem(*answer);
    // The server just typed is the one the user means to sync with next.
    const int added = cmbServers_->findText(*answer, Qt::MatchFixedString);
    if (added >= 0) cmbServers_->setCurrentIndex(added);
}

void TimeSyncWindow::SyncSystemClock() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A blank line separates this run from the log of an earlier one.
    if (lstOutput_->count() > 0) Log("");
    const QString server = cmbServers_->currentText();
    Log(tr("target: ") + server);
    Log(tr("opening connection"));
    const std::optional<HostAndPort> target = SplitHostPort(server.toStdString());
    QApplication::restoreOverrideCursor();
    if (!target) {
        // Closes an exchange still running from an earlier click; Abort emits nothing, so no late
        // reply is logged after this error.
        exchange_.Abort();
        Log(QString("   ") + tr("error received: not a server name"));
        Log(tr("sockets closed"));
        return;
    }
    // Start itself closes any exchange still running, so a second click restarts instead of
    // running two at once.
    exchange_.Start(QString::fromStdString(target->Host), target->Port);
}

QString TimeSyncWindow::LocalTimeText() const {
    const Entry& own = world_.Entries[kOwnEntry];
    return QString::fromStdString(world_.Formats.DisplayTime(world_.Now(), own.EntryStdOffset,
                                                             own.EntryDstOffset, 1, std::nullopt));
}

namespace {

// The result of an exchange for people: how far apart the clocks were, which one was ahead, and
// whether this computer's clock was set.
QString ClockDifferenceText(std::int64_t step, bool set) {
    const QString changed =
        "\n" + (set ? QCoreApplication::translate("chronivo::TimeSyncWindow",
                                                  "The clock was set to the server's time.")
                    : QCoreApplication::translate("chronivo::TimeSyncWindow",
                                                  "The clock was not changed."));
    if (step == 0)
        return QCoreApplication::translate(
                   "chronivo::TimeSyncWindow",
                   "This computer's clock agrees with the time server to the second.") +
               changed;
    // For example, step -3 with set false gives "This computer's clock is 3 seconds ahead of the
    // time server." followed by "The clock was not changed."
    const std::int64_t seconds = step < 0 ? -step : step;
    // A positive step: the server's time is later, so this computer's clock is behind it. Each
    // case is a whole sentence, so that every language can build it its own way.
    const char* sentence = nullptr;
    if (step > 0) {
        if (set)
            sentence = seconds == 1 ? QT_TRANSLATE_NOOP("chronivo::TimeSyncWindow",
                                                        "This computer's clock was %1 second "
                                                        "behind the time server.")
                                    : QT_TRANSLATE_NOOP("chronivo::TimeSyncWindow",
                                                        "This computer's clock was %1 seconds "
                                                        "behind the time server.");
        else
            sentence = seconds == 1 ? QT_TRANSLATE_NOOP("chronivo::TimeSyncWindow",
                                                        "This computer's clock is %1 second "
                                                        "behind the time server.")
                                    : QT_TRANSLATE_NOOP("chronivo::TimeSyncWindow",
                                                        "This computer's clock is %1 seconds "
                                                        "behind the time server.");
    } else {
        if (set)
            sentence = seconds == 1 ? QT_TRANSLATE_NOOP("chronivo::TimeSyncWindow",
                                                        "This computer's clock was %1 second "
                                                        "ahead of the time server.")
                                    : QT_TRANSLATE_NOOP("chronivo::TimeSyncWindow",
                                                        "This computer's clock was %1 seconds "
                                                        "ahead of the time server.");
        else
            sentence = seconds == 1 ? QT_TRANSLATE_NOOP("chronivo::TimeSyncWindow",
                                                        "This computer's clock is %1 second "
                                                        "ahead of the time server.")
                                    : QT_TRANSLATE_NOOP("chronivo::TimeSyncWindow",
                                                        "This computer's clock is %1 seconds "
                                                        "ahead of the time server.");
    }
    return QCoreApplication::translate("chronivo::TimeSyncWindow", sentence).arg(seconds) + changed;
}

}  // namespace

void TimeSyncWindow::ProcessTimeReply(const QByteArray& reply) {
    // Read before anything else, so it shows the clock as it was before any change.
    const QString before = LocalTimeText();
    const std::optional<SerialDate> moment = chronivo::ProcessTimeReply(
        std::string_view(reply.constData(), static_cast<std::size_t>(reply.size())));
    // Stays as the report only when the reply does not decode to a moment.
    QString outcome = tr("The time server's answer was no valid time. The clock was not changed.");
    if (!moment) {
        Log(tr("Time passed not valid. Clock not synchronized"));
    } else {
        Log(QString("   ") + tr("beginning system clock synchronization"));
        Log(QString("      ") + tr("system date (local) : \t") +
            QString::fromStdString(world_.Now().ToIsoText()));
        Log(QString("      ") + tr("synced date (GMT) : \t") +
            QString::fromStdString(moment->ToIsoText()));
        // Positive when the server is later than this computer, as ClockDifferenceText reads it.
        const std::int64_t step = ClockStepSeconds(ComputerUtcNow(), *moment);
        Log(QString("      ") + tr("difference : \t") + EngineText(ClockStepText(step)));
        bool set = false;
        // Consent is asked only for steps that ClockStepNeedsConsent flags; a refusal leaves set
        // false, so the report says the clock was not changed.
        if (ClockStepNeedsConsent(step) && !ConsentToLargeStep(*moment, step))
            Log(tr("Time more than a day from the computer's clock. Clock not synchronized"));
        else
            set = SetClock(*moment);
        outcome = ClockDifferenceText(step, set);
    }
    // Read after SetClock, so a successful set shows up here as the new time.
    const QString after = LocalTimeText();
    boxes_.Inform(this, outcome + "\n\n" + tr("Time before synchronization:") + "\n" + before +
                            "\n\n" + tr("Time after synchronization:") + "\n" + after);
}

bool TimeSyncWindow::SetClock(SerialDate moment) {
    Log(QString("      ") + tr("setting this system's clock"));
    std::string error;
    if (clock_.SetSystemTime(moment, error)) {
        Log(tr("Clock synchronized successfully"));
        // Scrolls the success line to the top of the visible log.
        lstOutput_->scrollToItem(lstOutput_->item(lstOutput_->count() - 1),
                                 QAbstractItemView::PositionAtTop);
        // Promotes the server that is current in the combo, which may be a typed one, and only
        // after the clock was set.
        PromoteTimeServer(world_.Config.TimeServers, cmbServers_->currentText().toStdString());
        return true;
    }
    Log(tr("Setting this system's clock failed. Clock not synchronized"));
    // The platform's error text and the rights hint follow, so the log says why setting the clock
    // failed.
    Log("   " + QString::fromStdString(error));
    Log(kClockRightsHint);
    return false;
}

SerialDate TimeSyncWindow::ComputerUtcNow() const {
    // A UtcNow function, when one is set, replaces the reckoning from local time.
    if (world_.UtcNow) return world_.UtcNow();
    const Entry& own = world_.Entries[kOwnEntry];
    // Local time minus the own entry's offsets: for example 14:00 with a standard offset of 1 and
    // a daylight offset of 1 gives AddHours(-2), which is 12:00 UTC.
    return world_.Now().AddHours(-(own.EntryStdOffset + own.EntryDstOffset));
}

bool TimeSyncWindow::ConsentToLargeStep(SerialDate moment, std::int64_t step) {
    return boxes_.AskYesNo(this, EngineText(LargeClockStepText(moment, step)) + "\n" +
                                     tr("Set the clock to this time anyway?"));
}

void TimeSyncWindow::OpenDateTime() {
    // The opener can be replaced through SetDateTimeOpener; a false result means nothing was
    // opened, and the user is told so.
    if (openDateTime_()) return;
    boxes_.Inform(
        this, tr("This desktop has no date and time settings that Chronivo knows how to open."));
}

void TimeSyncWindow::Log(const QString& line) {
    lstOutput_->addItem(line);
}

}  // namespace chronivo
