#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace chronivo::test {

// Handles events until `done` holds or `timeoutMs` has passed; returns whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Handles events for `ms` milliseconds.
inline void HandleEventsFor(int ms) {
    WaitUntil([] { return false; }, ms);
}

}  // namespace chronivo::test
