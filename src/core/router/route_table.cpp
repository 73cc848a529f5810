/*
 * Keeps the registered routes in a list and turns a navigation's query and attached value into
 * what a page may receive. find() searches the list by exact path, arguments() builds the page's
 * properties from the query, and whyRefused() answers with a reason, where an empty text means
 * accepted. Pointers from find() point into the list, so all add() calls belong before the first
 * lookup whose result is kept.
 */
#include "core/router/route_table.h"

#include <QMetaProperty>
#include <QObject>

RouteArg RouteArg::text(const char *name, const char *queryKey, QVariant whenAbsent)
{
    return RouteArg{QLatin1String(name), QLatin1String(queryKey), Kind::Text, std::move(whenAbsent)};
}

RouteArg RouteArg::integer(const char *name, const char *queryKey)
{
    return RouteArg{QLatin1String(name), QLatin1String(queryKey), Kind::Integer, {}};
}

RouteSpec RouteSpec::showing(const char *path, const char *fileUnderSrc)
{
    RouteSpec r;
    r.path = QLatin1String(path);
    r.page = QStringLiteral("qrc:/Orva/") + QLatin1String(fileUnderSrc);
    return r;
}

void RouteTable::add(RouteSpec route)
{
    if (find(route.path))
        qFatal("Route %s is registered twice", qPrintable(route.path));
    m_routes.append(std::move(route));
}

const RouteSpec *RouteTable::find(const QString &path) const
{
    for (const RouteSpec &r : m_routes)
        if (r.path == path)
            return &r;
    return nullptr;
}

QVariantMap RouteTable::arguments(const RouteSpec &route, const QUrlQuery &query)
{
    QVariantMap out;
    for (const RouteArg &a : route.args) {
        // A parameter that is present but empty is not absent: for `?q=` a text argument becomes
        // an empty string and `whenAbsent` is not used.
        if (!query.hasQueryItem(a.queryKey)) {
            if (a.whenAbsent.isValid())
                out.insert(a.name, a.whenAbsent);
            continue;
        }
        const QString value = query.queryItemValue(a.queryKey, QUrl::FullyDecoded);
        if (a.kind == RouteArg::Kind::Integer) {
            bool ok = false;
            // " 42 " gives 42, while "4x", an empty text or a number beyond 64 bits leaves `ok`
            // false.
            const qint64 n = value.trimmed().toLongLong(&ok);
            if (ok)
                out.insert(a.name, n);
            // Not a number: the page gets no value, as if the parameter were absent.
        } else {
            out.insert(a.name, value);
        }
    }
    return out;
}

QString RouteTable::whyRefused(const RouteSpec &route, const QVariant &value)
{
    // A variant that holds a null pointer counts as no value, so an optional route still opens
    // with it.
    const bool given = value.isValid() && !value.isNull();
    const QString kind = given ? QString::fromLatin1(value.metaType().name()) : QString();
    if (!route.valueType.isValid())
        return given ? QStringLiteral("the route takes no value, got a ") + kind : QString();
    const QString wanted = QString::fromLatin1(route.valueType.name());
    if (!given)
        return route.valueOptional ? QString() : QStringLiteral("no ") + wanted + QStringLiteral(" value");
    if (route.valueType.flags() & QMetaType::PointerToQObject) {
        // The object's runtime class decides, not the pointer type in the variant: a subclass of
        // the wanted class passes, even when stored as a plain QObject pointer.
        const QObject *object =
            (value.metaType().flags() & QMetaType::PointerToQObject) ? value.value<QObject *>() : nullptr;
        if (!object || !object->metaObject()->inherits(route.valueType.metaObject()))
            return QStringLiteral("a ") + kind + QStringLiteral(" is not a ") + wanted;
        return {};
    }
    // Other types must match exactly. The property reads below interpret the raw data as the
    // wanted type, so this check has to come first.
    if (value.metaType() != route.valueType)
        return QStringLiteral("a ") + kind + QStringLiteral(" is not a ") + wanted;
    // A value that knows it could not be built (its `valid` is false) is as good as none.
    const QMetaObject *gadget = route.valueType.metaObject();
    // Types without a meta-object or without a `valid` property have nothing more to check and are
    // accepted.
    const int validIndex = gadget ? gadget->indexOfProperty("valid") : -1;
    if (validIndex < 0 || gadget->property(validIndex).readOnGadget(value.constData()).toBool())
        return {};
    const int errorIndex = gadget->indexOfProperty("error");
    const QString error =
        errorIndex < 0 ? QString() : gadget->property(errorIndex).readOnGadget(value.constData()).toString();
    return QStringLiteral("the ") + wanted + QStringLiteral(" is not valid: ") +
           (error.isEmpty() ? QStringLiteral("no reason given") : error);
}

const QStringList &RouteTable::unavailablePages()
{
    // The areas these pages belong to are not built yet; each area removes its pages from here
    // when it lands (a test keeps this list and the source tree in step).
    static const QStringList pages{};
    return pages;
}

void RouteTable::setPlaceholderPage(const char *fileUnderSrc)
{
    // showing() is used for its page prefix alone; the empty path is thrown away with the
    // temporary spec.
    m_placeholder = RouteSpec::showing("", fileUnderSrc).page;
}
