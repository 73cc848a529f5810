#pragma once

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// Records of the points programme ("/trailmark"). The service is loose with numbers (numbers, numeric
// texts, hexadecimal texts), so every integer goes through one lenient reader; a value of the wrong
// JSON type where a text, flag, object or list is expected, and any number that is not finite, fail
// the whole record with JsonReadError.
namespace TrailmarkRead {
// Absent, null, unreadable text or a flag/list/object give nothing; numbers and numeric texts
// ("12", " 12 ", "12.9", "1e1", "0x1F", "-3.7") give their integer part.
[[nodiscard]] std::optional<qint64> intOrNull(const QJsonValue &value);
[[nodiscard]] inline qint64 integer(const QJsonValue &value)
{
    return intOrNull(value).value_or(0);
}
// Absent or null give the empty text; anything else its text form (7 → "7").
[[nodiscard]] QString id(const QJsonValue &value);
// Milliseconds since the epoch of an ISO 8601 date or date-time; 0 when absent or unreadable.
[[nodiscard]] qint64 timeMs(const QJsonValue &value);

// The first non-blank text among `language` and then "en" (trimmed); else `fallback` as stored.
[[nodiscard]] std::optional<QString> pickLocalized(const QString &language,
                                                   const std::function<std::optional<QString>(const QString &)> &lookup,
                                                   const std::optional<QString> &fallback);
} // namespace TrailmarkRead

enum class TrailmarkTaskFrequency { Once, Repeat };
enum class TrailmarkRewardType { Points, Days };
// The ledger row's title depends on it; QML reads it by this name.
namespace TrailmarkLedgerKindEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrailmarkLedgerKind)
enum class TrailmarkLedgerKind { DailyCheckin, StreakBonus, TaskReward, Redeem, Unknown };
Q_ENUM_NS(TrailmarkLedgerKind)
} // namespace TrailmarkLedgerKindEnum
using TrailmarkLedgerKindEnum::TrailmarkLedgerKind;

struct TrailmarkCheckinRules {
    qint64 minutes = 0;   // minutes connected today before a check-in is accepted (0: none)
    qint64 days = 0;      // cycle length
    qint64 daily = 0;     // points per check-in
    qint64 bonus = 0;     // points for a completed cycle
    qint64 maxReward = 0; // most points one cycle can give (0: not shown)

    [[nodiscard]] static TrailmarkCheckinRules fromJson(const QJsonValue &json);
    bool operator==(const TrailmarkCheckinRules &) const = default;
};

struct TrailmarkTaskCopy {
    QString name;
    QString condition;

    [[nodiscard]] static TrailmarkTaskCopy fromJson(const QJsonValue &json);
    bool operator==(const TrailmarkTaskCopy &) const = default;
};

struct TrailmarkTask {
    QString id;
    QString code;
    QString name;
    QString category;
    TrailmarkTaskFrequency frequency = TrailmarkTaskFrequency::Once;
    QString trigger = QStringLiteral("daily_checkin");
    QString condition;
    QHash<QString, TrailmarkTaskCopy> translations;
    TrailmarkRewardType rewardType = TrailmarkRewardType::Points;
    qint64 rewardAmount = 0;

    [[nodiscard]] static TrailmarkTask fromJson(const QJsonValue &json);
    QString localizedName(const QString &language) const;
    QString localizedCondition(const QString &language) const;
    bool operator==(const TrailmarkTask &) const = default;
};

struct TrailmarkProduct {
    QString id;
    qint64 amount = 0; // membership days
    qint64 price = 0;  // points

    [[nodiscard]] static TrailmarkProduct fromJson(const QJsonValue &json);
    bool operator==(const TrailmarkProduct &) const = default;
};

struct TrailmarkConfig {
    QString name;
    bool showPointsRedemption = true;
    TrailmarkCheckinRules checkin;
    QList<TrailmarkTask> tasks;
    QList<TrailmarkProduct> products;

    [[nodiscard]] static TrailmarkConfig fromJson(const QJsonValue &json);
    // What the holder starts from before anything has loaded: no store entry, nothing to show.
    [[nodiscard]] static TrailmarkConfig empty()
    {
        TrailmarkConfig c;
        c.showPointsRedemption = false;
        return c;
    }
    bool operator==(const TrailmarkConfig &) const = default;
};

struct TrailmarkMe {
    qint64 points = 0;
    qint64 rewardDays = 0;
    qint64 streakDays = 0;
    bool todayCheckedIn = false;
    QSet<QString> claimedTaskIds;

    [[nodiscard]] static TrailmarkMe fromJson(const QJsonValue &json);
    // A repeatable task never counts as claimed.
    bool taskClaimed(const TrailmarkTask &task) const
    {
        return task.frequency == TrailmarkTaskFrequency::Once && claimedTaskIds.contains(task.id);
    }
    bool operator==(const TrailmarkMe &) const = default;
};

struct TrailmarkLedgerEntry {
    QString id;
    TrailmarkLedgerKind kind = TrailmarkLedgerKind::Unknown;
    std::optional<QString> label;
    QHash<QString, QString> labelTranslations;
    std::optional<qint64> days;
    qint64 createdAtMs = 0;
    std::optional<qint64> pointsChange;
    std::optional<qint64> pointsBalanceAfter;

    [[nodiscard]] static TrailmarkLedgerEntry fromJson(const QJsonValue &json);
    std::optional<QString> localizedLabel(const QString &language) const;
    bool operator==(const TrailmarkLedgerEntry &) const = default;
};

// The data of the ledger call: an object whose "list" holds the entries.
[[nodiscard]] QList<TrailmarkLedgerEntry> trailmarkLedgerFromJson(const QJsonValue &json);

struct TrailmarkActionResult {
    QString outcome; // "cycle_completed" is the one the client tells apart
    TrailmarkMe me;

    [[nodiscard]] static TrailmarkActionResult fromJson(const QJsonValue &json);
};
