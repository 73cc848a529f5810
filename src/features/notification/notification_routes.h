#pragma once

class RouteTable;

// Registers the the notification list route (pages and guards).
void registerNotificationRoutes(RouteTable &table);
