/*
 * Each call awaits one request on the shared API object and hands the reply to a helper: withData
 * for the two reads, withoutData for marking and deleting. A std::exception thrown on the way is
 * turned into a failed Result, so callers look at the Result instead of catching. No state is kept
 * between calls.
 */
#include "features/notification/notification_repository.h"

#include "core/network/api_reply_rules.h"

using namespace ApiReplies;

QCoro::Task<Result<qint64>> NotificationRepository::getUnreadCount()
{
    try {
        const auto reply = co_await m_api->getUnreadCount();
        co_return withData<UnreadCountResponse, qint64>(
            reply, [](const UnreadCountResponse &d) { return d.count.value_or(0); });
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<NotificationListResponse>> NotificationRepository::getNotifications(int page)
{
    try {
        const auto reply = co_await m_api->getNotifications(page);
        // The lambda returns the page as it came; unlike the count above, nothing is unwrapped or
        // defaulted.
        co_return withData<NotificationListResponse, NotificationListResponse>(
            reply, [](const NotificationListResponse &d) { return d; });
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<Unit>> NotificationRepository::markAllAsRead()
{
    try {
        const auto reply = co_await m_api->markAllAsRead();
        co_return withoutData(reply);
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<Unit>> NotificationRepository::deleteNotification(qint64 id)
{
    try {
        const auto reply = co_await m_api->deleteNotification(id);
        co_return withoutData(reply);
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}
