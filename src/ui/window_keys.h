#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace chronivo {

// The help topic (an anchor of the help page) of a window, by the window's object name; empty
// for a window without one.
QString HelpTopicOfWindow(const QString& windowName);

// A click on a box that opens a chooser, or Enter or Space in it: the boxes of places open the
// search from the keyboard as well as with the mouse.
bool OpensChooser(const QEvent& event);

// The keys every window of the program answers alike, watched for the whole application: F1
// opens the help topic of the window it is pressed in, and Escape closes the tool windows that
// have no Escape of their own, by their Cancel button where they have one, so that it does what
// Cancel does.
class WindowKeys : public QObject {
public:
    WindowKeys(std::function<void(const QString& topic)> showHelp, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> showHelp_;
};

}  // namespace chronivo
