/*
 * Keeps the tray in step with the client over a method channel. State changes and the status timer
 * lead to push(), which builds one complete status record and sends the node's flag picture ahead
 * of it. A second timer, running only while the popover is open and the VPN is connected, polls
 * the core for totals that the next record carries. Calls from the tray arrive in onCall(). Pushes
 * do nothing until init() has run, and coroutines that touch members after awaiting first check a
 * guarded pointer, as the service may have gone meanwhile.
 */
#include "features/desktop/menu_bar_service.h"

#include "core/utils/guarded_task.h"
#include "features/connect/local_proxy_info.h"
#include "platform/tray_status.h"
#include "shared/kit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {
// A missing flag and one that cannot be converted both give an empty code, so callers need not
// tell them apart.
QString codeOf(const std::optional<QString> &flag)
{
    if (!flag)
        return {};
    return KitText::isoCodeFromFlagEmoji(*flag).value_or(QString());
}

TrayStatus trayStatusOf(ConnectStatus status)
{
    switch (status) {
    case ConnectStatus::Connecting:
        return TrayStatus::Connecting;
    case ConnectStatus::Connected:
        return TrayStatus::Connected;
    case ConnectStatus::Disconnecting:
        return TrayStatus::Disconnecting;
    case ConnectStatus::Error:
        return TrayStatus::Error;
    case ConnectStatus::Disconnected:
        break;
    }
    return TrayStatus::Disconnected;
}

// A missing or null figure counts as 0, and any other non-number throws for pollDetails() to
// catch. Fractions are cut towards zero: 1536.9 becomes 1536.
qint64 truncatedNumber(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return 0;
    if (!v.isDouble())
        throw std::runtime_error("not a number");
    return static_cast<qint64>(v.toDouble());
}
} // namespace

MenuBarService::MenuBarService(MethodChannelHost &channels, DesktopConnection &connection, TrayAccount &account,
                               DesktopShell &shell, TrayFlags flags, MenuBarTimings timings, QObject *parent)
    : QObject(parent), m_connection(connection), m_account(account), m_shell(shell), m_flags(std::move(flags)),
      m_channel(MethodChannel::menuBar, channels)
{
    // Only the periods are set here; syncTimers() and syncDetailTimer() decide when the timers
    // run.
    m_statusTimer.setInterval(timings.statusPeriod);
    m_detailTimer.setInterval(timings.detailPeriod);
    // The 1 s push carries the live rates; a tick that finds nothing new sends nothing.
    connect(&m_statusTimer, &QTimer::timeout, this,
            [this] { guardedTask(push(PushWhen::Changed), "Tray status push"); });
    connect(&m_detailTimer, &QTimer::timeout, this, [this] { guardedTask(pollDetails(), "Tray details poll"); });
}

// The handler stays installed: it holds only a guarded pointer and answers "not implemented" once
// the service is gone, and the process-wide service may outlive the channel table at exit.
MenuBarService::~MenuBarService() = default;

QVariantMap MenuBarService::labels()
{
    // The keys are fixed identifiers the tray looks texts up by, and only the values are
    // translated. tr() runs on each call, so calling again after a language change gives the new
    // texts.
    return {
        {QStringLiteral("appName"), QStringLiteral("ORVA VPN")},
        {QStringLiteral("connect"), tr("Connect")},
        {QStringLiteral("disconnect"), tr("Disconnect")},
        {QStringLiteral("cancel"), tr("Cancel")},
        {QStringLiteral("statusConnected"), tr("Connected")},
        {QStringLiteral("statusConnecting"), tr("Connecting")},
        {QStringLiteral("statusDisconnected"), tr("Not connected")},
        {QStringLiteral("statusDisconnecting"), tr("Disconnecting")},
        {QStringLiteral("statusError"), tr("Error")},
        {QStringLiteral("node"), tr("Node")},
        {QStringLiteral("noNode"), tr("No node selected")},
        {QStringLiteral("smart"), tr("Smart")},
        {QStringLiteral("latency"), tr("Ping")},
        {QStringLiteral("download"), tr("Download")},
        {QStringLiteral("upload"), tr("Upload")},
        {QStringLiteral("downloadTotal"), tr("Total down")},
        {QStringLiteral("uploadTotal"), tr("Total up")},
        {QStringLiteral("connections"), tr("Connections")},
        {QStringLiteral("memory"), tr("Memory")},
        {QStringLiteral("session"), tr("Session")},
        {QStringLiteral("mode"), tr("Mode")},
        {QStringLiteral("modeRule"), tr("Rule")},
        {QStringLiteral("modeGlobal"), tr("Global")},
        {QStringLiteral("modeDirect"), tr("Direct")},
        {QStringLiteral("openApp"), tr("Open app")},
        {QStringLiteral("settings"), tr("Settings")},
        {QStringLiteral("quit"), tr("Quit")},
        //: Keep the product name "ORVA VPN" as it is.
        {QStringLiteral("stillRunning"), tr("ORVA VPN is still running — click the tray icon to reopen")},
        {QStringLiteral("localProxy"), tr("Local proxy")},
        {QStringLiteral("copied"), tr("Copied")},
    };
}

