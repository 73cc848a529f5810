#pragma once

#include "core/config/env_config.h"

#include <QString>

#include <expected>

// The service address as the developer menu sees it: the one this run talks to, the one a start
// without any override would use, and the stored override it sets or clears.
class ApiAddressSettings {
public:
    using Stored = std::expected<void, EnvConfigError>;

    virtual ~ApiAddressSettings() = default;

    [[nodiscard]] virtual QString effective() const = 0;
    // The configuration asset's address, else the built-in one.
    [[nodiscard]] virtual QString withoutOverride() const = 0;
    [[nodiscard]] virtual QString builtIn() const = 0;
    virtual Stored setOverride(const QString &url) = 0;
    virtual Stored clearOverride() = 0;

protected:
    ApiAddressSettings() = default;
    ApiAddressSettings(const ApiAddressSettings &) = default;
    ApiAddressSettings &operator=(const ApiAddressSettings &) = default;
};
