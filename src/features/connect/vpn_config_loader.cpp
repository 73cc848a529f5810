/*
 * Loads the core configuration in two requests, first the subscription answer from NodeApi and
 * then the address it names, and patches the text before caching it. The patch parses the text
 * once, collects the direct outbound's tag and the node ranges in one walk over the outbounds, and
 * gives both to the route step and the tun step, which report whether they changed the document.
 * Text that cannot be parsed, or that no step changed, comes back exactly as given. The cache
 * answers only for the same upper-cased country code, and a failed load leaves it as it was.
 */
#include "features/connect/vpn_config_loader.h"

#include "base/logging.h"
#include "core/json/ordered_json.h"
#include "core/network/api/node_api.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>
#include <QUrlQuery>

#include <algorithm>

namespace {
// Leaves collect early; rewrite catches it and returns its input, and no step has touched the
// document by then.
struct TypeError {};

// An outbound server that is an IP address, as the range that covers exactly that address.
std::optional<QString> nodeRange(const QString &server)
{
    const QString s = server.trimmed();
    QHostAddress address;
    // A colon cannot occur in dotted IPv4 or in a host name, so it selects the IPv6 branch:
    // 2001:db8::1 gives 2001:db8::1/128.
    if (s.contains(QLatin1Char(':'))) {
        if (address.setAddress(s) && address.protocol() == QAbstractSocket::IPv6Protocol)
            return s + QStringLiteral("/128");
        return std::nullopt;
    }
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    if (dotted.match(s).hasMatch() && address.setAddress(s) && address.protocol() == QAbstractSocket::IPv4Protocol)
        return s + QStringLiteral("/32");
    return std::nullopt;
}

// Takes the result of find as it is: null, for an absent key, counts as unequal.
bool isStringEqual(const OrderedJson *v, QLatin1String text)
{
    return v && v->isString() && v->toString() == text;
}

// Same text: the same escapes, or the same decoded text where decoding lost nothing (an escaped
// lone surrogate decodes to U+FFFD, which would make different tags look alike).
bool sameString(const OrderedJson &a, const OrderedJson &b)
{
    if (!a.isString() || !b.isString())
        return false;
    if (a.escapedString() == b.escapedString())
        return true;
    const QString ta = a.toString();
    return ta == b.toString() && !ta.contains(QChar::ReplacementCharacter);
}

struct Collected {
    std::optional<OrderedJson> directTag; // as written, so a rule names exactly this outbound
    QStringList ranges;                   // in the order found, no repeats
};

// Walks the outbounds once: the first direct outbound's tag and every node address. Throws
// TypeError when the direct outbound's tag is not text.
Collected collect(const OrderedJson &outbounds)
{
    Collected c;
    QSet<QString> seen;
    for (const OrderedJson &ob : outbounds.items()) {
        if (!ob.isObject())
            continue;
        // The first direct outbound settles the tag; later ones are only looked at for their
        // server.
        if (!c.directTag && isStringEqual(ob.find(u"type"), QLatin1String("direct"))) {
            const OrderedJson *tag = ob.find(u"tag");
            // An absent or null tag falls back to the text "direct", so the route step still has
            // an outbound to name.
            if (!tag || tag->isNull())
                c.directTag = OrderedJson::string(QStringLiteral("direct"));
            else if (tag->isString())
                c.directTag = *tag;
            else
                throw TypeError{};
        }
        const OrderedJson *server = ob.find(u"server");
        if (server && server->isString()) {
            // Repeats are judged by the finished range text, so two outbounds on one server add a
            // single entry.
            if (const auto range = nodeRange(server->toString()); range && !seen.contains(*range)) {
                seen.insert(*range);
                c.ranges.append(*range);
            }
        }
    }
    return c;
}

OrderedJson stringArray(const QStringList &values)
{
    OrderedJson arr = OrderedJson::array();
    for (const QString &v : values)
        arr.append(OrderedJson::string(v));
    return arr;
}
} // namespace

