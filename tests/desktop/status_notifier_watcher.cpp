#include "status_notifier_watcher.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QMutexLocker>
#include <QSemaphore>

namespace chronivo::test {
namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kConnectionName = QStringLiteral("chronivo-test-watcher");

}  // namespace

// A repeated registration is ignored, so the list keeps the order of first registration and holds
// no duplicates.
void RegisteredItems::Add(const QString& item) {
    QMutexLocker lock(&mutex_);
    if (!items_.contains(item)) items_.append(item);
}

// The list is returned by value, taken under the lock, so the test can read it while the watcher's
// thread goes on adding.
QStringList RegisteredItems::List() const {
    QMutexLocker lock(&mutex_);
    return items_;
}

void WatcherService::RegisterStatusNotifierItem(const QString& serviceOrPath,
                                                const QDBusMessage& message) {
    // An item names either its bus name (its object at the usual path) or an object path on
    // the caller's connection.
    const QString item = serviceOrPath.startsWith('/') ? message.service() + serviceOrPath
                                                       : serviceOrPath + kItemPath;
    // For example, a sender naming ":1.42" is stored as ":1.42/StatusNotifierItem", and a path
    // "/tray" sent from ":1.42" is stored as ":1.42/tray". In both forms the first slash separates
    // the bus name from the path.
    items_.Add(item);
    emit StatusNotifierItemRegistered(item);
}

// A watcher that was never started has no thread and nothing to undo. Otherwise the thread is
// joined first, so the service unregisters before the named connection goes away.
StatusNotifierWatcher::~StatusNotifierWatcher() {
    if (!thread_) return;
    thread_->quit();
    thread_->wait();
    QDBusConnection::disconnectFromBus(kConnectionName);
}

bool StatusNotifierWatcher::Start() {
    bool started = false;
    QSemaphore ready;
    // The connection, the service object and its event loop all live on the watcher's thread,
    // and end there.
    thread_.reset(QThread::create([this, &started, &ready] {
        QDBusConnection connection =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName);
        WatcherService service(items_);
        started = connection.isConnected() &&
                  connection.registerObject(kWatcherPath, &service,
                                            QDBusConnection::ExportAllSlots |
                                                QDBusConnection::ExportAllProperties |
                                                QDBusConnection::ExportAllSignals) &&
                  connection.registerService(kWatcherService);
        // This copy is needed because once ready is released, Start returns and its locals started
        // and ready no longer exist. The thread must not touch either of them after the release.
        const bool serve = started;
        ready.release();
        if (serve) {
            QEventLoop loop;
            loop.exec();
        }
        // This runs after the loop is quit, or straight away when setup failed.
        connection.unregisterService(kWatcherService);
        connection.unregisterObject(kWatcherPath);
    }));
    thread_->start();
    ready.acquire();
    return started;
}

// Returns false when no item has registered yet. Otherwise it returns whether the call could be
// queued.
bool StatusNotifierWatcher::ActivateFirstItem(int x, int y) {
    const QStringList items = RegisteredStatusNotifierItems();
    if (items.isEmpty()) return false;
    // The first slash splits the stored text: for ":1.42/tray", the left part ":1.42" is the
    // service and "/tray" is the object path.
    const qsizetype slash = items.front().indexOf('/');
    QDBusMessage call = QDBusMessage::createMethodCall(
        items.front().left(slash), items.front().mid(slash),
        QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
    call << x << y;
    // Not waited for: the item answers from the program's thread, which the caller runs.
    return QDBusConnection(kConnectionName).send(call);
}

}  // namespace chronivo::test
