/*
 * Handles the keys that all windows share, through one application-wide event filter. F1 looks up
 * the window's help anchor in a table keyed by object name and hands it to the help callback.
 * Escape closes the windows on a second name list, clicking their visible cmdCancel button instead
 * when they have one. OpensChooser separately accepts any mouse release and an unmodified Return,
 * Enter or Space press. Both tables match the exact object name of the top-level window, so
 * renaming a window's objectName drops its keys.
 */
#include "ui/window_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <utility>

namespace chronivo {
namespace {

struct WindowTopic {
    const char* window;
    const char* topic;
};

// Each window with the section of the help page that describes it.
constexpr WindowTopic kTopics[] = {
    {"frmTimeZone", "main"},          {"frmEnterMyTime", "calculator"},
    {"frmMeetingPlanner", "meeting"}, {"frmFavorites", "favorites"},
    {"frmFavorite", "favorites"},     {"frmCalendar", "calendar"},
    {"frmSearch", "search"},          {"frmSelectZone", "select"},
    {"frmShow", "cityinfo"},          {"frmMap", "map"},
    {"frmMapColor", "mapcolors"},     {"frmInfo", "download"},
    {"frmTimeSync", "timesync"},      {"frmOptions", "options"},
    {"frmLanguages", "languages"},
};

// The windows that leave Escape to these keys; dialogs and the windows with their own
// handling of Escape are not among them.
constexpr const char* kEscapeCloses[] = {"frmCalendar",       "frmHelp", "frmEnterMyTime",
                                         "frmMeetingPlanner", "frmMap",  "frmMapColor",
                                         "frmLanguages"};

bool ClosesOnEscape(const QString& windowName) {
    for (const char* name : kEscapeCloses)
        if (windowName == name) return true;
    return false;
}

}  // namespace

bool OpensChooser(const QEvent& event) {
    if (event.type() == QEvent::MouseButtonRelease) return true;
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.modifiers() == Qt::NoModifier &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
            key.key() == Qt::Key_Space);
}

QString HelpTopicOfWindow(const QString& windowName) {
    for (const WindowTopic& t : kTopics)
        if (windowName == t.window) return t.topic;
    return {};
}

WindowKeys::WindowKeys(std::function<void(const QString& topic)> showHelp, QObject* parent)
    : QObject(parent), showHelp_(std::move(showHelp)) {}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier) return QObject::eventFilter(watched, event);
    // The top-level window decides, not the focused child: a key pressed in an edit box of
    // frmSearch is looked up as frmSearch.
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (key->key() == Qt::Key_F1) {
        const QString topic = HelpTopicOfWindow(window->objectName());
        // F1 in a window without a topic passes on unhandled, so the window's own handling still
        // sees it.
        if (topic.isEmpty()) return QObject::eventFilter(watched, event);
        showHelp_(topic);
        return true;
    }
    if (key->key() == Qt::Key_Escape && ClosesOnEscape(window->objectName())) {
        // findChild also searches child windows, so only a button belonging to this very window
        // counts; when that button is missing or hidden, the window is closed instead.
        auto* cancel = window->findChild<QPushButton*>("cmdCancel");
        if (cancel && cancel->window() == window && cancel->isVisible())
            cancel->click();
        else
            window->close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace chronivo
