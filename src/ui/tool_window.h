#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/shell_state.h"
#include "ui/window_hub.h"
#include "ui/window_placement.h"

namespace chronivo {

struct World;

// What every tool window is built on: the world it shows, the message boxes it asks with, the
// error boundary its event handlers run in and, for a window the tray can bring back, the hub
// it reports its opening and closing to. A window writes only what is new about it.
//
// `QtBase` is QWidget for a plain window, QDialog for one with Enter and Escape buttons. The
// close box hides the window (none is deleted on close) after Closing() ran.
template <class QtBase>
class ToolWindowOf : public QtBase {
protected:
    ToolWindowOf(World& world, MessageBoxes& boxes, ErrorBoundary& errors, QWidget* parent,
                 Qt::WindowFlags flags, WindowHub* hub = nullptr,
                 std::optional<ToolWindowId> id = std::nullopt)
        : QtBase(parent, flags),
          world_(world),
          boxes_(boxes),
          errors_(errors),
          hub_(hub),
          id_(id) {}

    // Runs an event handler's work inside the error boundary; false after a fatal error.
    template <typename Work>
    bool Handle(const char* name, Work&& work) {
        return errors_.Run(name, std::forward<Work>(work));
    }
    // `slot` as a handler for connect() that runs inside the error boundary.
    template <typename Slot>
    auto Guarded(const char* name, Slot slot) {
        return chronivo::Guarded(&errors_, name, slot);
    }

    // Makes `control` a child of the window under the objectName tests find it by, and
    // returns it.
    template <typename Control>
    Control* Named(Control* control, const char* name) {
        control->setObjectName(QString::fromUtf8(name));
        control->setParent(this);
        return control;
    }

    // Places the window over `mainWindow` and keeps it on the screen; nothing without one.
    void PlaceOver(const QWidget* mainWindow) {
        if (mainWindow) PlaceOverMainWindowOnScreen(*this, *mainWindow);
    }
    // The same over the hub's main window.
    void PlaceOverMainWindow() { PlaceOver(hub_ ? hub_->MainWindowWidget() : nullptr); }

    // Tells the hub that the window opened or closed.
    void ReportOpen(bool open) {
        if (hub_ && id_) hub_->SetToolWindowOpen(*id_, open ? this : nullptr);
    }
    // Whether the hub counts the window as open.
    bool ReportedOpen() const { return hub_ && id_ && hub_->State().Open.IsOpen(*id_); }

    // What the close box does before the window hides.
    virtual void Closing() {}

    void closeEvent(QCloseEvent* event) override {
        Closing();
        QtBase::closeEvent(event);
    }

    World& world_;
    MessageBoxes& boxes_;
    ErrorBoundary& errors_;
    // The main window's services; null for a window that needs none.
    WindowHub* const hub_;

private:
    const std::optional<ToolWindowId> id_;
};

// A window with a title and a close box only: no minimise or maximise button.
inline constexpr Qt::WindowFlags kCloseOnlyWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

using ToolWindow = ToolWindowOf<QWidget>;
using ToolDialog = ToolWindowOf<QDialog>;

}  // namespace chronivo