bool MenuBarService::connected() const
{
    return m_connection.connectState().status == ConnectStatus::Connected;
}

// Every key is present in every state, with zeros or empty strings where nothing applies, so
// push() can compare whole records. The totals come from the last pollDetails(), not from a fresh
// request.
QVariantMap MenuBarService::statusRecord() const
{
    const ConnectState s = m_connection.connectState();
    const bool on = s.status == ConnectStatus::Connected;
    const DesktopConnection::Stats stats = on ? m_connection.stats() : DesktopConnection::Stats{};
    const std::optional<VpnNode> &node = s.selectedNode;
    QString host, port;
    if (on) {
        // The configuration is read again only when it changed, not on every 1 s push.
        const std::optional<QString> config = m_connection.configJson();
        // The outer optional means nothing is cached yet, the inner one that there is no
        // configuration. A missing configuration is therefore cached like any other.
        if (!m_endpointOf || m_endpointOf->config != config)
            m_endpointOf = EndpointCache{config, LocalProxyInfo::fromConfigJson(config)};
        host = m_endpointOf->endpoint.proxyHost;
        port = QString::number(m_endpointOf->endpoint.port);
    }
    return {
        {QStringLiteral("status"), TrayStatusText::wireName(trayStatusOf(s.status))},
        {QStringLiteral("nodeName"), node ? node->name : QString()},
        {QStringLiteral("nodeFlag"), node ? node->flag.value_or(QString()) : QString()},
        {QStringLiteral("nodeCountry"), node ? node->country.value_or(QString()) : QString()},
        {QStringLiteral("nodeCode"), node ? codeOf(node->flag) : QString()},
        {QStringLiteral("smartMode"), s.smartMode},
        {QStringLiteral("mode"), enumName(s.proxyMode).toLower()},
        {QStringLiteral("account"), m_account.email()},
        {QStringLiteral("isPremium"), m_account.isPremium()},
        {QStringLiteral("latencyMs"), on ? stats.latency.value_or(0) : 0},
        {QStringLiteral("downRate"), on ? stats.downRate : 0.0},
        {QStringLiteral("upRate"), on ? stats.upRate : 0.0},
        {QStringLiteral("downloadTotal"), on ? m_downloadTotal : qint64{0}},
        {QStringLiteral("uploadTotal"), on ? m_uploadTotal : qint64{0}},
        {QStringLiteral("connections"), on ? m_connections : qint64{0}},
        {QStringLiteral("memory"), on ? m_memory : qint64{0}},
        {QStringLiteral("connectedAt"), s.connectedAt ? s.connectedAt->toMSecsSinceEpoch() : qint64{0}},
        {QStringLiteral("proxyHost"), host},
        {QStringLiteral("proxyPort"), port},
    };
}

QCoro::Task<> MenuBarService::init()
{
    if (m_initialised)
        co_return;
    // Must precede the calls below, since pushLabels() and push() return at once while it is
    // false. It also turns away a second init() during the awaits.
    m_initialised = true;
    QPointer<MenuBarService> self(this);
    m_channel.setMethodCallHandler(
        [self](const QString &method, const QVariant &arguments) -> QCoro::Task<ChannelReply> {
            if (!self)
                co_return ChannelReply::notImplemented();
            co_return co_await self->onCall(method, arguments);
        });
    // Starts the status timer if the connection was already up before init(), as earlier state
    // changes were ignored.
    syncTimers();
    co_await pushLabels();
    if (!self)
        co_return;
    co_await push();
}

void MenuBarService::onConnectStateChanged()
{
    if (!m_initialised)
        return;
    syncTimers();
    guardedTask(push(), "Tray status push");
}

void MenuBarService::onProfileChanged()
{
    if (m_initialised)
        guardedTask(push(), "Tray status push");
}

void MenuBarService::onLanguageChanged()
{
    if (!m_initialised)
        return;
    // The guarded pointer is a parameter rather than a capture: parameters are copied into the
    // coroutine frame, while captures live in the temporary lambda, which is gone once this
    // statement ends.
    guardedTask(
        [](QPointer<MenuBarService> self) -> QCoro::Task<> {
            co_await self->pushLabels();
            if (self)
                co_await self->push();
        }(this),
        "Tray labels");
}

// The method name is taken by reference and must outlive the suspended call, so callers hold it in
// a local and await the send.
QCoro::Task<> MenuBarService::send(const QString &method, QVariant argument)
{
    // The runner's error answers and a missing runner are of no interest to the client.
    co_await m_channel.invokeMethod(method, std::move(argument));
}

