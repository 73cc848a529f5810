#include "register_dependencies.h"

#include "analytics_service.h"
#include "auth_api.h"
#include "auth_interceptor.h"
#include "auth_repository.h"
#include "clash_api_client.h"
#include "clash_log_store.h"
#include "clash_stats_store.h"
#include "client_context_interceptor.h"
#include "connect_cubit.h"
#include "consent_storage.h"
#include "country_detection_service.h"
#include "country_rules_cubit.h"
#include "country_rules_storage.h"
#include "device_context.h"
#include "device_info.h"
#include "devices_cubit.h"
#include "dio_client.h"
#include "env_config.h"
#include "exchange_logger.h"
#include "forgot_password_cubit.h"
#include "free_quota_service.h"
#include "google_sign_in_service.h"
#include "identity_api.h"
#include "identity_repository.h"
#include "linked_accounts_cubit.h"
#include "locale_cubit.h"
#include "log_storage_service.h"
#include "login_cubit.h"
#include "node_api.h"
#include "node_cubit.h"
#include "node_repository.h"
#include "node_storage.h"
#include "notification_api.h"
#include "notification_cubit.h"
#include "notification_repository.h"
#include "preferences.h"
#include "profile_api.h"
#include "profile_cubit.h"
#include "profile_repository.h"
#include "register_cubit.h"
#include "registry.h"
#include "registry_callbacks.h"
#include "routing_rules_cubit.h"
#include "rules_api.h"
#include "rules_repository.h"
#include "secure_store.h"
#include "session_api.h"
#include "session_repository.h"
#include "settings_cubit.h"
#include "startup_gate.h"
#include "token_storage.h"
#include "tunlink.h"
#include "vpn_config_loader.h"

