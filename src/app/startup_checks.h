#pragma once

#include <QCoroTask>

#include <memory>

class ConsentStorage;
class TokenStorage;

// The few answers that start-up, the router, the start-up gate and the consent screen share.
namespace StartupChecks {
// Whether an access token is stored. A failing secure store counts as no token, so a broken
// keyring leads to the sign-in page instead of a stuck splash or router.
QCoro::Task<bool> hasStoredToken(std::shared_ptr<TokenStorage> tokens);
// The start-up gate's wait condition: false without consent (the secure store is not read),
// else hasStoredToken().
QCoro::Task<bool> startupWaitCondition(ConsentStorage &consent, std::shared_ptr<TokenStorage> tokens);
} // namespace StartupChecks
