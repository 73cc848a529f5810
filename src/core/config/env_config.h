#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

class Preferences;

enum class AppEnv { Dev, Prod };

// Why setting or clearing the API base-URL override was refused.
struct EnvConfigError {
    enum class Kind { InvalidArgument, NoPreferences };
    Kind kind = Kind::InvalidArgument;
    QString argumentName; // "url" for an invalid argument
    QString message;
    QString invalidValue; // the url exactly as passed
    bool operator==(const EnvConfigError &) const = default;
};

// The application's configuration: the settings of the configuration asset ".env.<env>", read
// once at start-up, and the developer override of the API base URL kept in the preferences.
// Every reader goes through the static getters after load().
class EnvConfig final {
public:
    // Configuration keys, spelled only here.
    struct Keys {
        static inline const QString apiBaseUrl = QStringLiteral("API_BASE_URL");
        static inline const QString clashApiBaseUrl = QStringLiteral("CLASH_API_BASE_URL");
        static inline const QString clashApiSecret = QStringLiteral("CLASH_API_SECRET");
        static inline const QString googleDesktopClientId = QStringLiteral("GOOGLE_DESKTOP_CLIENT_ID");
        static inline const QString googleDesktopClientSecret = QStringLiteral("GOOGLE_DESKTOP_CLIENT_SECRET");
        static inline const QString termsOfUseUrl = QStringLiteral("TERMS_OF_USE_URL");
        static inline const QString privacyPolicyUrl = QStringLiteral("PRIVACY_POLICY_URL");
        static inline const QString faqUrl = QStringLiteral("FAQ_URL");
        static inline const QString windowsAppcastUrl = QStringLiteral("WINDOWS_APPCAST_URL");
        static inline const QString geoIpBaseUrl = QStringLiteral("GEO_IP_BASE_URL");
        static inline const QString googleAuthorizationEndpoint = QStringLiteral("GOOGLE_AUTHORIZATION_ENDPOINT");
        static inline const QString googleTokenEndpoint = QStringLiteral("GOOGLE_TOKEN_ENDPOINT");
        static inline const QString firebaseApiKey = QStringLiteral("FIREBASE_API_KEY");
        static inline const QString firebaseAppId = QStringLiteral("FIREBASE_APP_ID");
        static inline const QString firebaseMessagingSenderId = QStringLiteral("FIREBASE_MESSAGING_SENDER_ID");
        static inline const QString firebaseProjectId = QStringLiteral("FIREBASE_PROJECT_ID");
        static inline const QString firebaseAuthDomain = QStringLiteral("FIREBASE_AUTH_DOMAIN");
        static inline const QString firebaseStorageBucket = QStringLiteral("FIREBASE_STORAGE_BUCKET");
        static inline const QString firebaseMeasurementId = QStringLiteral("FIREBASE_MEASUREMENT_ID");
    };

    // Runs once per process; later calls do nothing. Reads the asset of the build's environment,
    // then the stored override.
    static void load(Preferences &preferences);
    // As load(), with the asset's text given (tests) or from another resource path.
    // The values of the build's configuration asset, without loading (empty when it is missing).
    static QHash<QString, QString> readBuiltInAsset();
    static void loadFromText(const QByteArray &assetText, Preferences *preferences, AppEnv env = AppEnv::Prod);

    static QString apiBaseUrl();
    // The production address used when neither the override nor the asset names one.
    static QString builtInApiBaseUrl();
    static QString clashApiBaseUrl();
    static QString clashApiSecret();
    static QString googleDesktopClientId();
    static QString googleDesktopClientSecret();
    static QString termsOfUseUrl();
    static QString privacyPolicyUrl();
    static QString faqUrl();
    static QString windowsAppcastUrl();
    static QString geoIpBaseUrl();
    static QString googleAuthorizationEndpoint();
    static QString googleTokenEndpoint();
    // The Firebase client's options, keyed by option name (apiKey, appId, messagingSenderId,
    // projectId, authDomain, storageBucket, measurementId).
    static QHash<QString, QString> firebaseOptions();
    // Folder of the VPN core when the developer points the client at another one; empty otherwise.
    static QString coreDirOverride();

    static std::optional<AppEnv> env();
    static bool isProd();
    static QString envName(); // "prod" or "dev"; empty before load
    static bool isLoaded();

    [[nodiscard]] static bool isValidApiBaseUrl(const QString &text);
    static std::expected<void, EnvConfigError> setOverrideApiBaseUrl(const QString &url);
    static std::expected<void, EnvConfigError> clearOverrideApiBaseUrl();
    static std::optional<QString> overrideApiBaseUrl();

    // KEY=VALUE lines. Blank lines and lines starting with '#' are skipped; a line without '=' or
    // with an empty key is reported in `badLines` (1-based) and skipped.
    [[nodiscard]] static QHash<QString, QString> parseAsset(const QByteArray &text, QList<int> *badLines = nullptr);

    // Tests: set one asset value (marks the configuration loaded) / forget everything.
    static void setForTesting(const QString &key, const QString &value);
    static void resetForTesting();

private:
    static QString read(const QString &key, const QString &fallback = QString());
};
