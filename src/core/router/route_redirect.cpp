#include "core/router/route_redirect.h"

namespace {
bool isSignInRoute(const QString &path)
{
    return path == QLatin1String("/login") || path == QLatin1String("/register") ||
           path == QLatin1String("/forgot-password");
}
} // namespace

namespace RouteRedirect {

std::optional<QString> step(const QString &path, bool consentGiven, bool signedIn)
{
    const QString consent = QStringLiteral("/consent");
    if (!consentGiven)
        return path == consent ? std::nullopt : std::optional<QString>(consent);
    if (path == consent)
        return signedIn ? QStringLiteral("/home") : QStringLiteral("/login");
    if (!signedIn && !isSignInRoute(path))
        return QStringLiteral("/login");
    if (signedIn && isSignInRoute(path))
        return QStringLiteral("/home");
    if (path == QLatin1String("/linked-accounts"))
        return QStringLiteral("/settings");
    return std::nullopt;
}

QString resolve(const QString &path, bool consentGiven, bool signedIn)
{
    QString current = path;
    // The table settles in at most three steps; the bound only guards against a future loop.
    for (int i = 0; i < 8; ++i) {
        const auto next = step(current, consentGiven, signedIn);
        if (!next || *next == current)
            return current;
        current = *next;
    }
    return current;
}

} // namespace RouteRedirect
