#pragma once

#include <QString>

#include <optional>

class RouteTable;

// Who may see which route: consent first, then sign-in; each route's access and redirect come
// from its registration. A path no route knows counts as an account page.
namespace RouteRedirect {
inline const QString consentPath = QStringLiteral("/consent");
inline const QString signInPath = QStringLiteral("/login");
inline const QString homePath = QStringLiteral("/home");

// One redirect step for a path (no query): the path to go to, or nothing to stay.
[[nodiscard]] std::optional<QString> step(const RouteTable &table, const QString &path, bool consentGiven,
                                          bool signedIn);
// Applies step() to each new target until a path stays.
[[nodiscard]] QString resolve(const RouteTable &table, const QString &path, bool consentGiven, bool signedIn);
} // namespace RouteRedirect
