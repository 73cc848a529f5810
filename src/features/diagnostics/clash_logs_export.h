#pragma once

#include "features/diagnostics/diagnostics_toast.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>

class AppFolders;
class ClashLogStore;
class Clock;

// Writes the core log lines the store holds to a text file in the downloads folder (else the
// documents folder) and puts the file's path on the clipboard.
class ClashLogsExport final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DiagnosticsScreens")
    Q_DISABLE_COPY_MOVE(ClashLogsExport)

public:
    using CopyText = std::function<void(const QString &)>;

    // The file is named after the local time by `clock`.
    ClashLogsExport(ClashLogStore &store, std::shared_ptr<const AppFolders> folders, const Clock &clock,
                    CopyText copyText, DiagnosticsToast toast, QObject *parent = nullptr);

    // Returns the written file's path, or an empty text when nothing was written.
    Q_INVOKABLE QString exportLogs(bool errorsOnly);

private:
    ClashLogStore &m_store;
    std::shared_ptr<const AppFolders> m_folders;
    const Clock &m_clock;
    CopyText m_copyText;
    DiagnosticsToast m_toast;
};
