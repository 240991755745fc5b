/*
 * Finds the desktop's default plain-text editor for a report file, starts it as a child process
 * and later asks it to close. DefaultTextEditor asks xdg-mime for the text/plain application,
 * reads the Exec line of that application's desktop file and turns it into a program and arguments
 * with CommandFromDesktopExec; when any of these steps yields nothing, it falls back to xdg-open.
 * Start runs the command with its standard streams on the null device and keeps a QPointer to it,
 * which StartedProcessId and CloseStarted read.
 */
#include "platform/desktop_editor.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace chronivo {
namespace {

// Returns empty when xdg-mime cannot run, takes longer than three seconds or exits non-zero;
// otherwise its trimmed output is a desktop file name.
QString QueryDefaultTextApplication() {
    QProcess query;
    query.start("xdg-mime", {"query", "default", "text/plain"});
    if (!query.waitForFinished(3000) || query.exitCode() != 0) return {};
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

// The Exec line of the [Desktop Entry] group of a desktop file.
QString DesktopExecLine(const QString& desktopFile) {
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&file);
    bool inEntry = false;
    while (!in.atEnd()) {
        // Each group header resets inEntry, so an Exec= line in any later group is skipped.
        const QString line = in.readLine().trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.startsWith("Exec="))
            return line.mid(5);
    }
    return {};
}

}  // namespace

std::optional<EditorCommand> CommandFromDesktopExec(const QString& exec, const QString& file) {
    // splitCommand honours quotes: "editor --new %F" gives program editor with arguments --new and
    // the file.
    QStringList words = QProcess::splitCommand(exec);
    if (words.isEmpty()) return std::nullopt;
    EditorCommand command{words.takeFirst(), {}};
    bool fileGiven = false;
    for (const QString& word : words) {
        if (word == "%f" || word == "%F" || word == "%u" || word == "%U") {
            command.Arguments << file;
            fileGiven = true;
        } else if (word.size() == 2 && word[0] == '%' && word[1] != '%') {
            continue;  // icon, name, location: nothing the editor needs
        } else {
            command.Arguments << QString(word).replace("%%", "%");
        }
    }
    // An Exec line without a file field code still gets the file as its last argument.
    if (!fileGiven) command.Arguments << file;
    return command;
}

std::optional<EditorCommand> DesktopEditorLauncher::DefaultTextEditor(const QString& file) {
    const QString application = QueryDefaultTextApplication();
    if (!application.isEmpty()) {
        const QString desktopFile =
            QStandardPaths::locate(QStandardPaths::ApplicationsLocation, application);
        if (!desktopFile.isEmpty())
            if (auto command = CommandFromDesktopExec(DesktopExecLine(desktopFile), file))
                return command;
    }
    // Reached when xdg-mime fails, the desktop file is not found, or its Exec line is empty or
    // missing.
    if (!QStandardPaths::findExecutable("xdg-open").isEmpty())
        return EditorCommand{"xdg-open", {file}};
    return std::nullopt;
}

bool DesktopEditorLauncher::Start(const EditorCommand& command) {
    auto* process = new QProcess;
    // Nothing reads the editor's output, so it must not fill a pipe.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(command.Program, command.Arguments);
    // On a failed start only the new process is deleted; started_ keeps the editor started before.
    if (!process->waitForStarted(5000)) {
        delete process;
        return false;
    }
    // Once the editor ends it deletes itself, so started_ reads null and StartedProcessId returns
    // 0.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    started_ = process;
    return true;
}

qint64 DesktopEditorLauncher::StartedProcessId() const {
    return started_ ? started_->processId() : 0;
}

void DesktopEditorLauncher::CloseStarted() {
    // started_ is cleared either way, so a second call does nothing.
    if (started_ && started_->state() != QProcess::NotRunning) started_->terminate();
    started_ = nullptr;
}

}  // namespace chronivo
