/*
 * Turns outside requests to end the process into quitRequested on the event loop, or into a quit
 * path run to its end. On Windows a native event filter calls runSessionEnd() when the session
 * ends. Elsewhere a signal handler writes a byte to a socket pair, and a notifier on the other end
 * emits the signal from ordinary code, where Qt calls are allowed.
 */
#include "platform/quit_signals.h"

#include "base/logging.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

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
        // A zero wParam means the session end was called off, so nothing is stopped then.
        if (msg->message == WM_ENDSESSION && msg->wParam)
            owner->runSessionEnd();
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
    // The handler can interrupt code that is about to read errno, and write() may change it.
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
        // The descriptors stay at -1, which tells the destructor that no handler was installed.
        return;
    }
    ::fcntl(m_impl->fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(m_impl->fds[1], F_SETFL, O_NONBLOCK);
    // Set before the sigaction calls below, so that a signal arriving at once finds a valid
    // descriptor.
    g_writeEnd = m_impl->fds[1];
    m_impl->notifier = std::make_unique<QSocketNotifier>(m_impl->fds[0], QSocketNotifier::Read);
    QObject::connect(m_impl->notifier.get(), &QSocketNotifier::activated, this, [this] {
        char buffer[64];
        bool any = false;
        // Drains the socket, or the notifier would fire again. The non-blocking mode ends the loop
        // when nothing is left; SIGINT and SIGTERM arriving together leave two bytes but give one
        // quitRequested.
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
    // The old handlers come back before the descriptors close; otherwise a late signal could write
    // to a closed or reused descriptor.
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &m_impl->previous[i], nullptr);
    g_writeEnd = -1;
    // The notifier must stop watching the descriptor before it is closed.
    m_impl->notifier.reset();
    ::close(m_impl->fds[0]);
    ::close(m_impl->fds[1]);
}

#endif

void QuitSignals::setSessionEndPath(std::function<QCoro::Task<>()> quitPath, std::chrono::milliseconds limit)
{
    m_quitPath = std::move(quitPath);
    m_quitLimit = limit;
}

bool QuitSignals::runSessionEnd()
{
    if (!m_quitPath) {
        Q_EMIT quitRequested();
        return false;
    }
    // Shared, because the coroutine can outlive this call when the limit passes and still sets the
    // flag at its end.
    auto ended = std::make_shared<bool>(false);
    // The lambda captures nothing: it is a temporary, and captures would be gone once the
    // coroutine suspends, while parameters live in its frame. A quit path that throws also counts
    // as ended, so the result is true even then.
    [](QCoro::Task<> path, std::shared_ptr<bool> ended) -> QCoro::Task<> {
        try {
            co_await std::move(path);
        } catch (const std::exception &e) {
            qCWarning(lcApp) << "Session end: the quit failed:" << e.what();
        } catch (...) {
            qCWarning(lcApp) << "Session end: the quit failed";
        }
        *ended = true;
    }(m_quitPath(), ended);
    // Events are turned by hand rather than by a nested loop: the quit path ends the application's
    // loops, and a loop started after that would return at once.
    QTimer limit;
    limit.setSingleShot(true);
    // A coarse timer may fire a little early, and the quit deserves the whole limit.
    limit.setTimerType(Qt::PreciseTimer);
    limit.start(m_quitLimit);
    // The wait sleeps until some event arrives; the timer's own event wakes it at the limit even
    // when nothing else happens. A path that finished without suspending skips the loop.
    while (!*ended && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!*ended)
        qCWarning(lcApp) << "Session end: the quit did not finish in time";
    return *ended;
}
