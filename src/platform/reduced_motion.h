#pragma once

#include <QObject>
#include <QQmlEngine>

class QFileSystemWatcher;

// The platform's "reduce animations" setting. Windows: the client-area animation setting;
// elsewhere: the desktop's GTK animation setting. A change made while the client runs is noticed
// (the system's setting-change message on Windows, the settings file changing elsewhere), so a
// shown screen follows it at once.
class ReducedMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ReducedMotion)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
public:
    // No default constructor: QML would make a reader of its own instead of asking create().
    explicit ReducedMotion(QObject *parent);
    static ReducedMotion *create(QQmlEngine *, QJSEngine *);

    bool enabled() const { return m_enabled; }
    // Reads the setting again (the root view calls this when the window's surroundings change).
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void enabledChanged();

private:
    void set(bool enabled);
    void watchPlatformSetting();
    QFileSystemWatcher *m_watcher = nullptr;
    bool m_enabled = false;
};
