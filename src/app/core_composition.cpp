/*
 * Registers the stores, the HTTP client and the server API classes on which the other areas build.
 * A request for any API class makes DioClient first, which pulls in the interceptors, and through
 * them the token storage and the session-expiry handler. The service address from the inputs is
 * used three times, for the token origin, the interceptor and the client, and these must agree.
 */
#include "app/composition.h"

#include "app/startup_checks.h"
#include "core/analytics/analytics_service.h"
#include "core/config/config_links.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/network/api/auth_api.h"
#include "core/network/api/identity_api.h"
#include "core/network/api/node_api.h"
#include "core/network/api/notification_api.h"
#include "core/network/api/profile_api.h"
#include "core/network/api/rules_api.h"
#include "core/network/api/session_api.h"
#include "core/network/auth_interceptor.h"
#include "core/network/client_context_interceptor.h"
#include "core/network/device_context.h"
#include "core/network/dio_client.h"
#include "core/network/exchange_logger.h"
#include "core/startup/startup_gate.h"
#include "core/storage/consent_storage.h"
#include "core/storage/token_storage.h"
#include "core/utils/session_expired_handler.h"
#include "platform/device_info.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"

// What every area builds on: the stores, the HTTP client with its interceptors and one API class
// per server area.
void composeCore(Registry &r, const CompositionInputs &in)
{
    r.registerReady<Preferences>(in.preferences);
    r.registerReady<AppVersion>(in.version);
    // Without a configuration a default one is registered, so lookups of EnvConfig work in either
    // case.
    r.registerReady<EnvConfig>(in.env ? in.env : std::make_shared<EnvConfig>());
    r.registerLazy<ConfigLinks>([&r] { return std::make_shared<ConfigLinks>(r.get<EnvConfig>()); });
    r.registerLazy<ExchangeLogger>([] { return std::make_shared<ExchangeLogger>(); });
    r.registerLazy<AnalyticsService>([] { return std::make_shared<AnalyticsService>(); });

    r.registerLazy<ConsentStorage>([&r] { return std::make_shared<ConsentStorage>(r.shared<Preferences>()); });
    // Store, address and configuration are captured by value, because the inputs may be gone when
    // the storage is first requested.
    r.registerLazy<TokenStorage>([store = in.secureStore, base = in.apiBaseUrl, env = in.env] {
        auto tokens = std::make_shared<TokenStorage>(store);
        // Tokens stored before their origin was recorded are taken as the configured default
        // address's: under a developer override they are dropped rather than sent elsewhere.
        const QString current = TokenStorage::originOf(base.toString());
        // The first origin is the address in use, the second the one assumed for tokens without a
        // recorded origin. If a developer override makes the two differ, such tokens count as
        // foreign and the start-up check deletes them; if both are equal they stay usable. With no
        // configuration both are the current origin.
        tokens->setOrigins(current, env ? TokenStorage::originOf(env->defaultApiBaseUrl()) : current);
        return tokens;
    });
    // The gate gets a function, so the consent and token stores are looked up when the wait
    // condition is asked for.
    r.registerLazy<StartupGate>([&r] {
        return std::make_shared<StartupGate>(
            [&r] { return StartupChecks::startupWaitCondition(r.get<ConsentStorage>(), r.shared<TokenStorage>()); });
    });

    // The session-end steps that belong to other areas are handed over by composeSession().
    r.registerLazy<SessionExpiredHandler>(
        [&r] { return std::make_shared<SessionExpiredHandler>([&r] { return r.shared<TokenStorage>(); }); });
    // Shares the TokenStorage that sign-in writes to, and takes the same base address as DioClient
    // below.
    r.registerLazy<AuthInterceptor>([&r, base = in.apiBaseUrl] {
        return std::make_shared<AuthInterceptor>(r.shared<TokenStorage>(), base, r.get<SessionExpiredHandler>());
    });
    r.registerLazy<DeviceContext>([] { return std::make_shared<DeviceContext>(DeviceInfo::platformDefault()); });
    r.registerLazy<ClientContextInterceptor>(
        [&r] { return std::make_shared<ClientContextInterceptor>(r.shared<DeviceContext>()); });
    // Holds shares in both interceptors and the logger, so they live at least as long as the
    // client.
    r.registerLazy<DioClient>([&r, base = in.apiBaseUrl] {
        return std::make_shared<DioClient>(base, r.shared<AuthInterceptor>(), r.shared<ClientContextInterceptor>(),
                                           r.shared<ExchangeLogger>());
    });

    // Each API class here takes its HTTP client from the one DioClient. A new API class should do
    // the same, or its requests would miss the token and client-context interceptors.
    r.registerLazy<AuthApi>([&r] { return std::make_shared<AuthApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<NodeApi>([&r] { return std::make_shared<NodeApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<RulesApi>([&r] { return std::make_shared<RulesApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<SessionApi>([&r] { return std::make_shared<SessionApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<IdentityApi>([&r] { return std::make_shared<IdentityApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<NotificationApi>(
        [&r] { return std::make_shared<NotificationApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<ProfileApi>([&r] { return std::make_shared<ProfileApi>(r.get<DioClient>().httpClient()); });
}
