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

// The application's configuration: the settings of the configuration asset ".env.<env>", and the
// developer override of the API base URL kept in the preferences. The composition root loads the
// one instance at start-up and hands it (or the values it yields) to the readers; tests build
// their own with fromValues().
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

    // Not loaded: every value its default, no environment and no override store.
    EnvConfig() = default;
    // The composition root's configuration: the asset of the build's environment, then the
    // stored override and (developer builds only) the environment's overrides.
    [[nodiscard]] static EnvConfig load(Preferences &preferences);
    // As load(), with the asset's text given.
    [[nodiscard]] static EnvConfig fromText(const QByteArray &assetText, Preferences *preferences,
                                            AppEnv env = AppEnv::Prod);
    // Exactly these asset values: no override store, no environment overrides.
    [[nodiscard]] static EnvConfig fromValues(QHash<QString, QString> values, AppEnv env = AppEnv::Prod);
    // The values of the build's configuration asset, without loading (empty when it is missing).
    [[nodiscard]] static QHash<QString, QString> readBuiltInAsset();

    QString apiBaseUrl() const;
    // The address without any override: the asset's, else the built-in one.
    QString defaultApiBaseUrl() const;
    // The production address used when neither the override nor the asset names one.
    static QString builtInApiBaseUrl();
    QString clashApiBaseUrl() const;
    QString clashApiSecret() const;
    QString googleDesktopClientId() const;
    QString googleDesktopClientSecret() const;
    QString termsOfUseUrl() const;
    QString privacyPolicyUrl() const;
    QString faqUrl() const;
    QString windowsAppcastUrl() const;
    QString geoIpBaseUrl() const;
    QString googleAuthorizationEndpoint() const;
    QString googleTokenEndpoint() const;
    // The Firebase client's options, keyed by option name (apiKey, appId, messagingSenderId,
    // projectId, authDomain, storageBucket, measurementId).
    QHash<QString, QString> firebaseOptions() const;
    // Folder of the VPN core when the developer points the client at another one; empty otherwise.
    QString coreDirOverride() const;

    std::optional<AppEnv> env() const { return m_env; }
    bool isProd() const { return m_env == AppEnv::Prod; }
    QString envName() const; // "prod" or "dev"; empty when not loaded
    bool isLoaded() const { return m_loaded; }

    [[nodiscard]] static bool isValidApiBaseUrl(const QString &text);
    // What an override must be, wherever it comes from: a valid address over https, or over plain
    // http only to this computer, so that no token crosses a network in clear text.
    [[nodiscard]] static bool isAcceptableOverride(const QString &text);
    std::expected<void, EnvConfigError> setOverrideApiBaseUrl(const QString &url);
    std::expected<void, EnvConfigError> clearOverrideApiBaseUrl();
    std::optional<QString> overrideApiBaseUrl() const { return m_override; }

    // KEY=VALUE lines. Blank lines and lines starting with '#' are skipped; a line without '=' or
    // with an empty key is reported in `badLines` (1-based) and skipped.
    [[nodiscard]] static QHash<QString, QString> parseAsset(const QByteArray &text, QList<int> *badLines = nullptr);

private:
    QString read(const QString &key, const QString &fallback = QString()) const;
    void finishLoad(Preferences *preferences);
    void readDeveloperOverrides();

    bool m_loaded = false;
    bool m_assetLoaded = false;
    std::optional<AppEnv> m_env;
    QPointer<Preferences> m_preferences;
    std::optional<QString> m_override;
    std::optional<QString> m_developerBaseUrl; // from the ORVA_API_BASE_URL environment variable
    QString m_coreDir;
    QHash<QString, QString> m_values;
};
