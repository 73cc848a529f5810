#pragma once

class RouteTable;

// Registers the settings, devices, linked accounts, account deletion routes (pages and guards).
void registerSettingsRoutes(RouteTable &table);
