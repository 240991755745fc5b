/*
 * Downloads one URL synchronously by running a local event loop until the reply finishes, while
 * handlers on the reply enforce the size cap, pass on progress and offer a cancel callback. Every
 * early stop goes through the abortWith lambda, which records the first reason in the shared stop
 * value. After the loop that recorded reason is checked before the reply's own error code, because
 * an aborted reply also reports OperationCanceledError. The outcome becomes a FetchResult with one
 * sentence for the user, and the reply is released with deleteLater.
 */
#include "net/http_fetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace chronivo {
namespace {

// Returns true for the errors that mean no connection to the host was made, so callers can tell an
// offline computer or absent host from a server that answered badly. Every other error, timeouts
// included, gives false and ends as Failed.
bool IsUnreachable(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return true;
        default:
            return false;
    }
}

}  // namespace

FetchResult FetchUrl(QNetworkAccessManager& network, const QUrl& url, const FetchLimits& limits,
                     const FetchObserver& observer, QDeadlineTimer deadline) {
    QNetworkRequest request(url);
    // Redirects are followed unless one would go from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits.MaxRedirects);
    // Qt aborts the transfer when no data moves for this many milliseconds and then reports
    // OperationCanceledError. The error mapping below takes that code, with stop still None, for a
    // stall.
    request.setTransferTimeout(limits.StallTimeoutMs);

    FetchResult result;
    QNetworkReply* reply = network.get(request);
    // Shared by the signal handlers and the code after the loop: the first reason for aborting, or
    // None when the reply ended on its own.
    enum class Stop { None, TooLarge, Cancelled, Deadline } stop = Stop::None;
    const auto abortWith = [&](Stop why) {
        // Only the first reason counts, so a later call from another handler cannot replace the
        // reason that is reported.
        if (stop != Stop::None) return;
        stop = why;
        reply->abort();
    };
    // Refuses an oversized body from its announced length, before any of it is received. Example:
    // with MaxBytes 67108864, a Content-Length of 70000000 aborts with TooLarge.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.MaxBytes) abortWith(Stop::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [&](qint64 received, qint64 total) {
                         // Counts the bytes actually received, so a server that announces no
                         // length, or a false one, is still stopped just past MaxBytes.
                         if (received > limits.MaxBytes)
                             abortWith(Stop::TooLarge);
                         else if (observer.Progress)
                             observer.Progress(received, total);
                     });
    if (observer.Started) {
        // The QPointer goes null once the reply is deleted. The isFinished check covers the time
        // before that, so a cancel kept by the observer after this call returns never reaches
        // abortWith.
        QPointer<QNetworkReply> running(reply);
        observer.Started([running, &abortWith] {
            if (running && !running->isFinished()) abortWith(Stop::Cancelled);
        });
    }
    QTimer deadlineTimer;
    // The deadline belongs to the whole exchange. It catches a server that trickles data slowly
    // enough to never trip the stall timeout.
    if (!deadline.isForever()) {
        deadlineTimer.setSingleShot(true);
        QObject::connect(&deadlineTimer, &QTimer::timeout, reply,
                         [&] { abortWith(Stop::Deadline); });
        // An expired deadline gives 0 ms, so the timer fires on the loop's first pass. Clamping
        // keeps a distant deadline within QTimer's int range.
        deadlineTimer.start(static_cast<int>(
            std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max())));
    }
    QEventLoop loop;
    // Connected before the isFinished check, so a finish during exec always ends the loop. The
    // check avoids waiting on a reply that finished before the connection.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The window stays alive meanwhile: its Cancel button must work.
    if (!reply->isFinished()) loop.exec();

    const QString address = url.toDisplayString();
    // The program quitting ends every event loop, this one too, with the download still running.
    if (!reply->isFinished()) abortWith(Stop::Cancelled);
    // Result keeps its Failed default in every branch below except the cancelled one, the
    // unreachable case and a complete body.
    const QNetworkReply::NetworkError error = reply->error();
    if (stop == Stop::Cancelled) {
        result.Result = FetchResult::Outcome::Cancelled;
        result.Error = QString("The download of %1 was cancelled.").arg(address);
    } else if (stop == Stop::Deadline) {
        result.Error =
            QString(
                "The download of %1 timed out: the exchange with the server did not finish "
                "within %2 seconds.")
                .arg(address)
                .arg(limits.TotalTimeoutMs / 1000.0);
    } else if (stop == Stop::TooLarge) {
        result.Error = QString("The download of %1 was refused: the file is larger than %2 bytes.")
                           .arg(address)
                           .arg(limits.MaxBytes);
    } else if (error == QNetworkReply::OperationCanceledError) {
        // Only the transfer time-out cancels without us.
        result.Error = QString("The download of %1 timed out: no data for %2 seconds.")
                           .arg(address)
                           .arg(limits.StallTimeoutMs / 1000.0);
    } else if (error == QNetworkReply::TooManyRedirectsError) {
        result.Error = QString("The download of %1 failed: more than %2 redirects.")
                           .arg(address)
                           .arg(limits.MaxRedirects);
    } else if (error != QNetworkReply::NoError) {
        result.Result =
            IsUnreachable(error) ? FetchResult::Outcome::Unreachable : FetchResult::Outcome::Failed;
        result.Refused = error == QNetworkReply::ConnectionRefusedError;
        // Some of Qt's texts leave their detail empty ("Decompression failed: ").
        QString reason = reply->errorString().trimmed();
        // Example: "Decompression failed: " trims to "Decompression failed:" and loses its colon,
        // so the sentence does not end in ":.".
        if (reason.endsWith(':')) reason.chop(1);
        if (reason == "Decompression failed")
            reason += " (the server sent data that is not valid compressed data)";
        result.Error = QString("The download of %1 failed: %2.").arg(address, reason);
    } else {
        result.Body = reply->readAll();
        // A server that closes the connection early can pass for one that has finished; the
        // announced length tells them apart (unless the body came compressed).
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Content-Length counts the bytes as encoded, while readAll returns them decoded, so sizes
        // are compared only for unencoded bodies. Example: Content-Length 1000 with 600 bytes read
        // reports "after 600 of 1000 bytes".
        if (length.isValid() && reply->rawHeader("Content-Encoding").isEmpty() &&
            length.toLongLong() != result.Body.size()) {
            result.Error =
                QString("The download of %1 failed: the connection closed after %2 of %3 bytes.")
                    .arg(address)
                    .arg(result.Body.size())
                    .arg(length.toLongLong());
            // A partial body is never handed on with a failed result.
            result.Body.clear();
        } else {
            result.Result = FetchResult::Outcome::Done;
        }
    }
    // Deleted on a later pass of the event loop. Until then, the cancel callback's isFinished
    // check keeps it from acting.
    reply->deleteLater();
    return result;
}

}  // namespace chronivo
