#include "ui/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/message_boxes.h"

namespace chronivo {

QString ChooseSaveFile(FileDialogs& dialogs, MessageBoxes& boxes, QWidget* parent,
                       const QString& folder, const QString& proposedName) {
    QString startFolder = folder;
    QString name = proposedName;
    for (;;) {
        const QString chosen = dialogs.SaveFileName(parent, startFolder, name);
        if (chosen.isEmpty() || !QFileInfo::exists(chosen)) return chosen;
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

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& folder,
                                    const QString& proposedName) {
    return QFileDialog::getSaveFileName(parent, QString(), QDir(folder).filePath(proposedName),
                                        QString(), nullptr, QFileDialog::DontConfirmOverwrite);
}

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& folder,
                                    const QString& proposedName) {
    return QFileDialog::getOpenFileName(parent, QString(), QDir(folder).filePath(proposedName));
}

QString ScriptedFileDialogs::OpenFileName(QWidget* parent, const QString& folder,
                                          const QString& proposedName) {
    return SaveFileName(parent, folder, proposedName);
}

QString ScriptedFileDialogs::SaveFileName(QWidget*, const QString& folder,
                                          const QString& proposedName) {
    shown_.push_back({folder, proposedName});
    if (answers_.empty()) return {};
    QString answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace chronivo
