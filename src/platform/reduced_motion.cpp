/*
 * Reads the desktop's animation setting and keeps its inverse as the enabled property. The
 * constructor reads once without a signal, then sets up the watch: a native event filter on
 * Windows, a file system watcher elsewhere. Both lead to refresh(), which reads the setting again
 * and lets set() decide whether anything changed.
 */
#include "platform/reduced_motion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#endif

namespace {
#ifdef Q_OS_WIN
// WM_SETTINGCHANGE reaches every top-level window when a system setting (animations included)
// changes.
class SettingChangeFilter final : public QAbstractNativeEventFilter {
public:
    explicit SettingChangeFilter(ReducedMotion *owner) : m_owner(owner) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // Queued, so the setting is read after the message has been handled. The slot is found by
        // its name as text, so renaming refresh() or making it non-invokable breaks this without a
        // compile error.
        if (m_owner && type == "windows_generic_MSG" && static_cast<MSG *>(message)->message == WM_SETTINGCHANGE)
            QMetaObject::invokeMethod(m_owner.data(), "refresh", Qt::QueuedConnection);
        return false;
    }

private:
    // Becomes null when the owner is destroyed, and later messages are then ignored.
    QPointer<ReducedMotion> m_owner;
};
#else
QString gtkFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("gtk-3.0"));
}
#endif

bool readPlatformSetting()
{
#ifdef Q_OS_WIN
    BOOL animations = TRUE;
    // Windows reports whether animations are on, hence the negation; a failed query counts as no
    // wish for reduced motion.
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
        return !animations;
    return false;
#else
    const QString file = QDir(gtkFolder()).filePath(QStringLiteral("settings.ini"));
    if (!QFileInfo::exists(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    // A missing key gives an empty string and so leaves animations on. " False" is trimmed and
    // lowered to "false" and turns reduced motion on, as "0" does.
    const QString value =
        settings.value(QStringLiteral("Settings/gtk-enable-animations")).toString().trimmed().toLower();
    return value == QLatin1String("false") || value == QLatin1String("0");
#endif
}
} // namespace

ReducedMotion::ReducedMotion(QObject *parent) : QObject(parent), m_enabled(readPlatformSetting())
{
    watchPlatformSetting();
}

void ReducedMotion::watchPlatformSetting()
{
#ifdef Q_OS_WIN
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(new SettingChangeFilter(this));
#else
    // The settings file is often replaced rather than written in place, so its folder is watched
    // too (and the config folder, until the settings folder exists).
    m_watcher = new QFileSystemWatcher(this);
    // Safe to call repeatedly, since paths already watched are skipped. The watcher drops a path
    // once it is removed or replaced, so a new settings file has to be added again.
    const auto rewatch = [this] {
        const QString folder = gtkFolder();
        const QString file = QDir(folder).filePath(QStringLiteral("settings.ini"));
        const QString parent = QFileInfo(folder).absolutePath();
        for (const QString &path : {parent, folder, file})
            if (QFileInfo::exists(path) && !m_watcher->files().contains(path) &&
                !m_watcher->directories().contains(path))
                m_watcher->addPath(path);
    };
    rewatch();
    const auto changed = [this, rewatch](const QString &) {
        // Watching comes before reading, so a change made after the read is still reported.
        rewatch();
        refresh();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
#endif
}

void ReducedMotion::refresh()
{
    set(readPlatformSetting());
}

void ReducedMotion::set(bool enabled)
{
    // Folder events also come from unrelated files; they end here without a signal.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}
