/*
 * QtFileDialogs opens Qt's own save and open dialogs at the proposed name inside the given folder.
 * ScriptedFileDialogs instead records each request and hands out queued answers in order, so open
 * and save requests share one record and one queue.
 */
#include "shell/file_dialogs.h"

#include <QDir>
#include <QFileDialog>

namespace chronivo {

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& folder,
                                    const QString& proposedName) {
    // With DontConfirmOverwrite the dialog returns an existing file's name without asking first.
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
    // With no answer left, the empty string is returned, as a cancelled Qt dialog returns.
    if (answers_.empty()) return {};
    QString answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace chronivo
