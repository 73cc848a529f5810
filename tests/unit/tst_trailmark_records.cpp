/*
 * Checks how loosely typed JSON becomes trailmark records, and which label and time texts are made
 * from them. Whole numbers may arrive as numbers or as text and lose their fraction, while
 * non-finite or oversized values and wrongly typed fields throw JsonReadError. Tables cover the
 * single rules; further tests build a configuration, a standing and a ledger and compare their
 * fields. The time test changes the time zone of the whole process and unsets it at the end.
 */
#include "core/network/models/trailmark_dto.h"
#include "core/utils/json_reader.h"
#include "features/trailmark/trailmark_texts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The value is wrapped in a one-element array and taken out again, because QJsonDocument is made
// for a top-level array or object and not for a bare value such as 12 or true. Malformed JSON
// raises no error here: the array is then empty and at(0) gives an undefined value.
QJsonValue parse(const QByteArray &json)
{
    return QJsonDocument::fromJson("[" + json + "]").array().at(0);
}

} // namespace

class TstTrailmarkRecords final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void integers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected"); // invalid: null
        QTest::newRow("number") << QByteArray("12") << QVariant(12);
        QTest::newRow("fraction") << QByteArray("12.9") << QVariant(12);
        // Fractions are cut toward zero: -12.9 gives -12, where rounding down would give -13.
        QTest::newRow("negative fraction") << QByteArray("-12.9") << QVariant(-12);
        QTest::newRow("text") << QByteArray("\"12\"") << QVariant(12);
        QTest::newRow("blanks") << QByteArray("\" 12 \"") << QVariant(12);
        QTest::newRow("text fraction") << QByteArray("\"12.9\"") << QVariant(12);
        QTest::newRow("exponent") << QByteArray("\"1e1\"") << QVariant(10);
        QTest::newRow("negative text") << QByteArray("\"-3.7\"") << QVariant(-3);
        QTest::newRow("hex") << QByteArray("\"0x1F\"") << QVariant(31);
        QTest::newRow("signed") << QByteArray("\"+7\"") << QVariant(7);
        QTest::newRow("word") << QByteArray("\"abc\"") << QVariant();
        QTest::newRow("empty") << QByteArray("\"\"") << QVariant();
        // This short spelling is just an unreadable word and gives null, whereas "Infinity" as a
        // points value fails the whole record.
        QTest::newRow("inf spelt short") << QByteArray("\"inf\"") << QVariant();
        QTest::newRow("flag") << QByteArray("true") << QVariant();
        QTest::newRow("list") << QByteArray("[1]") << QVariant();
        QTest::newRow("object") << QByteArray("{\"a\":1}") << QVariant();
        QTest::newRow("null") << QByteArray("null") << QVariant();
    }
    void integers()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        const std::optional<qint64> got = TrailmarkRead::intOrNull(parse(json));
        QCOMPARE(got.has_value(), expected.isValid());
        if (got)
            QCOMPARE(*got, expected.toLongLong());
        // The same input read without the null case: whatever intOrNull rejects becomes 0, so
        // "abc" and true both give 0 here.
        QCOMPARE(TrailmarkRead::integer(parse(json)), expected.isValid() ? expected.toLongLong() : 0);
    }

    // Not-a-number and infinite values fail the whole record instead of showing a made-up balance.
    void nonFiniteFailsTheRecord_data()
    {
        QTest::addColumn<QByteArray>("points");
        QTest::newRow("NaN") << QByteArray("\"NaN\"");
        QTest::newRow("Infinity") << QByteArray("\"Infinity\"");
        QTest::newRow("-Infinity") << QByteArray("\"-Infinity\"");
        // 1e400 lies above the largest double, about 1.8e308, so it cannot be held as a finite
        // number.
        QTest::newRow("huge text") << QByteArray("\"1e400\"");
        // This one is finite but far above the 64-bit limit of about 9.2e18. It has to be refused
        // before any conversion, since casting an out-of-range double to an integer is undefined
        // in C++.
        QTest::newRow("beyond 64 bits") << QByteArray("1e30");
    }
    void nonFiniteFailsTheRecord()
    {
        QFETCH(QByteArray, points);
        QVERIFY_THROWS_EXCEPTION(JsonReadError, TrailmarkMe::fromJson(parse("{\"points\":" + points + "}")));
    }

    void wrongTypesFailTheRecord_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("task list holds a text") << QByteArray(R"({"tasks":["a"]})");
        QTest::newRow("flag as text") << QByteArray(R"({"show_points_redemption":"yes"})");
        QTest::newRow("name as number") << QByteArray(R"({"name":5})");
        QTest::newRow("checkin as list") << QByteArray(R"({"checkin":[]})");
        QTest::newRow("frequency as number") << QByteArray(R"({"tasks":[{"frequency":1}]})");
    }
    void wrongTypesFailTheRecord()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(JsonReadError, TrailmarkConfig::fromJson(parse(json)));
    }

    void configDefaultsAndTasks()
    {
        const TrailmarkConfig empty = TrailmarkConfig::fromJson(QJsonObject());
        QVERIFY(empty.showPointsRedemption); // a configuration without the flag shows the store
        QCOMPARE(empty.checkin, TrailmarkCheckinRules());
        QVERIFY(!TrailmarkConfig::empty().showPointsRedemption); // the holder's start state does not

        const TrailmarkConfig c = TrailmarkConfig::fromJson(parse(R"({
            "checkin": {"minutes": "30", "days": 7, "daily": "0xA", "bonus": 50.5, "max_reward": null},
            "tasks": [{"id": 7, "frequency": "REPEAT", "reward_type": "days", "reward_amount": "3",
                       "translations": {"vi": {"name": "Tên"}, "zh": "not an object"}},
                      {"id": "x", "frequency": "repeat"}],
            "products": [{"id": 9, "amount": "30", "price": 400}]})"));
        // The rules go through the lenient integer reading: the text "30" gives 30, "0xA" gives
        // 10, 50.5 is cut to 50 and null becomes 0.
        QCOMPARE(c.checkin.minutes, 30);
        QCOMPARE(c.checkin.daily, 10);
        QCOMPARE(c.checkin.bonus, 50);
        QCOMPARE(c.checkin.maxReward, 0);
        const TrailmarkTask &t = c.tasks.at(0);
        // Ids are kept as text, so the number 7 becomes "7".
        QCOMPARE(t.id, QStringLiteral("7"));
        // An unrecognised word falls back to Once, while a frequency of the wrong type, such as a
        // number, fails the record.
        QCOMPARE(t.frequency, TrailmarkTaskFrequency::Once); // the comparison is exact
        // The task names no trigger, so this is the default.
        QCOMPARE(t.trigger, QStringLiteral("daily_checkin"));
        QCOMPARE(t.rewardType, TrailmarkRewardType::Days);
        QCOMPARE(t.rewardAmount, 3);
        // The "zh" entry is not an object and is dropped alone, without failing the task or losing
        // "vi".
        QCOMPARE(t.translations.keys(), QStringList{QStringLiteral("vi")});
        QCOMPARE(c.tasks.at(1).frequency, TrailmarkTaskFrequency::Repeat);
        QCOMPARE(c.products.at(0), (TrailmarkProduct{QStringLiteral("9"), 30, 400}));
    }

    void meAndClaimedTasks()
    {
        const TrailmarkMe me = TrailmarkMe::fromJson(parse(R"({"points":" 12 ","claimed_task_ids":[5,"5","a",7.0]})"));
        QCOMPARE(me.points, 12);
        // Ids are turned into text before they enter the set, so 5 and "5" become one entry and
        // 7.0 is stored as "7". Without that, a task with the id "5" would not match a claim sent
        // as a number.
        QCOMPARE(me.claimedTaskIds, (QSet<QString>{QStringLiteral("5"), QStringLiteral("a"), QStringLiteral("7")}));
        TrailmarkTask once;
        once.id = QStringLiteral("5");
        // Copied from the other task, so both have the claimed id "5" and only the frequency can
        // make the answers differ.
        TrailmarkTask repeat = once;
        repeat.frequency = TrailmarkTaskFrequency::Repeat;
        QVERIFY(me.taskClaimed(once));
        QVERIFY(!me.taskClaimed(repeat)); // a repeatable task never counts as claimed

        // An action answer without "me" gives an all-zero standing.
        const TrailmarkActionResult r = TrailmarkActionResult::fromJson(parse(R"({"outcome":"cycle_completed"})"));
        QCOMPARE(r.outcome, QStringLiteral("cycle_completed"));
        QCOMPARE(r.me, TrailmarkMe());
    }

    void ledgerEntries()
    {
        const QList<TrailmarkLedgerEntry> list = trailmarkLedgerFromJson(parse(R"({"list":[
            {"id": 1, "kind": "redeem", "days": "30", "points_change": -500, "created_at": "2024-05-01T10:00:00Z"},
            {"kind": "bonus", "label": "  ", "label_translations": {"vi": "  ", "zh": " 奖励 ", "en": 5},
             "created_at": "yesterday"},
            {"kind": "task_reward", "created_at": "2024-05-01 10:00:00.250+02:00"}]})"));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).kind, TrailmarkLedgerKind::Redeem);
        QCOMPARE(list.at(0).days, 30);
        QCOMPARE(list.at(0).pointsChange, -500);
        // The entry carries no balance, and that stays distinct from a balance of 0.
        QCOMPARE(list.at(0).pointsBalanceAfter, std::nullopt);
        QCOMPARE(list.at(0).createdAtMs, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch());
        // An unknown kind keeps its entry in the list instead of failing the read.
        QCOMPARE(list.at(1).kind, TrailmarkLedgerKind::Unknown);
        // An unreadable time gives 0 and leaves the rest of the entry usable.
        QCOMPARE(list.at(1).createdAtMs, 0);
        // Blank translations are dropped, kept ones are stored untrimmed.
        QCOMPARE(list.at(1).labelTranslations,
                 (QHash<QString, QString>{{QStringLiteral("zh"), QStringLiteral(" 奖励 ")}}));
        // A blank instead of the T is accepted, the offset is applied and milliseconds are kept:
        // 10:00:00.250 at +02:00 is 08:00:00.250 UTC.
        QCOMPARE(list.at(2).createdAtMs,
                 QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0, 250), Qt::UTC).toMSecsSinceEpoch());
        // A missing list is an empty ledger, but a list element that is not an object is an error.
        QCOMPARE(trailmarkLedgerFromJson(QJsonObject()).size(), 0);
        QVERIFY_THROWS_EXCEPTION(JsonReadError, trailmarkLedgerFromJson(parse(R"({"list":[1]})")));
    }

    void localizedTexts_data()
    {
        // The rows fix the order of choice: the user's language, then English, then the fallback.
        // Blank translations are skipped and the English text is trimmed, but the fallback comes
        // back exactly as stored, even when blank. An invalid QVariant stands for no label at all,
        // which differs from a blank one.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariantMap>("lookup");
        QTest::addColumn<QVariant>("fallback");
        QTest::addColumn<QVariant>("expected");
        const QVariantMap both{{QStringLiteral("en"), QStringLiteral(" Share ")},
                               {QStringLiteral("vi"), QStringLiteral("Chia sẻ")}};
        QTest::newRow("own language") << "vi" << both << QVariant(QStringLiteral("base"))
                                      << QVariant(QStringLiteral("Chia sẻ"));
        QTest::newRow("english, trimmed")
            << "zh" << both << QVariant(QStringLiteral("base")) << QVariant(QStringLiteral("Share"));
        QTest::newRow("blank own language") << "vi"
                                            << QVariantMap{{QStringLiteral("vi"), QStringLiteral("  ")},
                                                           {QStringLiteral("en"), QStringLiteral("Share")}}
                                            << QVariant(QStringLiteral("base")) << QVariant(QStringLiteral("Share"));
        QTest::newRow("blank english: base as stored")
            << "en" << QVariantMap{{QStringLiteral("en"), QStringLiteral(" ")}} << QVariant(QStringLiteral(" base "))
            << QVariant(QStringLiteral(" base "));
        QTest::newRow("no label at all") << "en" << QVariantMap() << QVariant() << QVariant();
        QTest::newRow("blank label stays")
            << "zh" << QVariantMap() << QVariant(QStringLiteral("  ")) << QVariant(QStringLiteral("  "));
    }
    void localizedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QVariantMap, lookup);
        QFETCH(QVariant, fallback);
        QFETCH(QVariant, expected);
        QCOMPARE(TrailmarkTexts::pick(language, lookup, fallback), expected);
    }

    void ledgerTimeIsLocal()
    {
        qputenv("TZ", "UTC-8"); // POSIX sign: eight hours east of UTC
        // Changing the variable is not enough by itself: tzset makes the C library read it again,
        // so it follows each change. Time 0 is midnight UTC, hence 08:00 eight hours east and
        // 19:00 of the day before five hours west.
        tzset();
        QCOMPARE(TrailmarkTexts::formatTime(0), QStringLiteral("1970-01-01 08:00"));
        qputenv("TZ", "UTC+5");
        tzset();
        QCOMPARE(TrailmarkTexts::formatTime(0), QStringLiteral("1969-12-31 19:00"));
        qunsetenv("TZ");
        tzset();
    }
};

QTEST_GUILESS_MAIN(TstTrailmarkRecords)
#include "tst_trailmark_records.moc"
