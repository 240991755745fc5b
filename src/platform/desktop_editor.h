#pragma once

#include <QPointer>

#include "platform/editor_launcher.h"

class QProcess;

namespace chronivo {

// The report's editor as a child process of Chronivo, so that it can be asked to close
// (SIGTERM) before the next report opens without any risk of signalling another program that
// took over its process id. The processes are left running when Chronivo ends.
class DesktopEditorLauncher : public EditorLauncher {
public:
    // The application xdg-mime names for text/plain, started directly from its desktop file so
    // that the process is the editor itself; xdg-open when the desktop file cannot be read.
    std::optional<EditorCommand> DefaultTextEditor(const QString& file) override;
    bool Start(const EditorCommand& command) override;
    void CloseStarted() override;
    // The process id of the editor started last while it runs; 0 otherwise.
    qint64 StartedProcessId() const;

private:
    QPointer<QProcess> started_;
};

// The program and arguments of a desktop file's Exec line for opening `file`; nothing when the
// line is empty. Field codes for files and URLs take the file; other field codes are dropped.
std::optional<EditorCommand> CommandFromDesktopExec(const QString& exec, const QString& file);

}  // namespace chronivo
