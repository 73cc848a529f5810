#pragma once

#include "platform/link_source.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QLocalServer;

// One client per user: a later start hands its link (or just "show yourself") to the running one
// over a local socket only the user can reach, then ends. The running client is the link source.
class SingleInstance final : public LinkSource {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    static constexpr qsizetype kMaxLinkBytes = 4096;

    // `socketPath`: the socket's full path (normally in $XDG_RUNTIME_DIR).
    explicit SingleInstance(QString socketPath, std::optional<QString> startLink = std::nullopt,
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString defaultSocketPath();
    // The first argument that is a link of the client's scheme and not overlong.
    static std::optional<QString> linkFromArguments(const QStringList &arguments);

    // True when a running client took the link: this process should end.
    bool handOver(const QString &link, int timeoutMs = 2000);
    // Becomes the running client; a socket left by a client that died is replaced.
    bool listen();

    QCoro::Task<std::optional<QString>> initialLink() override;

Q_SIGNALS:
    // A later start: bring the window up.
    void showRequested();

private:
    void accept();

    QString m_path;
    std::optional<QString> m_startLink;
    QPointer<QLocalServer> m_server;
};
