#pragma once

#include "core/di/qml_singleton.h"
#include "core/state/state_holder.h"
#include "features/notification/notification_list_model.h"
#include "features/notification/notification_repository.h"
#include "features/notification/notification_state.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <memory>

// The one app-wide holder of the notification list and the unread count. The bell, the home
// shell's unread poll and the notification screen all use the registry's instance.
class NotificationCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(NotificationCubit)
    Q_PROPERTY(NotificationListModel *items READ items CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
public:
    // QML asks for the instance the registry holds; it never makes another.
    static NotificationCubit *create(QQmlEngine *, QJSEngine *) { return registrySingleton<NotificationCubit>(); }

    // The service is expected to page by this many; a page size it reports as 0 or less counts as it.
    static constexpr int defaultPageSize = 20;
    static constexpr int maxPages = 9999;
    static constexpr qint64 maxUnread = 9999;

    explicit NotificationCubit(std::shared_ptr<NotificationRepository> repository, QObject *parent = nullptr);

    const NotificationState &state() const { return m_state.get(); }
    NotificationListModel *items() { return &m_model; }
    bool isLoading() const { return state().isLoading; }
    bool hasMore() const { return state().hasMore; }
    int count() const { return int(state().notifications.size()); }
    int unreadCount() const { return int(state().unreadCount); }
    bool hasError() const { return state().error.has_value(); }

    // Loads the next page, or page 1 again when refreshing. Does nothing while a load runs.
    QCoro::Task<> loadNotifications(bool refresh = false);
    QCoro::Task<> refresh() { return loadNotifications(true); }
    // Publishes the service's unread count; a failure changes nothing.
    QCoro::Task<> fetchUnreadCount();
    // Marks every loaded item read and the count 0; a failure changes nothing.
    QCoro::Task<> markAllAsRead();
    // Removes the item at once; a failed delete reloads page 1 so the item comes back.
    QCoro::Task<> deleteNotification(qint64 id);
    // What the notification screen does when it opens: page 1, then mark everything read.
    QCoro::Task<> openScreen();

    // Back to the initial state; answers still under way are dropped. Run when the signed-in user
    // ends (sign-out, session expiry, account deletion) so nothing of theirs shows for the next.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void toggleExpanded(const QString &id);

    // The same operations for views, which start them and follow the state.
    Q_INVOKABLE void open();
    Q_INVOKABLE void loadNextPage();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void pollUnreadCount();
    Q_INVOKABLE void remove(const QString &id);

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(NotificationState s);

    std::shared_ptr<NotificationRepository> m_repository;
    StateHolder<NotificationState> m_state;
    NotificationListModel m_model;
    quint64 m_generation = 0;
};
