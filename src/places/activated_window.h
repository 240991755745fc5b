#pragma once

#include "ui/tool_window.h"

class QEvent;
class QShowEvent;

namespace chronivo {

// A tool window with activation steps (FormActivate): the search and selection windows. The
// steps run when the window is shown, when it is brought to the front while open, and when the
// user comes back to it from elsewhere; not when a modal box of its own closes over it.
class ActivatedWindow : public ToolWindow {
protected:
    // `activateName` names the steps for the error boundary.
    ActivatedWindow(const char* activateName, World& world, MessageBoxes& boxes,
                    ErrorBoundary& errors, QWidget* parent, WindowHub& hub, ToolWindowId id)
        : ToolWindow(world, boxes, errors, parent, Qt::Window, &hub, id),
          activateName_(activateName) {}

    virtual void FormActivate() = 0;

    // Shows the window and brings it to the front.
    void ShowAndActivate();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RunActivation();

    const char* activateName_;
    // The activation steps ran since the window last lost the activation.
    bool activated_ = false;
    // The activation was lost to a modal message box, whose closing is no new activation.
    bool lostToModal_ = false;
};

}  // namespace chronivo
