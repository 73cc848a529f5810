#pragma once

class RouteTable;

// Registers the the routing rules route (pages and guards).
void registerRoutingRoutes(RouteTable &table);