QCoro::Task<> MenuBarService::pushLabels()
{
    if (!m_initialised)
        co_return;
    const QString method = QStringLiteral("labels");
    co_await send(method, labels());
}

QCoro::Task<> MenuBarService::pushFlag(QString code)
{
    if (!m_flags.isPending(code))
        co_return;
    const std::optional<QByteArray> png = m_flags.png(code);
    // Marked before the picture check, so a code without a picture is marked too, and before the
    // send suspends, so an overlapping push does not find it unmarked.
    m_flags.markSent(code);
    if (!png)
        co_return;
    QVariantMap message;
    message.insert(QStringLiteral("code"), code.toLower());
    message.insert(QStringLiteral("png"), *png);
    const QString method = QStringLiteral("flag");
    co_await send(method, message);
}

QCoro::Task<> MenuBarService::push(PushWhen when)
{
    if (!m_initialised)
        co_return;
    QPointer<MenuBarService> self(this);
    const ConnectState s = m_connection.connectState();
    const QString code = s.selectedNode ? codeOf(s.selectedNode->flag) : QString();
    // The picture goes first so that the tray has it by the time the record refers to it.
    co_await pushFlag(code);
    if (!self)
        co_return;
    // Built from the state as it is after the await, which may differ from the one read above.
    QVariantMap record = statusRecord();
    if (when == PushWhen::Changed && record == m_lastUpdate)
        co_return;
    // Stored before the send suspends, so a timer tick in the meantime compares against the record
    // already on its way.
    m_lastUpdate = record;
    const QString method = QStringLiteral("update");
    co_await send(method, std::move(record));
}

// Sends in two stages: the cached list at once, then the fetched one. An empty cache is skipped,
// and a failed fetch leaves the cached list standing, but a fetched list is sent even when empty.
QCoro::Task<> MenuBarService::pushNodes()
{
    if (!m_initialised)
        co_return;
    QPointer<MenuBarService> self(this);
    if (const std::optional<NodeCache> cache = m_account.nodeCache(); cache && !cache->nodes.isEmpty()) {
        m_lastNodes = cache->nodes;
        m_latencies = cache->pings;
        co_await sendNodes();
        if (!self)
            co_return;
    }
    const std::optional<QList<VpnNode>> fresh = co_await m_account.fetchNodes();
    if (!self || !fresh)
        co_return;
    // The pings from the cache stay in m_latencies, because the fetch replaces only the nodes.
    m_lastNodes = *fresh;
    co_await sendNodes();
}

QCoro::Task<> MenuBarService::sendNodes()
{
    QPointer<MenuBarService> self(this);
    // A copy, because the loop suspends in pushFlag() and another pushNodes() could replace
    // m_lastNodes during the iteration.
    const QList<VpnNode> nodes = m_lastNodes;
    const bool premiumUser = m_account.isPremium();
    QVariantList list;
    for (const VpnNode &node : nodes) {
        const QString code = codeOf(node.flag);
        co_await pushFlag(code);
        if (!self)
            co_return;
        // A cached ping wins over the node's own figure: with 40 cached and 90 on the node, 40 is
        // sent. An entry without a value falls back to the node, and -1 means neither is known.
        int latency = -1;
        if (const auto it = m_latencies.constFind(node.id); it != m_latencies.cend() && it->has_value())
            latency = **it;
        else if (node.latency)
            latency = *node.latency;
        QVariantMap entry;
        entry.insert(QStringLiteral("id"), node.id);
        entry.insert(QStringLiteral("name"), node.name);
        entry.insert(QStringLiteral("code"), code);
        entry.insert(QStringLiteral("latencyMs"), latency);
        entry.insert(QStringLiteral("locked"), node.isPremiumNode() && !premiumUser);
        list << entry;
    }
    const ConnectState s = m_connection.connectState();
    // Smart mode and no selection both send an empty id, matching pickNode(), which reads an empty
    // id as a request for smart mode.
    const QString selected = s.smartMode || !s.selectedNode ? QString() : s.selectedNode->id;
    QVariantMap message;
    message.insert(QStringLiteral("nodes"), list);
    message.insert(QStringLiteral("selectedId"), selected);
    const QString method = QStringLiteral("nodes");
    co_await send(method, message);
}

void MenuBarService::syncTimers()
{
    if (connected()) {
        // Starting an active timer would restart its period, so frequent state changes could keep
        // putting off the tick.
        if (!m_statusTimer.isActive())
            m_statusTimer.start();
    } else {
        m_statusTimer.stop();
        // Otherwise the next session would show the last one's figures until its first poll.
        m_downloadTotal = m_uploadTotal = m_connections = m_memory = 0;
    }
    syncDetailTimer();
}

