#include "platform/quit_signals.h"

#include "core/utils/logging.h"

#include <QCoreApplication>

#if defined(Q_OS_WIN)
#include <QAbstractNativeEventFilter>
#include <qt_windows.h>
#else
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#if defined(Q_OS_WIN)

// The session-end message reaches every top-level window; the first one is enough.
struct QuitSignals::Impl final : QAbstractNativeEventFilter {
    QuitSignals *owner = nullptr;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam)
            Q_EMIT owner->quitRequested();
        return false;
    }
};

QuitSignals::QuitSignals(QObject *parent) : QObject(parent), m_impl(std::make_unique<Impl>())
{
    m_impl->owner = this;
    QCoreApplication::instance()->installNativeEventFilter(m_impl.get());
}

QuitSignals::~QuitSignals()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_impl.get());
}

#else

namespace {
// Written from the signal handler, which may do nothing but write(2) to it.
int g_writeEnd = -1;
constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

void onSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_writeEnd, &byte, 1);
    errno = saved;
}
} // namespace

struct QuitSignals::Impl {
    std::array<int, 2> fds{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<struct sigaction, kSignals.size()> previous{};
};

QuitSignals::QuitSignals(QObject *parent) : QObject(parent), m_impl(std::make_unique<Impl>())
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_impl->fds.data()) != 0) {
        qCWarning(lcApp) << "Quit signals: no self-pipe; SIGTERM ends the client without stopping the VPN";
        return;
    }
    ::fcntl(m_impl->fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(m_impl->fds[1], F_SETFL, O_NONBLOCK);
    g_writeEnd = m_impl->fds[1];
    m_impl->notifier = std::make_unique<QSocketNotifier>(m_impl->fds[0], QSocketNotifier::Read);
    QObject::connect(m_impl->notifier.get(), &QSocketNotifier::activated, this, [this] {
        char buffer[64];
        bool any = false;
        while (::read(m_impl->fds[0], buffer, sizeof buffer) > 0)
            any = true;
        if (any)
            Q_EMIT quitRequested();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &m_impl->previous[i]);
}

QuitSignals::~QuitSignals()
{
    if (m_impl->fds[0] < 0)
        return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &m_impl->previous[i], nullptr);
    g_writeEnd = -1;
    m_impl->notifier.reset();
    ::close(m_impl->fds[0]);
    ::close(m_impl->fds[1]);
}

#endif
