/*
 * Holds one immutable-style snapshot of the screen, along with the enums QML needs to read it. The
 * filtered list and the unsaved-changes flag are computed from the fields on demand, so they can't
 * drift from them.
 */
#pragma once

#include "core/network/models/rule_models.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace RoutingRulesEnums {
Q_NAMESPACE
QML_ELEMENT
enum class RoutingRulesStatus { Loading, Ready, Saving, Error };
Q_ENUM_NS(RoutingRulesStatus)
enum class RoutingRulesError { Load, Save };
Q_ENUM_NS(RoutingRulesError)
} // namespace RoutingRulesEnums

using RoutingRulesEnums::RoutingRulesError;
using RoutingRulesEnums::RoutingRulesStatus;

struct RoutingRulesState final {
    RoutingRulesStatus status = RoutingRulesStatus::Loading;
    QList<AppCatalogEntry> catalog;
    UserRoutingConfig savedConfig;
    UserRoutingConfig draft;
    QString searchQuery;
    std::optional<RoutingRulesError> error;

    // Compares all fields, so a new field takes part in change detection by itself.
    bool operator==(const RoutingRulesState &) const = default;

    // Undoing an edit makes this false again, since contents are compared.
    bool dirty() const { return !(draft == savedConfig); }

    // Catalog entries whose lower-cased name contains the trimmed, lower-cased query.
    QList<AppCatalogEntry> visibleApps() const
    {
        // A query of "  Tube " becomes "tube" and matches "YouTube"; blanks alone show the whole
        // catalog.
        const QString q = searchQuery.trimmed().toLower();
        if (q.isEmpty())
            return catalog;
        QList<AppCatalogEntry> out;
        for (const AppCatalogEntry &e : catalog) {
            if (e.appName.toLower().contains(q))
                out.append(e);
        }
        return out;
    }

    // The mode the screen shows for an entry: the draft's choice, else its default.
    RuleMode shownMode(const AppCatalogEntry &entry) const
    {
        return draft.selection(entry.appKey).value_or(entry.defaultMode);
    }
};
