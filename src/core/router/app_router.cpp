/*
 * Keeps a stack of entries, one for each open page, and changes it through go, push, replace and
 * pop. The first three run as coroutines: redirected settles the real target from consent and
 * sign-in, makeEntry builds the entry, the change signals go out, and closeEntries then deals with
 * the entries that left. A push stays suspended until its entry closes and then returns the result
 * given to pop. Raising m_generation, as go does, makes navigations still waiting for their
 * redirect give up. createPage builds the QML item of an entry by its id.
 */
#include "core/router/app_router.h"

#include "base/logging.h"
#include "core/di/qml_singleton.h"
#include "core/router/route_redirect.h"
#include "core/utils/guarded_task.h"
#include "core/utils/qml_task.h"

#include <QCoroSignal>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <utility>

namespace {

bool pageFileExists(const QString &url)
{
    const QUrl u(url);
    return u.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + u.path());
}

} // namespace

AppRouter::AppRouter(std::shared_ptr<const RouteTable> routes, Hooks hooks)
    : m_routes(std::move(routes)), m_hooks(std::move(hooks))
{
    Q_ASSERT(m_routes);
}

AppRouter *AppRouter::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<AppRouter>();
}

void AppRouter::setHooks(Hooks hooks)
{
    m_hooks = std::move(hooks);
}

QString AppRouter::location() const
{
    return m_entries.isEmpty() ? QString() : m_entries.last().location;
}

QString AppRouter::path() const
{
    return m_entries.isEmpty() ? QString() : m_entries.last().path;
}

QVariantList AppRouter::stack() const
{
    QVariantList out;
    for (const Entry &e : m_entries)
        out.append(describe(e));
    return out;
}

QVariantMap AppRouter::describe(const Entry &e) const
{
    return {
        {QStringLiteral("id"), e.id},
        {QStringLiteral("location"), e.location},
        {QStringLiteral("path"), e.path},
        {QStringLiteral("background"), e.route && e.route->background},
        {QStringLiteral("known"), e.route != nullptr},
        {QStringLiteral("valueRefused"), e.valueRefused},
    };
}

void AppRouter::start()
{
    if (m_entries.isEmpty())
        go(initialLocation);
}

void AppRouter::go(const QString &location)
{
    goAsync(location).then(
        [] {}, [](const std::exception &e) { qCWarning(lcApp) << "Router: navigation failed:" << e.what(); });
}

QCoro::QmlTask AppRouter::push(const QString &location, const QVariant &value)
{
    return qmlTask(this, pushAsync(location, value));
}

QCoro::Task<bool> AppRouter::signedInNow()
{
    // Copied because setHooks may replace the hook while the check is suspended, and the running
    // coroutine can still depend on the function object it came from.
    std::function<QCoro::Task<bool>()> check = m_hooks.signedIn;
    if (!check)
        co_return false;
    try {
        QCoro::Task<bool> task = check();
        const bool result = co_await std::move(task);
        co_return result;
    } catch (...) {
        // An unreadable secure store counts as signed out: the user lands on sign-in.
        qCWarning(lcApp) << "Router: token check failed; treating as signed out";
    }
    co_return false;
}

QCoro::Task<std::optional<QString>> AppRouter::redirected(QString location)
{
    const QUrl url(location);
    const QString path = url.path();
    const bool consent = m_hooks.consentGiven && m_hooks.consentGiven();
    bool signedIn = false;
    if (consent) {
        // The consent check never touches the secure store; only a consenting user is asked for.
        QPointer<AppRouter> self(this);
        signedIn = co_await signedInNow();
        if (!self)
            co_return std::nullopt;
    }
    const QString target = RouteRedirect::resolve(*m_routes, path, consent, signedIn);
    // Only the path is compared, so an unredirected /order?id=7 keeps its query, while a redirect
    // yields the bare target.
    co_return target == path ? std::optional<QString>(location) : std::optional<QString>(target);
}

AppRouter::Entry AppRouter::makeEntry(const QString &location, const QVariant &value)
{
    const QUrl url(location);
    Entry e;
    // Ids only count up, so a late call with the id of a closed entry finds nothing rather than
    // another page; the destructor also sorts by them.
    e.id = m_nextId++;
    e.location = location;
    e.path = url.path();
    e.route = m_routes->find(e.path);
    if (!e.route)
        return e;
    e.args = RouteTable::arguments(*e.route, QUrlQuery(url));
    // A refused value has two outcomes: where the route declares a value type the page is
    // withheld, elsewhere only the value is dropped and the page is still shown.
    const QString refused = RouteTable::whyRefused(*e.route, value);
    if (refused.isEmpty()) {
        e.value = value;
    } else if (e.route->valueType.isValid()) {
        // The page would show figures it never got: it is not made, the placeholder says where.
        e.valueRefused = true;
        qCWarning(lcApp) << "Router:" << e.path << "not shown:" << refused;
    } else {
        qCWarning(lcApp) << "Router:" << e.path << "value dropped:" << refused;
    }
    return e;
}

