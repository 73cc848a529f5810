#pragma once

class RouteTable;

// Registers the sign-in, registration, password reset and change routes (pages and guards).
void registerAuthRoutes(RouteTable &table);
