/*
 * Runs one TCP exchange with a time server: it connects, then collects what the server sends until
 * the server closes the connection. TimeExchange keeps at most five bytes of the reply. It reports
 * Finished when the server closes, and Failed on a socket error or when the single-shot timer runs
 * out. running_ ensures that only the first of these ends is reported. RunTimeExchange wraps one
 * exchange in a local event loop and gathers the outcome into a TimeExchangeResult.
 */
#include "net/time_exchange.h"

#include <QEventLoop>

namespace chronivo {
namespace {

// A valid reply is four bytes; one more shows that this one is not.
constexpr int kKeptReplyBytes = 5;

}  // namespace

TimeExchange::TimeExchange(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TimeExchange::OnTimeout);
    connect(&socket_, &QTcpSocket::connected, this, &TimeExchange::Connected);
    connect(&socket_, &QTcpSocket::readyRead, this, [this] {
        const QByteArray data = socket_.readAll();
        // Example: with 4 bytes kept and 10 arriving, left(1) keeps one more. Once 5 are kept,
        // left(0) keeps nothing.
        reply_.append(data.left(kKeptReplyBytes - reply_.size()));
    });
    connect(&socket_, &QTcpSocket::errorOccurred, this, &TimeExchange::OnError);
    connect(&socket_, &QTcpSocket::disconnected, this, &TimeExchange::OnDisconnected);
}

void TimeExchange::Start(const QString& host, int port) {
    Abort();
    reply_.clear();
    running_ = true;
    timer_.start(timeoutMs_);
    socket_.connectToHost(host, static_cast<quint16>(port));
}

void TimeExchange::Abort() {
    running_ = false;
    timer_.stop();
    socket_.abort();
}

void TimeExchange::OnError(QAbstractSocket::SocketError error) {
    // The server closing the connection is the normal end; disconnected() reports it.
    if (!running_ || error == QAbstractSocket::RemoteHostClosedError) return;
    // The description is read before Abort, because the abort can change the socket's error state.
    const QString description = socket_.errorString();
    // Clears running_ before the socket is aborted, so a disconnected signal from the abort is
    // ignored rather than reported as Finished.
    Abort();
    emit Failed(static_cast<int>(error), description);
}

void TimeExchange::OnDisconnected() {
    if (!running_) return;
    // Picks up bytes that arrived together with the close.
    reply_.append(socket_.readAll().left(kKeptReplyBytes - reply_.size()));
    running_ = false;
    timer_.stop();
    emit Finished(reply_);
}

void TimeExchange::OnTimeout() {
    if (!running_) return;
    Abort();
    emit Failed(
        static_cast<int>(QAbstractSocket::SocketTimeoutError),
        QString("No answer from the time server within %1 seconds").arg(timeoutMs_ / 1000.0));
}

TimeExchangeResult RunTimeExchange(const QString& host, int port, int timeoutMs) {
    TimeExchange exchange;
    exchange.SetTimeout(timeoutMs);
    TimeExchangeResult result;
    QEventLoop loop;
    QObject::connect(&exchange, &TimeExchange::Finished, &loop, [&](const QByteArray& reply) {
        result.Closed = true;
        result.Reply = reply;
        loop.quit();
    });
    QObject::connect(&exchange, &TimeExchange::Failed, &loop, [&](int, const QString& description) {
        result.Error = description;
        loop.quit();
    });
    exchange.Start(host, port);
    // A failure may be reported inside Start, before the loop runs.
    if (exchange.Running()) loop.exec();
    return result;
}

}  // namespace chronivo
