/*
 * Drives a tray icon, its context menu and a QML popover, and links them with the client over the
 * menuBar channel. Messages from the client arrive in receive(), which stores labels, status,
 * flags and nodes and then signals the change. The user's choices go the other way through
 * callClient(). Labels and status may come before install(), which supplies the engine that the
 * popover needs and builds the icon and menu.
 */
#include "platform/tray_host.h"

#include "base/logging.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QQuickView>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
// Connecting counts as well, so the user can break off an attempt that is still under way.
bool isDisconnectAction(TrayStatus status)
{
    return status == TrayStatus::Connected || status == TrayStatus::Connecting;
}
} // namespace

TrayHost::TrayHost(MethodChannelHost &channels, Actions actions, QObject *parent)
    : QObject(parent), m_channels(channels), m_actions(std::move(actions))
{
    // The handler can run after this object is gone; the guarded pointer is then null and the call
    // is answered with notImplemented().
    QPointer<TrayHost> self(this);
    m_channels.setRunnerHandler(MethodChannel::menuBar,
                                [self](const QString &method, const QVariant &argument) -> QCoro::Task<ChannelReply> {
                                    if (!self)
                                        co_return ChannelReply::notImplemented();
                                    co_return self->receive(method, argument);
                                });
    // The popover's view must go before the engine it was made with.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { m_popover.reset(); });
}

TrayHost::~TrayHost()
{
    // Takes out the handler set in the constructor. The channel host is held by reference and used
    // here, so it must outlive this object.
    m_channels.setRunnerHandler(MethodChannel::menuBar, {});
}

ChannelReply TrayHost::receive(const QString &method, const QVariant &argument)
{
    const QVariantMap map = argument.toMap();
    if (method == QLatin1String("labels")) {
        m_labels = map;
        refreshMenu();
        Q_EMIT labelsChanged();
    } else if (method == QLatin1String("update")) {
        m_status = map;
        m_statusKind = TrayStatusText::fromWire(map.value(QStringLiteral("status")));
        m_modeKind = TrayModeText::fromWire(map.value(QStringLiteral("mode")));
        refreshMenu();
        Q_EMIT statusChanged();
    } else if (method == QLatin1String("flag")) {
        // Lower case here and in flagSource(), so "DE" and "de" find the same image.
        const QString code = map.value(QStringLiteral("code")).toString().toLower();
        const QByteArray png = map.value(QStringLiteral("png")).toByteArray();
        if (code.size() == 2 && !png.isEmpty())
            m_flags.insert(code, png);
        Q_EMIT nodesChanged();
        Q_EMIT statusChanged();
    } else if (method == QLatin1String("nodes")) {
        m_nodes = map.value(QStringLiteral("nodes")).toList();
        m_selectedId = map.value(QStringLiteral("selectedId")).toString();
        Q_EMIT nodesChanged();
    } else {
        // An unknown method changes nothing and sends no signal.
        return ChannelReply::notImplemented();
    }
    return ChannelReply::success();
}

QCoro::Task<> TrayHost::install(QQmlEngine *engine)
{
    m_engine = engine;
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Without a tray the client still gets its trayReady, with false, and neither icon nor
        // menu is made.
        const QString method = QStringLiteral("trayReady");
        co_await m_channels.callClient(MethodChannel::menuBar, method, false);
        co_return;
    }
    m_icon = std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/Orva/assets/icons/logo.png")));
    buildMenu();
    // The icon does not take ownership of the menu, so m_menu has to stay alive while the icon
    // uses it.
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            iconClicked();
    });
    m_icon->show();
    // Where the tray host put the icon (empty while it is not embedded yet): for whoever drives or
    // checks the tray from outside.
    QTimer::singleShot(1000, this, [this] {
        if (!m_icon)
            return;
        const QRect at = m_icon->geometry();
        qCInfo(lcPlatform).noquote()
            << QStringLiteral("Tray icon at %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
    });
    const QString method = QStringLiteral("trayReady");
    co_await m_channels.callClient(MethodChannel::menuBar, method, true);
}

void TrayHost::buildMenu()
{
    m_menu = std::make_unique<QMenu>();
    m_openAction = m_menu->addAction(QString(), this, &TrayHost::openApp);
    m_toggleAction = m_menu->addAction(QString(), this, &TrayHost::toggle);
    m_settingsAction = m_menu->addAction(QString(), this, &TrayHost::openSettings);
    m_menu->addSeparator();
    m_quitAction = m_menu->addAction(QString(), this, &TrayHost::quit);
    // The popover goes before the menu comes: a popover that loses its focus to the opening menu
    // would close it again at once (a right click on the icon with the popover open showed nothing).
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] { setPopoverShown(false); });
    // The actions were added without text; this fills them from the labels and status received so
    // far.
    refreshMenu();
}

void TrayHost::refreshMenu()
{
    // A message can come before install() has built the menu. Its values are already stored, and
    // buildMenu() calls this again.
    if (!m_menu)
        return;
    const TrayStatus status = m_statusKind;
    m_openAction->setText(label(QStringLiteral("openApp")));
    m_toggleAction->setText(
        label(isDisconnectAction(status) ? QStringLiteral("disconnect") : QStringLiteral("connect")));
    // While disconnecting, the entry reads as "connect" but cannot be chosen.
    m_toggleAction->setEnabled(status != TrayStatus::Disconnecting);
    m_settingsAction->setText(label(QStringLiteral("settings")));
    m_quitAction->setText(label(QStringLiteral("quit")));
    if (m_icon)
        m_icon->setToolTip(label(QStringLiteral("appName")) + QStringLiteral(" — ") +
                           label(TrayStatusText::labelKey(status)));
}

