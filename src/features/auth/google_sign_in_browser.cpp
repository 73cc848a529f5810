#include "features/auth/google_sign_in_oauth.h"

#include "base/logging.h"
#include "features/auth/google_sign_in_pkce.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"

#ifdef Q_OS_WIN
#include <QCoroProcess>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#endif

namespace GoogleSignInBrowser {

namespace {

#ifdef Q_OS_WIN
// An Internet shortcut handed to Explorer opens the address in the default browser even where the
// shell's URL association is broken. The file goes away a minute later, whatever the flow did.
QCoro::Task<bool> launchViaExplorer(QUrl address, std::chrono::milliseconds lifetime)
{
    const QString path = QDir::tempPath().replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\') +
                         QStringLiteral("orva-signin-") + GoogleOAuthPieces::randomUrlSafeToken(9) +
                         QStringLiteral(".url");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        co_return false;
    const QByteArray text = "[InternetShortcut]\r\nURL=" + address.toEncoded() + "\r\n";
    if (file.write(text) != text.size()) {
        file.close();
        QFile::remove(path);
        co_return false;
    }
    file.close();
    QProcess process;
    process.start(QStringLiteral("explorer.exe"), {path});
    co_await qCoro(process).waitForFinished(int(lifetime.count()));
    if (process.error() == QProcess::FailedToStart) {
        QFile::remove(path);
        co_return false;
    }
    QTimer::singleShot(lifetime, qApp, [path] { QFile::remove(path); });
    co_return true;
}
#endif

bool openWithDesktop(const QUrl &address, UrlOpener &urls)
{
    // The opener hands over web addresses only.
    return urls.open(QString::fromUtf8(address.toEncoded()));
}

} // namespace

QCoro::Task<bool> open(QUrl address, std::chrono::milliseconds shortcutLifetime, UrlOpener &urls)
{
#ifdef Q_OS_WIN
    if (co_await launchViaExplorer(address, shortcutLifetime))
        co_return true;
#else
    Q_UNUSED(shortcutLifetime);
#endif
    co_return openWithDesktop(address, urls);
}

void refocusApp(WindowControl &window)
{
    if (!window.isAttached())
        return;
    window.show();
    window.focus();
}

} // namespace GoogleSignInBrowser
