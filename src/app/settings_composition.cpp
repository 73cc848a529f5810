/*
 * Wires the settings area to the rest of the app. Two adapters turn the registry's auth, token,
 * router and quit-watch objects into the narrow interfaces that SettingsCubit takes, and
 * composeSettings registers them beside the repositories and the page cubits. Long-lived pieces
 * are lazy, while the cubits come from factories, a new one for each request. AccountTools is
 * built by Qt instead, so its constructor fetches its dependencies from the registry, or takes
 * empty ones when none are registered.
 */
#include "app/composition.h"

#include "core/language/language_manager.h"
#include "features/update/update_dialogs.h"

#include "base/logging.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/network/api/auth_api.h"
#include "core/network/api/identity_api.h"
#include "core/network/api/session_api.h"
#include "core/router/app_router.h"
#include "core/storage/token_storage.h"
#include "core/utils/session_end_watch.h"
#include "features/auth/auth_repository.h"
#include "features/connect/vpn_config_loader.h"
#include "features/settings/account_reset.h"
#include "features/settings/account_tools.h"
#include "features/settings/delete_account_cubit.h"
#include "features/settings/devices/devices_cubit.h"
#include "features/settings/devices/session_repository.h"
#include "features/settings/identities/identity_repository.h"
#include "features/settings/identities/linked_accounts_cubit.h"
#include "features/settings/settings_cubit.h"

namespace {

// The account the settings screens act on: the auth repository, the token store and the service's
// sign-out call.
class RegistryAccountSession final : public AccountSession {
public:
    explicit RegistryAccountSession(Registry &r) : m_r(r) {}
    QCoro::Task<Result<AuthUser>> getMe() override { return m_r.get<AuthRepository>().getMe(); }
    QCoro::Task<std::optional<QString>> readAccessToken() override
    {
        // A read that tests false becomes nullopt, so the caller has an absent token to deal with
        // and no separate storage error.
        const auto stored = co_await m_r.get<TokenStorage>().readAccess();
        if (!stored)
            co_return std::nullopt;
        co_return *stored;
    }
    // Telling the service is best effort: a refusal or a network failure is logged and the task
    // still completes, so local sign-out can go on. The token is an argument, which means this
    // step does not itself need the store to hold one.
    QCoro::Task<> tellServiceSignedOut(std::optional<QString> accessToken) override
    {
        const auto answer = co_await m_r.get<AuthApi>().logout(std::move(accessToken));
        if (!answer)
            qCInfo(lcAccount) << "the service was not told about the sign-out";
    }
    // A failed removal also ends in normal completion. The log line is the only trace of it, since
    // the return type carries no result.
    QCoro::Task<> clearTokens() override
    {
        const auto cleared = co_await m_r.get<TokenStorage>().clear();
        if (!cleared)
            qCWarning(lcAccount) << "the stored tokens could not be removed at sign-out";
    }
    // There is no separate sending call for deletion: the repository's general sendOtp is used,
    // and the deleteAccount type tells this code from the others.
    QCoro::Task<Result<Unit>> sendDeletionCode(QString email) override
    {
        return m_r.get<AuthRepository>().sendOtp(std::move(email), OtpType::deleteAccount);
    }
    QCoro::Task<Result<Unit>> deleteAccount(QString code) override
    {
        return m_r.get<AuthRepository>().deleteAccount(std::move(code));
    }

private:
    Registry &m_r;
};

// Ends the settings' side of a session: navigation goes to the login route, and holdQuit begins a
// hold on the shared SessionEndWatch. SettingsCubit sees only the SessionExit interface, so it
// needs no knowledge of the router.
class RouterSessionExit final : public SessionExit {
public:
    explicit RouterSessionExit(Registry &r) : m_r(r) {}
    void leaveForSignIn() override { m_r.get<AppRouter>().go(QStringLiteral("/login")); }
    std::shared_ptr<void> holdQuit() override { return m_r.get<SessionEndWatch>().begin(); }

private:
    Registry &m_r;
};

// Collects what AccountTools needs and leaves a field at its default when its source is not
// registered. The version and the configuration values are read once, when this runs, whereas the
// two callbacks look in the registry again on each call. AppVersion and EnvConfig therefore have
// to be registered before AccountTools::Deps is first requested; the config loader and the update
// dialogs may come later.
AccountTools::Deps accountToolsDeps(Registry &r)
{
    AccountTools::Deps d;
    d.cachedConfigJson = [&r]() -> std::optional<QString> {
        // Checked at call time, so a composition without the VPN loader answers with no cached
        // configuration instead of failing on the lookup.
        if (!r.isRegistered<VpnConfigLoader>())
            return std::nullopt;
        return r.get<VpnConfigLoader>().cachedConfigJson();
    };
    if (r.isRegistered<AppVersion>())
        d.version = r.get<AppVersion>();
    if (r.isRegistered<EnvConfig>()) {
        const EnvConfig &config = r.get<EnvConfig>();
        d.privacyPolicyUrl = config.privacyPolicyUrl();
        d.termsOfUseUrl = config.termsOfUseUrl();
        d.faqUrl = config.faqUrl();
        d.production = config.isProd();
    }
    // The settings row and the About screen start the same check as the desktop's update menu.
    d.updateCheck = [&r](QString appName, QString version) -> QCoro::Task<> {
        // With no updater registered the check completes at once and shows nothing.
        if (!r.isRegistered<UpdateDialogs>())
            co_return;
        QCoro::Task<> check = r.get<UpdateDialogs>().runDesktopUpdateCheck(std::move(appName), std::move(version));
        co_await check;
    };
    return d;
}

} // namespace

