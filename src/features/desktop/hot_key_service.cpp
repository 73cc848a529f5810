/*
 * Registers the stored shortcut with the runner and turns its "onHotKey" calls into a VPN toggle.
 * init() installs the handler before registering, so a press can be answered as soon as the runner
 * holds the combination. Presses then run through onCall() to handlePress(), where a busy flag and
 * a debounce time decide whether they count. The coroutines check a guarded pointer after
 * awaiting, because the service may be destroyed while they are suspended.
 */
#include "features/desktop/hot_key_service.h"

#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "features/desktop/hot_key_storage.h"

#include <QPointer>

HotKeyService::HotKeyService(MethodChannelHost &channels, DesktopConnection &connection, DesktopShell &shell,
                             const HotKeyStorage &storage, const Clock &clock, QObject *parent)
    : QObject(parent), m_connection(connection), m_shell(shell), m_storage(storage), m_clock(clock),
      m_channel(MethodChannel::hotKey, channels), m_current(storage.read())
{
}

// The handler stays installed: it holds only a guarded pointer and answers "not implemented" once
// the service is gone, and the process-wide service may outlive the channel table at exit.
HotKeyService::~HotKeyService() = default;

QCoro::Task<> HotKeyService::init()
{
    if (m_initialised)
        co_return;
    // Set before the first suspension, so a second init() during registration returns at once.
    m_initialised = true;
    QPointer<HotKeyService> self(this);
    m_channel.setMethodCallHandler(
        [self](const QString &method, const QVariant &arguments) -> QCoro::Task<ChannelReply> {
            if (!self)
                co_return ChannelReply::notImplemented();
            co_return co_await self->onCall(method, arguments);
        });
    m_current = m_storage.read();
    const std::optional<bool> outcome = co_await registerCombo();
    if (!self)
        co_return;
    // No outcome maps to Unsupported, which is also the starting status, so that case emits no
    // signal.
    const HotKeyStatus next = !outcome   ? HotKeyStatus::Unsupported
                              : *outcome ? HotKeyStatus::Registered
                                         : HotKeyStatus::Conflict;
    if (next != m_status) {
        m_status = next;
        Q_EMIT statusChanged();
    }
}

// Yields true when registered, false when refused, and no value when the runner does not implement
// the call.
QCoro::Task<std::optional<bool>> HotKeyService::registerCombo()
{
    QVariantMap args;
    args.insert(QStringLiteral("keyCode"), m_current.key().keyCode);
    args.insert(QStringLiteral("modifiers"), m_current.modifierNames());
    const QString method = QStringLiteral("register");
    const ChannelReply reply = co_await m_channel.invokeMethod(method, args);
    switch (reply.kind) {
    case ChannelReply::Kind::Success:
        // A successful reply that is not a boolean counts as false, and so ends as Conflict.
        co_return reply.value.typeId() == QMetaType::Bool &&reply.value.toBool();
    case ChannelReply::Kind::Error:
        co_return false; // another program holds the combination
    case ChannelReply::Kind::NotImplemented:
        break;
    }
    co_return std::nullopt;
}

QCoro::Task<ChannelReply> HotKeyService::onCall(QString method, QVariant)
{
    if (method == QLatin1String("onHotKey")) {
        co_await handlePress();
        co_return ChannelReply::success();
    }
    co_return ChannelReply::error(QStringLiteral("unimplemented"),
                                  QStringLiteral("HotKeyService: unknown method ") + method);
}

QCoro::Task<> HotKeyService::handlePress()
{
    if (m_busy)
        co_return;
    const QDateTime now = m_clock.now();
    // Counted from the last press that was acted on: 799 ms later is ignored, 800 ms later passes.
    if (m_lastPress && m_lastPress->msecsTo(now) < kDebounceMs)
        co_return;
    // Covers the wait for signedIn(), during which m_lastPress is not yet updated and the debounce
    // alone would let a second press in.
    m_busy = true;
    // Clears the flag on every way out, including an exception, and skips it when the service is
    // already gone.
    struct ClearBusy {
        QPointer<HotKeyService> self;
        ~ClearBusy()
        {
            if (self)
                self->m_busy = false;
        }
    } clear{this};

    const bool signedIn = co_await m_shell.signedIn();
    if (!clear.self)
        co_return;
    if (!signedIn) {
        m_lastPress = now;
        co_await m_shell.showWindow();
        co_return;
    }
    const ConnectStatus status = m_connection.connectState().status;
    // Dropped without updating m_lastPress, so a press right after the disconnect ends is not
    // debounced.
    if (status == ConnectStatus::Disconnecting)
        co_return;
    m_lastPress = now;
    const bool stopping = status == ConnectStatus::Connected || status == ConnectStatus::Connecting;
    m_shell.infoToast(stopping ? tr("Disconnecting…") : tr("Connecting…"));
    // Started, not awaited: a press answers the runner before the VPN has changed.
    guardedTask(m_connection.toggle(), "Shortcut toggle");
}
