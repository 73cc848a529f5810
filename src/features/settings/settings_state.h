#pragma once

#include "core/error/failure.h"
#include "core/network/models/auth_user.h"

#include <optional>

// The settings screen's and the account tab's holder state. Copies keep every field except the
// failure, which each copy replaces. The user compares by id only.
struct SettingsState {
    std::optional<AuthUser> user; // absent until "/auth/me" has answered
    bool profileLoading = false;
    bool loggingOut = false;
    bool loggedOut = false;
    std::optional<Failure> failure;

    bool operator==(const SettingsState &o) const
    {
        const std::optional<qint64> id = user ? std::optional<qint64>(user->id) : std::nullopt;
        const std::optional<qint64> otherId = o.user ? std::optional<qint64>(o.user->id) : std::nullopt;
        return id == otherId && profileLoading == o.profileLoading && loggingOut == o.loggingOut &&
               loggedOut == o.loggedOut && failure == o.failure;
    }

    SettingsState withFailure(std::optional<Failure> f) const
    {
        SettingsState s = *this;
        s.failure = std::move(f);
        return s;
    }
};
