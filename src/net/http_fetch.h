#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace chronivo {

// The limits of one download.
struct FetchLimits {
    // Abort when no data arrives for this long.
    int StallTimeoutMs = 30000;
    // Refuse bodies larger than this; the tables are a few megabytes.
    qint64 MaxBytes = 64LL * 1024 * 1024;
    int MaxRedirects = 5;
    // The whole check, all its files together, ends by then: a server that sends a byte now and
    // then never stalls.
    int TotalTimeoutMs = 5 * 60 * 1000;
};

struct FetchResult {
    enum class Outcome {
        Done,
        Unreachable,  // no connection to the host: offline, unknown host, refused
        Failed,       // the server answered with an error, timed out, closed early or sent too much
        Cancelled,    // the user cancelled
    };
    Outcome Result = Outcome::Failed;
    QByteArray Body;
    // One clear sentence for the user when not Done.
    QString Error;
    // Unreachable because the host refused the connection: it is there, the computer is online.
    bool Refused = false;
    bool Ok() const { return Result == Outcome::Done; }
};

// Who watches a download: told when it starts, with a way to cancel it, and of its progress
// (bytes received, total or -1).
struct FetchObserver {
    std::function<void(std::function<void()> cancel)> Started;
    std::function<void(qint64 received, qint64 total)> Progress;
};

// Downloads one address over HTTP(S), handling events until it is done (the user interface stays
// alive). Follows at most `limits.MaxRedirects` redirects, never from https to http. Gives up at
// `deadline`, the end of the exchange this download belongs to.
FetchResult FetchUrl(QNetworkAccessManager& network, const QUrl& url, const FetchLimits& limits,
                     const FetchObserver& observer = {},
                     QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

}  // namespace chronivo
