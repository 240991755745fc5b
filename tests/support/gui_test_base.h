#pragma once

// What the window tests share: finding a control by its objectName, a main window that records
// what a tool window asks of it, an editor launcher that starts nothing, and a fixture with
// scripted message boxes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/editor_launcher.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/shell_state.h"
#include "ui/window_hub.h"

namespace chronivo::test {

// The control of `window` named `name`; fails the test (and returns null) when there is none.
template <typename T>
T* Find(const QWidget& window, const QString& name) {
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

// A left click's release just inside `widget`'s corner: what the windows' clickable labels and
// boxes act on.
inline void ReleaseClick(QWidget* widget) {
    const QPointF inside(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, widget->mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// The main window as a tool window sees it: it keeps the window-open flags and records the
// rest. The windows are placed over `main` only when a test asks for it.
class FakeHub : public WindowHub {
public:
    explicit FakeHub(bool withMainWindow = false) : withMainWindow_(withMainWindow) {}

    struct Replacement {
        int row;
        int city;
        bool operator==(const Replacement&) const = default;
    };

    QWidget* MainWindowWidget() override { return withMainWindow_ ? &main : nullptr; }
    ShellState& State() override { return state; }
    void SetToolWindowOpen(ToolWindowId which, QWidget* window) override {
        state.Open.SetOpen(which, window != nullptr);
    }
    void SetUseAllCities(bool useAll) override { useAllCalls.push_back(useAll); }
    void ReplaceRowCity(int row, int city) override { replaced.push_back({row, city}); }
    void ShowCityInfo(int city, QWidget*) override { shownCity = city; }
    void OpenWorldMap(const MapJump& jump) override {
        ++mapOpenings;
        mapJumps.push_back(jump);
    }
    void CloseWorldMap() override { ++mapClosings; }
    IslandLookup SearchIslandName(const QString& name) override {
        return {name.toStdString(), islandOnMap};
    }
    void OpenSearch(const QString& searchFor) override { searchTexts << searchFor; }

    QWidget main;
    ShellState state;
    std::vector<bool> useAllCalls;
    std::vector<Replacement> replaced;
    int shownCity = 0;
    int mapOpenings = 0;
    // What each opening of the map was to jump to.
    std::vector<MapJump> mapJumps;
    int mapClosings = 0;
    // What each opening of the search window was to search for.
    QStringList searchTexts;
    // What SearchIslandName answers.
    bool islandOnMap = false;

private:
    bool withMainWindow_;
};

// Starts no editor: records what it was asked to start and close. The desktop's default editor
// is `defaultEditor` with the report's file added (none when unset).
class RecordingLauncher : public EditorLauncher {
public:
    std::optional<EditorCommand> defaultEditor = EditorCommand{"editor", {}};
    bool startSucceeds = true;
    std::vector<std::string> calls;
    std::vector<EditorCommand> started;

    std::optional<EditorCommand> DefaultTextEditor(const QString& file) override {
        if (!defaultEditor) return std::nullopt;
        EditorCommand command = *defaultEditor;
        command.Arguments << file;
        return command;
    }
    bool Start(const EditorCommand& command) override {
        calls.push_back("start " + command.Program.toStdString());
        started.push_back(command);
        return startSucceeds;
    }
    void CloseStarted() override { calls.push_back("close"); }
};

// A test of tool windows: the world they show, a hub with a main window to be placed over,
// scripted message boxes, and an error boundary that counts the program's fatal endings.
class ToolWindowTest : public ::testing::Test {
protected:
    World world;
    FakeHub host{true};
    ScriptedMessageBoxes boxes;
    int fatalEndings = 0;
    ErrorBoundary errors{host.state, boxes, [this](int) { ++fatalEndings; }};

    // The city of a name in the world's city list (0 when it has none).
    int City(const char* name) const { return world.Cities.GetCountryBinary(name); }
    static void Click(QWidget* widget) { ReleaseClick(widget); }
};

}  // namespace chronivo::test
