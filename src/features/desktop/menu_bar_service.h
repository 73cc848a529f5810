#pragma once

#include "core/network/models/vpn_node.h"
#include "features/connect/local_proxy_info.h"
#include "features/desktop/desktop_connection.h"
#include "features/desktop/desktop_shell.h"
#include "features/desktop/tray_account.h"
#include "features/desktop/tray_flags.h"
#include "platform/method_channel.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <optional>

struct MenuBarTimings {
    std::chrono::milliseconds statusPeriod{1000};
    std::chrono::milliseconds detailPeriod{2000};
};

// The client's end of the tray channel: sends the tray its texts, the connection's status, the
// node list and flag pictures, and answers what the user does in the tray.
class MenuBarService final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(MenuBarService)
    Q_PROPERTY(bool trayReady READ trayReady NOTIFY trayReadyChanged)
public:
    MenuBarService(MethodChannelHost &channels, DesktopConnection &connection, TrayAccount &account,
                   DesktopShell &shell, TrayFlags flags = TrayFlags(), MenuBarTimings timings = {},
                   QObject *parent = nullptr);
    ~MenuBarService() override;
    static MenuBarService *create(QQmlEngine *, QJSEngine *);

    // Installs the handler and sends the first texts and status; once per run.
    QCoro::Task<> init();

    bool trayReady() const { return m_trayReady; }
    bool popoverVisible() const { return m_popoverVisible; }
    bool statusTimerActive() const { return m_statusTimer.isActive(); }
    bool detailTimerActive() const { return m_detailTimer.isActive(); }

    // The 30 tray texts in the current language.
    [[nodiscard]] static QVariantMap labels();
    // The status record sent as "update", from the current state.
    [[nodiscard]] QVariantMap statusRecord() const;

    // Follow-ups of the holders this service watches (wired by the composition root).
    void onConnectStateChanged();
    void onProfileChanged();
    void onLanguageChanged();

Q_SIGNALS:
    void trayReadyChanged();

private:
    QCoro::Task<ChannelReply> onCall(QString method, QVariant arguments);
    enum class PushWhen { Always, Changed };
    QCoro::Task<> push(PushWhen when = PushWhen::Always);
    QCoro::Task<> pushLabels();
    QCoro::Task<> pushFlag(QString code);
    QCoro::Task<> pushNodes();
    QCoro::Task<> sendNodes();
    QCoro::Task<> pollDetails();
    QCoro::Task<> pickNode(QVariant argument);
    QCoro::Task<> send(const QString &method, QVariant argument);
    void syncTimers();
    void syncDetailTimer();
    bool connected() const;

    DesktopConnection &m_connection;
    TrayAccount &m_account;
    DesktopShell &m_shell;
    TrayFlags m_flags;
    MethodChannel m_channel;
    bool m_initialised = false;
    bool m_popoverVisible = false;
    bool m_trayReady = false;
    QList<VpnNode> m_lastNodes;
    NodeLatencyMap m_latencies;
    qint64 m_downloadTotal = 0;
    qint64 m_uploadTotal = 0;
    qint64 m_connections = 0;
    qint64 m_memory = 0;
    QTimer m_statusTimer;
    QTimer m_detailTimer;
    // The last "update" sent, for the 1 s push to leave out a repeat.
    QVariantMap m_lastUpdate;
    struct EndpointCache {
        std::optional<QString> config;
        LocalProxyEndpoint endpoint;
    };
    mutable std::optional<EndpointCache> m_endpointOf;
};
