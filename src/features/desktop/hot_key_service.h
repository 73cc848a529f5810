#pragma once

#include "features/desktop/desktop_connection.h"
#include "features/desktop/desktop_shell.h"
#include "features/desktop/hot_key_combo.h"
#include "platform/method_channel.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class Clock;
class HotKeyStorage;

// The client's end of the global-shortcut channel: registers the configured combination with the
// runner once and turns each press into a connect or disconnect.
class HotKeyService final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(HotKeyService)
    Q_PROPERTY(HotKeyStatusEnum::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool registered READ registered NOTIFY statusChanged)
    Q_PROPERTY(QString comboLabel READ comboLabel NOTIFY statusChanged)
public:
    static constexpr qint64 kDebounceMs = 800;

    HotKeyService(MethodChannelHost &channels, DesktopConnection &connection, DesktopShell &shell,
                  const HotKeyStorage &storage, const Clock &clock, QObject *parent = nullptr);
    ~HotKeyService() override;
    static HotKeyService *create(QQmlEngine *, QJSEngine *);

    // Installs the press handler and registers the combination; once per run.
    QCoro::Task<> init();

    HotKeyStatus status() const { return m_status; }
    bool registered() const { return m_status == HotKeyStatus::Registered; }
    const HotKeyCombo &current() const { return m_current; }
    QString comboLabel() const { return m_current.label(); }

    // Exposed for the channel handler and tests.
    QCoro::Task<> handlePress();

Q_SIGNALS:
    void statusChanged();

private:
    QCoro::Task<ChannelReply> onCall(QString method, QVariant arguments);
    QCoro::Task<std::optional<bool>> registerCombo();

    DesktopConnection &m_connection;
    DesktopShell &m_shell;
    const HotKeyStorage &m_storage;
    const Clock &m_clock;
    MethodChannel m_channel;
    HotKeyCombo m_current;
    HotKeyStatus m_status = HotKeyStatus::Unsupported;
    bool m_initialised = false;
    bool m_busy = false;
    std::optional<QDateTime> m_lastPress;
};
