/*
 * Resolves the application's settings from a KEY=VALUE asset built into the program, with
 * compiled-in defaults for absent keys. load() picks the asset for the build's environment,
 * fromText() parses it, and finishLoad() adds the stored and developer overrides of the API base
 * URL. The getters then look values up through read(); apiBaseUrl() alone puts the overrides
 * first. Changing or clearing the stored override needs the preferences given at load time.
 */
#include "core/config/env_config.h"

#include "base/logging.h"
#include "core/config/preference_keys.h"
#include "platform/preferences.h"

#include <QFile>
#include <QHostAddress>
#include <QUrl>

#ifndef ORVA_APP_ENV
// The environment this build is configured for.
#define ORVA_APP_ENV "prod"
#endif

namespace {

const QString kDefaultApiBaseUrl = QStringLiteral("https://api.orvavpn.com/api/v1");
const QString kDefaultWebSite = QStringLiteral("https://orvavpn.com");
const QString kDefaultAppcast = QStringLiteral("https://dl.orvavpn.com/updates/windows/appcast.xml");

// Removes one pair of matching quotes: "'a'" gives "a", while a value with different quotes at its
// ends is unchanged. The size test keeps a lone quote character from counting as both ends of a
// pair.
QString stripQuotes(QString v)
{
    if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        return v.mid(1, v.size() - 2);
    return v;
}

} // namespace

static AppEnv buildEnv();
static QString assetPath(AppEnv env);

void EnvConfig::readDeveloperOverrides()
{
#ifdef ORVA_DEV_OVERRIDES
    // Developer overrides for running against a local stand-in service and core; only taken when
    // they hold a valid address, so a stray variable cannot point the client somewhere odd. A
    // release build has none: its environment cannot redirect the tokens or the core.
    const QString base = qEnvironmentVariable("ORVA_API_BASE_URL").trimmed();
    // An unset or blank variable is skipped silently. A rejected one only logs a warning, and
    // apiBaseUrl() then goes on to its next source.
    if (!base.isEmpty()) {
        if (EnvConfig::isAcceptableOverride(base))
            m_developerBaseUrl = base;
        else
            qCWarning(lcApp) << "Ignoring ORVA_API_BASE_URL: not an absolute http(s) URL";
    }
    m_coreDir = qEnvironmentVariable("ORVA_CORE_DIR").trimmed();
#endif
}

// `preferences` may be null: no stored override is read then, and setting or clearing one fails
// with NoPreferences. Otherwise the pointer is kept for those later calls, so the store must
// outlive this object.
void EnvConfig::finishLoad(Preferences *preferences)
{
    m_preferences = preferences;
    if (preferences) {
        const std::optional<QString> stored = preferences->getString(PrefKeys::debugApiBaseUrl);
        // The stored text is checked again on each load, because it may have been changed outside
        // setOverrideApiBaseUrl(). A rejected value is ignored but not removed from the store.
        if (stored && EnvConfig::isAcceptableOverride(*stored))
            m_override = stored->trimmed();
        else if (stored)
            qCWarning(lcApp) << "Stored API base-URL override is not valid; ignored";
    }
    readDeveloperOverrides();
    m_loaded = true;
}

// Blank lines and lines starting with "#" are skipped; a "#" later in a line belongs to the value.
// If a key repeats, the last one wins. `badLines` may be null, and otherwise receives line numbers
// counted from 1.
QHash<QString, QString> EnvConfig::parseAsset(const QByteArray &text, QList<int> *badLines)
{
    QHash<QString, QString> out;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first "=" separates, so a value may contain more: URL="a?b=c" gives the key URL
        // and the value a?b=c.
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? QString() : line.left(eq).trimmed();
        // Rejects a line without "=", one with nothing before it, and a key with a space inside,
        // such as "export KEY=v".
        if (eq < 0 || key.isEmpty() || key.contains(u' ')) {
            if (badLines)
                badLines->append(i + 1);
            continue;
        }
        out.insert(key, stripQuotes(line.mid(eq + 1).trimmed()));
    }
    return out;
}

static AppEnv buildEnv()
{
    // Only "prod", in any letter case, selects Prod; any other text, even "production", gives Dev.
    return QString::fromLatin1(ORVA_APP_ENV).toLower() == QLatin1String("prod") ? AppEnv::Prod : AppEnv::Dev;
}

