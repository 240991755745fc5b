#pragma once

#include <QString>
#include <deque>
#include <vector>

class QFileDialog;
class QWidget;

namespace chronivo {

class MessageBoxes;

// Every file dialog of the program goes through this, so that tests can answer in advance.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The save dialog, starting in `folder` with `proposedName`; asks nothing before replacing
    // a file. The chosen full path, or empty text when the user cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& folder,
                                 const QString& proposedName) = 0;
    // The open dialog, starting in `folder` with `proposedName`. The chosen full path, or empty
    // text when the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& folder,
                                 const QString& proposedName) = 0;
};

// The save dialog, and before an existing file is replaced the question whether to replace it
// (Yes/No, No the default) over `parent`; after a No the dialog comes again. The chosen full
// path, or empty text when the user cancelled.
QString ChooseSaveFile(FileDialogs& dialogs, MessageBoxes& boxes, QWidget* parent,
                       const QString& folder, const QString& proposedName);

// In Qt's own file dialog, makes the size, kind and date columns as wide as their contents and
// gives the rest to the names; nothing for a desktop's dialog.
void FitFileDialogColumns(QFileDialog& dialog);

class QtFileDialogs : public FileDialogs {
public:
    QString SaveFileName(QWidget* parent, const QString& folder,
                         const QString& proposedName) override;
    QString OpenFileName(QWidget* parent, const QString& folder,
                         const QString& proposedName) override;
};

// Answers from a script (empty text = cancel when the script has run out) and records what the
// dialogs proposed.
class ScriptedFileDialogs : public FileDialogs {
public:
    struct Shown {
        QString folder;
        QString proposedName;
    };
    void Answer(const QString& path) { answers_.push_back(path); }
    QString SaveFileName(QWidget* parent, const QString& folder,
                         const QString& proposedName) override;
    QString OpenFileName(QWidget* parent, const QString& folder,
                         const QString& proposedName) override;
    const std::vector<Shown>& ShownDialogs() const { return shown_; }

private:
    std::deque<QString> answers_;
    std::vector<Shown> shown_;
};

}  // namespace chronivo
