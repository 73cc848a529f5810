#pragma once

#include "core/error/failure.h"
#include "core/network/models/notification_models.h"

#include <QList>
#include <QSet>

#include <optional>

// The app-wide notification list: loaded pages, paging position, opened cards and the unread count.
struct NotificationState {
    QList<NotificationItem> notifications;
    bool isLoading = false;
    std::optional<Failure> error;
    int currentPage = 1; // the next page to fetch
    int totalPages = 1;
    bool hasMore = true;
    QSet<qint64> expandedIds;
    qint64 unreadCount = 0;

    bool operator==(const NotificationState &) const = default;

    // Copies keep every field except the error, which each copy replaces (none unless given).
    NotificationState withError(std::optional<Failure> e) const
    {
        NotificationState s = *this;
        s.error = std::move(e);
        return s;
    }
};
