#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <vector>

namespace chronivo {

// The buttons of a message box.
// The buttons of a message box; the first is the default (Enter), except in YesNoDefaultNo.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel, RetryCancel };

// The icon of a message box.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };

// The code of the button that closed a box; Yes/No answers are stored as these numbers too.
inline constexpr int kMsgOk = 1;
inline constexpr int kMsgCancel = 2;
inline constexpr int kMsgRetry = 4;
inline constexpr int kMsgYes = 6;
inline constexpr int kMsgNo = 7;

struct MessageBoxRequest {
    QString prompt;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    // The window the box is centred over; null for a plain box placed by the desktop.
    QPointer<QWidget> window;
    // Above 0: the box closes itself after this many milliseconds, as its close button would.
    int autoCloseMs = 0;
};

// Which button of a Yes/No box Enter presses.
enum class YesNoDefault { No, Yes };

// The answer of a Yes/No/Cancel box; closing it is Cancel.
enum class YesNoCancel { Yes, No, Cancel };

// Every message box of the program goes through this, so that tests can answer in advance.
// The calls named for their intent centre the box over `window` (shown or hidden: a hidden
// window's last place counts; null leaves the place to the desktop); an empty caption is the
// application title.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box, waits for the answer and returns its button code (kMsgOk, kMsgYes, ...).
    virtual int Show(const MessageBoxRequest& request) = 0;

    // Tells the user something: an OK box without an icon.
    void Inform(QWidget* window, const QString& prompt, const QString& caption = {});
    // The same with the information icon.
    void Notice(QWidget* window, const QString& prompt, const QString& caption = {});
    // Warns about a problem: an OK box with the exclamation icon.
    void Warn(QWidget* window, const QString& prompt, const QString& caption = {});
    // Asks a Yes/No question; true for Yes. `icon` is shown beside the question.
    bool AskYesNo(QWidget* window, const QString& prompt, YesNoDefault byDefault = YesNoDefault::No,
                  MsgIcon icon = MsgIcon::None);
    // Asks to go on; true for OK.
    bool AskOkCancel(QWidget* window, const QString& prompt);
    // Asks a question with the question icon whose answer may also be to do nothing.
    YesNoCancel AskYesNoCancel(QWidget* window, const QString& prompt);

private:
    int Ask(QWidget* window, const QString& prompt, const QString& caption, MsgButtons buttons,
            MsgIcon icon);
};

// Real, modal Qt message boxes, moved over their window and kept on the screen.
class QtMessageBoxes : public MessageBoxes {
public:
    int Show(const MessageBoxRequest& request) override;
};

// Answers boxes from a script and records what was asked. Without a scripted answer a box gets
// the code of its first button (OK, Yes or Retry), as if the user pressed Enter.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    void Answer(int code) { answers_.push_back(code); }
    int Show(const MessageBoxRequest& request) override;

    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); }
    // The prompt of the last box shown; empty when none was.
    QString LastPrompt() const { return shown_.empty() ? QString() : shown_.back().prompt; }

private:
    std::deque<int> answers_;
    std::vector<MessageBoxRequest> shown_;
};

}  // namespace chronivo
