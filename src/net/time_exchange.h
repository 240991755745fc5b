#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

namespace chronivo {

inline constexpr int kTimeExchangeTimeoutMs = 10000;

// One Time Protocol exchange over TCP: connect, send nothing, collect what the server sends until
// it closes the connection. An exchange that has not ended after the time-out is closed as a
// failure, so a server that accepts and never answers cannot hold the window.
class TimeExchange : public QObject {
    Q_OBJECT
public:
    explicit TimeExchange(QObject* parent = nullptr);

    void SetTimeout(int ms) { timeoutMs_ = ms; }
    // Starts an exchange, closing one still running.
    void Start(const QString& host, int port);
    // Closes a running exchange without a signal.
    void Abort();
    bool Running() const { return running_; }

signals:
    void Connected();
    // The exchange ended without the server closing it: the socket's error, or the time-out.
    void Failed(int number, const QString& description);
    // The server closed the connection; `reply` is what it sent (only the first bytes are kept,
    // enough to tell a four-byte reply from any other).
    void Finished(const QByteArray& reply);

private:
    void OnError(QAbstractSocket::SocketError error);
    void OnDisconnected();
    void OnTimeout();

    QTcpSocket socket_;
    QTimer timer_;
    QByteArray reply_;
    int timeoutMs_ = kTimeExchangeTimeoutMs;
    bool running_ = false;
};

// An exchange run to its end while events are handled.
struct TimeExchangeResult {
    bool Closed = false;  // the server closed the connection; Reply holds what it sent
    QByteArray Reply;
    QString Error;
};
TimeExchangeResult RunTimeExchange(const QString& host, int port, int timeoutMs);

}  // namespace chronivo
