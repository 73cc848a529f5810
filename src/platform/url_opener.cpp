/*
 * Hands a link to the launcher or the desktop only after strict parsing and a check of its scheme
 * and host.
 */
#include "platform/url_opener.h"

#include "base/logging.h"

#include <QDesktopServices>

bool UrlOpener::isOpenable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool UrlOpener::open(const QString &text)
{
    // Strict mode leaves malformed text invalid instead of repairing it, so isOpenable refuses it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isOpenable(url)) {
        qCInfo(lcPlatform) << "Not opening a link that is not http(s)";
        return false;
    }
    if (m_launcher)
        return m_launcher(url);
    return QDesktopServices::openUrl(url);
}
