#pragma once

// The client's own object graph (the real composition root) over the stand-in service's happy path,
// the stand-in core and a private system-proxy record: what a session end reaches in the product,
// with secrets in memory and preferences and files in private folders.

#include "app/composition.h"
#include "connect_road_rig.h"
#include "core/config/env_config.h"
#include "core/config/preference_keys.h"
#include "core/di/registry.h"
#include "fake_service.h"
#include "features/connect/log_storage_service.h"
#include "platform/secure_store_memory.h"

#include <QFile>

namespace ConnectRoad {

struct SessionRig {
    RoadRig road;
    QTemporaryDir data;
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<Preferences> prefs;

    // Preference keys that hold one user's choices or records.
    static QStringList userPreferenceKeys()
    {
        return {PrefKeys::selectedNode, PrefKeys::proxyMode, PrefKeys::nodeCache, PrefKeys::connectedAt,
                PrefKeys::pendingCheckout};
    }

    bool setUp()
    {
        installHappyPath(road.service); // the road's own node routes, added next, take over
        if (!data.isValid() || !road.setUp())
            return false;
        // The diagnostic log file lives in the application's data folder.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        prefs = std::make_shared<Preferences>(data.filePath(QStringLiteral("prefs.ini")));
        const QString base = road.service.baseUrl();
        auto env = std::make_shared<EnvConfig>(EnvConfig::fromValues(
            {{EnvConfig::Keys::apiBaseUrl, base},
             {EnvConfig::Keys::geoIpBaseUrl, base},
             {EnvConfig::Keys::clashApiBaseUrl, QStringLiteral("http://127.0.0.1:%1").arg(road.apiPort)}}));
        di().reset();
        CompositionInputs in;
        in.version = std::make_shared<AppVersion>(
            AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("1.0.0"), QStringLiteral("1")});
        in.preferences = prefs;
        in.env = env;
        in.secureStore = store;
        in.apiBaseUrl = QUrl(base);
        in.geoIpBaseUrl = QUrl(base);
        // Shared, not owned: the road rig keeps its core control.
        in.tunlink = std::shared_ptr<Tunlink>(road.tunlink.get(), [](Tunlink *) {});
        compose(di(), in);
        return di().missingRequired().isEmpty();
    }

    QString configFile() const { return road.folder() + QStringLiteral("/config.json"); }
    QString coreLogFile() const { return di().get<LogStorageService>().filePath(); }

    // The stored files and secrets of the user who signed in; empty when nothing of them is left.
    QStringList userLeftovers() const
    {
        QStringList out;
        // The e-mail and password a user asked the sign-in screen to remember are not the session's:
        // they stay for the next sign-in, and the road test checks that they do.
        for (const QString &key : {TokenStorage::kAccessKey, TokenStorage::kRefreshKey, TokenStorage::kOriginKey})
            if (store->entries.contains(key))
                out << QStringLiteral("secure store: ") + key;
        for (const QString &key : userPreferenceKeys())
            if (prefs->contains(key))
                out << QStringLiteral("preference: ") + key;
        if (QFile::exists(configFile()))
            out << QStringLiteral("core configuration");
        if (QFile::exists(coreLogFile()))
            out << QStringLiteral("core log file");
        return out;
    }

    ~SessionRig() { di().reset(); }
};

} // namespace ConnectRoad
