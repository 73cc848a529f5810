#include "core/storage/token_storage.h"

#include "base/logging.h"
#include "core/config/preference_keys.h"
#include "platform/preferences.h"

#include <QStringList>
#include <QUrl>

namespace {

// Preferences offer no key listing, so "never written" is judged by the keys the client knows.
// Every key is declared in PrefKeys, so a store that holds none of them holds nothing of ours.
bool holdsNoKnownKeys(const Preferences &p)
{
    static const QStringList known{
        PrefKeys::consentAccepted,
        PrefKeys::hasRunBefore,
        PrefKeys::debugApiBaseUrl,
        PrefKeys::selectedNode,
        PrefKeys::proxyMode,
        PrefKeys::nodeCache,
        PrefKeys::connectedAt,
        PrefKeys::countryRulesCode,
        PrefKeys::countryRulesManual,
        PrefKeys::countryRulesLastDetected,
        PrefKeys::appLocale,
        PrefKeys::pendingCheckout,
        PrefKeys::stakingTiersCache,
        PrefKeys::stakingTiersCacheSavedAt,
        PrefKeys::hotKeyCombo,
        PrefKeys::updateLastCheckedMs,
        PrefKeys::updateAutoCheck,
        PrefKeys::updateSkippedVersion,
        PrefKeys::updatePendingRelease,
    };
    for (const QString &k : known)
        if (p.contains(k))
            return false;
    return true;
}

} // namespace

TokenStorage::TokenStorage(std::shared_ptr<SecureStore> store) : m_store(std::move(store))
{
}

void TokenStorage::setOrigins(QString current, QString unrecorded)
{
    m_origin = std::move(current);
    m_unrecordedOrigin = std::move(unrecorded);
}

QString TokenStorage::originOf(const QString &url)
{
    const QUrl parsed(url.trimmed());
    const QString scheme = parsed.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || parsed.host().isEmpty())
        return {};
    const int port = parsed.port(scheme == QLatin1String("https") ? 443 : 80);
    return scheme + QStringLiteral("://") + parsed.host().toLower() + QLatin1Char(':') + QString::number(port);
}

QCoro::Task<StoreResult<bool>> TokenStorage::dropTokensOfOtherOrigin()
{
    if (m_origin.isEmpty())
        co_return false;
    const auto access = co_await m_store->read(kAccessKey);
    const auto refresh = co_await m_store->read(kRefreshKey);
    const bool anyToken = (access && access->has_value()) || (refresh && refresh->has_value());
    if (!anyToken && access && refresh)
        co_return false;
    const auto recorded = co_await m_store->read(kOriginKey);
    // An unreadable record cannot vouch for the tokens: they go, like those of another origin.
    const QString owner = !recorded ? QString() : (recorded->has_value() ? **recorded : m_unrecordedOrigin);
    if (owner == m_origin)
        co_return false;
    qCInfo(lcAuth) << "The stored sign-in was issued by another service address; signing out";
    m_withheld = true;
    const auto cleared = co_await clearTokens();
    if (!cleared)
        co_return std::unexpected(cleared.error());
    m_withheld = false;
    co_return true;
}

QCoro::Task<StoreResult<std::optional<QString>>> TokenStorage::readAccess()
{
    if (m_withheld)
        co_return std::optional<QString>();
    co_return co_await m_store->read(kAccessKey);
}

QCoro::Task<StoreResult<std::optional<QString>>> TokenStorage::readRefresh()
{
    if (m_withheld)
        co_return std::optional<QString>();
    co_return co_await m_store->read(kRefreshKey);
}

QCoro::Task<bool> TokenStorage::hasToken()
{
    if (m_withheld)
        co_return false;
    const auto access = co_await m_store->read(kAccessKey);
    if (!access) {
        qCWarning(lcAuth) << "Secure store unreadable, treating as signed out:" << access.error().message;
        co_return false;
    }
    co_return access->has_value() && !(*access)->isEmpty();
}

QCoro::Task<StoreResult<void>> TokenStorage::saveTokens(QString access, std::optional<QString> refresh)
{
    // The origin goes first: tokens never sit in the store without the record of their issuer.
    if (!m_origin.isEmpty()) {
        auto r = co_await m_store->write(kOriginKey, m_origin);
        if (!r)
            co_return r;
    }
    auto r = co_await m_store->write(kAccessKey, access);
    if (!r)
        co_return r;
    m_withheld = false;
    if (refresh)
        co_return co_await m_store->write(kRefreshKey, *refresh);
    co_return StoreResult<void>();
}

QCoro::Task<StoreResult<bool>> TokenStorage::saveRenewedTokens(quint64 epoch, QString access,
                                                               std::optional<QString> refresh)
{
    if (epoch != m_epoch)
        co_return false;
    const auto saved = co_await saveTokens(access, refresh);
    if (!saved)
        co_return std::unexpected(saved.error());
    if (epoch == m_epoch)
        co_return true;
    // The session ended while the store was busy writing: its removal may have gone first, so take
    // back what this renewal wrote (and only that, should a new sign-in have stored its own).
    const auto stored = co_await m_store->read(kAccessKey);
    if (stored && stored->has_value() && **stored == access) {
        (void)co_await m_store->remove(kAccessKey);
        if (refresh) {
            const auto storedRefresh = co_await m_store->read(kRefreshKey);
            if (storedRefresh && storedRefresh->has_value() && **storedRefresh == *refresh)
                (void)co_await m_store->remove(kRefreshKey);
        }
    }
    co_return false;
}

QCoro::Task<StoreResult<void>> TokenStorage::clearTokens()
{
    ++m_epoch;
    co_await m_store->discardLeftovers();
    auto r = co_await m_store->remove(kAccessKey);
    if (!r)
        co_return r;
    r = co_await m_store->remove(kRefreshKey);
    if (!r)
        co_return r;
    co_return co_await m_store->remove(kOriginKey);
}

QCoro::Task<StoreResult<void>> TokenStorage::saveCredentials(QString email, QString password)
{
    auto r = co_await m_store->write(kEmailKey, email);
    if (!r)
        co_return r;
    if (!co_await m_store->keepsSecrets()) {
        // Without a system secret store only the e-mail is remembered.
        co_return co_await m_store->remove(kPasswordKey);
    }
    co_return co_await m_store->write(kPasswordKey, password);
}

QCoro::Task<StoreResult<std::optional<SavedCredentials>>> TokenStorage::readSavedCredentials()
{
    const auto email = co_await m_store->read(kEmailKey);
    if (!email)
        co_return std::unexpected(email.error());
    if (!email->has_value() || (*email)->isEmpty())
        co_return std::optional<SavedCredentials>();
    QString password;
    if (co_await m_store->keepsSecrets()) {
        const auto stored = co_await m_store->read(kPasswordKey);
        if (!stored)
            co_return std::unexpected(stored.error());
        password = stored->value_or(QString());
    } else {
        // An earlier version may have left a password in our own file: it goes now.
        const auto removed = co_await m_store->remove(kPasswordKey);
        if (!removed)
            qCWarning(lcAuth) << "A password left in the credential file could not be removed";
    }
    co_return std::optional<SavedCredentials>(SavedCredentials{**email, password});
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
    if (preferences.existedAtOpen() && holdsNoKnownKeys(preferences)) {
        // A preferences file that is there but reads as nothing is damaged, not new: wiping here
        // would sign the user out at every start for as long as it stays so.
        qCWarning(lcAuth) << "Preferences exist but cannot be read; the secure store is kept";
        co_return StoreResult<void>();
    }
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
