#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariant>
#include <QVariantMap>

// One argument that a route reads from the navigation and hands to its page.
struct RouteArg {
    enum class Kind { Text, Integer };
    QString name;     // property name on the page (and key in the page's `routeArgs`)
    QString queryKey; // query parameter it comes from
    Kind kind = Kind::Text;
    QVariant whenAbsent; // value when the query has no such parameter (invalid: left out)
};

// What a route shows and what it supplies. Pages are QML files of the Orva module; a page
// receives, when it declares them, one property per argument, `routeArgs` (all arguments, plus
// `extra` when the navigation carried an object). Pages reach their holders as typed QML objects.
struct RouteSpec {
    QString path;
    QString page;            // "qrc:/Orva/..." of the page's QML file
    bool background = false; // the page sits on the shared page background
    QList<RouteArg> args;
    bool extraRequired = false; // the caller must attach an object
};

namespace RouteTable {
// Every route, in order.
const QList<RouteSpec> &routes();
// The route of a path (no query), or nullptr when no route matches.
const RouteSpec *find(const QString &path);
// The arguments a route hands to its page for this query and attached object.
QVariantMap arguments(const RouteSpec &route, const QUrlQuery &query, const QVariant &extra);
// The page files (paths under src/) of routes whose area is not part of the client yet; every
// other route's page exists.
const QStringList &unavailablePages();
// Page shown for a route whose page file does not exist yet (and for unknown paths).
QString placeholderPage();
} // namespace RouteTable
