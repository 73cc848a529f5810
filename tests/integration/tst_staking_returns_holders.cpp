/*
 * Tests the objects behind the returns history, expired packages, redemption and transfer pages
 * against a fake service with a manual clock. Most of the checks compare the texts and model roles
 * a page would show with the requests the service received, so both the display and the wire
 * format are held fixed. The time zone is set once before any test, because the date bounds and
 * displayed times depend on it. Data functions supply rows of input and expected output to the
 * test of the same name. Redemption and transfer tests also count requests, to prove that an
 * action the cubit refuses sends nothing.
 */
#include "core/analytics/analytics_service.h"
#include "core/network/api/staking_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/router/route_table.h"
#include "core/utils/clock.h"
#include "fake_service.h"
#include "features/staking/expired_packages_cubit.h"
#include "features/staking/historical_returns_cubit.h"
#include "features/staking/package_detail_cubit.h"
#include "features/staking/redemption_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/staking/staking_routes.h"
#include "features/staking/staking_storage.h"
#include "features/staking/transfer_cubit.h"
#include "platform/preferences.h"
#include "staking_rig.h"
#include "test_util.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Reply = FakeService::Reply;
using money::Decimal;

namespace {

struct Fixture : StakingRig {
    QList<FakeService::Request> earningsCalls() { return service.requestsTo(QStringLiteral("/staking/earnings")); }
};

// Builds one earnings record as the service would send it. The amount is a JSON value, so a row
// can send text, a number or null, and the fixed default time lets the tests compare one displayed
// time.
QJsonObject entry(qint64 id, const QJsonValue &amount, const QString &type, const QString &memo,
                  const QJsonValue &createdAt = QStringLiteral("2026-01-05T08:30:00Z"))
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("package_id"), 1},
            {QStringLiteral("package_no"), "SP1"},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("type"), type},
            {QStringLiteral("memo"), memo},
            {QStringLiteral("created_at"), createdAt}};
}

// Noon is the default hour, well away from the day's edges, so a row meant to test a late hour has
// to say so.
QDateTime local(int y, int mo, int d, int h = 12)
{
    return QDateTime(QDate(y, mo, d), QTime(h, 0), Qt::LocalTime);
}

} // namespace

class TestStakingReturnsHolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Bounds are local days sent in UTC: a zone east of UTC shows the shift.
        qputenv("TZ", "Asia/Ho_Chi_Minh");
        // Makes the C library take up the changed variable; without it, a zone read earlier could
        // stay in use for local times.
        tzset();
    }

    void filterBounds_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("all") << int(ReturnsDateFilter::All) << local(2026, 3, 15) << QString() << QString();
        // The zone is 7 hours ahead of UTC. Thirty days before 15 March is 13 February, whose
        // local midnight is 17:00 UTC on the 12th; the end is 23:59:59 local time on the current
        // day, or 16:59:59 UTC.
        QTest::newRow("30 days") << int(ReturnsDateFilter::Days30) << local(2026, 3, 15) << "2026-02-12T17:00:00Z"
                                 << "2026-03-15T16:59:59Z";
        // The clock stands at 23:00 here, and the bounds still fall on whole days: 15 December at
        // local midnight up to the end of 15 March. The hour of the request must not leak into the
        // query.
        QTest::newRow("90 days") << int(ReturnsDateFilter::Days90) << local(2026, 3, 15, 23) << "2025-12-14T17:00:00Z"
                                 << "2026-03-15T16:59:59Z";
        QTest::newRow("1 year") << int(ReturnsDateFilter::Year1) << local(2026, 3, 15) << "2025-03-14T17:00:00Z"
                                << "2026-03-15T16:59:59Z";
        // 2027 has no 29 February, and the start rolls forward to 1 March: local midnight there is
        // 17:00 UTC on 28 February. QDate::addYears would give 28 February instead, so replacing
        // the date arithmetic with it would shift this bound by a day.
        QTest::newRow("1 year from 29 February")
            << int(ReturnsDateFilter::Year1) << local(2028, 2, 29) << "2027-02-28T17:00:00Z"
            << "2028-02-29T16:59:59Z";
    }

    // What goes out is what the service filters by, so the test reads the query it received.
    void filterBounds()
    {
        QFETCH(int, filter);
        QFETCH(QDateTime, now);
        QFETCH(QString, start);
        QFETCH(QString, end);
        Fixture f;
        f.clock.set(now);
        HistoricalReturnsCubit cubit(f.repository, nullptr, std::nullopt, std::nullopt, f.clock);
        await(cubit.loadInitial());
        await(cubit.setDateFilter(ReturnsDateFilter::Value(filter)));
        // For the "all" row the filter does not change, so the last request is the one from the
        // initial load. It must carry no bounds.
        const QUrlQuery q = f.earningsCalls().constLast().query;
        QCOMPARE(q.queryItemValue(QStringLiteral("start_time"), QUrl::FullyDecoded), start);
        QCOMPARE(q.queryItemValue(QStringLiteral("end_time"), QUrl::FullyDecoded), end);
        // An absent parameter and an empty one both read as an empty string, so absence is checked
        // separately.
        QCOMPARE(q.hasQueryItem(QStringLiteral("start_time")), !start.isEmpty());
        // The same filter again sends nothing.
        const int calls = int(f.earningsCalls().size());
        await(cubit.setDateFilter(ReturnsDateFilter::Value(filter)));
        QCOMPARE(int(f.earningsCalls().size()), calls);
    }

    void customRangeAndSheetDates()
    {
        Fixture f;
        f.clock.set(local(2026, 3, 15));
        HistoricalReturnsCubit cubit(f.repository, nullptr, std::nullopt, std::nullopt, f.clock);
        QVERIFY(!cubit.sheetStart().isValid()); // nothing stored: the sheet's own defaults
        // Both days are included: the range begins at local midnight on the 5th and ends at
        // 23:59:59 on the 7th, each sent 7 hours earlier in UTC.
        await(cubit.setCustomDates(HistoricalReturnsCubit::dayText(QDate(2026, 1, 5)),
                                   HistoricalReturnsCubit::dayText(QDate(2026, 1, 7))));
        QCOMPARE(cubit.customStartDate(), QStringLiteral("2026-01-05"));
        QUrlQuery q = f.earningsCalls().constLast().query;
        QCOMPARE(q.queryItemValue(QStringLiteral("start_time")), QStringLiteral("2026-01-04T17:00:00Z"));
        QCOMPARE(q.queryItemValue(QStringLiteral("end_time")), QStringLiteral("2026-01-07T16:59:59Z"));
        QCOMPARE(cubit.sheetStart(), QDate(2026, 1, 5));
        // Confirming the same range again reloads.
        await(cubit.setCustomDates(QStringLiteral("2026-01-05"), QStringLiteral("2026-01-07")));
        QCOMPARE(f.earningsCalls().size(), 2);
        // A stored part that is not a number opens the sheet on today's part.
        await(cubit.setCustomDates(QStringLiteral("2026-x-05"), QStringLiteral("2026-01-07")));
        // Only the broken part is replaced: the year 2026 and day 5 are kept, while the month
        // comes from the clock, which stands in March.
        QCOMPARE(cubit.sheetStart(), QDate(2026, 3, 5));
    }

    void pagesAppendUntilTotal()
    {
        Fixture f;
        HistoricalReturnsCubit cubit(f.repository, nullptr, std::nullopt, std::nullopt, f.clock);
        // The tester watches the model's signals during the calls below and reports a test failure
        // if rows change without the matching insert or reset signals.
        QAbstractItemModelTester tester(&cubit, QAbstractItemModelTester::FailureReportingMode::QtTest);
        await(cubit.loadInitial());
        QCOMPARE(cubit.rowCount(), 20);
        QVERIFY(cubit.hasMore());
        // The fake service holds 30 entries, so the second page brings the remaining 10 and the
        // count reaches the total. That is what ends the paging, not an empty page.
        await(cubit.loadMore());
        QCOMPARE(cubit.rowCount(), 30);
        QVERIFY(!cubit.hasMore());
        QCOMPARE(f.earningsCalls().constLast().query.queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(f.earningsCalls().constLast().query.queryItemValue(QStringLiteral("page_size")), QStringLiteral("20"));
        await(cubit.loadMore()); // nothing more to ask for
        QCOMPARE(f.earningsCalls().size(), 2);

        // One package's entries come from its own path.
        HistoricalReturnsCubit one(f.repository, nullptr, 1, QStringLiteral("SP000001"), f.clock);
        await(one.loadInitial());
        QCOMPARE(f.service.countTo(QStringLiteral("/staking/packages/1/earnings")), 1);
        QCOMPARE(one.rowCount(), 15);
        QCOMPARE(one.packageNo(), QStringLiteral("SP000001"));
    }

    void answerWithoutPageOrTotal()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/staking/earnings"),
                     Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray{entry(1, 1, "reward", "")}}}));
        HistoricalReturnsCubit cubit(f.repository, nullptr, std::nullopt, std::nullopt, f.clock);
        await(cubit.loadInitial());
        // Without a page in the answer, the requested first page is assumed. Without a total there
        // is no way to know of further entries, so the cubit does not offer to load more.
        QCOMPARE(cubit.state().page, std::optional<qint64>(1));
        QVERIFY(!cubit.state().total);
        QVERIFY(!cubit.hasMore());
    }

    // A slow answer of an older filter must not replace the newer filter's entries.
    void onlyTheNewestRequestLands()
    {
        Fixture f;
        bool release = false;
        // One handler serves both requests and tells them apart by the start bound. The unfiltered
        // answer is held back until the flag is set, which guarantees that the older request
        // finishes last.
        f.service.on("GET", QStringLiteral("/staking/earnings"), [&release](const FakeService::Request &r) {
            const bool ranged = r.query.hasQueryItem(QStringLiteral("start_time"));
            Reply reply = Reply::envelope(QJsonObject{
                {QStringLiteral("list"), QJsonArray{entry(ranged ? 2 : 1, 1, "reward", ranged ? "new" : "old")}},
                {QStringLiteral("page"), 1},
                {QStringLiteral("total"), 1}});
            if (!ranged)
                reply.until([&release] { return release; });
            return reply;
        });
        HistoricalReturnsCubit cubit(f.repository, nullptr, std::nullopt, std::nullopt, f.clock);
        // Started without awaiting, since its answer is being held back. The wait below ensures
        // that the service has received it before the filter changes; otherwise the order of the
        // two requests would be left to chance.
        cubit.startLoadInitial();
        QTRY_COMPARE(f.earningsCalls().size(), 1);
        await(cubit.setDateFilter(ReturnsDateFilter::Days30));
        QCOMPARE(cubit.data(cubit.index(0), HistoricalReturnsCubit::SourceLabelRole).toString(), QStringLiteral("new"));
        // The older request is still open here, but it no longer counts as loading.
        QVERIFY(!cubit.isLoading());
        release = true;
        // The late answer should change nothing, so there is no event to wait for. The pause gives
        // it time to arrive before the entries are checked again.
        QTest::qWait(150);
        QCOMPARE(cubit.rowCount(), 1);
        QCOMPARE(cubit.data(cubit.index(0), HistoricalReturnsCubit::SourceLabelRole).toString(), QStringLiteral("new"));
    }

    void failedLoadKeepsEntries()
    {
        Fixture f;
        HistoricalReturnsCubit cubit(f.repository, nullptr, std::nullopt, std::nullopt, f.clock);
        await(cubit.loadInitial());
        f.service.on("GET", QStringLiteral("/staking/earnings"), Reply::envelope({}, 5003, QStringLiteral("nope")));
        // The new filter is tried against a failing service. The 20 entries of the previous load
        // stay, so the page can show the error without losing its list.
        await(cubit.setDateFilter(ReturnsDateFilter::Days90));
        QVERIFY(cubit.hasError());
        QCOMPARE(cubit.rowCount(), 20);
        QVERIFY(!cubit.isLoading());
        QVERIFY(!cubit.errorText().isEmpty());
    }

    void entryTexts_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("label");
        QTest::addColumn<EarningsSource::Value>("source");
        // The amount is cut after four decimals, not rounded: 0.32876712 shows as 0.3287, where
        // rounding would give 0.3288. An entry that is no transfer and not negative gets a plus
        // sign.
        QTest::newRow("reward") << entry(1, "0.32876712", "reward", "Hourly reward") << false << "+0.3287 ORVA"
                                << "Hourly reward" << EarningsSource::HourlyReward;
        // The memo alone makes this a transfer, although its type says reward. The stored 5 is
        // positive, but money leaves the earnings, so it is shown as -5.
        QTest::newRow("transfer stored positive") << entry(2, 5, "reward", "Transfer to wallet") << true << "-5 ORVA"
                                                  << "Transfer to wallet" << EarningsSource::Transfer;
        // Here the type marks the transfer, in capitals, and the amount is already negative. It
        // must not be negated a second time. With an empty memo the label falls back to the type.
        QTest::newRow("transfer in type, empty memo")
            << entry(3, "-2.5", "EARNINGS_TRANSFER", "") << true << "-2.5 ORVA"
            << "EARNINGS_TRANSFER" << EarningsSource::Transfer;
        QTest::newRow("negative other entry keeps its sign") << entry(4, -1.5, "adjust", "") << false << "-1.5 ORVA"
                                                             << "adjust" << EarningsSource::Other;
        // A null amount counts as 0 instead of making the entry unreadable.
        QTest::newRow("no amount") << entry(5, QJsonValue(), "reward", "Mining reward") << false << "+0 ORVA"
                                   << "Mining reward" << EarningsSource::MiningReward;
    }

    void entryTexts()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, transfer);
        QFETCH(QString, amount);
        QFETCH(QString, label);
        QFETCH(EarningsSource::Value, source);
        Fixture f;
        f.service.on("GET", QStringLiteral("/staking/earnings"),
                     Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray{json}},
                                                 {QStringLiteral("page"), 1},
                                                 {QStringLiteral("total"), 1}}));
        HistoricalReturnsCubit cubit(f.repository, nullptr, std::nullopt, std::nullopt, f.clock);
        await(cubit.loadInitial());
        // The answer holds one entry, so the first row is the one under test. The source is
        // compared as a number, which is how the model hands it out.
        const QModelIndex i = cubit.index(0);
        QCOMPARE(cubit.data(i, HistoricalReturnsCubit::IsTransferRole).toBool(), transfer);
        QCOMPARE(cubit.data(i, HistoricalReturnsCubit::AmountTextRole).toString(), amount);
        QCOMPARE(cubit.data(i, HistoricalReturnsCubit::SourceLabelRole).toString(), label);
        QCOMPARE(cubit.data(i, HistoricalReturnsCubit::SourceRole).toInt(), int(source));
        // 08:30 UTC is 15:30 in the test's zone.
        QCOMPARE(cubit.data(i, HistoricalReturnsCubit::TimeTextRole).toString(), QStringLiteral("Jan 5, 2026 15:30"));
    }

    void expiredPackagesListAndLinks()
    {
        Fixture f;
        ExpiredPackagesCubit cubit(f.repository);
        QAbstractItemModelTester tester(&cubit, QAbstractItemModelTester::FailureReportingMode::QtTest);
        await(cubit.load());
        const auto call = f.service.requestsTo(QStringLiteral("/staking/packages")).constLast();
        QCOMPARE(call.query.toString(), QStringLiteral("status=pending_renewal&page_size=50"));
        QCOMPARE(cubit.count(), 1);
        QCOMPARE(cubit.data(cubit.index(0), ExpiredPackagesCubit::NumberRole).toString(), QStringLiteral("#SP000002"));
        // The package is handed out as JSON text. Reading it back with the item's own parser
        // proves that the text is complete enough for whoever receives it.
        QCOMPARE(StakingPackageItem::fromJson(WJsonIn::parse(cubit.packageAt(0).toStdString())).id, 2);

        // Without a number: "#" and the id, and only the id in the link.
        f.service.on("GET", QStringLiteral("/staking/packages"),
                     Reply::envelope(QJsonObject{
                         {QStringLiteral("list"),
                          QJsonArray{QJsonObject{{QStringLiteral("id"), 77}, {QStringLiteral("auto_renew"), true}}}}}));
        await(cubit.load());
        QCOMPARE(cubit.data(cubit.index(0), ExpiredPackagesCubit::NumberRole).toString(), QStringLiteral("#77"));
        // The number parameter is left out of the address when there is none, instead of being
        // sent empty.
        QCOMPARE(cubit.data(cubit.index(0), ExpiredPackagesCubit::HistoryLocationRole).toString(),
                 QStringLiteral("/staking/history?packageId=77"));
        QVERIFY(cubit.data(cubit.index(0), ExpiredPackagesCubit::AutoRenewRole).toBool());

        // A failed reload shows the failure but keeps what it had.
        f.service.on("GET", QStringLiteral("/staking/packages"), Reply::dropped());
        await(cubit.load());
        QVERIFY(cubit.failed());
        // The one package left is the one with id 77 from the load before, kept through the
        // dropped connection.
        QCOMPARE(cubit.count(), 1);
    }

    // The package number goes into the address encoded once and comes out of the router decoded once.
    void historyAddressRoundTrip_data()
    {
        QTest::addColumn<QString>("packageNo");
        QTest::newRow("plain") << "SP000002";
        // Left unencoded, the ampersand would start a new parameter and the hash would cut off the
        // rest of the address as a fragment.
        QTest::newRow("delimiters") << "A&B=C#D";
        // The text itself contains "%25", so decoding twice would turn it into "50% +1". A plus
        // sign is also often read as a space, which would lose it here.
        QTest::newRow("percent and plus") << "50%25 +1";
        QTest::newRow("non-latin") << "包-7";
    }

    void historyAddressRoundTrip()
    {
        QFETCH(QString, packageNo);
        const QUrl url(StakingRoutes::history(12, packageNo));
        RouteTable table;
        registerStakingRoutes(table);
        // The lookup uses the path alone; the query is handed over separately when the arguments
        // are read.
        const RouteSpec *route = table.find(url.path());
        QVERIFY(route);
        const QVariantMap args = RouteTable::arguments(*route, QUrlQuery(url));
        QCOMPARE(args.value(QStringLiteral("packageId")).toLongLong(), 12);
        QCOMPARE(args.value(QStringLiteral("packageNo")).toString(), packageNo);
    }

    void redemptionWaitsForTheDetail()
    {
        Fixture f;
        // Makes the detail fail for whichever package is asked for, so the cubit never gets the
        // figures it needs before offering the redemption.
        f.service.onPrefix("GET", QStringLiteral("/staking/packages/"), [](const FakeService::Request &) {
            return Reply::envelope({}, 5003, QStringLiteral("package not found"));
        });
        int reloads = 0;
        RedemptionCubit cubit(f.repository, nullptr, 1, f.clock, [&reloads] { ++reloads; });
        QSignalSpy failed(&cubit, &RedemptionCubit::failed);
        QVERIFY(!cubit.canConfirm());
        cubit.start();
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!cubit.canConfirm()); // no detail: the irreversible action is not offered
        QVERIFY(!cubit.showSpinner());
        // Calls the action directly, as if the page had not disabled its button. The short wait
        // would let a wrongly sent request reach the service before it is counted.
        cubit.redeem();
        QTest::qWait(50);
        QCOMPARE(f.service.countTo(QStringLiteral("/staking/packages/1/redeem")), 0);
        // The ignored call must not report a failure of its own either, so the one signal from the
        // failed load stays the only one.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(reloads, 0);
    }

    void redemptionFiguresAndSuccess()
    {
        Fixture f;
        // The principal comes as text and the earnings as a number, and both have to be read. The
        // amount shown before confirming is the difference, 100 - 12.5 = 87.5.
        f.service.on("GET", QStringLiteral("/staking/packages/1"),
                     Reply::envelope(QJsonObject{{QStringLiteral("id"), 1},
                                                 {QStringLiteral("package_no"), "SP000001"},
                                                 {QStringLiteral("tier_name"), "Starter"},
                                                 {QStringLiteral("principal"), "100"},
                                                 {QStringLiteral("total_earned"), 12.5}}));
        int reloads = 0;
        RedemptionCubit cubit(f.repository, nullptr, 1, f.clock, [&reloads] { ++reloads; });
        QSignalSpy redeemed(&cubit, &RedemptionCubit::redeemed);
        cubit.start();
        QTRY_VERIFY(cubit.canConfirm());
        QCOMPARE(cubit.principalText(), QStringLiteral("100"));
        QCOMPARE(cubit.actualAmountText(), QStringLiteral("87.5"));
        cubit.redeem();
        QTRY_COMPARE(redeemed.size(), 1);
        // The page's data is reloaded once for the one successful redemption.
        QCOMPARE(reloads, 1);
        const auto record = redeemed.at(0).at(0).value<RedemptionSuccessRoute>();
        QVERIFY(record.valid());
        QCOMPARE(record.packageNo, QStringLiteral("SP000001"));
        // The success record takes the refund from the service's answer to the redemption, not
        // from the 87.5 worked out beforehand. The two differ here on purpose, so a mix-up would
        // show.
        QCOMPARE(record.refundAmount(), QStringLiteral("1000"));
        QCOMPARE(record.totalEarned(), QStringLiteral("12.5"));
        QVERIFY(record.totalEarnedPositive());
        QCOMPARE(f.service.countTo(QStringLiteral("/staking/packages/1/redeem")), 1);
    }

    void redemptionAmountBelowZero()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/staking/packages/1"),
                     Reply::envelope(
                         QJsonObject{{QStringLiteral("principal"), "10"}, {QStringLiteral("total_earned"), "12.25"}}));
        RedemptionCubit cubit(f.repository, nullptr, 1, f.clock, {});
        cubit.start();
        QTRY_VERIFY(cubit.hasDetail());
        // Earnings above the principal give a negative figure, 10 - 12.25 = -2.25. It is shown as
        // it is and not raised to 0.
        QCOMPARE(cubit.actualAmountText(), QStringLiteral("-2.25"));
        QCOMPARE(cubit.tierName(), QString()); // the page shows "Package"
    }

    void transferStartsWithoutPriceThenLoads()
    {
        Fixture f;
        int refreshes = 0;
        TransferCubit cubit(f.repository, nullptr, [&refreshes]() -> QCoro::Task<> {
            ++refreshes;
            co_return;
        });
        // A page may open before anything is known: a balance of 0 and no price. The price and
        // estimate are then empty texts, not zeros that could pass for real values.
        cubit.init(Decimal(), std::nullopt);
        QVERIFY(!cubit.hasPrice());
        QCOMPARE(cubit.priceText(), QString());
        QCOMPARE(cubit.estimateText(), QString());
        cubit.updateAmountText(QStringLiteral("1"));
        QVERIFY(!cubit.canConfirm()); // the balance has not loaded
        await(cubit.loadSources());
        QCOMPARE(cubit.balanceText(), QStringLiteral("12.36"));
        QVERIFY(cubit.hasPrice());
        // The amount typed before loading is still there, so the arrival of the balance alone
        // makes it confirmable.
        QVERIFY(cubit.canConfirm());

        // Exactly the balance is sent as the number it is.
        cubit.updateAmountText(QStringLiteral("12,36"));
        await(cubit.confirmTransfer());
        QVERIFY(cubit.isSuccess());
        QCOMPARE(refreshes, 1);
        const auto body = f.service.requestsTo(QStringLiteral("/staking/earnings/transfer")).constLast().body;
        // The amount goes out as a JSON number without quotes, so the body is compared byte for
        // byte.
        QCOMPARE(body, QByteArray(R"({"amount":12.36})"));
    }

    // A balance with more digits than a double holds goes out digit for digit: rounded through a
    // double it would be 1.1234567890123457, more than the balance, and refused.
    void transferSendsTheBalanceExactly()
    {
        Fixture f;
        // Empties the earnings first, so the amount added next is the whole balance and no other
        // digits mix with it.
        QVERIFY(await(f.repository->transferEarnings(Decimal::parseOr0(u"12.36"))));
        addFakeStakingEarnings(f.service, Decimal::parseOr0(u"1.123456789012345678"));
        TransferCubit cubit(f.repository, nullptr, {});
        await(cubit.loadSources());
        // The maximum keeps 18 decimals, although typed input is held to eight. Passing it through
        // the input filter would leave a remainder behind.
        QCOMPARE(cubit.applyMax(), QStringLiteral("1.123456789012345678"));
        await(cubit.confirmTransfer());
        QVERIFY2(cubit.isSuccess(), qPrintable(cubit.errorText()));
        QCOMPARE(f.service.requestsTo(QStringLiteral("/staking/earnings/transfer")).constLast().body,
                 QByteArray(R"({"amount":1.123456789012345678})"));
        await(cubit.loadSources());
        // A balance of exactly 0 afterwards shows that the service received the full amount and
        // not a rounded one.
        QCOMPARE(cubit.state().earningsBalance, Decimal());
    }

    void transferPriceFailureLeavesNoEstimate()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/wallet/prices"), Reply::dropped());
        // This page has no refresh callback; an empty function is passed in its place.
        TransferCubit cubit(f.repository, nullptr, {});
        await(cubit.loadSources());
        QVERIFY(!cubit.hasPrice());
        QVERIFY(cubit.state().summaryLoaded); // only the estimate needs the price
        // A price of 0 is no price either.
        cubit.init(Decimal(5), Decimal());
        // Treating 0 as a price would show an estimate of 0 for whatever is typed, so it is
        // handled like a missing one.
        QVERIFY(!cubit.hasPrice());
        cubit.init(Decimal(5), Decimal::parseOr0(u"0.125"));
        cubit.updateAmountText(QStringLiteral("3"));
        // 3 at a price of 0.125 gives 0.375.
        QCOMPARE(cubit.estimateText(), QStringLiteral("0.375"));
    }

    void transferValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("belowMinimum");
        QTest::newRow("minimum passes") << "0.01" << int(TransferValidation::None) << false;
        // This row and the next ones give the same error value. The separate flag tells a readable
        // amount that is too small from text that is no usable amount, so the page can explain the
        // difference.
        QTest::newRow("below minimum") << "0.009" << int(TransferValidation::InvalidAmount) << true;
        QTest::newRow("lone point") << "." << int(TransferValidation::InvalidAmount) << false;
        QTest::newRow("letters") << "abc" << int(TransferValidation::InvalidAmount) << false;
        QTest::newRow("negative") << "-3" << int(TransferValidation::InvalidAmount) << false;
        // Above the balance of 12.36 by one unit in the eighth decimal, the finest step the input
        // filter lets through. A comparison with rounded figures would miss it.
        QTest::newRow("just above balance") << "12.36000001" << int(TransferValidation::InsufficientBalance) << false;
    }

    // Local checks never reach the service.
    void transferValidation()
    {
        QFETCH(QString, typed);
        QFETCH(int, expected);
        QFETCH(bool, belowMinimum);
        Fixture f;
        // The service refuses whatever reaches it. For the row that passes the local checks, the
        // error therefore proves that the request was sent, and the balance stays unchanged.
        f.service.on("POST", QStringLiteral("/staking/earnings/transfer"),
                     Reply::envelope({}, 5005, QStringLiteral("refused")));
        TransferCubit cubit(f.repository, nullptr, {});
        await(cubit.loadSources());
        cubit.updateAmountText(typed);
        QCOMPARE(cubit.belowMinimum(), belowMinimum);
        await(cubit.confirmTransfer());
        if (expected == TransferValidation::None) {
            QCOMPARE(f.service.countTo(QStringLiteral("/staking/earnings/transfer")), 1);
            QVERIFY(cubit.hasError()); // the service's refusal, shown and cleared by the page
            QVERIFY(!cubit.isTransferring());
        } else {
            // The confirmation itself must stop at the local check and record the reason; the
            // count of 0 shows that nothing went out.
            QCOMPARE(int(cubit.validationError()), expected);
            QCOMPARE(f.service.countTo(QStringLiteral("/staking/earnings/transfer")), 0);
        }
    }

    void transferInputFilter_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("accepted");
        // Each row gives the text before an edit, the text after it and what the field should
        // hold. An accepted edit may still be rewritten, as here from a comma to a point.
        QTest::newRow("comma is a point") << "1"
                                          << "1,"
                                          << "1.";
        QTest::newRow("second separator refused") << "1.5"
                                                  << "1.5,"
                                                  << "1.5";
        // The second point is put in the middle, so it is not enough to look at the last character
        // typed.
        QTest::newRow("second point refused") << "1.5"
                                              << "1..5"
                                              << "1.5";
        QTest::newRow("eight decimals") << "0.1234567"
                                        << "0.12345678"
                                        << "0.12345678";
        // A refused edit returns the previous text as a whole instead of cutting the new one to
        // length.
        QTest::newRow("ninth decimal refused") << "0.12345678"
                                               << "0.123456789"
                                               << "0.12345678";
    }

    void transferInputFilter()
    {
        QFETCH(QString, previous);
        QFETCH(QString, next);
        QFETCH(QString, accepted);
        QCOMPARE(TransferCubit::filterInput(previous, next), accepted);
    }

    void transferMax()
    {
        Fixture f;
        TransferCubit cubit(f.repository, nullptr, {});
        cubit.init(Decimal::parseOr0(u"0.005"), std::nullopt);
        // 0.005 is under the minimum of 0.01, so no amount could be sent. The call returns an
        // empty text and the amount is set to 0.
        QCOMPARE(cubit.applyMax(), QString());
        QCOMPARE(cubit.amountText(), QStringLiteral("0"));
        cubit.init(Decimal(100), std::nullopt);
        // A whole balance is written with one decimal, 100.0, while 12.36 below keeps its digits
        // as they are.
        QCOMPARE(cubit.applyMax(), QStringLiteral("100.0"));
        cubit.init(Decimal::parseOr0(u"12.36"), std::nullopt);
        QCOMPARE(cubit.applyMax(), QStringLiteral("12.36"));
    }
};

QTEST_GUILESS_MAIN(TestStakingReturnsHolders)
#include "tst_staking_returns_holders.moc"
