#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace chronivo {

// A program and its arguments, started without a shell.
struct EditorCommand {
    QString Program;
    QStringList Arguments;
};

// Starts and closes the report's editor; tests put a fake in its place.
class EditorLauncher {
public:
    virtual ~EditorLauncher() = default;
    // The desktop's default application for plain text, opening `file`; nothing when the
    // desktop names none.
    virtual std::optional<EditorCommand> DefaultTextEditor(const QString& file) = 0;
    // Starts the command as the editor of the newest report; false when it cannot be started.
    virtual bool Start(const EditorCommand& command) = 0;
    // Asks the editor started last to close, as closing its windows would, if it still runs.
    virtual void CloseStarted() = 0;
};

}  // namespace chronivo
