#pragma once

#include <memory>

class RouteTable;

// Every route of the client: each area registers its own pages; the router reads the result.
[[nodiscard]] std::shared_ptr<RouteTable> appRoutes();