void TrayHost::call(const QString &method, QVariant argument)
{
    // The lambda captures nothing because it is destroyed right after this call, while its
    // coroutine may still be waiting; the parameters live on in the coroutine. The reply is not
    // awaited, so callers go on at once.
    [](MethodChannelHost &channels, QString m, QVariant a) -> QCoro::Task<> {
        const QString channel = MethodChannel::menuBar;
        co_await channels.callClient(channel, m, a);
    }(m_channels, method, std::move(argument));
}

void TrayHost::toggle()
{
    call(QStringLiteral("toggle"));
}
void TrayHost::selectNode(const QString &id)
{
    call(QStringLiteral("selectNode"), id);
}

void TrayHost::openApp()
{
    setPopoverShown(false);
    // The window callback may be unset; the client is told either way.
    if (m_actions.showWindow)
        m_actions.showWindow();
    call(QStringLiteral("openApp"));
}

void TrayHost::openSettings()
{
    setPopoverShown(false);
    if (m_actions.showWindow)
        m_actions.showWindow();
    call(QStringLiteral("openSettings"));
}

void TrayHost::quit()
{
    if (m_quitting)
        return;
    // Stays set, so a second click cannot start another shutdown while the first one waits for the
    // client.
    m_quitting = true;
    setPopoverShown(false);
    // The process ends only after the client has stopped the VPN.
    [](QPointer<TrayHost> self, MethodChannelHost &channels) -> QCoro::Task<> {
        const QString channel = MethodChannel::menuBar;
        const QString method = QStringLiteral("prepareQuit");
        co_await channels.callClient(channel, method);
        // The wait may outlast this object, so the pointer is tested only after it.
        if (self && self->m_actions.quit)
            co_await self->m_actions.quit();
    }(this, m_channels);
}

void TrayHost::copyText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString TrayHost::flagSource(const QString &code) const
{
    // A code with no stored image gives an empty source; otherwise the PNG itself goes into a data
    // URL.
    const auto it = m_flags.constFind(code.toLower());
    if (it == m_flags.cend())
        return {};
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(it->toBase64());
}

void TrayHost::iconClicked()
{
    // A click on the icon first takes the focus from an open popover, which closes it; that same
    // click must not open it again.
    if (m_closedByFocusLoss.isValid() && m_closedByFocusLoss.elapsed() < kReopenGuardMs) {
        // Used up by this one click, so the next one opens the popover even within the guard time.
        m_closedByFocusLoss.invalidate();
        return;
    }
    setPopoverShown(!(m_popover && m_popover->isVisible()));
}

void TrayHost::setPopoverShown(bool shown)
{
    // Made at the first showing and kept for later ones. Before install() there is no engine, so
    // no popover is made and the call ends below.
    if (shown && !m_popover && m_engine) {
        m_popover = std::make_unique<QQuickView>(m_engine, nullptr);
        // Like any tray popover it closes when the user turns to something else, so it never lingers
        // behind other windows (where it would keep the detail poll running).
        connect(m_popover.get(), &QWindow::activeChanged, this, [this] {
            // Only a popover that is still visible counts as closed by focus loss; iconClicked()
            // measures from this moment.
            if (m_popover && m_popover->isVisible() && !m_popover->isActive()) {
                m_closedByFocusLoss.start();
                setPopoverShown(false);
            }
        });
        m_popover->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_popover->setColor(Qt::transparent);
        m_popover->setResizeMode(QQuickView::SizeRootObjectToView);
        // Must come before setSource(), which creates the root object with these properties.
        m_popover->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(static_cast<QObject *>(this))}});
        m_popover->setSource(QUrl(QStringLiteral("qrc:/Orva/platform/TrayPopover.qml")));
        m_popover->resize(320, 540);
    }
    if (!m_popover)
        return;
    // Taken before the change, so the client hears of it only when the visibility really differs.
    const bool wasVisible = m_popover->isVisible();
    if (shown) {
        // Beside the tray icon, kept on the icon's screen.
        const QRect iconArea = m_icon ? m_icon->geometry() : QRect();
        QScreen *screen =
            iconArea.isValid() ? QGuiApplication::screenAt(iconArea.center()) : QGuiApplication::primaryScreen();
        // screenAt() returns null for a point on no screen; a fixed area is used then.
        const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
        // Centred below the icon: a 24x24 icon at 1000,0 has its centre at x 1011 and its bottom
        // at 23, so a popover 320 wide goes to 851,27.
        QPoint at = iconArea.isValid() ? QPoint(iconArea.center().x() - m_popover->width() / 2, iconArea.bottom() + 4)
                                       : QPoint(avail.right() - m_popover->width(), avail.top());
        // No room below puts it above the icon: with the icon's top at 776 and a height of 540, y
        // becomes 776 - 540 - 4 = 232.
        if (at.y() + m_popover->height() > avail.bottom())
            at.setY(iconArea.top() - m_popover->height() - 4);
        // Pulls the popover back onto the screen: x 1101 on a screen 1280 wide becomes 1279 - 320
        // = 959. The inner std::max keeps the upper bound from falling below the lower one on a
        // screen smaller than the popover, which std::clamp does not allow.
        at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() - m_popover->width())));
        at.setY(std::clamp(at.y(), avail.top(), std::max(avail.top(), avail.bottom() - m_popover->height())));
        m_popover->setPosition(at);
        m_popover->show();
        // Mapping a window again keeps its old place in the stack: without raising it, a window
        // opened since then would cover it.
        m_popover->raise();
        m_popover->requestActivate();
    } else {
        m_popover->hide();
    }
    if (wasVisible != shown)
        call(QStringLiteral("popoverVisible"), shown);
}
