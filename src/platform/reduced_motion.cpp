#include "platform/reduced_motion.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
bool readPlatformSetting()
{
#ifdef Q_OS_WIN
    BOOL animations = TRUE;
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
        return !animations;
    return false;
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString file = QDir(config).filePath(QStringLiteral("gtk-3.0/settings.ini"));
    if (!QFileInfo::exists(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("Settings/gtk-enable-animations")).toString().trimmed().toLower();
    return value == QLatin1String("false") || value == QLatin1String("0");
#endif
}
} // namespace

ReducedMotion::ReducedMotion() : m_enabled(readPlatformSetting()) {}

ReducedMotion &ReducedMotion::instance()
{
    static ReducedMotion *r = new ReducedMotion();
    return *r;
}

ReducedMotion *ReducedMotion::create(QQmlEngine *, QJSEngine *)
{
    ReducedMotion *r = &instance();
    QJSEngine::setObjectOwnership(r, QJSEngine::CppOwnership);
    return r;
}

void ReducedMotion::refresh()
{
    if (!m_pinned)
        set(readPlatformSetting());
}

void ReducedMotion::setForTesting(bool enabled)
{
    m_pinned = true;
    set(enabled);
}

void ReducedMotion::set(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}
