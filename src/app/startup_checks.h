#pragma once

#include <QCoroTask>

// The few answers that start-up, the router, the start-up gate and the consent screen share.
// Each looks its source up in the registry when it runs.
namespace AppCallbacks {
// True only when "consent_accepted_v1" is stored as true (false while nothing is registered).
bool consentGiven();
// Whether an access token is stored. A failing secure store counts as no token, so a broken
// keyring leads to the sign-in page instead of a stuck splash or router.
QCoro::Task<bool> hasStoredToken();
// The start-up gate's wait condition: false without consent (the secure store is not read),
// else hasStoredToken().
QCoro::Task<bool> startupWaitCondition();
} // namespace AppCallbacks
