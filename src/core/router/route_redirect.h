#pragma once

#include <QString>

#include <optional>

// Who may see which route: consent first, then sign-in.
namespace RouteRedirect {
// One redirect step for a path (no query): the path to go to, or nothing to stay.
[[nodiscard]] std::optional<QString> step(const QString &path, bool consentGiven, bool signedIn);
// Applies step() to each new target until a path stays.
[[nodiscard]] QString resolve(const QString &path, bool consentGiven, bool signedIn);
} // namespace RouteRedirect
