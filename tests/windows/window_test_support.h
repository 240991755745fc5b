#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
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

// The top-level window named `name`, or null.
inline QWidget* TopLevel(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name) return window;
    return nullptr;
}

}  // namespace chronivo::test

#include <optional>
#include <string>

#include "engine/system_zone.h"

namespace chronivo::test {

// A system time zone of one fixed offset, with the DST dates of every year given in advance.
class FixedSystemZone : public SystemZone {
public:
    FixedSystemZone(std::string id, int offsetSeconds, SystemZoneYear year = {})
        : id_(std::move(id)), offsetSeconds_(offsetSeconds), year_(year) {}
    std::optional<bool> IsDaylightTime(SerialDate) const override { return false; }
    std::string Id() const override { return id_; }
    std::optional<int> OffsetSeconds(SerialDate) const override { return offsetSeconds_; }
    std::optional<SystemZoneYear> Year(int) const override { return year_; }

private:
    std::string id_;
    int offsetSeconds_;
    SystemZoneYear year_;
};

}  // namespace chronivo::test

#include <vector>

#include "shell/main_window.h"
#include "ui/message_boxes.h"

namespace chronivo::test {

// Services with `boxes` and ways out that do nothing; the rest as ShellServices leaves it.
inline ShellServices QuietServices(MessageBoxes& boxes) {
    ShellServices services;
    services.Boxes = &boxes;
    services.EndAtOnce = [](int) {};
    services.Quit = [] {};
    return services;
}

// What a test gives the main window so that the test process lives on: scripted message boxes,
// and ways out that are counted instead of taken.
struct CountedWaysOut {
    ScriptedMessageBoxes boxes;
    std::vector<int> endCodes;
    int quits = 0;

    // Services with these boxes and ways out; the rest as ShellServices leaves it.
    ShellServices Services() {
        ShellServices services;
        services.Boxes = &boxes;
        services.EndAtOnce = [this](int code) { endCodes.push_back(code); };
        services.Quit = [this] { ++quits; };
        return services;
    }
};

}  // namespace chronivo::test
