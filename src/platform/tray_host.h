#pragma once

#include "platform/method_channel.h"
#include "platform/tray_status.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QQmlEngine;
class QQuickView;
class QSystemTrayIcon;

// The runner's side of the tray channel on this desktop: the tray icon with its menu and a
// frameless popover, both drawn only from what the client sends ("labels", "update", "flag",
// "nodes"); what the user does goes back to the client as the channel's requests.
class TrayHost final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tray host is made by the client and handed to its popover")
    Q_DISABLE_COPY_MOVE(TrayHost)
    Q_PROPERTY(QVariantMap labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(QVariantMap status READ status NOTIFY statusChanged)
    // The "status" entry of the last "update", as a kind.
    Q_PROPERTY(TrayStatusEnum::TrayStatus statusKind READ statusKind NOTIFY statusChanged)
    // Its "mode" entry, as a kind.
    Q_PROPERTY(TrayModeEnum::TrayMode modeKind READ modeKind NOTIFY statusChanged)
    Q_PROPERTY(QVariantList nodes READ nodes NOTIFY nodesChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY nodesChanged)
public:
    struct Actions {
        std::function<void()> showWindow;
        // The client's one way out: stops the VPN and clears the proxy before the process ends.
        std::function<QCoro::Task<>()> quit;
    };

    TrayHost(MethodChannelHost &channels, Actions actions, QObject *parent = nullptr);
    ~TrayHost() override;

    // Handles the channel's messages and, where the system has a tray, shows the icon and tells
    // the client "trayReady".
    QCoro::Task<> install(QQmlEngine *engine);

    QVariantMap labels() const { return m_labels; }
    QVariantMap status() const { return m_status; }
    TrayStatus statusKind() const { return m_statusKind; }
    TrayMode modeKind() const { return m_modeKind; }
    QVariantList nodes() const { return m_nodes; }
    QString selectedId() const { return m_selectedId; }
    QSystemTrayIcon *icon() const { return m_icon.get(); }
    QQuickView *popover() const { return m_popover.get(); }

    // The popover's actions.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void selectNode(const QString &id);
    Q_INVOKABLE void openApp();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void quit();
    Q_INVOKABLE QString flagSource(const QString &code) const;
    Q_INVOKABLE void setPopoverShown(bool shown);
    // A left click on the tray icon: opens or closes the popover.
    void iconClicked();
    Q_INVOKABLE QString label(const QString &key) const { return m_labels.value(key).toString(); }
    Q_INVOKABLE void copyText(const QString &text);

    // The runner's handler of the client's messages.
    ChannelReply receive(const QString &method, const QVariant &argument);

Q_SIGNALS:
    void labelsChanged();
    void statusChanged();
    void nodesChanged();

private:
    void buildMenu();
    void refreshMenu();
    void call(const QString &method, QVariant argument = {});

    MethodChannelHost &m_channels;
    Actions m_actions;
    QVariantMap m_labels;
    QVariantMap m_status;
    TrayStatus m_statusKind = TrayStatus::Disconnected;
    TrayMode m_modeKind = TrayMode::Rule;
    QVariantList m_nodes;
    QString m_selectedId;
    QHash<QString, QByteArray> m_flags;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QQuickView> m_popover;
    QPointer<QQmlEngine> m_engine;
    QAction *m_openAction = nullptr;
    QAction *m_toggleAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_quitAction = nullptr;
    bool m_quitting = false;
    QElapsedTimer m_closedByFocusLoss;
    static constexpr int kReopenGuardMs = 400;
};
