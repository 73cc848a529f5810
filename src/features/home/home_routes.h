#pragma once

class RouteTable;

// Registers the the home shell route (pages and guards).
void registerHomeRoutes(RouteTable &table);
