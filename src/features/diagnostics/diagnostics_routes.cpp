/*
 * Binds the path /diagnostics to its QML page in the route table.
 */
#include "features/diagnostics/diagnostics_routes.h"

#include "core/router/route_table.h"

void registerDiagnosticsRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/diagnostics", "features/diagnostics/DiagnosticsPage.qml"));
}
