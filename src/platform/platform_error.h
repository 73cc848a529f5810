#pragma once

#include <QString>

#include <expected>

// A failure reported by a platform layer (command runner, system proxy, core process): its own
// text for the log. A layer's callers tell success from failure by the std::expected, never by
// parsing text or catching.
struct PlatformError {
    QString message;

    PlatformError() = default;
    // Implicit: each layer reports its failure as text where it happens.
    PlatformError(QString text) : message(std::move(text)) {}

    bool operator==(const PlatformError &) const = default;
};

template <typename T> using PlatformResult = std::expected<T, PlatformError>;
