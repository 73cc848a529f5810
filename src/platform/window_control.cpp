/*
 * Drives the one window given to attach and filters its events, so that a close can become a
 * signal instead. The window operations do nothing before a window is attached or after it is
 * destroyed, because the QPointer then reads null. showPrepared freezes the size the window has at
 * that moment, so applyInitialOptions has to run before it.
 */
#include "platform/window_control.h"

#include "base/logging.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

void WindowControl::attach(QWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    Q_EMIT attachedChanged();
}

void WindowControl::applyInitialOptions()
{
    if (!m_window)
        return;
    m_window->resize(initialSize);
    if (QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On an available area of 1920 × 1040 at the origin the centre is (959, 519), which puts
        // the window at (509, 169).
        m_window->setPosition(area.center() - QPoint(initialSize.width() / 2, initialSize.height() / 2));
    }
}

void WindowControl::setResizable(bool resizable)
{
    if (!m_window)
        return;
    if (resizable) {
        m_window->setMinimumSize(QSize(0, 0));
        m_window->setMaximumSize(QSize(16777215, 16777215)); // Qt's "no limit"
    } else {
        // Equal minimum and maximum sizes pin the window at its current size.
        m_window->setMinimumSize(m_window->size());
        m_window->setMaximumSize(m_window->size());
    }
}

void WindowControl::setMaximizable(bool maximizable)
{
    if (!m_window)
        return;
    Qt::WindowFlags flags = m_window->flags();
    // CustomizeWindowHint drops the default title bar set, so each wanted part is named again.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMaximizeButtonHint, maximizable);
    m_window->setFlags(flags);
}

void WindowControl::show()
{
    if (m_window)
        m_window->show();
}

void WindowControl::focus()
{
    if (!m_window)
        return;
    m_window->raise();
    m_window->requestActivate();
}

void WindowControl::hide()
{
    if (m_window)
        m_window->hide();
}

void WindowControl::showPrepared()
{
    setResizable(false);
    setMaximizable(false);
    show();
    focus();
}

void WindowControl::setPreventClose(bool prevent)
{
    if (prevent == m_preventClose)
        return;
    m_preventClose = prevent;
    Q_EMIT preventCloseChanged();
}

bool WindowControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close && m_preventClose) {
        // While the tray is there, closing only hides: the app, the VPN and the tray stay alive.
        event->ignore();
        qCInfo(lcPlatform) << "Close requested; hiding the window";
        Q_EMIT closeRequested();
        // Returning true keeps the event from the window; hiding it is left to the receiver of
        // closeRequested.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
