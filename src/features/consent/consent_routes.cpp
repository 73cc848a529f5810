/*
 * Maps the path "/consent" to the consent page's QML file.
 */
#include "features/consent/consent_routes.h"

#include "core/router/route_table.h"

void registerConsentRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/consent", "features/consent/ConsentPage.qml"));
}
