#pragma once

#include "core/error/failure.h"
#include "core/network/models/session_models.h"

#include <QList>

#include <optional>

// The devices screen's sessions and the sign-outs under way. Copies keep the failure until
// clearFailure empties it, and revokingId until clearRevokingId does.
struct DevicesState {
    QList<SessionDto> sessions;
    bool isLoading = false;
    bool hasLoaded = false; // a list has arrived at least once
    std::optional<qint64> revokingId;
    bool isRevokingOthers = false;
    std::optional<Failure> failure;

    bool operator==(const DevicesState &) const = default;

    // At most one sign-out of either kind runs at a time.
    bool isBusy() const { return revokingId.has_value() || isRevokingOthers; }

    QList<SessionDto> otherSessions() const
    {
        QList<SessionDto> out;
        for (const SessionDto &s : sessions)
            if (!s.isCurrent)
                out.append(s);
        return out;
    }
    QList<SessionDto> currentSessions() const
    {
        QList<SessionDto> out;
        for (const SessionDto &s : sessions)
            if (s.isCurrent)
                out.append(s);
        return out;
    }
};
