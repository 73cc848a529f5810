#pragma once

#include "core/config/app_version.h"
#include "core/utils/clock.h"
#include "core/utils/tap_unlock_counter.h"
#include "features/connect/local_proxy_info.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

struct AccountTimings {
    // The developer menu opens after this many quick taps on the account tab's avatar.
    int devMenuTapsProduction = 7;
    int devMenuTapsOther = 5;
    std::chrono::milliseconds devMenuTapWindow{1500};
};

// What the account screens need beyond their holders: the clipboard, the local proxy endpoint of
// the cached tunnel configuration, the version and system labels, the membership text and the
// developer-menu gesture.
class AccountTools final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(AccountTools)
public:
    // The user-started update check of the desktop integration, set when that area is present.
    using UpdateCheck = std::function<QCoro::Task<>(QString appName, QString version)>;

    // Mostly configuration values; the two functions are one reader each (the tunnel configuration
    // and the update check), which belong to areas that may be absent from a composition.
    struct Deps {
        // The cached tunnel configuration's text, when one is held.
        std::function<std::optional<QString>()> cachedConfigJson;
        std::optional<AppVersion> version;
        UpdateCheck updateCheck;      // unset until the desktop integration is present
        const Clock *clock = nullptr; // the system clock when unset
        AccountTimings timings;
        // From the configuration: the pages the account screens open, and whether this is the
        // production environment (the developer-menu gesture is longer there).
        QString privacyPolicyUrl;
        QString termsOfUseUrl;
        QString faqUrl;
        bool production = false;
    };

    explicit AccountTools(Deps deps, QObject *parent = nullptr);
    // QML makes this singleton itself; the composition root supplies the dependencies
    // (src/app/settings_composition.cpp).
    explicit AccountTools(QObject *parent = nullptr);

    // Plain text on the system clipboard.
    Q_INVOKABLE void copyText(const QString &text) const;
    // The core's mixed proxy in the cached tunnel configuration; 127.0.0.1:2080 when none is held.
    Q_INVOKABLE LocalProxyEndpoint localProxy() const;
    // {appName, version, buildNumber}; empty values until known.
    Q_INVOKABLE QVariantMap versionInfo() const;
    // "Windows " and the display version on Windows; the system's own version text elsewhere.
    Q_INVOKABLE QString osLabel() const;
    Q_INVOKABLE QString websiteUrl() const { return QStringLiteral("https://www.orvavpn.com"); }
    Q_INVOKABLE QString privacyPolicyUrl() const;
    Q_INVOKABLE QString termsOfUseUrl() const;
    Q_INVOKABLE QString faqUrl() const;
    // Time left of the membership map ProfileCubit shows; empty when nothing is to be shown.
    Q_INVOKABLE QString membershipRemaining(const QVariantMap &membership) const;
    // One tap on the avatar; true on the tap that completes the gesture.
    Q_INVOKABLE bool registerAvatarTap();
    // Whether a screen or sheet of another area is part of this build ("qrc:/Orva/...").
    Q_INVOKABLE bool hasResource(const QUrl &url) const;
    // Starts the update check; `updateCheckFinished` follows when it (or its absence) is done.
    Q_INVOKABLE void startUpdateCheck(const QString &appName, const QString &version);

Q_SIGNALS:
    void updateCheckFinished();

private:
    QDateTime now() const;

    Deps m_deps;
    std::optional<TapUnlockCounter> m_taps;
};
