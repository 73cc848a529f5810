/*
 * Loads, counts, marks and deletes notifications and publishes each outcome as a whole new state.
 * An operation copies the current state, edits the copy and passes it to emitState. Operations
 * suspend while the repository answers, so each then checks that the object still exists and that
 * m_generation is unchanged before touching anything; reset raises that number to void waiting
 * answers. The methods meant for views start these coroutines without waiting for them.
 */
#include "features/notification/notification_cubit.h"

#include "base/logging.h"
#include "core/utils/guarded_task.h"

#include <QPointer>

#include <algorithm>

NotificationCubit::NotificationCubit(std::shared_ptr<NotificationRepository> repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository))
{
}

// Model first, signal second: handlers of stateChanged then find rows that match the new count.
// When publish returns false, neither step runs.
void NotificationCubit::emitState(NotificationState s)
{
    if (!m_state.publish(std::move(s)))
        return;
    m_model.update(state().notifications, state().expandedIds);
    Q_EMIT stateChanged();
}

QCoro::Task<> NotificationCubit::loadNotifications(bool refresh)
{
    // isLoading is published before the first suspension, so a second call made while this one
    // waits ends here.
    if (state().isLoading)
        co_return;
    const int page = refresh ? 1 : state().currentPage;
    NotificationState loading = state().withError(std::nullopt);
    loading.isLoading = true;
    emitState(std::move(loading));

    QPointer<NotificationCubit> self(this);
    const quint64 generation = m_generation;
    const auto result = co_await m_repository->getNotifications(page);
    // self is tested first, since m_generation is read through this, which may be gone.
    if (!self || generation != m_generation)
        co_return;

    if (!result) {
        // currentPage stays as it was, so the next plain load asks for the same page again.
        NotificationState failed = state().withError(result.error());
        failed.isLoading = false;
        emitState(std::move(failed));
        co_return;
    }

    const NotificationListResponse &data = *result;
    const qint64 total = data.total.value_or(0);
    qint64 pageSize = data.pageSize.value_or(defaultPageSize);
    if (pageSize <= 0)
        pageSize = defaultPageSize; // a page size of 0 would make the page count undefined
    // Rounds up: 41 items at 20 a page give (41 + 19) / 20 = 3 pages. A total of 0 gives 0 pages,
    // which the clamp below raises to 1.
    const qint64 pages = total <= 0 ? 0 : (total + pageSize - 1) / pageSize;

    NotificationState next = state().withError(std::nullopt);
    next.totalPages = int(std::clamp<qint64>(pages, 1, maxPages));
    if (refresh)
        next.notifications = data.list;
    else
        next.notifications.append(data.list);
    // After page 1 of 3, hasMore is true and currentPage is 2: it names the page to ask for next,
    // not the last one loaded.
    next.hasMore = page < next.totalPages;
    next.currentPage = page + 1;
    if (refresh)
        next.expandedIds.clear();
    if (data.unreadCount)
        next.unreadCount = *data.unreadCount;
    next.isLoading = false;
    emitState(std::move(next));
}

QCoro::Task<> NotificationCubit::fetchUnreadCount()
{
    QPointer<NotificationCubit> self(this);
    const quint64 generation = m_generation;
    const auto result = co_await m_repository->getUnreadCount();
    if (!self || generation != m_generation)
        co_return;
    if (!result) {
        qCDebug(lcAccount) << "unread count not fetched:" << result.error().toString();
        co_return;
    }
    NotificationState next = state().withError(std::nullopt);
    next.unreadCount = *result;
    emitState(std::move(next));
}

QCoro::Task<> NotificationCubit::markAllAsRead()
{
    QPointer<NotificationCubit> self(this);
    const quint64 generation = m_generation;
    const auto result = co_await m_repository->markAllAsRead();
    if (!self || generation != m_generation)
        co_return;
    if (!result) {
        qCDebug(lcAccount) << "mark-all-read failed:" << result.error().toString();
        co_return;
    }
    NotificationState next = state().withError(std::nullopt);
    // Works on the list as it stands after the answer, so items loaded during the wait are marked
    // too.
    for (NotificationItem &n : next.notifications)
        n = n.asRead();
    next.unreadCount = 0;
    emitState(std::move(next));
}

QCoro::Task<> NotificationCubit::deleteNotification(qint64 id)
{
    NotificationState next = state().withError(std::nullopt);
    bool removedUnread = false;
    QList<NotificationItem> kept;
    kept.reserve(next.notifications.size());
    for (const NotificationItem &n : std::as_const(next.notifications)) {
        if (n.id && *n.id == id) {
            // A flag, not a tally: however many entries share the id, the count drops by one at
            // most, and only if one was unread.
            removedUnread = removedUnread || n.isUnread();
            continue;
        }
        kept.append(n);
    }
    next.notifications = kept;
    next.expandedIds.remove(id);
    if (removedUnread)
        next.unreadCount = std::clamp<qint64>(next.unreadCount - 1, 0, maxUnread);
    emitState(std::move(next));

    QPointer<NotificationCubit> self(this);
    const quint64 generation = m_generation;
    const auto result = co_await m_repository->deleteNotification(id);
    if (!self || generation != m_generation)
        co_return;
    if (!result) {
        qCDebug(lcAccount) << "delete failed, reloading:" << result.error().toString();
        // Not awaited: the list comes back from the service.
        guardedTask(loadNotifications(true), "Reloading notifications");
    }
}

QCoro::Task<> NotificationCubit::openScreen()
{
    QPointer<NotificationCubit> self(this);
    co_await loadNotifications(true);
    // Marking goes ahead whether the load succeeded or not; only the loss of this object stops it.
    if (!self)
        co_return;
    co_await markAllAsRead();
}

void NotificationCubit::reset()
{
    // Requests under way are not cancelled; they finish, see a different number and return without
    // publishing.
    ++m_generation;
    emitState(NotificationState{});
}

void NotificationCubit::toggleExpanded(const QString &id)
{
    bool ok = false;
    // Ids arrive as text, which keeps all 64 bits; a JavaScript number is exact only up to 2^53.
    // Text that is not a whole number is ignored.
    const qint64 key = id.toLongLong(&ok);
    if (!ok)
        return;
    NotificationState next = state().withError(std::nullopt);
    if (next.expandedIds.contains(key))
        next.expandedIds.remove(key);
    else
        next.expandedIds.insert(key);
    emitState(std::move(next));
}

void NotificationCubit::open()
{
    guardedTask(openScreen(), "Opening notifications");
}

void NotificationCubit::loadNextPage()
{
    guardedTask(loadNotifications(false), "Loading notifications");
}

void NotificationCubit::reload()
{
    guardedTask(loadNotifications(true), "Reloading notifications");
}

void NotificationCubit::pollUnreadCount()
{
    guardedTask(fetchUnreadCount(), "Unread notification count");
}

void NotificationCubit::remove(const QString &id)
{
    bool ok = false;
    const qint64 key = id.toLongLong(&ok);
    if (!ok)
        return;
    guardedTask(deleteNotification(key), "Deleting a notification");
}