static QString assetPath(AppEnv env)
{
    return QStringLiteral(":/Orva/assets/.env.") +
           (env == AppEnv::Prod ? QStringLiteral("prod") : QStringLiteral("dev"));
}

// Needs neither preferences nor a loaded EnvConfig, so FirebaseBootstrap::init() can use it early.
// An asset that cannot be opened gives an empty hash without a warning, and overrides play no
// part.
QHash<QString, QString> EnvConfig::readBuiltInAsset()
{
    QFile asset(assetPath(buildEnv()));
    if (!asset.open(QIODevice::ReadOnly))
        return {};
    return parseAsset(asset.readAll());
}

EnvConfig EnvConfig::load(Preferences &preferences)
{
    const AppEnv env = buildEnv();
    QFile asset(assetPath(env));
    if (asset.open(QIODevice::ReadOnly))
        return fromText(asset.readAll(), &preferences, env);
    qCWarning(lcApp) << "Configuration asset" << asset.fileName() << "not found; using defaults";
    // m_assetLoaded is not set on this path, so read() answers with its fallbacks. finishLoad()
    // still runs, so base-URL overrides work without the asset.
    EnvConfig config;
    config.m_env = env;
    config.finishLoad(&preferences);
    return config;
}

EnvConfig EnvConfig::fromText(const QByteArray &assetText, Preferences *preferences, AppEnv env)
{
    EnvConfig config;
    config.m_env = env;
    QList<int> bad;
    config.m_values = parseAsset(assetText, &bad);
    config.m_assetLoaded = true;
    // Bad lines do not stop the load. Only their numbers are logged, which keeps the text of a
    // malformed line out of the log.
    for (int line : bad)
        qCWarning(lcApp) << "Configuration asset: line" << line << "is not KEY=VALUE; skipped";
    config.finishLoad(preferences);
    return config;
}

// Takes ready values and does not call finishLoad(), so neither the preferences store nor the
// developer environment variables affect the result.
EnvConfig EnvConfig::fromValues(QHash<QString, QString> values, AppEnv env)
{
    EnvConfig config;
    config.m_env = env;
    config.m_values = std::move(values);
    config.m_assetLoaded = true;
    config.m_loaded = true;
    return config;
}

QString EnvConfig::read(const QString &key, const QString &fallback) const
{
    if (!m_assetLoaded)
        return fallback;
    auto it = m_values.constFind(key);
    // A key that is present but empty counts as set: "KEY=" gives an empty string and not the
    // fallback. To get the default, the key must be left out of the asset.
    return it == m_values.constEnd() ? fallback : *it;
}

QString EnvConfig::builtInApiBaseUrl()
{
    // The compiled-in address, whatever the asset or the overrides say.
    return kDefaultApiBaseUrl;
}

// The first source that is set wins: developer variable, stored override, asset, compiled-in
// default. A developer address therefore hides a stored override without deleting it.
QString EnvConfig::apiBaseUrl() const
{
    if (m_developerBaseUrl)
        return *m_developerBaseUrl;
    if (m_override)
        return *m_override;
    return read(Keys::apiBaseUrl, kDefaultApiBaseUrl);
}

// Leaves out both overrides, so it tells what address applies when neither is set.
QString EnvConfig::defaultApiBaseUrl() const
{
    return read(Keys::apiBaseUrl, kDefaultApiBaseUrl);
}

