/*
 * Wires the VPN connection to its nodes, rules, logs, traffic figures and quota. ConnectCubit
 * stands in the middle: it loads configurations, drives a tunnel over Tunlink and is read by the
 * quota, the country rules and the log and traffic stores. Some of these need each other, so one
 * side of such a pair gets a function that asks the registry later instead of the object itself.
 * Values from the inputs are copied into the lambdas, since these can run after the inputs are
 * gone.
 */
#include "app/composition.h"

#include "core/analytics/analytics_service.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/api/node_api.h"
#include "core/network/api/rules_api.h"
#include "core/network/clash_api_client.h"
#include "core/network/exchange_logger.h"
#include "features/connect/clash_log_store.h"
#include "features/connect/clash_stats_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/connection_for_nodes.h"
#include "features/connect/free_quota_service.h"
#include "features/connect/log_storage_service.h"
#include "features/connect/vpn_config_loader.h"
#include "features/connect/vpn_tunnel.h"
#include "features/node/node_cubit.h"
#include "features/node/node_repository.h"
#include "features/node/node_storage.h"
#include "features/profile/profile_cubit.h"
#include "features/routing/country_detection_service.h"
#include "features/routing/country_rules_cubit.h"
#include "features/routing/country_rules_storage.h"
#include "features/routing/routing_rules_cubit.h"
#include "features/routing/rules_repository.h"
#include "platform/preferences.h"
#include "tunlink/tunlink.h"

namespace {
// The quota's view of the profile; it reads the holder when asked, as the profile is made later.
class ProfileMembership final : public MembershipSource {
public:
    // Keeps a reference, so the registry must outlive this object; no profile is requested yet.
    explicit ProfileMembership(Registry &r) : m_r(r) {}
    bool hasProfile() const override { return m_r.get<ProfileCubit>().hasProfile(); }
    bool isPremium() const override { return m_r.get<ProfileCubit>().isPremium(); }
    std::optional<QString> premiumExpiresAt() const override
    {
        const auto &loaded = m_r.get<ProfileCubit>().state().profile;
        // An absent profile has no membership to read and must not be dereferenced. The caller
        // gets nullopt.
        if (!loaded)
            return std::nullopt;
        return loaded->membership.expiresAt;
    }
    // Hands back the profile's own loading task, so awaiting the refresh means awaiting that load.
    QCoro::Task<> refresh() override { return m_r.get<ProfileCubit>().loadAsync(); }

private:
    Registry &m_r;
};
} // namespace

