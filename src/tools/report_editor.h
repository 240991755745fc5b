#pragma once

// Report files and the editor: every report replaces TZREPORT.TXT and opens in a text editor,
// the one started for the report before is asked to close first, and "Save Report As..." copies
// the last report to a file of the user's choice.

#include <QString>
#include <filesystem>
#include <optional>

#include "platform/editor_launcher.h"
#include "reports/report_text.h"

class QWidget;

namespace chronivo {

struct World;
class MessageBoxes;
class FileDialogs;

class ReportEditor {
public:
    ReportEditor(World& world, MessageBoxes& boxes, EditorLauncher& launcher, FileDialogs& dialogs)
        : world_(world), boxes_(boxes), launcher_(launcher), dialogs_(dialogs) {}

    // TZREPORT.TXT in the program's folder.
    std::filesystem::path ReportFile() const;

    // Replaces the report file with `lines` and opens it in the editor. When the file cannot be
    // written a message over `window` says so and the previous report stays. False then.
    bool PublishReport(const ReportLines& lines, QWidget* window);

    // Opens the report file in the editor, closing the one started for the previous report;
    // when no editor can be started, a message over `window` names the report file.
    void OpenReportInEditor(QWidget* window);

    // Settles EditorPath: kept when it names an executable program (a path, or a name found
    // on PATH), emptied otherwise. The command that opens `file`: EditorPath, or the desktop's
    // default application for plain text when EditorPath is empty or "Notepad".
    std::optional<EditorCommand> GetEditorPath(const QString& file);

    // "Save Report As...": copies the report file to a file the user chooses.
    void SaveReportAs(QWidget* mainWindow);

private:
    World& world_;
    MessageBoxes& boxes_;
    EditorLauncher& launcher_;
    FileDialogs& dialogs_;
};

}  // namespace chronivo
