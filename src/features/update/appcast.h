#pragma once

#include <QString>

#include <optional>

// The entry of the update feed that describes the newest release.
struct AppcastItem {
    QString shortVersion; // trimmed; three whole numbers
    qint64 build = 0;     // whole number, never negative
    QString url;          // as written
    qint64 length = 0;    // 0 when absent or not a number
    QString signature;    // base64, "" when absent
    std::optional<QString> description;

    // Whether this release is above the running one (version first, then build).
    [[nodiscard]] bool isNewerThan(const QString &version, qint64 build) const;
    bool operator==(const AppcastItem &) const = default;
};

// Reads the first item of the feed and its first enclosure. Names are matched exactly as written,
// prefix included, and an undeclared prefix is no obstacle. None for anything malformed, and for a
// version or build that is not plain whole numbers: those end up in a file name.
[[nodiscard]] std::optional<AppcastItem> parseAppcast(const QString &text);

// "1.4.0" → {1, 4, 0}; none unless exactly three parts of ASCII digits.
[[nodiscard]] std::optional<std::array<qint64, 3>> parseReleaseVersion(const QString &version);

// The key under which a release is skipped or remembered as pending: "1.4.0+57", or the version
// alone when there is no build.
[[nodiscard]] QString skipKey(const QString &version, const QString &build);
