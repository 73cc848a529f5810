/*
 * Builds the client's route table by creating an empty one, setting its placeholder page and
 * passing it by reference to one registration function per area.
 */
#include "app/app_routes.h"

#include "core/router/route_table.h"
#include "features/auth/auth_routes.h"
#include "features/consent/consent_routes.h"
#include "features/diagnostics/diagnostics_routes.h"
#include "features/home/home_routes.h"
#include "features/notification/notification_routes.h"
#include "features/premium/premium_routes.h"
#include "features/routing/routing_routes.h"
#include "features/settings/settings_routes.h"
#include "features/staking/staking_routes.h"
#include "features/trailmark/trailmark_routes.h"
#include "features/wallet/wallet_routes.h"

std::shared_ptr<RouteTable> appRoutes()
{
    // Each call makes a new table, so two callers would not share one.
    auto table = std::make_shared<RouteTable>();
    table->setPlaceholderPage("features/app/PlaceholderPage.qml");
    // A new area needs its own call in this list, or its pages stay out of the table.
    registerConsentRoutes(*table);
    registerAuthRoutes(*table);
    registerHomeRoutes(*table);
    registerSettingsRoutes(*table);
    registerRoutingRoutes(*table);
    registerWalletRoutes(*table);
    registerDiagnosticsRoutes(*table);
    registerNotificationRoutes(*table);
    registerPremiumRoutes(*table);
    registerStakingRoutes(*table);
    registerTrailmarkRoutes(*table);
    return table;
}
