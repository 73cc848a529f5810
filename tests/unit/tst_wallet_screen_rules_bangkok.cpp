/*
 * Checks the wallet screen's display rules against fixed expected values: date ranges, day
 * grouping, amount lines, shortened text, link filtering, network labels and the QR symbol. Qt
 * Test calls initTestCase first, then the other private slots; a slot ending in _data fills a
 * table, and the slot of the same name without that ending runs once per row. The tests share no
 * member state, so each can run alone. The expected UTC and clock values hold only at UTC+7, which
 * is why the zone is checked before anything else.
 */
#include "core/utils/token_registry.h"
#include "features/wallet/wallet_view_logic.h"
#include "features/wallet/widgets/qr_code_item.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace WalletView;

// Runs with TZ=Asia/Bangkok (UTC+7, no daylight saving), set by the test's CTest environment.
class TstWalletScreenRulesBangkok final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase stops the remaining tests, so a wrong zone shows up once here
        // and not as many seven-hour differences. The offset is in seconds: 7 * 3600 = 25200.
        QCOMPARE(QDateTime(QDate(2025, 3, 5), QTime(0, 0), Qt::LocalTime).offsetFromUtc(), 7 * 3600);
    }

    // The default start of the range: one month back, rolled forward when that month is shorter.
    void monthEarlierRolled_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        QTest::newRow("plain") << QDate(2025, 5, 15) << QDate(2025, 4, 15);
        // 31 February 2025 is three days past the 28th, so the start rolls to 3 March.
        // QDate::addMonths would give 28 February instead, so it can't replace this rule.
        QTest::newRow("31 March") << QDate(2025, 3, 31) << QDate(2025, 3, 3);
        QTest::newRow("31 March, leap year") << QDate(2024, 3, 31) << QDate(2024, 3, 2);
        QTest::newRow("30 March") << QDate(2025, 3, 30) << QDate(2025, 3, 2);
        // February 2024 has a 29th, so nothing rolls over.
        QTest::newRow("29 March, leap year") << QDate(2024, 3, 29) << QDate(2024, 2, 29);
        QTest::newRow("31 May") << QDate(2025, 5, 31) << QDate(2025, 5, 1);
        QTest::newRow("January into last year") << QDate(2025, 1, 31) << QDate(2024, 12, 31);
        QTest::newRow("1 March") << QDate(2025, 3, 1) << QDate(2025, 2, 1);
    }
    void monthEarlierRolled()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, start);
        // The qualifier is needed: inside the class the plain name finds this slot, which takes no
        // argument, before the function under test.
        QCOMPARE(WalletView::monthEarlierRolled(today), start);
    }

    // Unlike the default range start, a day past the end of the month stops at the last day: 31
    // February 2025 gives the 28th, not 3 March.
    void wheelDayIsClamped()
    {
        QCOMPARE(clampedDate(2024, 2, 31), QDate(2024, 2, 29));
        QCOMPARE(clampedDate(2025, 2, 31), QDate(2025, 2, 28));
        QCOMPARE(clampedDate(2025, 4, 31), QDate(2025, 4, 30));
        QCOMPARE(clampedDate(2025, 12, 31), QDate(2025, 12, 31));
    }

    // A local-day range is sent as UTC: 5 March at UTC+7 runs from 4 March 17:00 to 5 March 16:59:59.
    void rangeIsSentAsUtc()
    {
        QCOMPARE(rangeStartUtc(QDate(2025, 3, 5)), QStringLiteral("2025-03-04T17:00:00Z"));
        // The end is the last second of the local day, so the next day's start, 17:00:00Z, follows
        // without overlap.
        QCOMPARE(rangeEndUtc(QDate(2025, 3, 5)), QStringLiteral("2025-03-05T16:59:59Z"));
        // A range of one day is labelled with a single date.
        QCOMPARE(rangeLabel(QDate(2025, 3, 5), QDate(2025, 3, 5)), QStringLiteral("2025/03/05"));
        QCOMPARE(rangeLabel(QDate(2025, 3, 1), QDate(2025, 3, 31)), QStringLiteral("2025/03/01 - 2025/03/31"));
    }

    // Rows are grouped by their local day; headings are Today, Yesterday or an English date.
    void dayGroups_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("key");
        QTest::addColumn<WalletDay::Value>("day");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("time");
        // 18:30 UTC plus 7 hours is 01:30 on 5 March. For Today and Yesterday the text stays empty
        // and only the enum value carries the heading.
        QTest::newRow("UTC evening is the next local day") << "2025-03-04T18:30:00Z"
                                                           << "2025-03-05" << WalletDay::Today << ""
                                                           << "01:30";
        // 16:59 plus 7 hours is 23:59, the last minute before local midnight; one minute more
        // would move the row to 5 March.
        QTest::newRow("no zone counts as UTC") << "2025-03-04T16:59:00"
                                               << "2025-03-04" << WalletDay::Yesterday << ""
                                               << "23:59";
        QTest::newRow("this year") << "2025-01-02T00:00:00Z"
                                   << "2025-01-02" << WalletDay::Date << "02 Jan"
                                   << "07:00";
        QTest::newRow("other year") << "2024-12-28T10:00:00Z"
                                    << "2024-12-28" << WalletDay::Date << "28 Dec 2024"
                                    << "17:00";
        QTest::newRow("future") << "2025-03-09T10:00:00Z"
                                << "2025-03-09" << WalletDay::Date << "09 Mar"
                                << "17:00";
        // A timestamp that can't be parsed gives an empty key and heading, while the time column
        // shows the raw text.
        QTest::newRow("unreadable") << "yesterday-ish"
                                    << "" << WalletDay::Date << ""
                                    << "yesterday-ish";
    }
    void dayGroups()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, key);
        QFETCH(WalletDay::Value, day);
        QFETCH(QString, heading);
        QFETCH(QString, time);
        QCOMPARE(dayKey(createdAt), key);
        // Today is passed in as 5 March 2025, so the expected headings don't depend on the
        // machine's clock.
        QCOMPARE(dayHeading(key, QDate(2025, 3, 5)).day, day);
        QCOMPARE(dayHeading(key, QDate(2025, 3, 5)).text, heading);
        QCOMPARE(timeOfDay(createdAt), time);
    }

    // The sign comes from the type alone; the amount is cut to the token's decimals.
    void cardAmountLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("line");
        QTest::addColumn<WalletTxKind::Value>("key");
        QTest::newRow("withdraw") << "WITHDRAW"
                                  << "-25.000000"
                                  << "USDT" << 6 << "-25 USDT" << WalletTxKind::Withdraw;
        QTest::newRow("deposit of a negative") << "deposit"
                                               << "-5"
                                               << "USDT" << 6 << "+5 USDT" << WalletTxKind::Deposit;
        // Refund and fee share the key Other, so only the credit flag tells their signs apart.
        QTest::newRow("refund credits") << "refund"
                                        << "3"
                                        << "ORVA" << 2 << "+3 ORVA" << WalletTxKind::Other;
        QTest::newRow("fee debits") << "fee"
                                    << "3"
                                    << "ORVA" << 2 << "-3 ORVA" << WalletTxKind::Other;
        // A value of -1 stands for unknown decimals. The amount is then cut after four places, not
        // rounded: 1.23456 gives 1.2345, where rounding would give 1.2346.
        QTest::newRow("transfer_in") << "transfer_in"
                                     << "1.23456"
                                     << "X" << -1 << "+1.2345 X" << WalletTxKind::Transfer;
        QTest::newRow("no symbol, no blank") << "deposit"
                                             << "7"
                                             << "" << -1 << "+7" << WalletTxKind::Deposit;
        // A null QString stands for a missing amount, which is shown as 0; a missing type counts
        // as a debit.
        QTest::newRow("no amount") << "" << QString() << "USDT" << 6 << "-0 USDT" << WalletTxKind::None;
    }
    void cardAmountLine()
    {
        QFETCH(QString, type);
        QFETCH(QString, amount);
        QFETCH(QString, symbol);
        QFETCH(int, decimals);
        QFETCH(QString, line);
        QFETCH(WalletTxKind::Value, key);
        const auto kind = txKind(type.isEmpty() ? std::nullopt : std::optional<QString>(type));
        QCOMPARE(kind.key, key);
        const std::optional<QString> a = amount.isNull() ? std::nullopt : std::optional<QString>(amount);
        QCOMPARE(amountLine(kind.credit, a, symbol, decimals < 0 ? std::nullopt : std::optional<int>(decimals)), line);
    }

    // Fallback text is the raw value with its first letter in upper case; the underscore stays.
    // Status matching ignores case.
    void kindAndStatusFallbacks()
    {
        QCOMPARE(txKind(QStringLiteral("transfer_out")).fallback, QStringLiteral("Transfer_out"));
        QCOMPARE(txKind(QStringLiteral("Refund")).fallback, QStringLiteral("Refund"));
        QCOMPARE(txStatus(QStringLiteral("COMPLETED")).key, WalletTxStatus::Completed);
        QCOMPARE(txStatus(QStringLiteral("processing")).fallback, QStringLiteral("Processing"));
        QCOMPARE(txStatus(std::nullopt).key, WalletTxStatus::None);
    }

    // The card shortens above 17 characters with "…", the address book above 16 with "...".
    void shortening()
    {
        const QString hash17 = QStringLiteral("0123456789abcdefg");
        QCOMPARE(shortenDetail(hash17), hash17);
        // 18 characters become the first 8, one ellipsis character and the last 6, which makes 15.
        QCOMPARE(shortenDetail(hash17 + u'h'), QStringLiteral("01234567") + QChar(0x2026) + QStringLiteral("cdefgh"));
        QCOMPARE(shortenDetail(hash17 + u'h').size(), 15);
        QCOMPARE(shortenBookAddress(QStringLiteral("0123456789abcdef")), QStringLiteral("0123456789abcdef"));
        QCOMPARE(shortenBookAddress(QStringLiteral("0123456789abcdefg")), QStringLiteral("01234567...bcdefg"));
        QCOMPARE(shortenBookAddress(std::nullopt), QString());
    }

    void onlyWebAddressesOpen_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://scan.example/tx/0xab" << true;
        QTest::newRow("http") << "http://scan.example" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        // The scheme alone is not enough; a host must follow it.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesOpen()
    {
        QFETCH(QString, url);
        QFETCH(bool, web);
        QCOMPARE(isWebAddress(url), web);
    }

    // The deposit screen looks ids up exactly: other letter cases fall back to the name or the id.
    void depositNetworkLabels()
    {
        // An exact id match wins over the name passed with it. Without a match the name is used,
        // then the id in upper case.
        QCOMPARE(depositNetworkLabel(QStringLiteral("tron"), QStringLiteral("TRON")), QStringLiteral("TRC20"));
        QCOMPARE(depositNetworkLabel(QStringLiteral("Tron"), QStringLiteral("TRON net")), QStringLiteral("TRON net"));
        QCOMPARE(depositNetworkLabel(QStringLiteral("Tron"), std::nullopt), QStringLiteral("TRON"));
        QCOMPARE(depositNetworkLabel(std::nullopt, std::nullopt), QString());
    }

    // Level H, automatic version: more text needs a larger symbol; the empty text encodes a space.
    void qrCodeSizes()
    {
        // encode writes the modules per side here. A QR symbol of version v has 17 + 4 * v of
        // them: 21, 33 and 57 for versions 1, 4 and 10.
        int size = 0;
        QVERIFY(!QrCodeItem::encode(QString(), &size).isEmpty());
        QCOMPARE(size, 21); // version 1
        const QVector<bool> tron = QrCodeItem::encode(QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"), &size);
        QCOMPARE(size, 33); // version 4 holds exactly these 34 bytes at level H
        // The modules come back as one flat square, here 33 * 33 = 1089 entries.
        QCOMPARE(tron.size(), size * size);
        // Lower-case letters need byte mode, where version 9 at level H holds 98 bytes, so 100
        // bytes move up to version 10.
        QrCodeItem::encode(QString(100, u'a'), &size);
        QCOMPARE(size, 57); // version 10 at level H
    }

    // What the item draws scans back to the address (with a decoder on the machine).
    void qrCodeScansBack()
    {
        const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        // Without the decoder the test is reported as skipped, not failed.
        if (zbar.isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed");
        QrCodeItem item;
        item.setSize(QSizeF(300, 300));
        const QString address = QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7");
        item.setText(address);
        // 300 pixels for the item plus 20 on each side; the white border helps the decoder find
        // the symbol.
        QImage image(340, 340, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it must be filled before painting.
        image.fill(Qt::white);
        {
            // The inner scope destroys the painter, which ends painting before the image is saved.
            QPainter painter(&image);
            painter.translate(20, 20);
            item.paint(&painter);
        }
        // The directory is deleted when this object goes out of scope, so it must outlive the
        // scan.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("qr.png"));
        QVERIFY(image.save(file));
        QProcess zbarimg;
        // With --raw the output is the decoded text without the symbol type in front; -q drops the
        // summary.
        zbarimg.start(zbar, {QStringLiteral("-q"), QStringLiteral("--raw"), file});
        // False on a timeout after 10 seconds, and also when the process could not start.
        QVERIFY(zbarimg.waitForFinished(10000));
        // Trimming removes the newline printed after the decoded text; the comparison is
        // case-sensitive.
        QCOMPARE(QString::fromUtf8(zbarimg.readAllStandardOutput()).trimmed(), address);
    }
};

// The generated main creates the application object and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TstWalletScreenRulesBangkok)
#include "tst_wallet_screen_rules_bangkok.moc"
