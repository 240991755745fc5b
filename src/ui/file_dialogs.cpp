/*
 * Puts every file dialog behind the FileDialogs interface: QtFileDialogs runs a real QFileDialog,
 * while ScriptedFileDialogs replays answers queued with Answer and records each proposal.
 * ChooseSaveFile works on top of either one. The real dialog is told not to confirm overwrites, so
 * the replace question is asked here through MessageBoxes, and a No loops back to the dialog at
 * the file the user had chosen. RunFileDialog applies FitFileDialogColumns to every dialog it
 * builds.
 */
#include "ui/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include "ui/message_boxes.h"

namespace chronivo {

QString ChooseSaveFile(FileDialogs& dialogs, MessageBoxes& boxes, QWidget* parent,
                       const QString& folder, const QString& proposedName) {
    QString startFolder = folder;
    QString name = proposedName;
    for (;;) {
        const QString chosen = dialogs.SaveFileName(parent, startFolder, name);
        // Cancel (empty text) and a file that does not exist yet both end the loop with no
        // question; only an existing file needs one.
        if (chosen.isEmpty() || !QFileInfo::exists(chosen)) return chosen;
        // AskYesNo defaults to No, so pressing Enter keeps the existing file.
        if (boxes.AskYesNo(parent, QCoreApplication::translate(
                                       "chronivo::FileDialogs",
                                       "The file %1 already exists.\nDo you want to replace it?")
                                       .arg(QDir::toNativeSeparators(chosen))))
            return chosen;
        // Back to the dialog where the user was.
        const QFileInfo file(chosen);
        startFolder = file.absolutePath();
        name = file.fileName();
    }
}

void FitFileDialogColumns(QFileDialog& dialog) {
    // Only Qt's own dialog has the list; a desktop's dialog lays itself out.
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list == nullptr) return;
    // Size, kind and date as wide as what they show, the name taking the rest: at the
    // dialog's first size the columns would otherwise cut sizes, kinds and dates in the middle.
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    // Column 0 holds the names.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

namespace {

QString RunFileDialog(QWidget* parent, const QString& path, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, QString(), path);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // The replace question belongs to ChooseSaveFile; without this option a user going through it
    // would be asked twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Puts the proposed name in the name field; the folder came with the constructor.
    dialog.selectFile(QFileInfo(path).fileName());
    FitFileDialogColumns(dialog);
    // A rejected dialog gives empty text, which is the cancel answer every caller checks for.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& folder,
                                    const QString& proposedName) {
    return RunFileDialog(parent, QDir(folder).filePath(proposedName), QFileDialog::AcceptSave);
}

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& folder,
                                    const QString& proposedName) {
    return RunFileDialog(parent, QDir(folder).filePath(proposedName), QFileDialog::AcceptOpen);
}

QString ScriptedFileDialogs::OpenFileName(QWidget* parent, const QString& folder,
                                          const QString& proposedName) {
    // Open and save share one script and one record, so a test queues answers in the order the
    // dialogs come, whatever their kind.
    return SaveFileName(parent, folder, proposedName);
}

QString ScriptedFileDialogs::SaveFileName(QWidget*, const QString& folder,
                                          const QString& proposedName) {
    shown_.push_back({folder, proposedName});
    // Past the end of the script every dialog is cancelled, though its proposal was still recorded
    // above.
    if (answers_.empty()) return {};
    QString answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace chronivo
