/*
 * Writes each report to one file in the world's write folder, opens it in a text editor, and
 * copies it elsewhere on request. PublishReport writes the file and then hands over to
 * OpenReportInEditor, which gets its command from GetEditorPath and asks the launcher to close the
 * editor it started before. GetEditorPath also rewrites the stored EditorPath setting.
 * SaveReportAs reads the whole report file and writes it atomically to the chosen path, then
 * remembers that path's name and folder in the settings for the next dialog.
 */
#include "tools/report_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <fstream>
#include <iterator>

#include "base/text_file.h"
#include "engine/world.h"
#include "reports/report_file.h"
#include "ui/engine_texts.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"

namespace chronivo {
namespace {

// The special value Windows installations stored for their own editor; here it means the
// desktop's editor.
constexpr const char* kNotepad = "Notepad";

// A command with a slash is checked as a file that exists and may be executed; a bare name counts
// only when a search of PATH finds it. For example, "gedit" is looked up on PATH, while
// "/usr/bin/gedit" is checked directly.
bool IsExecutableProgram(const QString& command) {
    if (command.contains('/')) {
        const QFileInfo file(command);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(command).isEmpty();
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

std::filesystem::path ReportEditor::ReportFile() const {
    return world_.WriteFolder() / kReportFileName;
}

bool ReportEditor::PublishReport(const ReportLines& lines, QWidget* window) {
    // The editor is started only after the write succeeds, so a failed write never opens the
    // previous report as if it were new.
    if (!WriteReportFile(ReportFile(), lines)) {
        boxes_.Inform(window, QCoreApplication::translate("chronivo::ReportEditor",
                                                          "The report could not be written to %1")
                                  .arg(PathText(ReportFile())));
        return false;
    }
    OpenReportInEditor(window);
    return true;
}

std::optional<EditorCommand> ReportEditor::GetEditorPath(const QString& file) {
    std::string& editor = world_.Config.EditorPath;
    // This changes the setting itself: an EditorPath such as "/opt/ed" that is not executable is
    // emptied here, so later calls go straight to the default editor. "Notepad" is never checked
    // and never emptied.
    if (editor != kNotepad && !IsExecutableProgram(QString::fromStdString(editor))) editor.clear();
    if (!editor.empty() && editor != kNotepad)
        return EditorCommand{QString::fromStdString(editor), {file}};
    return launcher_.DefaultTextEditor(file);
}

void ReportEditor::OpenReportInEditor(QWidget* window) {
    const QString file = PathText(ReportFile());
    const std::optional<EditorCommand> command = GetEditorPath(file);
    // The previous editor is asked to close before any check, so it closes even when no new
    // command is found or the new one fails to start.
    launcher_.CloseStarted();
    if (!command || !launcher_.Start(*command))
        boxes_.Inform(window, QCoreApplication::translate(
                                  "chronivo::ReportEditor",
                                  "No text editor could be started. The report is in %1")
                                  .arg(file));
}

void ReportEditor::SaveReportAs(QWidget* mainWindow) {
    // Checked before the dialog, so the user is not asked for a target when there is nothing to
    // copy.
    if (!std::filesystem::exists(ReportFile())) {
        boxes_.Inform(
            mainWindow,
            QCoreApplication::translate(
                "chronivo::ReportEditor",
                "Sorry, you haven't created any report yet, please use Time Calculator first"));
        return;
    }
    Settings& config = world_.Config;
    const QString folder = config.LastReportFolder.empty()
                               ? PathText(world_.WriteFolder())
                               : QString::fromStdString(config.LastReportFolder);
    const QString chosen = ChooseSaveFile(dialogs_, boxes_, mainWindow, folder,
                                          QString::fromStdString(config.LastReportname));
    // A result is taken as a path only when it contains a slash, so an empty result from a
    // dismissed dialog ends here.
    if (!chosen.contains('/')) return;  // cancelled

    // The copy replaces the chosen file only once it is complete.
    std::ifstream in(ReportFile(), std::ios::binary);
    const std::string report((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    std::string why;
    // A stream left in a failed state means the report could not be read. The message then names
    // the report file rather than the write error carried in `why`.
    if (!in || !WriteFileAtomically(chosen.toStdString(), report, &why)) {
        const QString reason = in ? EngineText(why)
                                  : QCoreApplication::translate("chronivo::ReportEditor",
                                                                "the report %1 could not be read")
                                        .arg(PathText(ReportFile()));
        boxes_.Inform(mainWindow,
                      QCoreApplication::translate("chronivo::ReportEditor",
                                                  "The report could not be saved as %1: %2")
                          .arg(chosen, reason));
        return;
    }
    // The name and folder are remembered only after a successful save, so a failed save keeps the
    // previous defaults.
    const QFileInfo target(chosen);
    config.LastReportname = target.fileName().toStdString();
    config.LastReportFolder = target.absolutePath().toStdString();
}

}  // namespace chronivo
