#pragma once

class RouteTable;

// Registers the deposit, withdrawal, address book and token history routes (pages and guards).
void registerWalletRoutes(RouteTable &table);
