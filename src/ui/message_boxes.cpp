/*
 * Builds message boxes from a MessageBoxRequest: the intent-named MessageBoxes calls fill a
 * request through Ask and pass it to the virtual Show. QtMessageBoxes maps the request's buttons
 * and icon onto a modal QMessageBox placed over its window, then turns the clicked button back
 * into a kMsg code. ScriptedMessageBoxes records the request and returns queued codes, or else the
 * code that Enter would give.
 */
#include "ui/message_boxes.h"

#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

#include "ui/app_info.h"
#include "ui/msg_box_over_window.h"

namespace chronivo {
namespace {

// A message box that moves itself over its window as it appears. QMessageBox settles its size
// in its own showEvent, and the window is mapped only after that, so the box never shows up at
// the wrong place first.
class PositionedMessageBox : public QMessageBox {
public:
    explicit PositionedMessageBox(QWidget* overWindow)
        : QMessageBox(overWindow), overWindow_(overWindow) {}

protected:
    // The base showEvent runs first, so size() is the settled one when the box is placed.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // A null or destroyed window leaves the placement to the desktop.
        if (overWindow_)
            move(PlaceBoxOverWindow(overWindow_->frameGeometry(), size(),
                                    ScreenRectFor(*overWindow_))
                     .topLeft());
    }

private:
    QPointer<QWidget> overWindow_;
};

QMessageBox::StandardButtons QtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return QMessageBox::Ok;
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
        // Both Yes/No kinds have the same buttons; Show makes No the default for YesNoDefaultNo.
        case MsgButtons::YesNoDefaultNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enumerators.
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

int ButtonCode(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return kMsgOk;
        case QMessageBox::Yes:
            return kMsgYes;
        case QMessageBox::No:
            return kMsgNo;
        case QMessageBox::Retry:
            return kMsgRetry;
        // Any other button counts as Cancel, including NoButton when clickedButton is null.
        default:
            return kMsgCancel;
    }
}

// The code Enter gives for each button set, matching the default button Show sets: YesNoDefaultNo
// answers No, and the others answer with their first button.
int FirstButtonCode(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
            return kMsgOk;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return kMsgYes;
        case MsgButtons::YesNoDefaultNo:
            return kMsgNo;
        case MsgButtons::RetryCancel:
            return kMsgRetry;
    }
    return kMsgOk;
}

}  // namespace

int MessageBoxes::Ask(QWidget* window, const QString& prompt, const QString& caption,
                      MsgButtons buttons, MsgIcon icon) {
    MessageBoxRequest request;
    request.prompt = prompt;
    // An empty caption means the application title.
    request.title = caption.isEmpty() ? QString::fromUtf8(kAppTitle) : caption;
    request.buttons = buttons;
    request.icon = icon;
    request.window = window;
    return Show(request);
}

void MessageBoxes::Inform(QWidget* window, const QString& prompt, const QString& caption) {
    Ask(window, prompt, caption, MsgButtons::Ok, MsgIcon::None);
}

void MessageBoxes::Notice(QWidget* window, const QString& prompt, const QString& caption) {
    Ask(window, prompt, caption, MsgButtons::Ok, MsgIcon::Information);
}

void MessageBoxes::Warn(QWidget* window, const QString& prompt, const QString& caption) {
    Ask(window, prompt, caption, MsgButtons::Ok, MsgIcon::Exclamation);
}

bool MessageBoxes::AskYesNo(QWidget* window, const QString& prompt, YesNoDefault byDefault,
                            MsgIcon icon) {
    const MsgButtons buttons =
        byDefault == YesNoDefault::No ? MsgButtons::YesNoDefaultNo : MsgButtons::YesNo;
    // Any code other than Yes, whether No or a scripted Cancel, gives false.
    return Ask(window, prompt, {}, buttons, icon) == kMsgYes;
}

bool MessageBoxes::AskOkCancel(QWidget* window, const QString& prompt) {
    return Ask(window, prompt, {}, MsgButtons::OkCancel, MsgIcon::None) == kMsgOk;
}

YesNoCancel MessageBoxes::AskYesNoCancel(QWidget* window, const QString& prompt) {
    // Every code other than Yes and No, including a close counted as Cancel, comes out as Cancel.
    switch (Ask(window, prompt, {}, MsgButtons::YesNoCancel, MsgIcon::Question)) {
        case kMsgYes:
            return YesNoCancel::Yes;
        case kMsgNo:
            return YesNoCancel::No;
        default:
            return YesNoCancel::Cancel;
    }
}

int QtMessageBoxes::Show(const MessageBoxRequest& request) {
    // A stack object: exec() blocks until the box is answered, so the box outlives the whole
    // exchange.
    PositionedMessageBox box(request.window);
    box.setWindowTitle(request.title);
    box.setText(request.prompt);
    box.setIcon(QtIcon(request.icon));
    box.setStandardButtons(QtButtons(request.buttons));
    if (request.buttons == MsgButtons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
    // Closing is what the close button does: a box with an OK or Cancel button answers with it,
    // a Yes/No box has no close answer and stays.
    if (request.autoCloseMs > 0) QTimer::singleShot(request.autoCloseMs, &box, &QWidget::close);
    box.exec();
    return ButtonCode(box.standardButton(box.clickedButton()));
}

int ScriptedMessageBoxes::Show(const MessageBoxRequest& request) {
    // Recorded before answering, so Shown() lists a box even when its answer came from the
    // fallback.
    shown_.push_back(request);
    // With the script used up, the box answers with FirstButtonCode; for example, an AskYesNo with
    // the default No gets kMsgNo and returns false.
    if (answers_.empty()) return FirstButtonCode(request.buttons);
    const int code = answers_.front();
    // Scripted codes are returned as given, without a check against the box's buttons.
    answers_.pop_front();
    return code;
}

}  // namespace chronivo
