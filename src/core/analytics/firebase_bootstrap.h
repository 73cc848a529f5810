#pragma once

#include <QHash>
#include <QString>

// The Firebase client of this platform: it records the options it was initialised with and sends
// nothing. Crash reporting never runs here.
class FirebaseBootstrap final {
public:
    // Never fails; an error is swallowed and start-up goes on.
    static void init();
    // Tests: initialise with these options.
    static void initWith(const QHash<QString, QString> &options);

    static bool initialized();
    static bool crashReportingReady();
    static QHash<QString, QString> options();
};
