#include "shell/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <cstdlib>

namespace chronivo {
namespace {

// The user's private runtime folder where there is one; the shared temporary folder else, where
// the user id in the name keeps users apart.
QString SocketFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const QFileInfo folder(QString::fromLocal8Bit(runtime));
        if (folder.isAbsolute() && folder.isDir() && folder.isWritable())
            return folder.absoluteFilePath();
    }
    return QDir::tempPath();
}

QString SocketPathFor(const std::filesystem::path& settingsFolder) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::weakly_canonical(settingsFolder, ec);
    if (ec) folder = std::filesystem::absolute(settingsFolder, ec);
    const QByteArray key = QCryptographicHash::hash(QByteArray::fromStdString(folder.string()),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    return SocketFolder() +
           QString("/chronivo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(key));
}

// A socket file that another user put in a shared folder is not ours to trust or remove.
bool IsOthersFile(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid != ::getuid();
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& settingsFolder, QObject* parent)
    : QObject(parent), path_(SocketPathFor(settingsFolder)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_.nextPendingConnection()) {
            caller->disconnectFromServer();
            caller->deleteLater();
            emit ComeForward();
        }
    });
}

bool SingleInstance::AskRunningProgram() {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(1000)) return false;
    socket.write("show\n");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Claim() {
    // A planted file leaves this program on its own rather than stopping it.
    if (IsOthersFile(path_)) return true;
    if (AskRunningProgram()) return false;
    // Two starts at the same moment: the lock lets one listen before the other looks again.
    QLockFile lock(path_ + ".lock");
    lock.tryLock(3000);
    if (AskRunningProgram()) return false;
    // What is left is the socket of a program that was killed.
    QLocalServer::removeServer(path_);
    server_.listen(path_);
    return true;
}

}  // namespace chronivo
