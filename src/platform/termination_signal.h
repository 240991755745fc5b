#pragma once

#include <QObject>

class QSocketNotifier;

namespace chronivo {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread. The signal handler only
// writes one byte into a socket pair (async-signal-safe); a socket notifier reads it in the
// event loop and emits Received(). A second signal, while the first one's shutdown has not
// ended the program, ends it at once. One instance per process.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    // Installs the signal handlers, before anything else of the program runs, so that a signal
    // at any moment is kept until the event loop hands it on. Called by the constructor too.
    static void InstallHandlers();

    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void Received();

private:
    void ReadSignalByte();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace chronivo
