/*
 * Takes one snapshot of the log store, filters it if asked, picks a target folder, writes the
 * rendered text and reports by toast. Each early exit shows a toast and returns an empty string,
 * so the result alone tells the caller whether a file was written. The copied path and the success
 * toast come only after the file is committed.
 */
#include "features/diagnostics/clash_logs_export.h"

#include "core/utils/clock.h"
#include "features/connect/clash_log_store.h"
#include "features/diagnostics/diagnostics_text.h"
#include "platform/app_folders.h"

#include <QDir>
#include <QSaveFile>

ClashLogsExport::ClashLogsExport(ClashLogStore &store, std::shared_ptr<const AppFolders> folders, const Clock &clock,
                                 CopyText copyText, DiagnosticsToast toast, QObject *parent)
    : QObject(parent), m_store(store), m_folders(std::move(folders)), m_clock(clock), m_copyText(std::move(copyText)),
      m_toast(std::move(toast))
{
}

QString ClashLogsExport::exportLogs(bool errorsOnly)
{
    // A list of its own, so the filter below removes rows from this copy and not from the store.
    QList<ClashLogEntry> snapshot = m_store.entries();
    if (errorsOnly)
        snapshot.removeIf([](const ClashLogEntry &e) { return !DiagnosticsText::isErrorLevel(e.level); });
    if (snapshot.isEmpty()) {
        m_toast(ToastCenter::Kind::Warning,
                errorsOnly ? QStringLiteral("No error logs to export") : QStringLiteral("No logs to export"), {}, 0);
        return {};
    }
    const QString name = DiagnosticsText::clashLogFileName(m_clock.now().toLocalTime());
    QString folder = m_folders ? m_folders->downloads() : QString();
    if (folder.isEmpty() && m_folders)
        folder = m_folders->documents();

    const auto fail = [this](const QString &why) {
        m_toast(ToastCenter::Kind::Error, QStringLiteral("Export failed"), why, 0);
        return QString();
    };
    if (folder.isEmpty())
        return fail(QStringLiteral("No downloads or documents folder"));
    // A fresh profile may not have the folder yet.
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(name));
    // QSaveFile writes to a temporary file and puts it under the final name on commit(), so a
    // failed export leaves no half-written log there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray text = DiagnosticsText::renderClashLog(snapshot).toUtf8();
    // write() counts bytes, so it is compared with the size of the UTF-8 text. A short write skips
    // commit(), and the unfinished file is dropped when `file` goes out of scope.
    if (file.write(text) != text.size() || !file.commit())
        return fail(file.errorString());
    if (m_copyText)
        m_copyText(path);
    m_toast(ToastCenter::Kind::Success, QStringLiteral("Saved %1 lines").arg(snapshot.size()),
            path + QStringLiteral(" (path copied)"), 0);
    return path;
}
