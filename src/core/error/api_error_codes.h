#pragma once

#include <QString>

#include <optional>

// The service's error codes and the text a user sees for each, in the active language.
class ApiErrorCodes final {
public:
    ApiErrorCodes() = delete;

    // The user's text for a service error code; nothing for an absent or unlisted code.
    [[nodiscard]] static std::optional<QString> getUserMessage(std::optional<int> code);

    // Every code the table knows, ascending (for tests and the translation check).
    [[nodiscard]] static QList<int> knownCodes();
};
