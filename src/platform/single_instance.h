#pragma once

#include "platform/link_source.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class QLocalServer;

// The waits of the hand-over, with the product's values; tests pass short ones.
struct SingleInstanceTimings {
    // Each step of a hand-over (connect, send, the running client's answer): a listener that takes
    // the connection but never answers (a frozen client, a stranger) does not keep a start waiting.
    std::chrono::milliseconds answerLimit{1500};
    // How long the running client waits for a later start to send its link.
    std::chrono::milliseconds peerLimit{3000};
};

// One client per user: a later start hands its link (or just "show yourself") to the running one
// over a local socket only the user can reach, then ends. The running client is the link source.
class SingleInstance final : public LinkSource {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    static constexpr qsizetype kMaxLinkBytes = 4096;

    // `socketPath`: the socket's full path (normally in $XDG_RUNTIME_DIR).
    explicit SingleInstance(QString socketPath, std::optional<QString> startLink = std::nullopt,
                            SingleInstanceTimings timings = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString defaultSocketPath();
    // The first argument that is a link of the client's scheme and not overlong.
    static std::optional<QString> linkFromArguments(const QStringList &arguments);

    // True when a running client took the link (it answers once it has it): this process should
    // end. No answer within the limit, and this process goes on as the running client.
    bool handOver(const QString &link);
    // Becomes the running client; a socket left by a client that died (or one that no longer
    // answers) is replaced. False, with a warning in the log, when the path cannot be had: this
    // client then runs alone, out of reach of later starts.
    bool listen();

    QCoro::Task<std::optional<QString>> initialLink() override;

Q_SIGNALS:
    // A later start: bring the window up.
    void showRequested();

private:
    void accept();

    QString m_path;
    std::optional<QString> m_startLink;
    SingleInstanceTimings m_timings;
    QPointer<QLocalServer> m_server;
};
