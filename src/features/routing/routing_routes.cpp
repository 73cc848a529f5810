/*
 * Maps the path /routing-rules to its QML page, marked onBackground().
 */
#include "features/routing/routing_routes.h"

#include "core/router/route_table.h"

void registerRoutingRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/routing-rules", "features/routing/RoutingRulesPage.qml").onBackground());
}
