#pragma once

#include <QString>

// The application's name, version and build number.
struct AppVersion {
    QString appName;
    QString version;
    QString buildNumber;
};
