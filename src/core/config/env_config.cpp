#include "core/config/env_config.h"

#include "core/config/preference_keys.h"
#include "core/utils/logging.h"
#include "platform/preferences.h"

#include <QFile>
#include <QUrl>

#ifndef ORVA_APP_ENV
// The environment this build is configured for.
#define ORVA_APP_ENV "prod"
#endif

namespace {

struct State {
    bool loaded = false;
    bool assetLoaded = false;
    std::optional<AppEnv> env;
    QPointer<Preferences> preferences;
    std::optional<QString> override;
    std::optional<QString> developerBaseUrl; // from the ORVA_API_BASE_URL environment variable
    QString coreDir;
    QHash<QString, QString> values;
};

State &state()
{
    static State s;
    return s;
}

const QString kDefaultApiBaseUrl = QStringLiteral("https://api.orvavpn.com/api/v1");
const QString kDefaultWebSite = QStringLiteral("https://orvavpn.com");
const QString kDefaultAppcast = QStringLiteral("https://dl.orvavpn.com/updates/windows/appcast.xml");

QString stripQuotes(QString v)
{
    if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        return v.mid(1, v.size() - 2);
    return v;
}

void readDeveloperOverrides([[maybe_unused]] State &s)
{
#ifdef ORVA_DEV_OVERRIDES
    // Developer overrides for running against a local stand-in service and core; only taken when
    // they hold a valid address, so a stray variable cannot point the client somewhere odd. A
    // release build has none: its environment cannot redirect the tokens or the core.
    const QString base = qEnvironmentVariable("ORVA_API_BASE_URL").trimmed();
    if (!base.isEmpty()) {
        if (EnvConfig::isValidApiBaseUrl(base))
            s.developerBaseUrl = base;
        else
            qCWarning(lcApp) << "Ignoring ORVA_API_BASE_URL: not an absolute http(s) URL";
    }
    s.coreDir = qEnvironmentVariable("ORVA_CORE_DIR").trimmed();
#endif
}

void finishLoad(State &s, Preferences *preferences)
{
    s.preferences = preferences;
    if (preferences) {
        const std::optional<QString> stored = preferences->getString(PrefKeys::debugApiBaseUrl);
        if (stored && EnvConfig::isValidApiBaseUrl(*stored))
            s.override = stored->trimmed();
        else if (stored)
            qCWarning(lcApp) << "Stored API base-URL override is not valid; ignored";
    }
    readDeveloperOverrides(s);
    s.loaded = true;
}

} // namespace

static AppEnv buildEnv();
static QString assetPath(AppEnv env);

QHash<QString, QString> EnvConfig::parseAsset(const QByteArray &text, QList<int> *badLines)
{
    QHash<QString, QString> out;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? QString() : line.left(eq).trimmed();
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
    return QString::fromLatin1(ORVA_APP_ENV).toLower() == QLatin1String("prod") ? AppEnv::Prod : AppEnv::Dev;
}

static QString assetPath(AppEnv env)
{
    return QStringLiteral(":/Orva/assets/.env.") +
           (env == AppEnv::Prod ? QStringLiteral("prod") : QStringLiteral("dev"));
}

QHash<QString, QString> EnvConfig::readBuiltInAsset()
{
    QFile asset(assetPath(buildEnv()));
    if (!asset.open(QIODevice::ReadOnly))
        return {};
    return parseAsset(asset.readAll());
}

void EnvConfig::load(Preferences &preferences)
{
    State &s = state();
    if (s.loaded)
        return;
    const AppEnv env = buildEnv();
    QFile asset(assetPath(env));
    if (asset.open(QIODevice::ReadOnly)) {
        loadFromText(asset.readAll(), &preferences, env);
    } else {
        qCWarning(lcApp) << "Configuration asset" << asset.fileName() << "not found; using defaults";
        s.env = env;
        finishLoad(s, &preferences);
    }
}

void EnvConfig::loadFromText(const QByteArray &assetText, Preferences *preferences, AppEnv env)
{
    State &s = state();
    if (s.loaded)
        return;
    s.env = env;
    QList<int> bad;
    s.values = parseAsset(assetText, &bad);
    s.assetLoaded = true;
    for (int line : bad)
        qCWarning(lcApp) << "Configuration asset: line" << line << "is not KEY=VALUE; skipped";
    finishLoad(s, preferences);
}

