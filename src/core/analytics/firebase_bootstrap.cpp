/*
 * Records Firebase options in one process-wide state that the getters read back. init() takes them
 * from the built-in asset and passes them to initWith(), which stores them and marks the client
 * initialised. Before either call the getters give false and an empty hash.
 */
#include "core/analytics/firebase_bootstrap.h"

#include "base/logging.h"
#include "core/config/env_config.h"

namespace {
struct FirebaseState {
    bool initialized = false;
    bool crashReportingReady = false;
    QHash<QString, QString> options;
};
// A function-local static is built on first use, so it does not depend on the start-up order of
// other globals.
FirebaseState &fb()
{
    static FirebaseState s;
    return s;
}
} // namespace

void FirebaseBootstrap::init()
{
    // Runs before the configuration is loaded, so the options come straight from the asset.
    const QHash<QString, QString> asset = EnvConfig::readBuiltInAsset();
    using K = EnvConfig::Keys;
    // A missing key gives an empty string. Without the asset, all the options are therefore empty,
    // yet initialized() still becomes true.
    initWith({
        {QStringLiteral("apiKey"), asset.value(K::firebaseApiKey)},
        {QStringLiteral("appId"), asset.value(K::firebaseAppId)},
        {QStringLiteral("messagingSenderId"), asset.value(K::firebaseMessagingSenderId)},
        {QStringLiteral("projectId"), asset.value(K::firebaseProjectId)},
        {QStringLiteral("authDomain"), asset.value(K::firebaseAuthDomain)},
        {QStringLiteral("storageBucket"), asset.value(K::firebaseStorageBucket)},
        {QStringLiteral("measurementId"), asset.value(K::firebaseMeasurementId)},
    });
}

void FirebaseBootstrap::initWith(const QHash<QString, QString> &options)
{
    try {
        // Replaces the whole set rather than merging. It comes before the flag, so if the copy
        // throws, `initialized` keeps its earlier value.
        fb().options = options;
        fb().initialized = true;
        // Crash reporting does not run on this platform, whatever the initialisation gave.
        fb().crashReportingReady = false;
        qCInfo(lcApp) << "Firebase client initialised for project" << options.value(QStringLiteral("projectId"));
    } catch (...) {
        qCInfo(lcApp) << "Firebase initialisation failed; going on without it";
    }
}

bool FirebaseBootstrap::initialized()
{
    return fb().initialized;
}
bool FirebaseBootstrap::crashReportingReady()
{
    return fb().crashReportingReady;
}
QHash<QString, QString> FirebaseBootstrap::options()
{
    return fb().options;
}
