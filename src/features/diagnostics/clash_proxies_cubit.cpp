/*
 * Loads the core's proxy groups over its HTTP API, keeps them as one state value and switches the
 * member a group uses. A change copies the current state, edits the copy and passes it to
 * emitState(), which signals QML only when publish() returns true. pickProxy() shows the choice
 * before the request is answered and turns to refresh() when it is refused. Both coroutines hold
 * the m_alive flag across their request, since the object may be destroyed while they wait.
 */
#include "features/diagnostics/clash_proxies_cubit.h"

#include "core/network/clash_api_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

ClashProxiesCubit::ClashProxiesCubit(ClashApiClient &api, DiagnosticsToast toast, QObject *parent)
    : QObject(parent), m_api(api), m_toast(std::move(toast))
{
}

// A coroutine still waiting for an answer shares ownership of this flag, so it can read it after
// the object is gone and stop before touching a member.
ClashProxiesCubit::~ClashProxiesCubit()
{
    *m_alive = false;
}

void ClashProxiesCubit::emitState(ClashProxiesState next)
{
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

QVariantList ClashProxiesCubit::groupsForView() const
{
    QVariantList out;
    for (const ProxySelector &g : state().groups)
        out << QVariantMap{{QStringLiteral("name"), g.name},
                           {QStringLiteral("type"), g.type},
                           {QStringLiteral("now"), g.now},
                           {QStringLiteral("options"), g.options}};
    return out;
}

std::expected<QList<ProxySelector>, QString> ClashProxiesCubit::parseSelectors(const QString &body)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError)
        return std::unexpected(QStringLiteral("FormatException: ") + err.errorString());
    if (!doc.isObject())
        return std::unexpected(QStringLiteral("FormatException: the answer is not a JSON object"));
    const QJsonValue proxiesValue = doc.object().value(QStringLiteral("proxies"));
    // A missing or null "proxies" passes and ends as an empty list, because toObject() gives an
    // empty object for it. Only a value of another type is an error.
    if (!proxiesValue.isUndefined() && !proxiesValue.isNull() && !proxiesValue.isObject())
        return std::unexpected(QStringLiteral("TypeError: \"proxies\" is not an object"));
    const QJsonObject proxies = proxiesValue.toObject();
    QList<ProxySelector> out;
    for (auto it = proxies.begin(); it != proxies.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject rec = it.value().toObject();
        const QJsonValue all = rec.value(QStringLiteral("all"));
        const QJsonValue type = rec.value(QStringLiteral("type"));
        const QJsonValue now = rec.value(QStringLiteral("now"));
        // Missing or null members are let through and read as empty below. A wrong type rejects
        // the whole answer, even in a record that the checks further down would have skipped.
        if ((!all.isUndefined() && !all.isNull() && !all.isArray()) ||
            (!type.isUndefined() && !type.isNull() && !type.isString()) ||
            (!now.isUndefined() && !now.isNull() && !now.isString()))
            return std::unexpected(QStringLiteral("TypeError: a member of \"%1\" has the wrong type").arg(it.key()));
        QStringList options;
        for (const QJsonValue &o : all.toArray()) {
            if (!o.isString())
                return std::unexpected(QStringLiteral("TypeError: an option of \"%1\" is not a text").arg(it.key()));
            options << o.toString();
        }
        // A record without options offers nothing to choose from, so it is not listed as a group.
        if (options.isEmpty())
            continue;
        const QString t = type.toString().toLower();
        // Matched as a part of the lower-cased type, so "Selector" and "URLTest" pass while
        // "Fallback" is left out. The listed group keeps the type in its original case.
        if (!t.contains(QLatin1String("selector")) && !t.contains(QLatin1String("urltest")))
            continue;
        out << ProxySelector{it.key(), type.toString(), now.toString(), options};
    }
    std::sort(out.begin(), out.end(), [](const ProxySelector &a, const ProxySelector &b) { return a.name < b.name; });
    return out;
}

QCoro::Task<> ClashProxiesCubit::refresh()
{
    const std::shared_ptr<bool> alive = m_alive;
    ClashProxiesState loading = state();
    loading.loading = true;
    loading.error.clear();
    emitState(std::move(loading));
    const ClashApiResult r = co_await m_api.request(QStringLiteral("GET"), QStringLiteral("/proxies"));
    if (!*alive)
        co_return;
    // Read again after the wait, because a pick made meanwhile may have changed the state. A
    // failed load changes only `loading` and `error`, so the groups already listed stay.
    ClashProxiesState next = state();
    next.loading = false;
    if (r.statusCode >= 200 && r.statusCode <= 299 && !r.error) {
        auto parsed = parseSelectors(r.body);
        if (parsed)
            next.groups = std::move(*parsed);
        else
            next.error = parsed.error();
    } else {
        next.error = r.error ? *r.error : QStringLiteral("HTTP %1 \u2014 is the tunnel up?").arg(r.statusCode);
    }
    emitState(std::move(next));
}

// Both texts are taken by value: the coroutine still uses them after its first suspension, when
// the caller's strings may be gone.
QCoro::Task<> ClashProxiesCubit::pickProxy(QString group, QString option)
{
    ClashProxiesState next = state();
    const auto it =
        std::find_if(next.groups.begin(), next.groups.end(), [&](const ProxySelector &g) { return g.name == group; });
    // Picking the member already in use sends nothing. For a group that is not listed there is no
    // early change to show, but the request still goes out.
    if (it != next.groups.end() && it->now == option)
        co_return;
    if (it != next.groups.end()) {
        it->now = option;
        // `it` points into next.groups, so it must not be used once `next` has been moved away.
        emitState(std::move(next));
    }
    const std::shared_ptr<bool> alive = m_alive;
    // The client puts the group name into the path as one encoded segment.
    const ClashApiResult r = co_await m_api.selectProxy(option, group);
    if (!*alive)
        co_return;
    if (r.isAccepted()) {
        m_toast(ToastCenter::Kind::Success, QStringLiteral("Switched %1 \u2192 %2").arg(group, option), {}, 2000);
        co_return;
    }
    // A negative status means that no HTTP answer came, so the message gives the client's error
    // text instead of a status code.
    const QString message =
        r.statusCode < 0
            ? QStringLiteral("selectProxy(%1) \u2014 API unreachable: %2").arg(group, r.error.value_or(QString()))
            : QStringLiteral("selectProxy(%1) failed (HTTP %2)").arg(group, QString::number(r.statusCode));
    m_toast(ToastCenter::Kind::Error, message, {}, 0);
    // A successful reload replaces the early choice with the member the core reports.
    co_await refresh();
}
