/*
 * Builds and checks the values that staking routes carry. An unreadable record does not throw to
 * the navigating code: recordOf catches the exception, returns no value and puts the reason in
 * error, which leaves the route invalid.
 */
#include "features/staking/staking_route_values.h"

#include "core/network/models/wallet_json.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace {

// A record read strictly: JSON text keeps its amounts exact; a map is written out as JSON first.
template <typename T> std::optional<T> recordOf(const QVariant &record, QString &error)
{
    QByteArray text;
    if (record.typeId() == QMetaType::QString || record.typeId() == QMetaType::QByteArray)
        text = record.toString().toUtf8();
    else if (record.canConvert<QVariantMap>() && !record.toMap().isEmpty())
        text = QJsonDocument(QJsonObject::fromVariantMap(record.toMap())).toJson(QJsonDocument::Compact);
    // A null variant, empty text, an empty map and types that are neither text nor map all end
    // here.
    if (text.isEmpty()) {
        error = QStringLiteral("no record");
        return std::nullopt;
    }
    try {
        // Both the parsing and the conversion to T may throw; either way the exception's message
        // becomes part of the error.
        return T::fromJson(WJsonIn::parse(text.toStdString()));
    } catch (const std::exception &e) {
        error = QStringLiteral("unreadable record: ") + QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

} // namespace

SubscribeRoute SubscribeRoute::fromRecord(const QVariant &record)
{
    SubscribeRoute r;
    r.tier = recordOf<StakingTierItem>(record, r.error);
    return r;
}

RenewRoute RenewRoute::fromRecord(const QVariant &record)
{
    RenewRoute r;
    r.package = recordOf<StakingPackageItem>(record, r.error);
    return r;
}

QString RedemptionSuccessRoute::error() const
{
    // The refund is checked first, so with both amounts missing only the refund is named.
    if (!refund)
        return QStringLiteral("no refund amount");
    return earned ? QString() : QStringLiteral("no earned amount");
}

QString TransferSuccessRoute::error() const
{
    return amount ? QString() : QStringLiteral("no amount");
}

TransferSuccessRoute TransferSuccessRoute::fromText(const QString &amount)
{
    return TransferSuccessRoute{money::Decimal::parse(amount)};
}
