#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/notification_models.h"

#include <QCoroTask>
#include <QPointer>

#include <expected>

// The service's /notifications requests. Each answers with the envelope, or the transport error of
// a call that got no usable HTTP answer; a body of the wrong shape throws JsonReadError.
class NotificationApi final {
public:
    template <typename T> using Reply = std::expected<ApiResponse<T>, HttpError>;

    static constexpr int pageSize = 20;

    explicit NotificationApi(HttpClient &client) : m_client(&client) {}

    QCoro::Task<Reply<UnreadCountResponse>> getUnreadCount();
    QCoro::Task<Reply<NotificationListResponse>> getNotifications(int page);
    // Code and message only, read straight from the body.
    QCoro::Task<Reply<NoData>> markAllAsRead();
    QCoro::Task<Reply<NoData>> deleteNotification(qint64 id);

private:
    QPointer<HttpClient> m_client;
};
