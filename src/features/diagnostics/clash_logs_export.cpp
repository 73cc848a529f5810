#include "features/diagnostics/clash_logs_export.h"

#include "features/connect/clash_log_store.h"
#include "features/diagnostics/diagnostics_text.h"

#include <QDir>
#include <QSaveFile>

ClashLogsExport::ClashLogsExport(ClashLogStore &store, Deps deps, QObject *parent)
    : QObject(parent), m_store(store), m_deps(std::move(deps))
{
}

QString ClashLogsExport::exportLogs(bool errorsOnly)
{
    QList<ClashLogEntry> snapshot = m_store.entries();
    if (errorsOnly)
        snapshot.removeIf([](const ClashLogEntry &e) { return !DiagnosticsText::isErrorLevel(e.level); });
    if (snapshot.isEmpty()) {
        m_deps.toast(ToastCenter::Kind::Warning,
                     errorsOnly ? QStringLiteral("No error logs to export") : QStringLiteral("No logs to export"), {},
                     0);
        return {};
    }
    const QString name = DiagnosticsText::clashLogFileName(m_deps.now());
    QString folder = m_deps.downloadsFolder ? m_deps.downloadsFolder() : QString();
    if (folder.isEmpty())
        folder = m_deps.documentsFolder ? m_deps.documentsFolder() : QString();

    const auto fail = [this](const QString &why) {
        m_deps.toast(ToastCenter::Kind::Error, QStringLiteral("Export failed"), why, 0);
        return QString();
    };
    if (folder.isEmpty())
        return fail(QStringLiteral("No downloads or documents folder"));
    // A fresh profile may not have the folder yet.
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(name));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray text = DiagnosticsText::renderClashLog(snapshot).toUtf8();
    if (file.write(text) != text.size() || !file.commit())
        return fail(file.errorString());
    if (m_deps.copyText)
        m_deps.copyText(path);
    m_deps.toast(ToastCenter::Kind::Success, QStringLiteral("Saved %1 lines").arg(snapshot.size()),
                 path + QStringLiteral(" (path copied)"), 0);
    return path;
}
