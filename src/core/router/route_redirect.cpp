/*
 * Decides where a navigation lands: step() applies the first rule that fits a path, and resolve()
 * feeds each target back in until a path stays.
 */
#include "core/router/route_redirect.h"

#include "core/router/route_table.h"

namespace RouteRedirect {

std::optional<QString> step(const RouteTable &table, const QString &path, bool consentGiven, bool signedIn)
{
    if (!consentGiven)
        return path == consentPath ? std::nullopt : std::optional<QString>(consentPath);
    if (path == consentPath)
        return signedIn ? homePath : signInPath;
    // An unknown path yields no route: signed out it goes to sign-in, signed in it stays.
    const RouteSpec *route = table.find(path);
    const bool signInRoute = route && route->access == RouteAccess::SignedOutOnly;
    if (!signedIn && !signInRoute)
        return signInPath;
    if (signedIn && signInRoute)
        return homePath;
    if (route && !route->redirectTo.isEmpty())
        return route->redirectTo;
    return std::nullopt;
}

QString resolve(const RouteTable &table, const QString &path, bool consentGiven, bool signedIn)
{
    QString current = path;
    // The table settles in at most three steps; the bound only guards against a future loop.
    for (int i = 0; i < 8; ++i) {
        const auto next = step(table, current, consentGiven, signedIn);
        // Equality also ends the loop when /login is not registered as signed-out-only and step()
        // answers /login for itself.
        if (!next || *next == current)
            return current;
        current = *next;
    }
    return current;
}

} // namespace RouteRedirect
