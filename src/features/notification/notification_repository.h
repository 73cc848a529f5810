#pragma once

#include "core/network/api/notification_api.h"
#include "core/network/models/notification_models.h"
#include "core/utils/result.h"

#include <QCoroTask>

#include <memory>

// Turns the /notifications answers into values or Failures.
class NotificationRepository final {
public:
    explicit NotificationRepository(std::shared_ptr<NotificationApi> api) : m_api(std::move(api)) {}

    // The unread count; an answer without "count" gives 0.
    QCoro::Task<Result<qint64>> getUnreadCount();
    QCoro::Task<Result<NotificationListResponse>> getNotifications(int page);
    QCoro::Task<Result<Unit>> markAllAsRead();
    QCoro::Task<Result<Unit>> deleteNotification(qint64 id);

private:
    std::shared_ptr<NotificationApi> m_api;
};
