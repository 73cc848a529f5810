/*
 * Keeps typed preferences on top of QSettings, in the registry on Windows and in an ini file
 * elsewhere. Setters hand values straight to QSettings, while getters check the type that comes
 * back and return nullopt when it does not fit. Whether the store can be saved to is judged when
 * an ini file is opened and again in sync(), which announces the first failure.
 */
#include "platform/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

std::shared_ptr<Preferences> Preferences::openDefault()
{
#ifdef Q_OS_WIN
    // Plain new, because make_shared cannot reach the private constructor.
    return std::shared_ptr<Preferences>(new Preferences(std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orva"), QStringLiteral("OrvaVPN"))));
#else
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return std::make_shared<Preferences>(QDir(dir).filePath(QStringLiteral("preferences.ini")));
#endif
}

namespace {
// Whether an ini file can be read and replaced where it is: the file itself, or the nearest folder
// that exists on the way to it when it is not there yet.
bool iniFileUsable(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.isFile() && file.isReadable() && file.isWritable();
    QFileInfo folder(file.absolutePath());
    // Climbs to the nearest existing ancestor: for /a/b/c.ini with only /a present, /a/b is
    // missing, so /a is the folder tested. At the root the parent equals the folder itself, which
    // ends the loop.
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (parent == folder.absoluteFilePath())
            return false;
        folder = QFileInfo(parent);
    }
    return folder.isDir() && folder.isWritable();
}
} // namespace

Preferences::Preferences(const QString &iniPath, QObject *parent)
    : QObject(parent), m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)),
      m_existedAtOpen(QFileInfo::exists(iniPath)), m_canSave(iniFileUsable(iniPath))
{
    if (m_canSave && m_settings->status() == QSettings::AccessError)
        m_canSave = false;
}

// There is no path to test here, so having keys stands for having existed. m_settings is declared
// first and is already filled; the parameter is empty by then.
Preferences::Preferences(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)), m_existedAtOpen(!m_settings->allKeys().isEmpty())
{
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

std::optional<bool> Preferences::getBool(const QString &key) const
{
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // A value set in this run keeps its type, but one parsed from an ini file comes back as a
    // string. Only the exact lower-case words count.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s == QLatin1String("true"))
            return true;
        if (s == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

std::optional<qint64> Preferences::getInt(const QString &key) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt ||
        v.typeId() == QMetaType::ULongLong)
        return v.toLongLong();
    // Text from an ini file must be a whole decimal number: "42" reads as 42, "42.5" as absent.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

std::optional<double> Preferences::getDouble(const QString &key) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid() || v.typeId() == QMetaType::Bool)
        return std::nullopt;
    bool ok = false;
    // Going through text lets an integer 3 read as 3.0 and an ini file's "1.5" as 1.5.
    const double d = v.toString().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QString> Preferences::getString(const QString &key) const
{
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
        return v.toString();
    return std::nullopt;
}

void Preferences::setBool(const QString &key, bool value)
{
    m_settings->setValue(key, value);
}

void Preferences::setInt(const QString &key, qint64 value)
{
    m_settings->setValue(key, value);
}

void Preferences::setDouble(const QString &key, double value)
{
    m_settings->setValue(key, value);
}

void Preferences::setString(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
}

void Preferences::remove(const QString &key)
{
    m_settings->remove(key);
}

bool Preferences::sync()
{
    m_settings->sync();
    // m_canSave serves as the once-only latch, so a store already found unusable at opening emits
    // nothing here. It is cleared before the signal, so slots see canSave() as false.
    if (m_settings->status() == QSettings::AccessError && m_canSave) {
        m_canSave = false;
        Q_EMIT saveFailed();
    }
    return m_settings->status() == QSettings::NoError;
}
