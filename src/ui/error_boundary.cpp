#include "ui/error_boundary.h"

#include <QCoreApplication>

#include "base/text_file.h"
#include "ui/app_info.h"
#include "ui/engine_texts.h"

namespace chronivo {

namespace {

// An engine text in the user's language. A text longer than the box shows quotes a file rather
// than saying a known sentence; it stays as it is, for the box to cut with its full length.
QString Translated(const std::string& text) {
    if (text.size() > ErrorBoundary::kMaxMessageLength) return QString::fromStdString(text);
    return EngineText(text);
}

}  // namespace

QString ErrorBoundary::FatalErrorText(const char* name, const char* description) {
    // The procedure's name is the program's own and stays as it is.
    return QCoreApplication::translate("chronivo::ErrorBoundary", "Error in %1 : %2")
        .arg(QString::fromUtf8(name), Translated(description));
}

QString ErrorBoundary::AbortErrorText(const char* text) {
    return Translated(text);
}

void ErrorBoundary::Fail(const QString& text) {
    // A second failure while the first box is up (a timer firing inside the box's own event
    // loop) stacks no second box: the first one ends the program when it is closed.
    if (state_.ErrorSeen) return;
    state_.ErrorSeen = true;
    MessageBoxRequest request;
    // The text may quote a file's contents; a box of megabytes cannot be read or even drawn.
    request.prompt =
        QString::fromStdString(ShortenForMessage(text.toStdString(), kMaxMessageLength));
    request.title = QString::fromUtf8(kAppTitle);
    request.buttons = MsgButtons::Ok;
    boxes_.Show(request);
    endAtOnce_(1);
}

}  // namespace chronivo
