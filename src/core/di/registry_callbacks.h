#pragma once

#include <QCoroTask>
#include <QLocale>
#include <QString>

#include <optional>

// The callbacks that link long-lived holders. Each looks its targets up in the registry when it
// runs, never when it is made, so holders that refer to each other can be made in any order.
// A target that is not registered makes the callback a no-op (with a log line).
namespace RegistryCallbacks {
// ProfileCubit: drop the node and tunnel-configuration caches; on becoming premium reconnect.
QCoro::Task<> onPremiumChanged(bool isPremium);
// RoutingRulesCubit: reload the configuration and reconnect.
QCoro::Task<> onRoutingRulesSaved();
// StakingCubit: refresh the wallet.
QCoro::Task<> onStakingMutated();
// TrailmarkCubit: reload the profile (membership).
QCoro::Task<> membershipRefresh();
// ConnectCubit, FreeQuotaService: the premium flag of the loaded profile (false without one).
bool premiumReader();
// ConnectCubit: FreeQuotaService.freshRemainingSeconds.
std::optional<int> freeSecondsReader();
// FreeQuotaService.
bool hasProfileReader();
std::optional<QString> expiryReader();
QCoro::Task<> profileRefresh();
// HotKeyService.
QLocale localeReader();
QCoro::Task<bool> signedInCheck();
// StartupGate.
QCoro::Task<bool> startupWaitCondition();
// Hands SessionExpiredHandler its steps: the VPN, the free quota, the profile and the
// notifications are reset and the router goes to sign-in when a session ends.
void installSessionExpiredHooks();
} // namespace RegistryCallbacks
