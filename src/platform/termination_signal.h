#pragma once

#include <QObject>

class QSocketNotifier;

namespace chronivo {

// Turns SIGTERM into a Qt signal on the main thread. The signal handler only writes one byte
// into a socket pair (async-signal-safe); a socket notifier reads it in the event loop and emits
// Received(). One instance per process.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void Received();

private:
    void ReadSignalByte();

    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace chronivo