// Called after the stack has changed, so entryClosed handlers see the new stack. The entry's
// pending push, if it has one, gets the result before its waiter is queued.
void AppRouter::closeEntries(const QList<Entry> &entries, const QVariant &result)
{
    for (const Entry &e : entries) {
        m_leaveGuards.remove(e.id);
        Q_EMIT entryClosed(e.id, result);
        const std::shared_ptr<PendingPush> pending = m_pending.take(e.id);
        if (!pending)
            continue;
        pending->result = result;
        pending->done = true;
        if (const std::coroutine_handle<> waiter = std::exchange(pending->waiter, {})) {
            // Resume from the event loop, not from inside this navigation, so the pusher's
            // follow-up work never runs in the middle of a stack change.
            m_closedPushes.append(waiter);
            // Only the first waiter queues the call; later ones join the same list until
            // resumeClosedPushes takes it, so one call resumes them all.
            if (m_closedPushes.size() == 1)
                QMetaObject::invokeMethod(this, &AppRouter::resumeClosedPushes, Qt::QueuedConnection);
        }
    }
}

AppRouter::~AppRouter()
{
    // Woken in the order they were pushed; a pusher's follow-up finds the router gone (it checks).
    QList<std::coroutine_handle<>> waiters = std::exchange(m_closedPushes, {});
    QList<int> open = m_pending.keys();
    std::sort(open.begin(), open.end());
    for (const int id : open) {
        const std::shared_ptr<PendingPush> pending = m_pending.take(id);
        pending->done = true;
        if (const std::coroutine_handle<> waiter = std::exchange(pending->waiter, {}))
            waiters.append(waiter);
    }
    m_pending.clear();
    for (const std::coroutine_handle<> &waiter : waiters)
        waiter.resume();
}

void AppRouter::resumeClosedPushes()
{
    // A resumed pusher may navigate again; what it closes is resumed by the next call.
    const QList<std::coroutine_handle<>> waiters = std::exchange(m_closedPushes, {});
    for (const std::coroutine_handle<> &waiter : waiters)
        waiter.resume();
}

QCoro::Task<> AppRouter::goAsync(QString location)
{
    // Each go takes a new number and so overrides earlier navigations still suspended; push and
    // replace only read it, so two pushes do not cancel each other.
    const quint64 generation = ++m_generation;
    const auto target = co_await redirected(location);
    // The empty target is tested first: it may mean that the router is gone, and then m_generation
    // must not be read.
    if (!target || generation != m_generation)
        co_return; // a later navigation replaced this one
    const QList<Entry> old = m_entries;
    const QString before = this->location();
    m_entries = {makeEntry(*target, {})};
    qCInfo(lcApp) << "Router: go" << m_entries.last().path;
    Q_EMIT stackChanged();
    // Going to the current location still makes a new entry with a new id, so stackChanged is sent
    // even where locationChanged is not.
    if (before != this->location())
        Q_EMIT locationChanged();
    closeEntries(old, {});
}

// Completes when the pushed entry closes, not when its page is shown. A push given up before it
// reached the stack, because of a later go or the router's end, returns an empty value.
QCoro::Task<QVariant> AppRouter::pushAsync(QString location, QVariant value)
{
    QPointer<AppRouter> self(this);
    const quint64 generation = m_generation;
    const auto target = co_await redirected(location);
    if (!self || !target || generation != m_generation)
        co_return QVariant();
    // A redirected push carries no value: the value belonged to the route that was asked for.
    const bool same = QUrl(*target).path() == QUrl(location).path();
    m_entries.append(makeEntry(*target, same ? value : QVariant()));
    const int id = m_entries.last().id;
    qCInfo(lcApp) << "Router: push" << m_entries.last().path;
    Q_EMIT stackChanged();
    Q_EMIT locationChanged();
    auto pending = std::make_shared<PendingPush>();
    m_pending.insert(id, pending);
    // A named awaiter: GCC 12 destroys a braced temporary in a co_await expression twice.
    PushAwaiter awaiter{pending};
    const QVariant result = co_await awaiter;
    co_return result;
}

void AppRouter::replace(const QString &location, const QVariant &value)
{
    guardedTask(replaceAsync(location, value), "Router replace");
}