// The client's whole object graph in one table: what each object is made with and how long it
// lives. Maker functions only build; callbacks look their targets up each time they run, so
// long-lived holders that refer to each other never depend on construction order.
//
// Each row below stands for one registration, in this order. An area replaces its row's comment
// with the registration when the type exists; the row comment stays above it.
void registerDependencies(std::shared_ptr<AppVersion> version, std::shared_ptr<Preferences> preferences)
{
    Registry &r = di();

    // [1] the logger (with the in-app log viewer) | lazy | the logger's defaults
    r.registerLazy<ExchangeLogger>([] { return std::make_shared<ExchangeLogger>(); });
    // [2] the preferences store | ready instance | the preferences
    r.registerReady<Preferences>(preferences);
    // [3] the version record | ready instance | the version record
    r.registerReady<AppVersion>(version);
    // [4] ConsentStorage | lazy | the preferences
    r.registerLazy<ConsentStorage>([] { return std::make_shared<ConsentStorage>(di().shared<Preferences>()); });
    // [5] TokenStorage | lazy | the platform's secure store with the options
    r.registerLazy<TokenStorage>([] { return std::make_shared<TokenStorage>(SecureStore::createDefault()); });
    // [6] NodeStorage | lazy | the preferences
    r.registerLazy<NodeStorage>([] { return std::make_shared<NodeStorage>(di().shared<Preferences>()); });
    // [7] CountryRulesStorage | lazy | the preferences
    r.registerLazy<CountryRulesStorage>([] { return std::make_shared<CountryRulesStorage>(di().shared<Preferences>()); });
    // [8] StakingStorage | lazy | the preferences
    // [9] PendingCheckoutStorage | lazy | the preferences
    // [10] DeepLinkService | lazy | PendingCheckoutStorage; its other hooks keep their defaults
    // [11] AuthInterceptor | lazy | TokenStorage
    r.registerLazy<AuthInterceptor>([] {
        return std::make_shared<AuthInterceptor>(di().shared<TokenStorage>(), QUrl(EnvConfig::apiBaseUrl()));
    });
    // [12] DeviceContext | lazy | the platform's device-information source
    r.registerLazy<DeviceContext>([] { return std::make_shared<DeviceContext>(DeviceInfo::platformDefault()); });
    // [13] ClientContextInterceptor | lazy | DeviceContext
    r.registerLazy<ClientContextInterceptor>(
        [] { return std::make_shared<ClientContextInterceptor>(di().shared<DeviceContext>()); });
    // [14] DioClient | lazy | AuthInterceptor, ClientContextInterceptor, the logger
    r.registerLazy<DioClient>([] {
        return std::make_shared<DioClient>(QUrl(EnvConfig::apiBaseUrl()), di().shared<AuthInterceptor>(),
                                           di().shared<ClientContextInterceptor>(), di().shared<ExchangeLogger>());
    });
    // [15] AuthApi | lazy | the HTTP client
    r.registerLazy<AuthApi>([] { return std::make_shared<AuthApi>(di().get<DioClient>().httpClient()); });
    // [16] NodeApi | lazy | the HTTP client
    r.registerLazy<NodeApi>([] { return std::make_shared<NodeApi>(di().get<DioClient>().httpClient()); });
    // [17] RulesApi | lazy | the HTTP client
    r.registerLazy<RulesApi>([] { return std::make_shared<RulesApi>(di().get<DioClient>().httpClient()); });
    // [18] SessionApi | lazy | the HTTP client
    r.registerLazy<SessionApi>([] { return std::make_shared<SessionApi>(di().get<DioClient>().httpClient()); });
    // [19] IdentityApi | lazy | the HTTP client
    r.registerLazy<IdentityApi>([] { return std::make_shared<IdentityApi>(di().get<DioClient>().httpClient()); });
    // [20] NotificationApi | lazy | the HTTP client
    r.registerLazy<NotificationApi>([] { return std::make_shared<NotificationApi>(di().get<DioClient>().httpClient()); });
    // [21] ProfileApi | lazy | the HTTP client
    r.registerLazy<ProfileApi>([] { return std::make_shared<ProfileApi>(di().get<DioClient>().httpClient()); });
    // [22] WalletApi | lazy | the HTTP client
    // [23] StakingApi | lazy | the HTTP client
    // [24] TrailmarkApi | lazy | the HTTP client
    // [25] AppUpdateApi | lazy | the HTTP client
    // [26] TokenRegistry | lazy | an empty token list
    // [27] VpnConfigLoader | lazy | NodeApi
    r.registerLazy<VpnConfigLoader>([] { return std::make_shared<VpnConfigLoader>(di().get<NodeApi>()); });
    // [28] ClashApiClient | lazy | its own HTTP client, built by ClashApiClient._buildDio with the logger
    r.registerLazy<ClashApiClient>([] { return ClashApiClient::fromConfig(di().shared<ExchangeLogger>()); });
    // [29] CountryDetectionService | lazy | nothing
    r.registerLazy<CountryDetectionService>(
        [] { return std::make_shared<CountryDetectionService>(QUrl(EnvConfig::geoIpBaseUrl())); });
    // [30] AnalyticsService | lazy | nothing
    r.registerLazy<AnalyticsService>([] { return std::make_shared<AnalyticsService>(); });
    // [31] GoogleSignInService | lazy | nothing; it makes its own DesktopGoogleOAuth
    r.registerLazy<GoogleSignInService>([] { return std::make_shared<GoogleSignInService>(); });
    // [32] AppUpdateService | lazy | nothing
    // [33] DesktopUpdateService, answered by a WindowsUpdateService | lazy | build number (the version record's build number read as an integer, 0 when it is not one), version (the version record's version), feed URL (EnvConfig.windowsAppcastUrl), AppUpdateApi
    // [34] PremiumApi, answered by a DioPremiumApi | lazy | the HTTP client
    // [35] AuthRepository | lazy | AuthApi, TokenStorage, AuthInterceptor, AnalyticsService
    r.registerLazy<AuthRepository>([] {
        return std::make_shared<AuthRepository>(
            di().get<AuthApi>(), di().get<TokenStorage>(),
            [] {
                if (di().isRegistered<AuthInterceptor>())
                    di().get<AuthInterceptor>().resetSessionState();
            },
            &di().get<AnalyticsService>());
    });
    // [36] NodeRepository | lazy | NodeApi
    r.registerLazy<NodeRepository>([] { return std::make_shared<NodeRepository>(di().get<NodeApi>()); });
    // [37] RulesRepository | lazy | RulesApi
    r.registerLazy<RulesRepository>([] { return std::make_shared<RulesRepository>(di().get<RulesApi>()); });
    // [38] SessionRepository | lazy | SessionApi
    r.registerLazy<SessionRepository>([] { return std::make_shared<SessionRepository>(di().shared<SessionApi>()); });
    // [39] IdentityRepository | lazy | IdentityApi
    r.registerLazy<IdentityRepository>([] { return std::make_shared<IdentityRepository>(di().shared<IdentityApi>()); });
    // [40] NotificationRepository | lazy | NotificationApi
    r.registerLazy<NotificationRepository>(
        [] { return std::make_shared<NotificationRepository>(di().shared<NotificationApi>()); });
    // [41] ProfileRepository | lazy | ProfileApi
    r.registerLazy<ProfileRepository>([] { return std::make_shared<ProfileRepository>(di().get<ProfileApi>()); });
    // [42] WalletRepository | lazy | WalletApi, TokenRegistry, AnalyticsService
    // [43] PremiumRepository | lazy | PremiumApi
    // [44] StakingRepository | lazy | StakingApi, WalletApi, StakingStorage, AnalyticsService
    // [45] TrailmarkRepository | lazy | TrailmarkApi
    // [46] LoginCubit | factory | AuthRepository, GoogleSignInService, TokenStorage
    r.registerFactory<LoginCubit>([] {
        return std::make_unique<LoginCubit>(di().get<AuthRepository>(), di().get<GoogleSignInService>(),
                                            di().get<TokenStorage>());
    });
    // [47] PremiumCubit | factory | AnalyticsService, PendingCheckoutStorage, ProfileCubit, PremiumRepository
    // [48] CheckoutCubit | factory | AnalyticsService, ProfileCubit, PremiumRepository, PendingCheckoutStorage
    // [49] RegisterCubit | factory | AuthRepository
    r.registerFactory<RegisterCubit>([] { return std::make_unique<RegisterCubit>(di().get<AuthRepository>()); });
    // [50] DevicesCubit | factory | SessionRepository
    r.registerFactory<DevicesCubit>([] { return std::make_unique<DevicesCubit>(di().shared<SessionRepository>()); });
    // [51] LinkedAccountsCubit | factory | IdentityRepository, GoogleSignInService
    r.registerFactory<LinkedAccountsCubit>(
        [] { return std::make_unique<LinkedAccountsCubit>(di().shared<IdentityRepository>()); });
    // [52] ForgotPasswordCubit | factory | AuthRepository
    r.registerFactory<ForgotPasswordCubit>(
        [] { return std::make_unique<ForgotPasswordCubit>(di().get<AuthRepository>()); });
    // [53] NodeCubit | factory | ClashApiClient, ConnectCubit, NodeRepository, NodeStorage
    r.registerFactory<NodeCubit>([] {
        return std::make_unique<NodeCubit>(di().get<NodeRepository>(), di().get<NodeStorage>(), di().get<ClashApiClient>(),
                                           di().get<ConnectCubit>());
    });
    // [54] ConnectCubit | lazy | VpnConfigLoader, ClashApiClient, NodeRepository, NodeStorage, CountryRulesStorage, AnalyticsService, the premium reader and the free-seconds reader
    r.registerLazy<ConnectCubit>([] {
        return std::make_shared<ConnectCubit>(
            di().get<VpnConfigLoader>(), di().get<ClashApiClient>(), di().get<NodeRepository>(), di().get<NodeStorage>(),
            di().get<CountryRulesStorage>(), di().get<AnalyticsService>(),
            [] { return di().isRegistered<ProfileCubit>() && di().get<ProfileCubit>().isPremium(); },
            []() -> std::optional<qint64> {
                if (!di().isRegistered<FreeQuotaService>())
                    return std::nullopt;
                return di().get<FreeQuotaService>().freshRemainingSeconds();
            });
    });
    // [55] UpdateCubit | lazy | the preferences, DesktopUpdateService
    // [56] CountryRulesCubit | lazy | VpnConfigLoader, ConnectCubit, CountryDetectionService, CountryRulesStorage
    r.registerLazy<CountryRulesCubit>([] {
        return std::make_shared<CountryRulesCubit>(di().get<VpnConfigLoader>(), di().get<ConnectCubit>(),
                                                   di().get<CountryDetectionService>(), di().get<CountryRulesStorage>());
    });
    // [57] StartupGate | lazy | the wait condition
    r.registerLazy<StartupGate>([] { return std::make_shared<StartupGate>(RegistryCallbacks::startupWaitCondition); });
    // [58] LogStorageService | lazy | nothing
    r.registerLazy<LogStorageService>([] { return std::make_shared<LogStorageService>(); });
    // [59] ClashLogStore | lazy | ConnectCubit, LogStorageService, the VPN core's process-log stream Tunlink.processLogs
    r.registerLazy<ClashLogStore>([] {
        return std::make_shared<ClashLogStore>(
            di().get<ConnectCubit>(), di().get<LogStorageService>(),
            [](QObject *context, std::function<void(const QString &)> onLine) {
                QObject::connect(Tunlink::processLogs(), &TunlinkLogStream::line, context, std::move(onLine));
            });
    });
    // [60] ClashStatsStore | lazy | ClashApiClient, ConnectCubit
    r.registerLazy<ClashStatsStore>(
        [] { return std::make_shared<ClashStatsStore>(di().get<ClashApiClient>(), di().get<ConnectCubit>()); });
    // [61] MenuBarService | lazy | ClashApiClient, VpnConfigLoader, ConnectCubit, LocaleCubit, NodeRepository, NodeStorage, ProfileCubit, ClashStatsStore
    // [62] HotKeyStorage | lazy | the preferences
    // [63] HotKeyService | lazy | ConnectCubit, the locale reader, the signed-in check, HotKeyStorage
    // [64] FreeQuotaService | lazy | NodeRepository, ConnectCubit, the profile readers and the profile refresh
    r.registerLazy<FreeQuotaService>([] {
        FreeQuotaService::ProfileReaders profile;
        profile.hasProfile = [] { return di().isRegistered<ProfileCubit>() && di().get<ProfileCubit>().hasProfile(); };
        profile.isPremium = [] { return di().isRegistered<ProfileCubit>() && di().get<ProfileCubit>().isPremium(); };
        profile.premiumExpiresAt = []() -> std::optional<QString> {
            if (!di().isRegistered<ProfileCubit>() || !di().get<ProfileCubit>().state().profile)
                return std::nullopt;
            return di().get<ProfileCubit>().state().profile->membership.expiresAt;
        };
        profile.refreshProfile = []() -> QCoro::Task<> {
            if (di().isRegistered<ProfileCubit>())
                co_await di().get<ProfileCubit>().loadAsync();
        };
        return std::make_shared<FreeQuotaService>(di().get<NodeRepository>(), di().get<ConnectCubit>(), std::move(profile));
    });
    // [65] SettingsCubit | factory | AuthRepository, TokenStorage, ConnectCubit, ProfileCubit, FreeQuotaService, PendingCheckoutStorage, TrailmarkCubit
    r.registerFactory<SettingsCubit>([] { return std::make_unique<SettingsCubit>(SettingsCubit::depsFromRegistry()); });
    // [66] NotificationCubit | lazy | NotificationRepository
    r.registerLazy<NotificationCubit>(
        [] { return std::make_shared<NotificationCubit>(di().shared<NotificationRepository>()); });
    // [67] ProfileCubit | lazy | ProfileRepository, AnalyticsService, onPremiumChanged
    r.registerLazy<ProfileCubit>([] {
        return std::make_shared<ProfileCubit>(di().get<ProfileRepository>(), &di().get<AnalyticsService>(),
                                              [](bool isPremium) { return RegistryCallbacks::onPremiumChanged(isPremium); });
    });
    // [68] LocaleCubit | lazy | the preferences, AnalyticsService
    r.registerLazy<LocaleCubit>(
        [] { return std::make_shared<LocaleCubit>(di().shared<Preferences>(), &di().get<AnalyticsService>()); });
    // [69] WalletCubit | lazy | WalletRepository
    // [70] StakingCubit | lazy | StakingRepository, StakingCubit.onMutated
    // [71] TrailmarkCubit | lazy | TrailmarkRepository, the membership refresh
    // [72] TrailmarkActivityService | lazy | nothing
    // [73] AddressBookCubit | factory | WalletRepository
    // [74] RoutingRulesCubit | factory | RulesRepository, the on-saved callback
    r.registerFactory<RoutingRulesCubit>([] {
        return std::make_unique<RoutingRulesCubit>(di().get<RulesRepository>(), []() -> QCoro::Task<> {
            co_await di().get<ConnectCubit>().reloadAndReconnect();
        });
    });

    RegistryCallbacks::installSessionExpiredHooks();
}
