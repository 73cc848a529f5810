#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One routing region: General (no code) or a country whose routing rules the service builds into
// the tunnel configuration. The label is the English name; screens show localised names.
struct CountryOption final {
    std::optional<QString> code;
    QString label;
    QString flag;

    bool operator==(const CountryOption &) const = default;

    // The ten regions, General first.
    static const QList<CountryOption> &all();
    static const CountryOption &general();
    // Absent, empty or unknown codes give General; matching ignores case.
    static const CountryOption &forCode(const std::optional<QString> &code);
    static bool isSupported(const QString &code);
    static const QSet<QString> &supportedCodes();
};
