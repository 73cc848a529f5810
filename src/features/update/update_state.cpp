/*
 * Sorts the updater's phases into busy and offering ones, and derives progress and equality for a
 * published state.
 */
#include "features/update/update_state.h"

#include <algorithm>

namespace UpdatePhase {

bool isBusy(Value phase)
{
    return phase == Checking || phase == Downloading || phase == Installing;
}

bool offersUpdate(Value phase)
{
    return phase == Available || phase == ReadyToInstall;
}

} // namespace UpdatePhase

double UpdateState::progress() const
{
    // Keeps the division below away from a zero total; 50 of 200 bytes gives 0.25, and 250 of 200
    // is held at 1.0.
    if (totalBytes < 1)
        return 0.0;
    return std::clamp(double(receivedBytes) / double(totalBytes), 0.0, 1.0);
}

bool UpdateState::operator==(const UpdateState &o) const
{
    // Absent info stays distinct from info whose version is empty.
    const auto versionOf = [](const std::optional<DesktopUpdateInfo> &i) {
        return i ? std::optional<QString>(i->version) : std::nullopt;
    };
    return phase == o.phase && versionOf(info) == versionOf(o.info) && receivedBytes == o.receivedBytes &&
           totalBytes == o.totalBytes && lastCheckedAt == o.lastCheckedAt && autoCheckEnabled == o.autoCheckEnabled &&
           skippedVersion == o.skippedVersion && errorMessage == o.errorMessage && userInitiated == o.userInitiated;
}
