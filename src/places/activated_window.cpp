/*
 * Decides when a tool window's FormActivate steps run. showEvent and ShowAndActivate run them
 * directly and set activated_, so the WindowActivate event that follows skips them. A deactivation
 * clears the flag and notes whether a modal widget took the focus.
 */
#include "places/activated_window.h"

#include <QApplication>
#include <QEvent>
#include <QShowEvent>

namespace chronivo {

void ActivatedWindow::RunActivation() {
    Handle(activateName_, [this] { FormActivate(); });
    activated_ = true;
}

void ActivatedWindow::ShowAndActivate() {
    const bool wasVisible = isVisible();
    show();
    raise();
    activateWindow();
    // A first show runs the activation from showEvent; an open window comes to the front again.
    if (wasVisible) RunActivation();
}

bool ActivatedWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The steps are skipped when they already ran, or when the focus comes back from a modal
        // box.
        if (!activated_ && !lostToModal_ && isVisible())
            Handle(activateName_, [this] { FormActivate(); });
        activated_ = true;
        lostToModal_ = false;
    } else if (event->type() == QEvent::WindowDeactivate) {
        activated_ = false;
        lostToModal_ = QApplication::activeModalWidget() != nullptr;
    }
    return ToolWindow::event(event);
}

void ActivatedWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    RunActivation();
}

}  // namespace chronivo
