#pragma once

#include "platform/method_channel.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QStringList>

#include <cstdint>
#include <optional>

struct xcb_connection_t;

// The runner's side of the shortcut channel on X11: one global grab on the root window, taken with
// every Num Lock and Caps Lock state, and each press passed to the client as "onHotKey". Where
// there is no X11 display nothing is installed, and the client reads that as "unsupported".
class X11HotKeyHost final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(X11HotKeyHost)
public:
    // `connection` must be the one whose events reach this filter (the application's own).
    X11HotKeyHost(xcb_connection_t *connection, uint32_t rootWindow, QObject *parent = nullptr);
    ~X11HotKeyHost() override;

    // Installs the host on the application's X11 connection; nothing (and null) without one.
    static X11HotKeyHost *installForApplication(MethodChannelHost &channels, QObject *parent);

    // X modifier mask of the channel's modifier names; none for an unknown name.
    static std::optional<uint16_t> modifierMask(const QStringList &names);
    // The key symbol of a Windows virtual-key code of the table (A-Z, 0-9); none otherwise.
    static std::optional<uint32_t> keySymFor(int windowsKeyCode);

    // Grabs the combination; false when another client holds it (or it cannot be grabbed).
    bool grab(int windowsKeyCode, const QStringList &modifiers);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    uint8_t grabbedKeyCode() const { return m_keyCode; }
    uint16_t grabbedModifiers() const { return m_modifiers; }

Q_SIGNALS:
    void pressed();

private:
    void ungrab();
    QCoro::Task<ChannelReply> onRunnerCall(QString method, QVariant arguments);

    xcb_connection_t *m_connection;
    uint32_t m_root;
    uint8_t m_keyCode = 0;
    uint16_t m_modifiers = 0;
    QList<uint16_t> m_grabbedVariants;
};
