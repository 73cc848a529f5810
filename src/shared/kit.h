#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <optional>

// Pure helpers of the visual kit and the home screens, kept in C++ so that they are table-tested.
namespace KitText {
// Two regional-indicator code points → their two letters ("🇻🇳" → "VN"); anything else → none.
[[nodiscard]] std::optional<QString> isoCodeFromFlagEmoji(const QString &emoji);
// Short label of a blockchain network name ("ethereum" → "ERC20"); unknown names upper-cased.
[[nodiscard]] QString networkShortLabel(const QString &chain);
// The resource of the flag picture of a two-letter code (any case), empty when none is bundled.
[[nodiscard]] QString flagSource(const QString &isoCode);
// Seconds as "1h 30m" / "0m"; negative counts as 0.
[[nodiscard]] QString formatHM(qint64 seconds);
// Connected time: "01:05" below an hour, "1:02:05" from an hour on.
[[nodiscard]] QString formatElapsed(qint64 seconds);
// Whole seconds from `since` to `now`; no start or a start in the future gives 0.
[[nodiscard]] qint64 elapsedSeconds(const QDateTime &since, const QDateTime &now);
// A rate in bytes per second as number and unit: ("1.00", "MB/s"), ("1.0", "KB/s"), ("1023", "B/s").
struct Rate {
    QString number;
    QString unit;
};
[[nodiscard]] Rate formatRate(double bytesPerSecond);
// English ordinal of a day number: 1st, 2nd, 3rd, 4th, 11th, 21st ...
[[nodiscard]] QString ordinal(int n);
// A day of the month as a date wheel shows it in `locale`'s language: "18th", "18日", "18".
[[nodiscard]] QString dayOfMonth(int n, const QLocale &locale);
// Joins the non-empty parts with " · ".
[[nodiscard]] QString joinDot(const QStringList &parts);
// Fills %1..%99 of `text` with `values` in one pass: a value that itself holds "%1" stays as written,
// which chained arg() calls would fill again. Markers without a value are left as they are.
[[nodiscard]] QString fill(const QString &text, const QStringList &values);
} // namespace KitText

// The same helpers for QML.
class Kit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(Kit)
public:
    explicit Kit(QObject *parent = nullptr) : QObject(parent) {}

    // Empty text when the emoji is not a flag.
    Q_INVOKABLE static QString isoCodeFromFlagEmoji(const QString &emoji);
    Q_INVOKABLE static QString networkShortLabel(const QString &chain) { return KitText::networkShortLabel(chain); }
    // "qrc:/..." of the flag picture, empty when none.
    Q_INVOKABLE static QString flagSource(const QString &isoCode);
    Q_INVOKABLE static QString formatHM(double seconds) { return KitText::formatHM(qint64(seconds)); }
    Q_INVOKABLE static QString formatElapsed(double seconds) { return KitText::formatElapsed(qint64(seconds)); }
    Q_INVOKABLE static QString elapsedSince(const QDateTime &since);
    Q_INVOKABLE static QVariantMap formatRate(double bytesPerSecond);
    Q_INVOKABLE static QString ordinal(int n) { return KitText::ordinal(n); }
    // In the language of the default locale, which follows the app's language.
    Q_INVOKABLE static QString dayOfMonth(int n) { return KitText::dayOfMonth(n, QLocale()); }
    Q_INVOKABLE static QString joinDot(const QStringList &parts) { return KitText::joinDot(parts); }
    Q_INVOKABLE static QString fill(const QString &text, const QStringList &values)
    {
        return KitText::fill(text, values);
    }
    // Service images load only from http and https addresses.
    Q_INVOKABLE static bool isWebImageUrl(const QString &url);
};
