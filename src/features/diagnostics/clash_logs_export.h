#pragma once

#include "features/diagnostics/diagnostics_toast.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class ClashLogStore;

// Writes the core log lines the store holds to a text file in the downloads folder (else the
// documents folder) and puts the file's path on the clipboard.
class ClashLogsExport final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DiagnosticsScreens")
    Q_DISABLE_COPY_MOVE(ClashLogsExport)

public:
    struct Deps {
        std::function<QString()> downloadsFolder; // empty when the platform has none
        std::function<QString()> documentsFolder;
        std::function<void(const QString &)> copyText;
        std::function<QDateTime()> now; // local time
        DiagnosticsToast toast;
    };

    ClashLogsExport(ClashLogStore &store, Deps deps, QObject *parent = nullptr);

    // Returns the written file's path, or an empty text when nothing was written.
    Q_INVOKABLE QString exportLogs(bool errorsOnly);

private:
    ClashLogStore &m_store;
    Deps m_deps;
};
