#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One outside sign-in identity linked to the account (in practice Google).
struct IdentityDto {
    QString provider;
    std::optional<QString> email;
    std::optional<QDateTime> linkedAt; // none when absent or not a date

    [[nodiscard]] static IdentityDto fromJson(const QJsonValue &json);
    bool operator==(const IdentityDto &) const = default;
};

// The data of GET "/auth/identities".
struct IdentitiesResponse {
    QList<IdentityDto> identities;
    bool hasPassword = false;
    bool hasPrivateKey = false;

    [[nodiscard]] static IdentitiesResponse fromJson(const QJsonValue &json);
    // Compared by value so that the holder's state can drop repeats of the same list.
    bool operator==(const IdentitiesResponse &) const = default;
};
