/*
 * Checks two groups of text and style rules against tables of rows: how the remaining membership
 * time is worded, and how a notification card looks and which detail rows it lists. Each slot
 * ending in _data fills the table for the slot of the same name, which Qt Test then runs once per
 * row. The functions tested take no language argument, so a slot whose rows name a language sets
 * it on the shared manager before calling them.
 */
#include "core/language/language_manager.h"
#include "core/network/models/membership_info.h"
#include "features/notification/notification_card_logic.h"
#include "features/settings/account_text.h"

#include <QJsonObject>
#include <QTest>

using namespace NotificationCardLogic;

// Qt Test stores column values by metatype, so these optional types must be declared before
// addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestAccountTexts final : public QObject {
    Q_OBJECT
    LanguageManager m_languages{nullptr};

private Q_SLOTS:
    // Runs after each row, so a row that switched to vi or zh does not leave its language to a
    // later test.
    void cleanup() { m_languages.setLanguage(QStringLiteral("en")); }

    void membershipRemaining_data()
    {
        // An unset result means no text at all, which is why the expected column is optional and
        // not an empty string.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expiresAt"); // seconds after now as "+N", or a literal text
        QTest::addColumn<std::optional<qint64>>("daysLeft");
        QTest::addColumn<std::optional<QString>>("expected");
        const auto none = std::optional<QString>();
        const auto text = [](const char *t) { return std::optional<QString>(QString::fromUtf8(t)); };
        const std::optional<qint64> noDays;
        const qint64 d = 86400, h = 3600, m = 60;
        // 279000 seconds in total. Once days are shown the 30 minutes are dropped, as the text
        // holds two units at most.
        QTest::newRow("days and hours") << "en" << QString("+%1").arg(3 * d + 5 * h + 30 * m) << noDays
                                        << text("3d 5h");
        // With days present the hour count stays even at 0, and the 10 minutes are not shown in
        // its place.
        QTest::newRow("zero hours still show") << "en" << QString("+%1").arg(3 * d + 10 * m) << noDays << text("3d 0h");
        QTest::newRow("hours and minutes")
            << "en" << QString("+%1").arg(2 * h + 15 * m + 20) << noDays << text("2h 15m");
        // 2759 seconds is one short of 46 minutes and still reads 45m: minutes are cut, not
        // rounded.
        QTest::newRow("minutes") << "en" << QString("+%1").arg(45 * m + 59) << noDays << text("45m");
        // Under a minute or past: nothing, and days_left is not consulted.
        QTest::newRow("under a minute") << "en" << QStringLiteral("+59") << std::optional<qint64>(5) << none;
        // The text after the plus sign is "-1", so the expiry lands one second before now.
        QTest::newRow("expired") << "en" << QStringLiteral("+-1") << std::optional<qint64>(5) << none;
        // Without a readable expiry, days_left decides.
        QTest::newRow("days_left") << "en" << QString() << std::optional<qint64>(7) << text("7d");
        // This text is not a date, so the result comes from daysLeft, as it does for an absent
        // expiry.
        QTest::newRow("unparsable expiry") << "en" << QStringLiteral("soon") << std::optional<qint64>(2) << text("2d");
        QTest::newRow("days_left zero") << "en" << QString() << std::optional<qint64>(0) << none;
        QTest::newRow("nothing") << "en" << QString() << noDays << none;
        // LOCAL is a marker, not an expected text: the test body recognises it and compares
        // against a fixed local time.
        QTest::newRow("zone-less text is local time")
            << "en" << QStringLiteral("2030-01-02T03:04:05") << noDays << text("LOCAL");
        // The unit letters follow the language.
        QTest::newRow("vi days") << "vi" << QString("+%1").arg(3 * d + 5 * h + 1) << noDays << text("3n 5g");
        // The one extra second matters: the expiry loses its milliseconds when written as text,
        // and without the spare second 2h 15m could fall just short and read as 14 minutes.
        QTest::newRow("vi hours") << "vi" << QString("+%1").arg(2 * h + 15 * m + 1) << noDays << text("2g 15p");
        QTest::newRow("zh days") << "zh" << QString("+%1").arg(3 * d + 5 * h + 1) << noDays << text("3天5时");
        QTest::newRow("zh minutes") << "zh" << QString("+%1").arg(45 * m + 1) << noDays << text("45分");
        QTest::newRow("zh days_left") << "zh" << QString() << std::optional<qint64>(7) << text("7天");
    }
    void membershipRemaining()
    {
        QFETCH(QString, language);
        QFETCH(QString, expiresAt);
        QFETCH(std::optional<qint64>, daysLeft);
        QFETCH(std::optional<QString>, expected);
        // Set before the formatting call, since the unit letters are taken from the language in
        // force at that moment.
        m_languages.setLanguage(language);
        // One reading of the clock serves both to build the expiry and to format it, so time spent
        // between the two cannot change the result.
        const QDateTime now = QDateTime::currentDateTime();
        MembershipInfo membership;
        membership.isPremium = true;
        membership.daysLeft = daysLeft;
        // A leading plus sign gives an offset in seconds, written as UTC text with its zone mark.
        // Other text is passed on as it is, and a null string leaves expiresAt unset, which is how
        // a row says there is no expiry.
        if (expiresAt.startsWith(QLatin1Char('+')))
            membership.expiresAt = now.addSecs(expiresAt.mid(1).toLongLong()).toUTC().toString(Qt::ISODate);
        else if (!expiresAt.isNull())
            membership.expiresAt = expiresAt;
        if (expected == std::optional<QString>(QStringLiteral("LOCAL"))) {
            // The same wall-clock time, read in the local zone: whole days from a fixed local "now".
            const QDateTime localNow(QDate(2030, 1, 1), QTime(1, 4, 5), Qt::LocalTime);
            // From 01:04:05 on 1 January to 03:04:05 on 2 January is 26 hours, hence 1d 2h.
            // Reading the text as UTC could give a different count on a machine in another zone.
            QCOMPARE(AccountText::formatMembershipRemaining(membership, localNow),
                     std::optional<QString>(QStringLiteral("1d 2h")));
            return;
        }
        QCOMPARE(AccountText::formatMembershipRemaining(membership, now), expected);
    }

    void notificationCardLook_data()
    {
        QTest::addColumn<QString>("type");
        // Kept as an int so the enum needs no metatype of its own; the test casts it back.
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QColor>("plate");
        QTest::addColumn<bool>("expandable");
        const QColor red(0xEF, 0x44, 0x44), green(0xA8, 0xFF, 0x3E), amber(0xF5, 0x9E, 0x0B), grey(0x6B, 0x6F, 0x7E);
        // The type contains both words, so this row fixes which match is tried first: the red
        // withdrawal look, not the green deposit one.
        QTest::newRow("withdraw wins over deposit")
            << "deposit_withdraw_failed" << int(Glyph::WithdrawArrow) << red << true;
        QTest::newRow("deposit") << "deposit_completed" << int(Glyph::DepositArrow) << green << true;
        // Shares the deposit arrow and colour but does not expand, so being expandable cannot be
        // derived from the glyph.
        QTest::newRow("mining") << "mining_reward" << int(Glyph::DepositArrow) << green << false;
        QTest::newRow("refund") << "order_refund" << int(Glyph::Transfer) << green << false;
        // The type also contains "staking"; the redemption glyph must be chosen first.
        QTest::newRow("redemption before staking") << "staking_redemption" << int(Glyph::Redemption) << amber << true;
        // An ended membership keeps the premium glyph and loses only the colour: grey here, green
        // for an activated one.
        QTest::newRow("membership expired") << "membership_expired" << int(Glyph::Premium) << grey << false;
        QTest::newRow("membership cancelled") << "membership_cancelled" << int(Glyph::Premium) << grey << false;
        QTest::newRow("membership") << "membership_activated" << int(Glyph::Premium) << green << false;
        QTest::newRow("investment") << "investment_matured" << int(Glyph::Savings) << amber << false;
        QTest::newRow("balance") << "balance_low" << int(Glyph::Wallet) << amber << false;
        QTest::newRow("account") << "account_login" << int(Glyph::Person) << grey << false;
        QTest::newRow("system") << "system_notice" << int(Glyph::System) << grey << false;
        // Upper case does not match "withdraw", so the type gets the same bell on grey as an
        // unknown or empty one.
        QTest::newRow("case-sensitive") << "WITHDRAW" << int(Glyph::Bell) << grey << false;
        QTest::newRow("empty") << "" << int(Glyph::Bell) << grey << false;
    }
    void notificationCardLook()
    {
        QFETCH(QString, type);
        QFETCH(int, glyph);
        QFETCH(QColor, plate);
        QFETCH(bool, expandable);
        // Glyph and plate are compared as one value, so a right glyph on a wrong colour still
        // fails.
        QCOMPARE(lookFor(type), (TypeLook{Glyph(glyph), plate}));
        QCOMPARE(isExpandable(type), expandable);
    }

    void notificationCardRows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QStringList>("rows"); // "label=value", state rows as "label=value!ok" / "!fail"
        // The space after -12.5 is expected: the value is the amount, a space and the currency,
        // and the currency is empty here. The null address yields no row.
        QTest::newRow("withdraw, currency absent, null skipped")
            << "en"
            << "withdraw_completed"
            << R"({"amount":12.5,"network":"TRC20","address":null,"tx_hash":"0xab"})"
            << QStringList{"Withdrawal=-12.5 ", "Network=TRC20", "Tx Hash=0xab", "State=Finish!ok"};
        // A deposit gets a plus sign where a withdrawal gets a minus, and "rejected" leads to the
        // same failed state as "failed" does.
        QTest::newRow("deposit with error, rejected")
            << "en"
            << "deposit_rejected"
            << R"({"amount":3,"currency":"USDT","error":"bad memo"})"
            << QStringList{"Amount=+3 USDT", "Error=bad memo", "State=Failed!fail"};
        // Unlike a deposit or withdrawal, a staking row without a currency falls back to ORVA.
        QTest::newRow("staking defaults the currency")
            << "en"
            << "staking_approved"
            << R"({"package":"Gold","amount":100,"lock_period":30})"
            << QStringList{"Package=Gold", "Amount=100 ORVA", "Lock Period=30", "State=Finish!ok"};
        // The amount is readable but not listed for a membership type; the state comes from the
        // type's ending alone.
        QTest::newRow("only a state row") << "en"
                                          << "membership_failed"
                                          << R"({"amount":1})" << QStringList{"State=Failed!fail"};
        // Valid JSON that is an array counts as no metadata, yet the state row remains because it
        // depends only on the type.
        QTest::newRow("metadata not an object") << "en"
                                                << "deposit_completed"
                                                << "[1,2]" << QStringList{"State=Finish!ok"};
        // Broken JSON gives no detail rows, and this type names no outcome, so there is no state
        // row either and the list is empty.
        QTest::newRow("metadata not JSON") << "en"
                                           << "withdraw"
                                           << "{amount" << QStringList{};
        QTest::newRow("vi labels") << "vi"
                                   << "withdraw_completed"
                                   << R"({"amount":1,"currency":"ORVA"})"
                                   << QStringList{"Rút tiền=-1 ORVA", "Trạng thái=Hoàn thành!ok"};
        QTest::newRow("zh labels") << "zh"
                                   << "deposit_failed"
                                   << R"({"amount":2})" << QStringList{"金额=+2 ", "状态=失败!fail"};
    }
    void notificationCardRows()
    {
        QFETCH(QString, language);
        QFETCH(QString, type);
        QFETCH(QString, metadata);
        QFETCH(QStringList, rows);
        // Labels and state words are translated while the rows are built, so the language has to
        // be set first.
        m_languages.setLanguage(language);
        QStringList got;
        // Flattens each row to one string so a failure prints readable text; the outcome mark is
        // added to state rows only.
        for (const DetailRow &r : buildRows(type, parseMetadata(metadata)))
            got << r.label + QLatin1Char('=') + r.value +
                       (r.isState ? (r.ok ? QStringLiteral("!ok") : QStringLiteral("!fail")) : QString());
        // Comparing whole lists also checks the order of the rows and that no extra one appears.
        QCOMPARE(got, rows);
    }
};

// No window or QML is used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestAccountTexts)
#include "tst_account_texts.moc"