namespace {
// Adds the direct route rule to a parsed document; false when there is nothing to add.
bool applyDirectRoute(OrderedJson &doc, const Collected &c)
{
    // A rule needs both an outbound to name and at least one address.
    if (!c.directTag || c.ranges.isEmpty())
        return false;
    const OrderedJson *existingRoute = doc.find(u"route");
    // Route and rules are edited as copies, so returning false further down leaves the document
    // untouched. A value of the wrong type is replaced by an empty object or array.
    OrderedJson route = existingRoute && existingRoute->isObject() ? *existingRoute : OrderedJson::object();
    const OrderedJson *existingRules = route.find(u"rules");
    OrderedJson rules = existingRules && existingRules->isArray() ? *existingRules : OrderedJson::array();

    const QSet<QString> rangeSet(c.ranges.cbegin(), c.ranges.cend());
    for (const OrderedJson &rule : rules.items()) {
        if (!rule.isObject())
            continue;
        const OrderedJson *outbound = rule.find(u"outbound");
        const OrderedJson *cidr = rule.find(u"ip_cidr");
        if (!outbound || !sameString(*outbound, *c.directTag) || !cidr || !cidr->isArray())
            continue;
        // One shared range in a rule for the same outbound is enough to stop, which keeps the step
        // from adding a second rule when it runs on its own output.
        for (const OrderedJson &entry : cidr->items())
            if (rangeSet.contains(entry.textForm()))
                return false; // already routed directly
    }

    // Sorting makes the rule independent of the order of the outbounds.
    QStringList sorted = c.ranges;
    std::sort(sorted.begin(), sorted.end());
    OrderedJson rule = OrderedJson::object();
    rule.set(QStringLiteral("action"), OrderedJson::string(QStringLiteral("route")));
    rule.set(QStringLiteral("ip_cidr"), stringArray(sorted));
    rule.set(QStringLiteral("outbound"), *c.directTag);

    auto &items = rules.items();
    // The new rule goes before the existing ones, except that a leading sniff rule stays first:
    // [sniff, a] becomes [sniff, new, a], while [a, sniff] becomes [new, a, sniff].
    const bool afterSniff = !items.empty() && items.front().isObject() &&
                            isStringEqual(items.front().find(u"action"), QLatin1String("sniff"));
    items.insert(items.begin() + (afterSniff ? 1 : 0), std::move(rule));

    // Both are copies, so the rules must be in the route before the route is moved into the
    // document.
    route.set(QStringLiteral("rules"), std::move(rules));
    doc.set(QStringLiteral("route"), std::move(route));
    return true;
}

// Extends the exclusions of every tun inbound; false when none changed.
bool applyTunExclusion(OrderedJson &doc, const Collected &c)
{
    OrderedJson *inbounds = doc.find(u"inbounds");
    if (!inbounds || !inbounds->isArray() || c.ranges.isEmpty())
        return false;
    bool changed = false;
    for (OrderedJson &inbound : inbounds->items()) {
        if (!inbound.isObject() || !isStringEqual(inbound.find(u"type"), QLatin1String("tun")))
            continue;
        QStringList merged;
        QSet<QString> seen;
        if (const OrderedJson *existing = inbound.find(u"route_exclude_address"); existing && existing->isArray()) {
            for (const OrderedJson &e : existing->items()) {
                const QString text = e.textForm();
                if (!seen.contains(text)) {
                    seen.insert(text);
                    merged.append(text);
                }
            }
        }
        // Counted after repeats are dropped, so only a new node range counts as a change. With [A,
        // A] present and A as the only range, the size stays 1 and the inbound keeps its list as
        // written.
        const qsizetype distinctExisting = merged.size();
        for (const QString &r : c.ranges) {
            if (!seen.contains(r)) {
                seen.insert(r);
                merged.append(r);
            }
        }
        if (merged.size() == distinctExisting)
            continue;
        std::sort(merged.begin(), merged.end());
        inbound.set(QStringLiteral("route_exclude_address"), stringArray(merged));
        changed = true;
    }
    return changed;
}

// The values are separate bits, so both steps can be asked for at once as 1 | 2 = 3.
enum Rewrite { DirectRoute = 1, TunExclusion = 2 };

QString rewrite(const QString &configJson, int which)
{
    try {
        auto doc = OrderedJson::parse(configJson.toUtf8());
        if (!doc || !doc->isObject())
            return configJson;
        const OrderedJson *outbounds = doc->find(u"outbounds");
        if (!outbounds || !outbounds->isArray())
            return configJson;
        const Collected c = collect(*outbounds);
        bool changed = false;
        // The |= form still calls the second step when the first has already changed something; a
        // short-circuiting || would skip it.
        if (which & DirectRoute)
            changed |= applyDirectRoute(*doc, c);
        if (which & TunExclusion)
            changed |= applyTunExclusion(*doc, c);
        // Writing the document out only after a change keeps the original spacing of untouched
        // text.
        return changed ? QString::fromUtf8(doc->toCompact()) : configJson;
    } catch (const TypeError &) {
        return configJson;
    }
}
} // namespace

QString injectNodeDirectRoute(const QString &configJson)
{
    return rewrite(configJson, DirectRoute);
}

QString excludeNodeIpsFromTun(const QString &configJson)
{
    return rewrite(configJson, TunExclusion);
}

