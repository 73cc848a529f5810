#pragma once

class RouteTable;

// Registers the plans, order history and the hosted checkout routes (pages and guards).
void registerPremiumRoutes(RouteTable &table);