QString EnvConfig::read(const QString &key, const QString &fallback)
{
    const State &s = state();
    if (!s.assetLoaded)
        return fallback;
    auto it = s.values.constFind(key);
    return it == s.values.constEnd() ? fallback : *it;
}

QString EnvConfig::builtInApiBaseUrl()
{
    return kDefaultApiBaseUrl;
}

QString EnvConfig::apiBaseUrl()
{
    const State &s = state();
    if (s.developerBaseUrl)
        return *s.developerBaseUrl;
    if (s.override)
        return *s.override;
    return read(Keys::apiBaseUrl, kDefaultApiBaseUrl);
}

QString EnvConfig::clashApiBaseUrl()
{
    return read(Keys::clashApiBaseUrl, QStringLiteral("http://127.0.0.1:9090"));
}
QString EnvConfig::clashApiSecret()
{
    return read(Keys::clashApiSecret);
}
QString EnvConfig::googleDesktopClientId()
{
    return read(Keys::googleDesktopClientId);
}
QString EnvConfig::googleDesktopClientSecret()
{
    return read(Keys::googleDesktopClientSecret);
}
QString EnvConfig::termsOfUseUrl()
{
    return read(Keys::termsOfUseUrl, kDefaultWebSite + QStringLiteral("/terms"));
}
QString EnvConfig::privacyPolicyUrl()
{
    return read(Keys::privacyPolicyUrl, kDefaultWebSite + QStringLiteral("/privacy"));
}
QString EnvConfig::faqUrl()
{
    return read(Keys::faqUrl, kDefaultWebSite + QStringLiteral("/faq"));
}
QString EnvConfig::windowsAppcastUrl()
{
    return read(Keys::windowsAppcastUrl, kDefaultAppcast);
}
QString EnvConfig::geoIpBaseUrl()
{
    return read(Keys::geoIpBaseUrl, QStringLiteral("http://ip-api.com"));
}
QString EnvConfig::googleAuthorizationEndpoint()
{
    return read(Keys::googleAuthorizationEndpoint, QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"));
}
QString EnvConfig::googleTokenEndpoint()
{
    return read(Keys::googleTokenEndpoint, QStringLiteral("https://oauth2.googleapis.com/token"));
}

QHash<QString, QString> EnvConfig::firebaseOptions()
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

QString EnvConfig::coreDirOverride()
{
    return state().coreDir;
}

std::optional<AppEnv> EnvConfig::env()
{
    return state().env;
}
bool EnvConfig::isProd()
{
    return state().env == AppEnv::Prod;
}
QString EnvConfig::envName()
{
    const auto e = state().env;
    if (!e)
        return {};
    return *e == AppEnv::Prod ? QStringLiteral("prod") : QStringLiteral("dev");
}
bool EnvConfig::isLoaded()
{
    return state().loaded;
}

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

std::expected<void, EnvConfigError> EnvConfig::setOverrideApiBaseUrl(const QString &url)
{
    const QString trimmed = url.trimmed();
    if (!isValidApiBaseUrl(trimmed))
        return std::unexpected(EnvConfigError{EnvConfigError::Kind::InvalidArgument, QStringLiteral("url"),
                                              QStringLiteral("Not an absolute http(s) URL"), url});
    State &s = state();
    if (!s.preferences)
        return std::unexpected(EnvConfigError{
            EnvConfigError::Kind::NoPreferences,
            {},
            QStringLiteral("EnvConfig was loaded without a preferences store; cannot persist an API base-URL override"),
            {}});
    s.override = trimmed;
    s.preferences->setString(PrefKeys::debugApiBaseUrl, trimmed);
    s.preferences->sync();
    return {};
}

std::expected<void, EnvConfigError> EnvConfig::clearOverrideApiBaseUrl()
{
    State &s = state();
    if (!s.preferences)
        return std::unexpected(EnvConfigError{
            EnvConfigError::Kind::NoPreferences,
            {},
            QStringLiteral("EnvConfig was loaded without a preferences store; cannot clear the API base-URL override"),
            {}});
    s.override.reset();
    s.preferences->remove(PrefKeys::debugApiBaseUrl);
    s.preferences->sync();
    return {};
}

std::optional<QString> EnvConfig::overrideApiBaseUrl()
{
    return state().override;
}

void EnvConfig::setForTesting(const QString &key, const QString &value)
{
    State &s = state();
    s.loaded = true;
    s.assetLoaded = true;
    if (!s.env)
        s.env = AppEnv::Prod;
    s.values.insert(key, value);
}

void EnvConfig::resetForTesting()
{
    state() = State{};
}