QString rewriteNodeRoutes(const QString &configJson)
{
    // One parse and one write for both: the same result as running them one after the other,
    // since each touches only its own part and both read the same outbounds.
    return rewrite(configJson, DirectRoute | TunExclusion);
}

VpnConfigLoader::VpnConfigLoader(NodeApi &nodeApi, VpnConfigTimings timings)
    : m_nodeApi(nodeApi), m_http(std::make_unique<HttpClient>(QUrl()))
{
    // fetchFresh reads this limit back for the configuration download; the subscription request
    // goes through NodeApi instead.
    m_http->setDefaultTimeout(timings.receiveLimit);
}

VpnConfigLoader::~VpnConfigLoader() = default;

void VpnConfigLoader::clearCache()
{
    // The text is what marks the cache as filled; an empty country cannot, being also the key for
    // no country.
    m_cachedConfigJson.reset();
    m_cachedCountry.clear();
}

QUrl VpnConfigLoader::appendCountry(const QUrl &address, const std::optional<QString> &countryCode)
{
    // Without a code the address stays as it is, including a country it may already carry.
    if (!countryCode || countryCode->isEmpty())
        return address;
    QUrl url = address;
    QUrlQuery query(url);
    // addQueryItem would add a second entry beside an old one, so that goes first: ?country=us&x=1
    // with "de" becomes ?x=1&country=DE.
    query.removeAllQueryItems(QStringLiteral("country"));
    query.addQueryItem(QStringLiteral("country"), countryCode->toUpper());
    url.setQuery(query);
    return url;
}

namespace {
// Wraps a ready text as a task, so loadConfigJson can stay an ordinary function that returns one
// of two tasks. The text is taken by value and lives in the coroutine's own frame.
QCoro::Task<std::expected<QString, VpnConfigError>> readyConfig(QString config)
{
    co_return config;
}
} // namespace

QCoro::Task<std::expected<QString, VpnConfigError>> VpnConfigLoader::loadConfigJson(std::optional<QString> countryCode)
{
    // "de" and "DE" share one key, as do no code and an empty one.
    const QString key = countryCode.value_or(QString()).toUpper();
    if (m_cachedConfigJson && !m_cachedConfigJson->isEmpty() && m_cachedCountry == key)
        return readyConfig(*m_cachedConfigJson);
    return fetchFresh(std::move(countryCode));
}

QCoro::Task<std::expected<QString, VpnConfigError>> VpnConfigLoader::fetchFresh(std::optional<QString> countryCode)
{
    NodeApi::Answer<SubscriptionResponse> answer;
    try {
        answer = co_await m_nodeApi.fetchSubscription();
    } catch (const JsonReadError &e) {
        co_return std::unexpected(VpnConfigError{VpnConfigError::Kind::Config, e.text(), std::nullopt});
    }
    if (!answer)
        co_return std::unexpected(
            VpnConfigError{VpnConfigError::Kind::Transport, answer.error().message, answer.error()});
    // The service's own message wins; the fixed text only fills in for an empty one.
    if (answer->code != 0 || !answer->data) {
        const QString msg = answer->message.isEmpty() ? fetchFailedMessage : answer->message;
        co_return std::unexpected(VpnConfigError{VpnConfigError::Kind::Config, msg, std::nullopt});
    }
    const QString address = answer->data->subscriptionUrl.value_or(QString()).trimmed();
    if (address.isEmpty())
        co_return std::unexpected(VpnConfigError{VpnConfigError::Kind::Config, missingUrlMessage, std::nullopt});

    const QUrl url = appendCountry(QUrl(address), countryCode);
    // Only web addresses are fetched: the address comes from outside and must not reach local files.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        co_return std::unexpected(VpnConfigError{VpnConfigError::Kind::Config,
                                                 QStringLiteral("Unsupported VPN subscription URL"), std::nullopt});
    }

    HttpRequest req;
    req.method = "GET";
    // The client has no base address, so the path carries the whole URL.
    req.path = url.toString(QUrl::FullyEncoded);
    req.timeout = m_http->defaultTimeout();
    const HttpResult r = co_await m_http->sendBare(std::move(req));
    if (!r)
        co_return std::unexpected(VpnConfigError{VpnConfigError::Kind::Transport, r.error().message, r.error()});

    // Trimming first makes a body of blanks count as empty.
    const QString body = QString::fromUtf8(r->body).trimmed();
    if (body.isEmpty())
        co_return std::unexpected(VpnConfigError{VpnConfigError::Kind::Config, emptyConfigMessage, std::nullopt});

    const QString config = rewriteNodeRoutes(body);
    // Text and country are set together, after the last failure exit, so the key belongs to the
    // stored text.
    m_cachedConfigJson = config;
    m_cachedCountry = countryCode.value_or(QString()).toUpper();
    co_return config;
}
