#pragma once

#include <QString>

#include <memory>

class Preferences;

// The application's name, version and build number.
struct AppVersion {
    QString appName;
    QString version;
    QString buildNumber;
};

void registerDependencies(std::shared_ptr<AppVersion> version, std::shared_ptr<Preferences> preferences);
