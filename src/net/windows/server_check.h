#pragma once

#include <QNetworkAccessManager>
#include <functional>

#include "net/http_fetch.h"
#include "net/table_updater.h"

namespace chronivo {

class MessageBoxes;
class WindowHub;
struct World;

// The check for newer tables from the menu and at start, with its questions and messages over
// the main window and a progress window with Cancel while files arrive. After new tables are
// installed it rebuilds the tables as start-up does (through `rebuildTables`) and shows the
// table changes window.
class ServerCheck {
public:
    ServerCheck(World& world, WindowHub& host, MessageBoxes& boxes,
                std::function<void()> rebuildTables);

    void SetLimits(const FetchLimits& limits) { limits_ = limits; }

    // ReadServerVersion with the download before it; `manual` for the menu's check.
    UpdateOutcome Run(bool manual);

    // The automatic check of a start, when its turn has come: every fifth start, with the
    // settings and tables backed up to WorldMap first. Returns whether it ran.
    bool RunAtStart();

private:
    World& world_;
    WindowHub& host_;
    MessageBoxes& boxes_;
    std::function<void()> rebuildTables_;
    FetchLimits limits_;
    QNetworkAccessManager network_;
};

}  // namespace chronivo
