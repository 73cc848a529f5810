#pragma once

class RouteTable;

// Registers the the points programme routes (pages and guards).
void registerTrailmarkRoutes(RouteTable &table);
