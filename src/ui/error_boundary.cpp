#include "ui/error_boundary.h"

#include "base/text_file.h"
#include "ui/app_info.h"

namespace chronivo {

QString ErrorBoundary::FatalErrorText(const char* name, const char* description) {
    return QString::fromStdString(FatalError(name, description).what());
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
