/*
 * Registers the sign-in objects: one Google sign-in service and one repository made on first
 * request, and three cubits from factories that all work through that repository. The lambdas keep
 * only a reference to the registry and look their dependencies up when they run, so the registry
 * must outlive them.
 */
#include "app/composition.h"

#include "core/analytics/analytics_service.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/network/api/auth_api.h"
#include "core/network/auth_interceptor.h"
#include "core/storage/token_storage.h"
#include "features/auth/auth_repository.h"
#include "features/auth/forgot_password_cubit.h"
#include "features/auth/google_sign_in_service.h"
#include "features/auth/login_cubit.h"
#include "features/auth/register_cubit.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"

void composeAuth(Registry &r)
{
    r.registerLazy<GoogleSignInService>([&r] {
        return std::make_shared<GoogleSignInService>(r.get<UrlOpener>(), r.get<WindowControl>(),
                                                     GoogleSignInService::configFrom(r.get<EnvConfig>()));
    });
    // Asking for AuthApi makes DioClient and with it AuthInterceptor, so the reset callback
    // reaches the same interceptor the sign-in requests pass through.
    r.registerLazy<AuthRepository>([&r] {
        // A new sign-in starts a new session: the interceptor forgets the ended one's renewal state.
        return std::make_shared<AuthRepository>(
            r.get<AuthApi>(), r.get<TokenStorage>(), [&r] { r.get<AuthInterceptor>().resetSessionState(); },
            &r.get<AnalyticsService>());
    });
    // The factory returns a unique_ptr: the caller owns the cubit, while the repository and token
    // storage stay with the registry.
    r.registerFactory<LoginCubit>([&r] {
        return std::make_unique<LoginCubit>(r.get<AuthRepository>(), r.get<GoogleSignInService>(),
                                            r.get<TokenStorage>());
    });
    r.registerFactory<RegisterCubit>([&r] { return std::make_unique<RegisterCubit>(r.get<AuthRepository>()); });
    r.registerFactory<ForgotPasswordCubit>(
        [&r] { return std::make_unique<ForgotPasswordCubit>(r.get<AuthRepository>()); });
}
