/*
 * Fills the registry in one pass and then marks what the client cannot run without. compose()
 * hands the same registry to each area in turn, and requireRegistrations() names the needed types
 * at the end. The start-up sequence asks missingRequired() straight after compose() and ends the
 * process with the missing names, before it requests its first object from the registry.
 */
#include "app/composition.h"

#include "core/analytics/analytics_service.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/auth_interceptor.h"
#include "core/network/clash_api_client.h"
#include "core/network/dio_client.h"
#include "core/startup/startup_gate.h"
#include "core/storage/consent_storage.h"
#include "core/storage/token_storage.h"
#include "core/utils/session_end_watch.h"
#include "core/utils/session_expired_handler.h"
#include "features/app/adaptive.h"
#include "features/auth/auth_repository.h"
#include "features/auth/auth_validation.h"
#include "features/auth/forgot_password_cubit.h"
#include "features/auth/google_sign_in_service.h"
#include "features/auth/login_cubit.h"
#include "features/auth/register_cubit.h"
#include "features/connect/clash_log_store.h"
#include "features/connect/clash_stats_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/free_quota_service.h"
#include "features/connect/log_storage_service.h"
#include "features/connect/vpn_config_loader.h"
#include "features/desktop/deep_link_service.h"
#include "features/desktop/hot_key_service.h"
#include "features/desktop/hot_key_storage.h"
#include "features/desktop/menu_bar_service.h"
#include "features/diagnostics/app_log_collector.h"
#include "features/diagnostics/dev_menu_controller.h"
#include "features/home/home_texts.h"
#include "features/locale/locale_cubit.h"
#include "features/node/node_cubit.h"
#include "features/node/node_repository.h"
#include "features/node/node_storage.h"
#include "features/notification/notification_cubit.h"
#include "features/premium/checkout_cubit.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/profile/profile_cubit.h"
#include "features/routing/country_rules_cubit.h"
#include "features/routing/routing_rules_cubit.h"
#include "features/settings/account_tools.h"
#include "features/settings/delete_account_cubit.h"
#include "features/settings/devices/devices_cubit.h"
#include "features/settings/identities/linked_accounts_cubit.h"
#include "features/settings/settings_cubit.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/trailmark/trailmark_cubit.h"
#include "features/update/update_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "platform/preferences.h"
#include "platform/reduced_motion.h"
#include "platform/system_languages.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "shared/app_toast.h"
#include "shared/toast_center.h"
#include "tunlink/tunlink.h"

void compose(Registry &r, const CompositionInputs &inputs)
{
    composeShell(r);
    // Only this step and composeConnect() receive the inputs. Other areas get the stores, version
    // and configuration from the registry, where this step puts them as ready objects.
    composeCore(r, inputs);
    composeAuth(r);
    // Its lambdas refer to ProfileCubit, which neither this step nor the ones before it need to
    // have made: the lookup happens when the connection or the quota asks.
    composeConnect(r, inputs);
    composeAccount(r);
    composeSettings(r);
    // composeCore() gives SessionExpiredHandler only its way to the tokens; the session-end steps
    // owned by other areas are added here.
    composeSession(r);
    composeTrailmark(r);
    composeWallet(r);
    composePremium(r);
    composeUpdate(r);
    composeDiagnostics(r);
    composeDesktop(r);
    composeStaking(r);
    // Must stay ahead of the missingRequired() check that follows compose(), because a type not
    // marked by then is not reported.
    requireRegistrations(r);
}

// A type belongs here when its absence should stop the client at start-up rather than at first
// use. Helpers reached through other objects, such as RulesApi, CountryDetectionService and
// ConfigLinks, are registered but not listed. LinkSource is not listed either: start-up registers
// it only when it was handed one. If the registration of WalletCubit were lost, for example, its
// name would appear in the fatal message, joined to other missing names by commas.
void requireRegistrations(Registry &r)
{
    // App-wide objects of every screen
    r.require<AppRouter>();
    r.require<ToastCenter>();
    r.require<AppToast>();
    r.require<LanguageManager>();
    r.require<WindowControl>();
    r.require<UrlOpener>();
    r.require<ReducedMotion>();
    r.require<SystemLanguages>();
    r.require<Adaptive>();
    r.require<AuthValidation>();
    r.require<HomeTexts>();
    // Core
    r.require<Preferences>();
    // Like Preferences, this comes ready-made from CompositionInputs, so the caller must fill both
    // fields before compose().
    r.require<AppVersion>();
    r.require<AnalyticsService>();
    r.require<LogStorageService>();
    r.require<ConsentStorage>();
    r.require<TokenStorage>();
    r.require<StartupGate>();
    r.require<SessionExpiredHandler>();
    // Quitting waits for its settled() when it has been made, so that a sign-out under way can
    // finish within the time limit.
    r.require<SessionEndWatch>();
    r.require<AuthInterceptor>();
    r.require<DioClient>();
    // Sign-in
    r.require<GoogleSignInService>();
    r.require<AuthRepository>();
    // This and the next two are registered through registerFactory(), not registerLazy(); the
    // check covers both kinds.
    r.require<LoginCubit>();
    r.require<RegisterCubit>();
    r.require<ForgotPasswordCubit>();
    // Connection
    r.require<NodeStorage>();
    r.require<NodeRepository>();
    r.require<VpnConfigLoader>();
    r.require<ClashApiClient>();
    // Start-up requests it right after the check, to clear a system proxy left by an earlier run.
    r.require<Tunlink>();
    r.require<ConnectCubit>();
    // An interface: composeConnect() registers ProfileMembership under this type, and
    // FreeQuotaService knows only the interface.
    r.require<MembershipSource>();
    r.require<FreeQuotaService>();
    r.require<CountryRulesCubit>();
    // Start-up reloads it from storage, and clearCoreLogs() empties it together with
    // LogStorageService.
    r.require<ClashLogStore>();
    r.require<ClashStatsStore>();
    r.require<NodeCubit>();
    r.require<RoutingRulesCubit>();
    // Account
    r.require<ProfileCubit>();
    r.require<NotificationCubit>();
    r.require<LocaleCubit>();
    // Settings
    r.require<SettingsCubit>();
    r.require<DevicesCubit>();
    // Points programme
    r.require<TrailmarkCubit>();
    // Premium
    r.require<PendingCheckoutStorage>();
    // Updates
    r.require<UpdateCubit>();
    // Wallet
    r.require<WalletCubit>();
    // Staking
    r.require<StakingCubit>();
    r.require<StakingRepository>();
    // The heading above covers only the two staking types; this cubit comes from the settings
    // area.
    r.require<LinkedAccountsCubit>();
    r.require<AccountSession>();
    r.require<SessionExit>();
    r.require<AccountReset>();
    r.require<AccountTools::Deps>();
    // Diagnostics
    r.require<AppLogCollector>();
    r.require<ApiAddressSettings>();
    r.require<ClientRestart>();
    // Desktop
    r.require<MethodChannelHost>();
    r.require<HotKeyStorage>();
    r.require<DesktopConnection>();
    r.require<TrayAccount>();
    r.require<DesktopShell>();
    r.require<HotKeyService>();
    r.require<MenuBarService>();
    r.require<DeepLinkService>();
}
