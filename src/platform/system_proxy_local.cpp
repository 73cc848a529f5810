/*
 * Keeps three proxy values in a JSON file that is read afresh on each call, with nothing cached in
 * between. set() and clearOnce() read the record, change it and write it back whole; the two
 * readers return one value as text, empty when it is absent.
 */
#include "platform/system_proxy_local.h"
#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

LocalSystemProxy::LocalSystemProxy(QString recordFile) : m_file(std::move(recordFile))
{
}

QString LocalSystemProxy::defaultRecordFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/system_proxy.json");
}

LocalSystemProxy::Record LocalSystemProxy::readRecord(const QString &file)
{
    // A file that cannot be opened or parsed gives a record with no values, the same as an empty
    // one. A value of the wrong JSON type is likewise left out.
    Record r;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    if (o.value(QStringLiteral("ProxyEnable")).isDouble())
        r.proxyEnable = o.value(QStringLiteral("ProxyEnable")).toInt();
    if (o.value(QStringLiteral("ProxyServer")).isString())
        r.proxyServer = o.value(QStringLiteral("ProxyServer")).toString();
    if (o.value(QStringLiteral("ProxyOverride")).isString())
        r.proxyOverride = o.value(QStringLiteral("ProxyOverride")).toString();
    return r;
}

bool LocalSystemProxy::writeRecord(const QString &file, const Record &record, QString *error)
{
    // A folder that cannot be made shows up as a failed open below.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QJsonObject o;
    if (record.proxyEnable)
        o.insert(QStringLiteral("ProxyEnable"), *record.proxyEnable);
    if (record.proxyServer)
        o.insert(QStringLiteral("ProxyServer"), *record.proxyServer);
    if (record.proxyOverride)
        o.insert(QStringLiteral("ProxyOverride"), *record.proxyOverride);
    // QSaveFile writes to a temporary file and replaces the old one only at commit(), so a failed
    // write leaves the previous record in place.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(o).toJson()) < 0 || !f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

QCoro::Task<PlatformResult<void>> LocalSystemProxy::set(QString host, int port, QString bypass)
{
    if (port < 1 || port > 65535)
        co_return std::unexpected(QStringLiteral("refused proxy values (port %1)").arg(port));
    Record r = readRecord(m_file);
    r.proxyEnable = 1;
    r.proxyServer = QStringLiteral("%1:%2").arg(host).arg(port);
    r.proxyOverride = bypass;
    QString error;
    if (!writeRecord(m_file, r, &error))
        co_return std::unexpected(error);
    co_return {};
}

QCoro::Task<PlatformResult<SystemProxy::ClearOutcome>> LocalSystemProxy::clearOnce()
{
    Record r = readRecord(m_file);
    // Zero is written rather than the value removed: the check at the end compares with 0, and an
    // absent value would count as NotVerified.
    r.proxyEnable = 0;
    r.proxyServer.reset();
    r.proxyOverride.reset();
    QString error;
    if (!writeRecord(m_file, r, &error))
        co_return std::unexpected(error);
    // Like the Windows script: read it back and report what is really there.
    co_return readRecord(m_file).proxyEnable == 0 ? ClearOutcome::Cleared : ClearOutcome::NotVerified;
}

QCoro::Task<PlatformResult<QString>> LocalSystemProxy::readEnabled()
{
    const Record r = readRecord(m_file);
    co_return r.proxyEnable ? QString::number(*r.proxyEnable) : QString();
}

QCoro::Task<PlatformResult<QString>> LocalSystemProxy::readServer()
{
    co_return readRecord(m_file).proxyServer.value_or(QString());
}