// The settings screens and what they act on: the signed-in user, sign-out, account deletion, the
// device sessions and the linked sign-in identities.
void composeSettings(Registry &r)
{
    r.registerLazy<SessionRepository>([&r] { return std::make_shared<SessionRepository>(r.shared<SessionApi>()); });
    r.registerLazy<IdentityRepository>([&r] { return std::make_shared<IdentityRepository>(r.shared<IdentityApi>()); });
    // Registered under the interface type, so a request for AccountSession yields the adapter. The
    // adapter keeps a reference to the registry and resolves the real objects call by call, which
    // leaves the order of registration free.
    r.registerLazy<AccountSession>([&r] { return std::make_shared<RegistryAccountSession>(r); });
    // What sign-out and account deletion run to forget the user, the same steps for both.
    r.registerLazy<AccountReset>([&r] { return std::make_shared<AccountReset>(accountReset(r)); });
    r.registerLazy<SessionExit>([&r] { return std::make_shared<RouterSessionExit>(r); });
    // Each request makes a new cubit that the caller owns, yet all of them work on the registry's
    // single session, exit and reset objects.
    r.registerFactory<SettingsCubit>([&r] {
        return std::make_unique<SettingsCubit>(r.get<AccountSession>(), r.get<SessionExit>(), r.get<AccountReset>());
    });
    r.registerFactory<DevicesCubit>(
        [&r] { return std::make_unique<DevicesCubit>(r.shared<SessionRepository>(), r.get<LanguageManager>()); });
    r.registerFactory<LinkedAccountsCubit>([&r] {
        return std::make_unique<LinkedAccountsCubit>(r.shared<IdentityRepository>(), r.get<LanguageManager>());
    });
    // Built on first request and then kept, so later AccountTools instances get the same values
    // even if the configuration is registered anew.
    r.registerLazy<AccountTools::Deps>([&r] { return std::make_shared<AccountTools::Deps>(accountToolsDeps(r)); });
}

// A QML singleton Qt makes itself: its default constructor takes the composition root's dependencies.
AccountTools::AccountTools(QObject *parent)
    : AccountTools(di().isRegistered<AccountTools::Deps>() ? di().get<AccountTools::Deps>() : AccountTools::Deps{},
                   parent)
{
}
