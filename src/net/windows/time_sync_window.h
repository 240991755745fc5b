#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "base/serial_date.h"
#include "net/time_exchange.h"
#include "ui/tool_window.h"

class QComboBox;
class QListWidget;

namespace chronivo {

class ErrorBoundary;
class MessageBoxes;
class SystemClock;
struct World;

// Asks the user for a line of text (prompt, title); nullopt when cancelled.
using TextPrompt =
    std::function<std::optional<QString>(const QString& prompt, const QString& title)>;

// Opens the desktop's date and time settings; false when this desktop has none.
bool OpenDateTimeSettings();

// frmTimeSync, "Time Synchronization": sets the computer's clock from a Time Protocol server of
// the list, logging every step.
class TimeSyncWindow : public ToolDialog {
    Q_OBJECT
public:
    TimeSyncWindow(World& world, MessageBoxes& boxes, ErrorBoundary& errors, SystemClock& clock,
                   QWidget* mainWindow);

    // Test hooks: the exchange's time-out, the Add prompt, the date and time settings.
    void SetTimeout(int ms) { exchange_.SetTimeout(ms); }
    void SetTextPrompt(TextPrompt prompt) { askText_ = std::move(prompt); }
    void SetDateTimeOpener(std::function<bool()> opener) { openDateTime_ = std::move(opener); }

    // Load: the default servers when the list is empty, the list into cmbServers, the first one
    // chosen; placed over the main window.
    void Open();

protected:
    void reject() override;

private:
    void AddServer();
    void SyncSystemClock();
    void OpenDateTime();
    void ProcessTimeReply(const QByteArray& reply);
    QString LocalTimeText() const;
    // True when the clock was set.
    bool SetClock(SerialDate moment);
    // The computer's clock in UTC, which the server's moment is compared with.
    SerialDate ComputerUtcNow() const;
    // Asks before moving the clock by more than a day; true = set it.
    bool ConsentToLargeStep(SerialDate moment, std::int64_t step);
    void Log(const QString& line);

    SystemClock& clock_;
    QWidget* mainWindow_;
    TimeExchange exchange_;
    TextPrompt askText_;
    std::function<bool()> openDateTime_;
    QComboBox* cmbServers_ = nullptr;
    QListWidget* lstOutput_ = nullptr;
};

}  // namespace chronivo
