#include "features/home/home_routes.h"

#include "core/router/route_table.h"

void registerHomeRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/home", "features/home/HomeShellPage.qml"));
}