QCoro::Task<> AppRouter::replaceAsync(QString location, QVariant value)
{
    QPointer<AppRouter> self(this);
    const quint64 generation = m_generation;
    const auto target = co_await redirected(location);
    if (!self || !target || generation != m_generation || m_entries.isEmpty())
        co_return;
    const bool same = QUrl(*target).path() == QUrl(location).path();
    const Entry old = m_entries.takeLast();
    m_entries.append(makeEntry(*target, same ? value : QVariant()));
    qCInfo(lcApp) << "Router: replace" << old.path << "with" << m_entries.last().path;
    Q_EMIT stackChanged();
    Q_EMIT locationChanged();
    // The pusher of the replaced page is woken with an empty result; the new entry does not take
    // over its pending push.
    closeEntries({old}, {});
}

// A null page clears the guard. An id no longer on the stack is not stored, since closeEntries has
// already run for it and would not remove the guard again.
void AppRouter::setLeaveGuard(int entryId, QObject *page)
{
    const bool known =
        std::any_of(m_entries.cbegin(), m_entries.cend(), [entryId](const Entry &e) { return e.id == entryId; });
    if (!page || !known) {
        m_leaveGuards.remove(entryId);
        return;
    }
    m_leaveGuards.insert(entryId, page);
}

// The bottom entry stays, so going back cannot empty the stack. Only pop asks the guard; go and
// replace take the page away without asking.
void AppRouter::pop(const QVariant &result)
{
    if (m_entries.size() <= 1)
        return;
    if (QPointer<QObject> page = m_leaveGuards.value(m_entries.last().id)) {
        // The page's mayLeave must return a QVariant, as untyped QML functions do; an answer that
        // converts to false, an invalid one included, keeps the page.
        QVariant allowed;
        // A guard that cannot be asked lets the page go rather than trapping the user on it.
        if (!QMetaObject::invokeMethod(page, "mayLeave", Qt::DirectConnection, Q_RETURN_ARG(QVariant, allowed)))
            qCWarning(lcApp) << "Router: the page's leave guard could not be asked";
        else if (!allowed.toBool())
            return;
        if (m_entries.size() <= 1)
            return; // the guard itself changed the stack
    }
    const Entry top = m_entries.takeLast();
    Q_EMIT stackChanged();
    Q_EMIT locationChanged();
    closeEntries({top}, result);
}

QQuickItem *AppRouter::createPage(int entryId, QQuickItem *parent)
{
    const Entry *entry = nullptr;
    for (const Entry &e : m_entries)
        if (e.id == entryId)
            entry = &e;
    QQmlEngine *engine = parent ? qmlEngine(parent) : nullptr;
    if (!entry || !engine)
        return nullptr;

    const RouteSpec *route = entry->route;
    // An unknown route, a refused value and a missing file all lead to the placeholder, which gets
    // the path as its title.
    const bool exists = route && !entry->valueRefused && pageFileExists(route->page);
    QQmlComponent component(engine, QUrl(exists ? route->page : m_routes->placeholderPage()));
    if (component.isError()) {
        qCWarning(lcApp) << "Router: page of" << entry->path << "failed to load:" << component.errorString();
        return nullptr;
    }
    QObject *object = component.beginCreate(qmlContext(parent));
    auto *page = qobject_cast<QQuickItem *>(object);
    if (!page) {
        delete object;
        return nullptr;
    }
    // The page is kept out of the JavaScript engine's garbage collection; its QObject parent owns
    // it, while the parent item only places it in the scene.
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    page->setParent(parent);
    page->setParentItem(parent);

    QVariantMap values = entry->args;
    values.insert(QStringLiteral("routeEntryId"), entry->id);
    values.insert(QStringLiteral("routePath"), entry->path);
    if (entry->value.isValid())
        values.insert(QStringLiteral("route"), entry->value);
    if (!exists)
        values.insert(QStringLiteral("title"), entry->path);
    // Has to come before completeCreate, which runs the page's bindings and completion handlers. A
    // handler may navigate, so entry, which points into m_entries, is not read after that.
    setPageValues(component, page, values);
    component.completeCreate();
    return page;
}

void AppRouter::setPageValues(QQmlComponent &component, QObject *page, const QVariantMap &values)
{
    // Given as initial properties, the values replace the page's own initial bindings (a page's
    // `order: ""`); written as plain properties they would be overwritten when those bindings run
    // at the end of creation.
    QVariantMap declared;
    // Names the page does not declare are left out, so a page need not declare routeEntryId or the
    // others.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!it.key().isEmpty() && page->metaObject()->indexOfProperty(it.key().toUtf8().constData()) >= 0)
            declared.insert(it.key(), it.value());
    component.setInitialProperties(page, declared);
}

void AppRouter::resetForTesting()
{
    const QList<Entry> old = m_entries;
    m_entries.clear();
    m_hooks = {};
    // Makes a go, push or replace still waiting for its redirect give up instead of filling the
    // cleared stack.
    ++m_generation;
    Q_EMIT stackChanged();
    Q_EMIT locationChanged();
    closeEntries(old, {});
}
