#pragma once

#include <QString>

#include <optional>

// Addresses of the staking routes that carry query values. Each value is percent-encoded exactly
// once here; the router decodes it exactly once, so a package number with "&", "%", "+" or "#"
// arrives as it was.
namespace StakingRoutes {
// "/staking/history?packageId=<id>[&packageNo=<no>]"; the id in decimal digits.
[[nodiscard]] QString history(qint64 packageId, const std::optional<QString> &packageNo);
} // namespace StakingRoutes
