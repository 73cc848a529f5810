#pragma once

#include <QString>

#include <optional>

class RouteTable;

// Registers the staking routes (pages, the values they carry and guards); the confirm-billing page
// of the UI kit is shown under "/staking/" for the staking payments.
void registerStakingRoutes(RouteTable &table);

// Addresses of the staking routes that carry query values. Each value is percent-encoded exactly
// once here; the router decodes it exactly once, so a package number with "&", "%", "+" or "#"
// arrives as it was.
namespace StakingRoutes {
// "/staking/history?packageId=<id>[&packageNo=<no>]"; the id in decimal digits.
[[nodiscard]] QString history(qint64 packageId, const std::optional<QString> &packageNo);
} // namespace StakingRoutes
