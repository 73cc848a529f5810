#pragma once

#include <QString>

#include <memory>
#include <optional>

class Preferences;

// The routing country across restarts: the chosen code (none means General), whether the user chose
// it, and the country of the last successful detection. Codes are kept in upper case.
class CountryRulesStorage {
public:
    explicit CountryRulesStorage(std::shared_ptr<Preferences> preferences);
    virtual ~CountryRulesStorage() = default;

    [[nodiscard]] std::optional<QString> readCode() const;
    // An absent or empty code removes the key (General).
    void saveCode(const std::optional<QString> &code);

    [[nodiscard]] bool readManual() const;
    // false removes the key rather than storing false.
    void saveManual(bool manual);

    [[nodiscard]] std::optional<QString> readLastDetected() const;
    void saveLastDetected(const QString &code);

private:
    std::shared_ptr<Preferences> m_prefs;
};
