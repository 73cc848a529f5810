#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <utility>

// Where a service's traffic goes: through the tunnel or straight out.
namespace RuleModeEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(RuleMode)
enum class RuleMode { Proxy, Direct };
Q_ENUM_NS(RuleMode)
} // namespace RuleModeEnum
using RuleModeEnum::RuleMode;

namespace RuleModes {
QString name(RuleMode mode); // "proxy" / "direct": the wire form
// Exact name match; anything else (absent, null, other text) reads as proxy.
RuleMode fromName(const QString &name);
} // namespace RuleModes

// How the service last judged a catalog entry's rules.
enum class ValidationStatus { Unchecked, Valid, Broken };

namespace ValidationStatuses {
QString name(ValidationStatus status);
ValidationStatus fromName(const QString &name);
} // namespace ValidationStatuses

// One well-known online service of the routing catalog.
struct AppCatalogEntry final {
    QString appKey;
    QString appName;
    std::optional<QString> category;
    std::optional<QString> iconUrl;
    RuleMode defaultMode = RuleMode::Proxy;
    RuleMode mode = RuleMode::Proxy;
    ValidationStatus validationStatus = ValidationStatus::Unchecked;
    bool routable = true;

    bool operator==(const AppCatalogEntry &) const = default;

    // Throws JsonReadError when a field has a type other than the record allows.
    [[nodiscard]] static AppCatalogEntry fromJson(const QJsonValue &json);
};

// The catalog list; "data" is either the array itself or an object carrying it under "apps".
struct AppCatalogResponse final {
    QList<AppCatalogEntry> apps;
    [[nodiscard]] static AppCatalogResponse fromJson(const QJsonValue &json);
};

struct CustomDomain final {
    QString domain;
    RuleMode mode = RuleMode::Proxy;

    bool operator==(const CustomDomain &) const = default;
    [[nodiscard]] static CustomDomain fromJson(const QJsonValue &json);
    QJsonObject toJson() const;
};

// The user's routing choices as the service keeps them. Selections keep their insertion order so
// the saved body lists apps in the order they were chosen.
struct UserRoutingConfig final {
    QList<std::pair<QString, RuleMode>> appSelections;
    QList<CustomDomain> customDomains;

    std::optional<RuleMode> selection(const QString &appKey) const;
    // Sets (appended when new) or, with nullopt, removes one selection.
    void setSelection(const QString &appKey, std::optional<RuleMode> mode);

    UserRoutingConfig withSelections(QList<std::pair<QString, RuleMode>> selections) const
    {
        UserRoutingConfig c = *this;
        c.appSelections = std::move(selections);
        return c;
    }

    // Selection order does not matter for equality; custom domains compare element by element.
    bool operator==(const UserRoutingConfig &other) const;

    [[nodiscard]] static UserRoutingConfig fromJson(const QJsonValue &json);
    QJsonObject toJson() const; // keys sorted, as QJsonObject keeps them
    // The written form as compact JSON text with the selections in their own order, which is the
    // body the service receives.
    QByteArray toJsonBytes() const;
};