QString EnvConfig::clashApiBaseUrl() const
{
    return read(Keys::clashApiBaseUrl, QStringLiteral("http://127.0.0.1:9090"));
}
QString EnvConfig::clashApiSecret() const
{
    return read(Keys::clashApiSecret);
}
QString EnvConfig::googleDesktopClientId() const
{
    return read(Keys::googleDesktopClientId);
}
QString EnvConfig::googleDesktopClientSecret() const
{
    return read(Keys::googleDesktopClientSecret);
}
QString EnvConfig::termsOfUseUrl() const
{
    return read(Keys::termsOfUseUrl, kDefaultWebSite + QStringLiteral("/terms"));
}
QString EnvConfig::privacyPolicyUrl() const
{
    return read(Keys::privacyPolicyUrl, kDefaultWebSite + QStringLiteral("/privacy"));
}
QString EnvConfig::faqUrl() const
{
    return read(Keys::faqUrl, kDefaultWebSite + QStringLiteral("/faq"));
}
QString EnvConfig::windowsAppcastUrl() const
{
    return read(Keys::windowsAppcastUrl, kDefaultAppcast);
}
QString EnvConfig::geoIpBaseUrl() const
{
    return read(Keys::geoIpBaseUrl, QStringLiteral("http://ip-api.com"));
}
QString EnvConfig::googleAuthorizationEndpoint() const
{
    return read(Keys::googleAuthorizationEndpoint, QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"));
}
QString EnvConfig::googleTokenEndpoint() const
{
    return read(Keys::googleTokenEndpoint, QStringLiteral("https://oauth2.googleapis.com/token"));
}

// Uses the same option names as FirebaseBootstrap::init(), but reads the loaded values instead of
// opening the asset again. A new option has to be added in both places.
QHash<QString, QString> EnvConfig::firebaseOptions() const
{
    return {
        {QStringLiteral("apiKey"), read(Keys::firebaseApiKey)},
        {QStringLiteral("appId"), read(Keys::firebaseAppId)},
        {QStringLiteral("messagingSenderId"), read(Keys::firebaseMessagingSenderId)},
        {QStringLiteral("projectId"), read(Keys::firebaseProjectId)},
        {QStringLiteral("authDomain"), read(Keys::firebaseAuthDomain)},
        {QStringLiteral("storageBucket"), read(Keys::firebaseStorageBucket)},
        {QStringLiteral("measurementId"), read(Keys::firebaseMeasurementId)},
    };
}

QString EnvConfig::coreDirOverride() const
{
    return m_coreDir;
}

// Empty until one of the load functions has set the environment.
QString EnvConfig::envName() const
{
    if (!m_env)
        return {};
    return *m_env == AppEnv::Prod ? QStringLiteral("prod") : QStringLiteral("dev");
}

// Tests form only: http or https in any letter case, a host, and no inner whitespace. Space around
// the text is ignored, so callers must trim before using it. An address without a scheme, such as
// "localhost:8080/api", fails the scheme test.
bool EnvConfig::isValidApiBaseUrl(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c.isSpace())
            return false;
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return !url.host().isEmpty();
}

bool EnvConfig::isAcceptableOverride(const QString &text)
{
    if (!isValidApiBaseUrl(text))
        return false;
    const QUrl url(text.trimmed());
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // QHostAddress parses literal IP addresses and does no name lookup. Any host name gives a null
    // address here, which is why "localhost" is compared as text first.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::expected<void, EnvConfigError> EnvConfig::setOverrideApiBaseUrl(const QString &url)
{
    // Both checks come before any change, so a failed call leaves the current override and the
    // store as they were.
    const QString trimmed = url.trimmed();
    if (!isValidApiBaseUrl(trimmed))
        return std::unexpected(EnvConfigError{EnvConfigError::Kind::InvalidArgument, QStringLiteral("url"),
                                              QStringLiteral("Not an absolute http(s) URL"), url});
    if (!m_preferences)
        return std::unexpected(EnvConfigError{
            EnvConfigError::Kind::NoPreferences,
            {},
            QStringLiteral("EnvConfig was loaded without a preferences store; cannot persist an API base-URL override"),
            {}});
    // The member is set as well as the store, so the next apiBaseUrl() call uses the new address
    // without a reload, unless a developer address is in force.
    m_override = trimmed;
    m_preferences->setString(PrefKeys::debugApiBaseUrl, trimmed);
    m_preferences->sync();
    return {};
}

std::expected<void, EnvConfigError> EnvConfig::clearOverrideApiBaseUrl()
{
    // Without a store the call fails before the reset, so an override held in memory stays in
    // force.
    if (!m_preferences)
        return std::unexpected(EnvConfigError{
            EnvConfigError::Kind::NoPreferences,
            {},
            QStringLiteral("EnvConfig was loaded without a preferences store; cannot clear the API base-URL override"),
            {}});
    // From here apiBaseUrl() falls back to the asset or the default; a developer address is not
    // touched. Removing the stored key as well keeps the next load from bringing the override
    // back.
    m_override.reset();
    m_preferences->remove(PrefKeys::debugApiBaseUrl);
    m_preferences->sync();
    return {};
}