void MenuBarService::syncDetailTimer()
{
    if (m_popoverVisible && connected()) {
        if (!m_detailTimer.isActive()) {
            m_detailTimer.start();
            // Polls straight away, since the timer's first tick comes only after a full period, 2
            // s by default.
            guardedTask(pollDetails(), "Tray details poll");
        }
    } else {
        m_detailTimer.stop();
    }
}

QCoro::Task<> MenuBarService::pollDetails()
{
    QPointer<MenuBarService> self(this);
    const ClashApiResult result = co_await m_connection.coreConnections();
    if (!self)
        co_return;
    // A failed or empty answer keeps the previous figures and sends nothing.
    if (result.statusCode < 200 || result.statusCode > 299 || result.error || result.body.isEmpty())
        co_return;
    const QJsonDocument doc = QJsonDocument::fromJson(result.body.toUtf8());
    if (!doc.isObject())
        co_return;
    const QJsonObject o = doc.object();
    // The order of reading decides what survives a bad value: if uploadTotal is text, the new
    // downloadTotal stays, while the upload, memory and connection figures keep their old values.
    try {
        m_downloadTotal = truncatedNumber(o, QStringLiteral("downloadTotal"));
        m_uploadTotal = truncatedNumber(o, QStringLiteral("uploadTotal"));
        m_memory = truncatedNumber(o, QStringLiteral("memory"));
        const QJsonValue list = o.value(QStringLiteral("connections"));
        m_connections = list.isArray() ? list.toArray().size() : 0;
    } catch (const std::exception &) {
        // Figures read before the bad one keep their new values; the tray still hears of them.
    }
    co_await push();
}

QCoro::Task<> MenuBarService::pickNode(QVariant argument)
{
    QPointer<MenuBarService> self(this);
    // Any argument that is not a string becomes an empty id and so selects smart mode.
    const QString id = argument.typeId() == QMetaType::QString ? argument.toString() : QString();
    if (id.isEmpty()) {
        co_await m_connection.selectSmart();
    } else {
        const auto it =
            std::find_if(m_lastNodes.cbegin(), m_lastNodes.cend(), [&id](const VpnNode &n) { return n.id == id; });
        if (it != m_lastNodes.cend()) {
            // Checked against the account as it is now, since the "locked" mark was worked out
            // when the list was sent.
            if (!it->isPremiumNode() || m_account.isPremium())
                m_connection.selectNode(*it);
        }
    }
    if (!self)
        co_return;
    // Sent even when the id was unknown or the node refused, so the tray shows the selection
    // actually in force.
    co_await push();
    if (self)
        guardedTask(sendNodes(), "Tray node list");
}

// The parameters are taken by value so that they live in the coroutine frame across its
// suspensions.
QCoro::Task<ChannelReply> MenuBarService::onCall(QString method, QVariant arguments)
{
    QPointer<MenuBarService> self(this);
    if (method == QLatin1String("toggle")) {
        // Connecting needs a signed-in user, as the hot key does; signed out the window comes up.
        const bool signedIn = co_await m_shell.signedIn();
        if (!self)
            co_return ChannelReply::success();
        if (!signedIn)
            co_await m_shell.showWindow();
        else
            co_await m_connection.toggle();
        co_return ChannelReply::success();
    }
    if (method == QLatin1String("openApp"))
        co_return ChannelReply::success();
    if (method == QLatin1String("openSettings")) {
        m_shell.openSettings();
        co_return ChannelReply::success();
    }
    if (method == QLatin1String("popoverVisible")) {
        // Anything but a boolean true counts as hidden.
        m_popoverVisible = arguments.typeId() == QMetaType::Bool && arguments.toBool();
        syncDetailTimer();
        if (m_popoverVisible) {
            co_await push();
            // Started without awaiting, so fetching the nodes does not hold up the reply.
            if (self)
                guardedTask(pushNodes(), "Tray node list");
        }
        co_return ChannelReply::success();
    }
    if (method == QLatin1String("selectNode")) {
        co_await pickNode(arguments);
        co_return ChannelReply::success();
    }
    if (method == QLatin1String("prepareQuit")) {
        // Awaited so that the runner hears back only once the disconnect has completed.
        co_await m_connection.disconnectForQuit();
        co_return ChannelReply::success();
    }
    if (method == QLatin1String("trayReady")) {
        const bool ready = arguments.typeId() == QMetaType::Bool && arguments.toBool();
        if (ready != m_trayReady) {
            m_trayReady = ready;
            Q_EMIT trayReadyChanged();
        }
        co_return ChannelReply::success();
    }
    co_return ChannelReply::error(QStringLiteral("unimplemented"),
                                  QStringLiteral("MenuBarService: unknown method ") + method);
}
