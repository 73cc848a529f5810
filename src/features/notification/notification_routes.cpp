/*
 * Adds the notification path and its QML page to the caller's table.
 */
#include "features/notification/notification_routes.h"

#include "core/router/route_table.h"

void registerNotificationRoutes(RouteTable &table)
{
    table.add(RouteSpec::showing("/notifications", "features/notification/NotificationPage.qml"));
}
