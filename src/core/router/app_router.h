#pragma once

#include "core/router/route_table.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

#include <coroutine>
#include <functional>
#include <memory>

#include <QQuickItem>

class QQmlComponent;

// The one router of the client: a stack of routes addressed by path (with query), redirected
// before every navigation (consent first, then sign-in). The root view shows the top entry and
// keeps the pages below it alive; each page is built from the route table the areas filled.
class AppRouter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(AppRouter)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
    Q_PROPERTY(QVariantList stack READ stack NOTIFY stackChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)
public:
    static inline const QString initialLocation = QStringLiteral("/login");

    // What the router asks the rest of the client, handed over by the composition root. Unset:
    // no consent, signed out, no holders.
    struct Hooks {
        std::function<bool()> consentGiven;
        std::function<QCoro::Task<bool>()> signedIn;
    };

    // No default constructor: QML would make a router of its own instead of asking create().
    AppRouter(std::shared_ptr<const RouteTable> routes, Hooks hooks);
    // Pushes still waiting for their entries end with no result: no pusher stays suspended.
    ~AppRouter() override;
    static AppRouter *create(QQmlEngine *, QJSEngine *);

    void setHooks(Hooks hooks);

    QString location() const;
    QString path() const;
    QVariantList stack() const;
    bool canPop() const { return m_entries.size() > 1; }

    // Goes to the initial location when nothing is shown yet.
    Q_INVOKABLE void start();
    // Replaces the whole stack with the (redirected) location.
    Q_INVOKABLE void go(const QString &location);
    // Pushes the (redirected) location on top; the task ends with the result it is popped with.
    // `value` is the route's typed value (its registration names the type); a route that takes one
    // shows no page without it.
    Q_INVOKABLE QCoro::QmlTask push(const QString &location, const QVariant &value = QVariant());
    Q_INVOKABLE void pop(const QVariant &result = QVariant());
    // Puts the (redirected) location in place of the top entry, which closes without a result. A
    // page's leave guard does not hold this back: the page itself moves on (a payment page that
    // has just paid shows its receipt in its place).
    Q_INVOKABLE void replace(const QString &location, const QVariant &value = QVariant());
    // A page that may hold back leaving (unsaved changes) registers itself as the guard of its own
    // entry (the page gets its entry id as `routeEntryId`). pop() of that entry first calls the
    // page's `mayLeave()`; false keeps the page (it asks the user and pops again itself). A null
    // page removes the guard. Replacing the whole stack with go() is never held back.
    Q_INVOKABLE void setLeaveGuard(int entryId, QObject *page);

    QCoro::Task<> goAsync(QString location);
    QCoro::Task<QVariant> pushAsync(QString location, QVariant value = QVariant());
    QCoro::Task<> replaceAsync(QString location, QVariant value = QVariant());

    const RouteTable &routes() const { return *m_routes; }

    // For the root view: builds the page of a stack entry inside `parent` (a placeholder titled
    // with the route when the route's page file does not exist yet or its value was refused).
    Q_INVOKABLE QQuickItem *createPage(int entryId, QQuickItem *parent);
    // Between beginCreate() and completeCreate(): hands a page the values it declares a property for.
    static void setPageValues(QQmlComponent &component, QObject *page, const QVariantMap &values);

    // Tests: forget the stack and the hooks.
    void resetForTesting();

Q_SIGNALS:
    void locationChanged();
    void stackChanged();
    void entryClosed(int entryId, const QVariant &result);

private:
    struct Entry {
        int id = 0;
        QString location;
        QString path;
        QVariantMap args;
        QVariant value;                   // the route's typed value, when it was the right one
        bool valueRefused = false;        // the route needs a value and got none or a foreign one
        const RouteSpec *route = nullptr; // nullptr: no such route
    };

    QCoro::Task<std::optional<QString>> redirected(QString location);
    QCoro::Task<bool> signedInNow();
    Entry makeEntry(const QString &location, const QVariant &value);
    QVariantMap describe(const Entry &e) const;
    void closeEntries(const QList<Entry> &entries, const QVariant &result);
    void resumeClosedPushes();

    // A push waiting for the result its entry is popped with.
    struct PendingPush {
        std::coroutine_handle<> waiter;
        QVariant result;
        bool done = false;
    };
    struct PushAwaiter {
        std::shared_ptr<PendingPush> pending;
        bool await_ready() const noexcept { return pending->done; }
        void await_suspend(std::coroutine_handle<> h) noexcept { pending->waiter = h; }
        QVariant await_resume() const { return pending->result; }
    };

    std::shared_ptr<const RouteTable> m_routes;
    Hooks m_hooks;
    QHash<int, std::shared_ptr<PendingPush>> m_pending;
    // Pushes whose entries closed, resumed together from the event loop. The router holds them until
    // then: a posted call that never runs (the process ends first) must not be their only owner.
    QList<std::coroutine_handle<>> m_closedPushes;
    QList<Entry> m_entries;
    QHash<int, QPointer<QObject>> m_leaveGuards;
    int m_nextId = 1;
    quint64 m_generation = 0;
};
