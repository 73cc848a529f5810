/*
 * Pairs three paths with the QML pages they show and adds them to the route table, each marked
 * with onBackground.
 */
#include "features/trailmark/trailmark_routes.h"

#include "core/router/route_table.h"

void registerTrailmarkRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/trailmark", "features/trailmark/TrailmarkPage.qml").onBackground());
    table.add(RouteSpec::showing("/trailmark/store", "features/trailmark/PointsStorePage.qml").onBackground());
    table.add(RouteSpec::showing("/trailmark/history", "features/trailmark/RewardHistoryPage.qml").onBackground());
}
