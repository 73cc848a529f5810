/*
 * Adds the wallet's four page routes to the table handed in, each pairing a path with its QML
 * page; the deposit and token history routes also declare a text argument.
 */
#include "features/wallet/wallet_routes.h"

#include "core/router/route_table.h"

void registerWalletRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/deposit", "features/wallet/DepositPage.qml")
                  .withArgs({RouteArg::text("network", "network")}));
    table.add(RouteSpec::showing("/withdraw", "features/wallet/WithdrawPage.qml"));
    table.add(RouteSpec::showing("/address-book", "features/wallet/address_book/AddressBookPage.qml"));
    table.add(RouteSpec::showing("/token-history", "features/wallet/TokenHistoryPage.qml")
                  .withArgs({RouteArg::text("token", "token", QStringLiteral("USDT"))}));
}
