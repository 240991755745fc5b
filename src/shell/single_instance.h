#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <filesystem>

namespace chronivo {

// One running program per user and settings folder: two would each write timezone.ini at exit,
// the last one undoing the other's changes. The first start listens on a local socket named
// after both; a later start finds it there, asks the running program to come forward, and ends.
// Programs on different settings folders (tests in their own temporary folders) never meet.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const std::filesystem::path& settingsFolder, QObject* parent = nullptr);

    // True when no other program of this folder runs: this one listens from now on. False when
    // one runs; it has been asked to come forward.
    bool Claim();

    // The socket's full path, for messages and tests.
    const QString& SocketPath() const { return path_; }

signals:
    // A later start asked this program to come forward.
    void ComeForward();

private:
    bool AskRunningProgram();

    QString path_;
    QLocalServer server_;
};

}  // namespace chronivo
