#pragma once

class RouteTable;

// Registers the the consent page route (pages and guards).
void registerConsentRoutes(RouteTable &table);
