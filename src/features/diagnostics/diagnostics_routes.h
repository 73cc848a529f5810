#pragma once

class RouteTable;

// Registers the the diagnostics panels route (pages and guards).
void registerDiagnosticsRoutes(RouteTable &table);
