#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariant>
#include <QVariantMap>

// One argument that a route reads from the navigation's query and hands to its page.
struct RouteArg {
    enum class Kind { Text, Integer };
    QString name;     // property name on the page
    QString queryKey; // query parameter it comes from
    Kind kind = Kind::Text;
    QVariant whenAbsent; // value when the query has no such parameter (invalid: left out)

    static RouteArg text(const char *name, const char *queryKey, QVariant whenAbsent = {});
    static RouteArg integer(const char *name, const char *queryKey);
};

// Who may open a route; RouteRedirect sends everyone else elsewhere.
enum class RouteAccess {
    SignedIn,     // the account's pages: signed-out users land on sign-in
    SignedOutOnly // sign-in pages: signed-in users land on home
};

// What a route shows and what it supplies. Pages are QML files of the Orva module, named by the
// area that registers them. A page receives, when it declares them, one property per query
// argument and, for a route with a value type, `route`: the typed value the caller attached.
struct RouteSpec {
    QString path;
    QString page;            // "qrc:/Orva/..." of the page's QML file
    bool background = false; // the page sits on the shared page background
    QList<RouteArg> args;
    // The type of the value every navigation to this route must attach (a gadget, or a QObject
    // class); invalid: the route takes no value. A missing or foreign value never reaches the page.
    QMetaType valueType;
    bool valueOptional = false; // the route also opens without a value (never with a foreign one)
    RouteAccess access = RouteAccess::SignedIn;
    QString redirectTo; // signed in, the route shows this path instead (empty: itself)

    // A page of the Orva module by its file under src/.
    static RouteSpec showing(const char *path, const char *fileUnderSrc);
    RouteSpec &onBackground()
    {
        background = true;
        return *this;
    }
    RouteSpec &withArgs(QList<RouteArg> list)
    {
        args = std::move(list);
        return *this;
    }
    template <typename T> RouteSpec &withValue()
    {
        valueType = QMetaType::fromType<T>();
        return *this;
    }
    template <typename T> RouteSpec &withOptionalValue()
    {
        withValue<T>();
        valueOptional = true;
        return *this;
    }
    RouteSpec &signedOutOnly()
    {
        access = RouteAccess::SignedOutOnly;
        return *this;
    }
    RouteSpec &redirectedTo(const char *target)
    {
        redirectTo = QLatin1String(target);
        return *this;
    }
};

// The client's routes, filled by the areas (each registers its own pages) before the router is
// made, and read-only afterwards. The router itself knows no page.
class RouteTable final {
public:
    // A second route for a path is a programming error: start-up stops with the path.
    void add(RouteSpec route);

    // Every route, in registration order.
    const QList<RouteSpec> &routes() const { return m_routes; }
    // The route of a path (no query), or nullptr when no route matches.
    const RouteSpec *find(const QString &path) const;

    // The query arguments a route hands to its page.
    [[nodiscard]] static QVariantMap arguments(const RouteSpec &route, const QUrlQuery &query);
    // Why `value` is not what the route takes (empty: it is). A route takes a value of its value type
    // (a QObject of that class, not null; a gadget whose `valid`, when it has one, is true), or
    // nothing when it has none or its value is optional. Anything else is refused, never coerced.
    [[nodiscard]] static QString whyRefused(const RouteSpec &route, const QVariant &value);
    [[nodiscard]] static bool acceptsValue(const RouteSpec &route, const QVariant &value)
    {
        return whyRefused(route, value).isEmpty();
    }

    // The page files (paths under src/) of routes whose area is not part of the client yet; every
    // other route's page exists.
    static const QStringList &unavailablePages();
    // Page shown for a route whose page file does not exist yet, for unknown paths and for a
    // navigation that lacks the value its route needs ("qrc:/Orva/..."; it takes a `title`).
    void setPlaceholderPage(const char *fileUnderSrc);
    const QString &placeholderPage() const { return m_placeholder; }

private:
    QList<RouteSpec> m_routes;
    QString m_placeholder;
};