// The connection and what it is made of: nodes, routing rules, the tunnel configuration, the VPN
// core's API, its logs and traffic, and the free-time quota. The connection and the quota read each
// other and the profile, so those readers look their holder up when they run.
void composeConnect(Registry &r, const CompositionInputs &in)
{
    // shared() gives the storage its own share in Preferences, while get(), used for most
    // dependencies below, gives a reference that relies on the registry to keep the object alive.
    r.registerLazy<NodeStorage>([&r] { return std::make_shared<NodeStorage>(r.shared<Preferences>()); });
    r.registerLazy<CountryRulesStorage>(
        [&r] { return std::make_shared<CountryRulesStorage>(r.shared<Preferences>()); });
    r.registerLazy<NodeRepository>([&r] { return std::make_shared<NodeRepository>(r.get<NodeApi>()); });
    r.registerLazy<RulesRepository>([&r] { return std::make_shared<RulesRepository>(r.get<RulesApi>()); });
    r.registerLazy<VpnConfigLoader>([&r] { return std::make_shared<VpnConfigLoader>(r.get<NodeApi>()); });
    r.registerLazy<ClashApiClient>(
        [&r] { return ClashApiClient::fromConfig(r.get<EnvConfig>(), r.shared<ExchangeLogger>()); });
    // The address is copied because the lambda runs on first request, when the caller's inputs may
    // already be destroyed.
    r.registerLazy<CountryDetectionService>(
        [geoIp = in.geoIpBaseUrl] { return std::make_shared<CountryDetectionService>(geoIp); });

    // Either way there is one Tunlink under this type. The proxy clearing at start-up, the default
    // tunnel and the core log therefore all work on the same object.
    if (in.tunlink)
        r.registerReady<Tunlink>(in.tunlink);
    else
        r.registerLazy<Tunlink>([] { return std::make_shared<Tunlink>(TunlinkPlatform::makeDefault()); });
    r.registerLazy<ConnectCubit>([&r, tunnel = in.tunnel] {
        ConnectCubitOptions options;
        // A tunnel from the inputs is used as it is, and this cubit then requests no Tunlink. With
        // none given, the tunnel is built over the registered Tunlink, which is made at this point
        // if nobody asked for it before.
        options.tunnel = tunnel ? tunnel : std::make_shared<TunlinkTunnel>(r.get<Tunlink>());
        // The quota is passed as a function because FreeQuotaService needs ConnectCubit in its
        // constructor: requesting it here would lead back into this lambda before the cubit
        // exists. For the same reason the cubit must not call that function while it is being
        // constructed. The premium state and the country code are also read at each call, so a
        // change after construction is seen.
        return std::make_shared<ConnectCubit>(
            r.get<VpnConfigLoader>(), r.get<ClashApiClient>(), r.get<NodeRepository>(), r.get<NodeStorage>(),
            [&r] { return r.get<CountryRulesStorage>().readCode(); }, r.get<AnalyticsService>(),
            [&r] { return r.get<ProfileCubit>().isPremium(); },
            [&r]() -> std::optional<qint64> { return r.get<FreeQuotaService>().freshRemainingSeconds(); },
            std::move(options));
    });
    r.registerLazy<MembershipSource>([&r] { return std::make_shared<ProfileMembership>(r); });
    // Making the quota also makes ConnectCubit. Start-up requests the quota early for this reason,
    // to follow the connection from its first state change.
    r.registerLazy<FreeQuotaService>([&r] {
        return std::make_shared<FreeQuotaService>(r.get<NodeRepository>(), r.get<ConnectCubit>(),
                                                  r.get<MembershipSource>());
    });
    // Shares CountryRulesStorage with ConnectCubit, which reads the chosen code from it through
    // readCode().
    r.registerLazy<CountryRulesCubit>([&r] {
        return std::make_shared<CountryRulesCubit>(r.get<VpnConfigLoader>(), r.get<ConnectCubit>(),
                                                   r.get<CountryDetectionService>(), r.get<CountryRulesStorage>());
    });
    r.registerLazy<LogStorageService>([] { return std::make_shared<LogStorageService>(); });
    r.registerLazy<ClashLogStore>([&r] {
        return std::make_shared<ClashLogStore>(
            r.get<ConnectCubit>(), r.get<LogStorageService>(),
            [&r](QObject *context, std::function<void(const QString &)> onLine) {
                // The context object bounds the connection: Qt drops it when the context is
                // destroyed, so onLine is not called for a store that is gone. Tunlink is looked
                // up only when the store subscribes.
                QObject::connect(r.get<Tunlink>().processLogs(), &TunlinkLogStream::line, context, std::move(onLine));
            },
            ClashLogSource{r.get<EnvConfig>().clashApiBaseUrl(), r.get<EnvConfig>().clashApiSecret()});
    });
    r.registerLazy<ClashStatsStore>(
        [&r] { return std::make_shared<ClashStatsStore>(r.get<ClashApiClient>(), r.get<ConnectCubit>()); });

    // The caller owns each cubit made here, but its repository, storage and connection are the
    // shared ones.
    r.registerFactory<NodeCubit>([&r] {
        return std::make_unique<NodeCubit>(r.get<NodeRepository>(), r.get<NodeStorage>(), r.get<ClashApiClient>(),
                                           nodeConnectionOf(r.get<ConnectCubit>()), r.get<LanguageManager>());
    });
    r.registerFactory<RoutingRulesCubit>([&r] {
        // The callback is a plain function that returns the cubit's task, not a coroutine itself,
        // so the running task does not depend on this lambda's captures staying alive.
        return std::make_unique<RoutingRulesCubit>(
            r.get<RulesRepository>(), [&r]() -> QCoro::Task<> { return r.get<ConnectCubit>().reloadAndReconnect(); });
    });
}
