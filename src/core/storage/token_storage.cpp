#include "core/storage/token_storage.h"

#include "core/utils/logging.h"
#include "core/config/preference_keys.h"
#include "platform/preferences.h"

#include <QStringList>

namespace {

// Preferences offer no key listing, so "never written" is judged by the keys the client knows.
// Every key is declared in PrefKeys, so a store that holds none of them holds nothing of ours.
bool holdsNoKnownKeys(const Preferences &p)
{
    static const QStringList known{
        PrefKeys::consentAccepted,      PrefKeys::hasRunBefore,          PrefKeys::debugApiBaseUrl,
        PrefKeys::selectedNode,         PrefKeys::proxyMode,             PrefKeys::nodeCache,
        PrefKeys::connectedAt,          PrefKeys::countryRulesCode,      PrefKeys::countryRulesManual,
        PrefKeys::countryRulesLastDetected, PrefKeys::appLocale,         PrefKeys::pendingCheckout,
        PrefKeys::stakingTiersCache,    PrefKeys::stakingTiersCacheSavedAt, PrefKeys::hotKeyCombo,
        PrefKeys::updateLastCheckedMs,  PrefKeys::updateAutoCheck,       PrefKeys::updateSkippedVersion,
        PrefKeys::updatePendingRelease,
    };
    for (const QString &k : known)
        if (p.contains(k))
            return false;
    return true;
}

} // namespace

TokenStorage::TokenStorage(std::shared_ptr<SecureStore> store) : m_store(std::move(store)) {}

QCoro::Task<StoreResult<std::optional<QString>>> TokenStorage::readAccess()
{
    co_return co_await m_store->read(kAccessKey);
}

QCoro::Task<StoreResult<std::optional<QString>>> TokenStorage::readRefresh()
{
    co_return co_await m_store->read(kRefreshKey);
}

QCoro::Task<bool> TokenStorage::hasToken()
{
    const auto access = co_await m_store->read(kAccessKey);
    if (!access) {
        qCWarning(lcAuth) << "Secure store unreadable, treating as signed out:" << access.error().message;
        co_return false;
    }
    co_return access->has_value() && !(*access)->isEmpty();
}

QCoro::Task<StoreResult<void>> TokenStorage::saveTokens(QString access, std::optional<QString> refresh)
{
    auto r = co_await m_store->write(kAccessKey, access);
    if (!r)
        co_return r;
    if (refresh)
        co_return co_await m_store->write(kRefreshKey, *refresh);
    co_return StoreResult<void>();
}

QCoro::Task<StoreResult<void>> TokenStorage::clearTokens()
{
    auto r = co_await m_store->remove(kAccessKey);
    if (!r)
        co_return r;
    co_return co_await m_store->remove(kRefreshKey);
}

QCoro::Task<StoreResult<void>> TokenStorage::saveCredentials(QString email, QString password)
{
    auto r = co_await m_store->write(kEmailKey, email);
    if (!r)
        co_return r;
    co_return co_await m_store->write(kPasswordKey, password);
}

QCoro::Task<StoreResult<std::optional<SavedCredentials>>> TokenStorage::readSavedCredentials()
{
    const auto email = co_await m_store->read(kEmailKey);
    if (!email)
        co_return std::unexpected(email.error());
    const auto password = co_await m_store->read(kPasswordKey);
    if (!password)
        co_return std::unexpected(password.error());
    if (!email->has_value() || (*email)->isEmpty() || !password->has_value() || (*password)->isEmpty())
        co_return std::optional<SavedCredentials>();
    co_return std::optional<SavedCredentials>(SavedCredentials{**email, **password});
}

QCoro::Task<StoreResult<void>> TokenStorage::clearCredentials()
{
    auto r = co_await m_store->remove(kEmailKey);
    if (!r)
        co_return r;
    co_return co_await m_store->remove(kPasswordKey);
}

QCoro::Task<StoreResult<void>> TokenStorage::clearIfFreshInstall(Preferences &preferences)
{
    if (preferences.getBool(PrefKeys::hasRunBefore).value_or(false))
        co_return StoreResult<void>();
    if (holdsNoKnownKeys(preferences)) {
        qCInfo(lcAuth) << "First start of this installation: clearing credentials left by an earlier one";
        auto r = co_await clearTokens();
        if (r)
            r = co_await clearCredentials();
        if (r)
            r = co_await m_store->remove(kLegacyAccessKey);
        if (r)
            r = co_await m_store->remove(kLegacyRefreshKey);
        if (!r)
            co_return r;
    }
    preferences.setBool(PrefKeys::hasRunBefore, true);
    preferences.sync();
    co_return StoreResult<void>();
}
