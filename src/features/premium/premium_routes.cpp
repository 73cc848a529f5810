#include "features/premium/premium_routes.h"

#include "core/router/route_table.h"
#include "features/premium/premium_route_values.h"

void registerPremiumRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/subscription", "features/premium/SubscriptionPage.qml"));
    table.add(RouteSpec::showing("/order-history", "features/premium/OrderHistoryPage.qml"));
    // Opened with a plan to buy, or with "?order=" (and no value) to resume an order.
    table.add(RouteSpec::showing("/checkout-pending", "features/premium/CheckoutPendingPage.qml")
                  .withArgs({RouteArg::text("order", "order")})
                  .withOptionalValue<CheckoutRoute>());
}
