#pragma once

#include <QDBusMessage>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <memory>

namespace chronivo::test {

// The tray icons a watcher stand-in has seen register, shared between its thread and the test.
class RegisteredItems {
public:
    void Add(const QString& item);
    QStringList List() const;

private:
    mutable QMutex mutex_;
    QStringList items_;
};

// The watcher's D-Bus face (org.kde.StatusNotifierWatcher): a host is registered, and the items
// that register are recorded as "bus name/object path".
class WatcherService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)

public:
    explicit WatcherService(RegisteredItems& items) : items_(items) {}
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }
    QStringList RegisteredStatusNotifierItems() const { return items_.List(); }

public slots:
    void RegisterStatusNotifierItem(const QString& serviceOrPath, const QDBusMessage& message);
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    RegisteredItems& items_;
};

// A stand-in for the desktop's tray host on the session bus. It answers on a thread and a bus
// connection of its own, because Qt asks the watcher with blocking calls from the program's
// thread, which would otherwise wait for itself.
class StatusNotifierWatcher {
public:
    StatusNotifierWatcher() = default;
    ~StatusNotifierWatcher();

    // Takes the watcher's name on the session bus; false when the bus or the name is not there.
    bool Start();

    QStringList RegisteredStatusNotifierItems() const { return items_.List(); }

    // Asks the first registered item to activate, as a host does on a left click.
    bool ActivateFirstItem(int x = 0, int y = 0);

private:
    RegisteredItems items_;
    std::unique_ptr<QThread> thread_;
};

}  // namespace chronivo::test
