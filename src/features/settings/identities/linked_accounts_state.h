#pragma once

#include "core/error/failure.h"
#include "core/network/models/identity_models.h"

#include <QString>

#include <optional>

// What the linked-accounts screen shows. Copies keep the failure until clearFailure empties it;
// linkingProvider and unlinkingProvider likewise until their clear flags.
struct LinkedAccountsState {
    std::optional<IdentitiesResponse> data;
    bool isLoading = false;
    bool hasLoaded = false;
    std::optional<QString> linkingProvider; // nothing in this client sets it
    std::optional<QString> unlinkingProvider;
    std::optional<Failure> failure;

    bool operator==(const LinkedAccountsState &) const = default;

    bool isBusy() const { return linkingProvider.has_value() || unlinkingProvider.has_value(); }

    // The first identity of that provider ("google" when none is named).
    std::optional<IdentityDto> identityFor(const QString &provider = QStringLiteral("google")) const
    {
        if (!data)
            return std::nullopt;
        for (const IdentityDto &i : data->identities)
            if (i.provider == provider)
                return i;
        return std::nullopt;
    }

    // True while another way to sign in would remain after unlinking `provider`.
    bool canUnlink(const QString &provider) const
    {
        if (!data)
            return false;
        int ways = 0;
        for (const IdentityDto &i : data->identities)
            if (i.provider != provider)
                ++ways;
        if (data->hasPassword)
            ++ways;
        if (data->hasPrivateKey)
            ++ways;
        return ways >= 1;
    }
};
