/*
 * Registers the pages under /staking with the route table and builds the location text of the
 * history page. Depending on the page, a route takes a typed value from whoever navigates,
 * arguments named in its location, or nothing at all.
 */
#include "features/staking/staking_routes.h"

#include "core/router/route_table.h"
#include "features/staking/renew_cubit.h"
#include "features/staking/staking_route_values.h"
#include "features/staking/subscribe_cubit.h"
#include "shared/billing/confirm_billing_args.h"

#include <QUrl>

void registerStakingRoutes(RouteTable &table)
{
    // Puts onBackground() on all the routes below; a route added without this helper would lack
    // it.
    const auto page = [](const char *path, const char *file) { return RouteSpec::showing(path, file).onBackground(); };
    table.add(page("/staking/subscribe", "features/staking/SubscribePackagePage.qml").withValue<SubscribeRoute>());
    table.add(
        page("/staking/confirm-billing", "shared/billing/ConfirmBillingPage.qml").withValue<ConfirmBillingArgs *>());
    table.add(page("/staking/subscribe-success", "features/staking/SubscribeSuccessPage.qml")
                  .withValue<SubscribeSuccessInfo *>());
    table.add(page("/staking/package", "features/staking/PackageDetailPage.qml")
                  .withArgs({RouteArg::integer("packageId", "id")}));
    table.add(page("/staking/expired", "features/staking/ExpiredPackagesPage.qml"));
    table.add(page("/staking/redeem", "features/staking/redemption/PledgeRedemptionPage.qml")
                  .withArgs({RouteArg::integer("packageId", "id")}));
    table.add(page("/staking/redeem-success", "features/staking/redemption/RedemptionSuccessPage.qml")
                  .withValue<RedemptionSuccessRoute>());
    table.add(page("/staking/renew", "features/staking/RenewPackagePage.qml").withValue<RenewRoute>());
    table.add(page("/staking/renew-success", "features/staking/RenewSuccessPage.qml").withValue<RenewSuccessInfo *>());
    table.add(page("/staking/transfer", "features/staking/transfer/TransferPage.qml"));
    table.add(page("/staking/transfer-success", "features/staking/transfer/TransferSuccessPage.qml")
                  .withValue<TransferSuccessRoute>());
    // These names must stay the same as the query keys that StakingRoutes::history() writes.
    table.add(page("/staking/history", "features/staking/HistoricalReturnsPage.qml")
                  .withArgs({RouteArg::integer("packageId", "packageId"), RouteArg::text("packageNo", "packageNo")}));
}

namespace StakingRoutes {

// Package 7 with the number "A&1" gives /staking/history?packageId=7&packageNo=A%261; without a
// number the location ends after the 7.
QString history(qint64 packageId, const std::optional<QString> &packageNo)
{
    QString location = QStringLiteral("/staking/history?packageId=") + QString::number(packageId);
    // Encoding keeps characters such as & or # in the number from ending the argument early, and
    // its output is plain ASCII, so fromLatin1 loses nothing. A number that is present but empty
    // still writes the key, with nothing after the equals sign.
    if (packageNo)
        location += QStringLiteral("&packageNo=") + QString::fromLatin1(QUrl::toPercentEncoding(*packageNo));
    return location;
}

} // namespace StakingRoutes
