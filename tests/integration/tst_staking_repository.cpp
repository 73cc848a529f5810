/*
 * Runs the staking repository and the staking cubit over loopback HTTP against a fake service,
 * with preferences in a temporary folder and a clock that is not moved. Tests swap in answers per
 * method and path, then compare what was returned with the requests received, the saved cache text
 * and the last analytics event. Repository tests cover caching, queries and kinds of failure;
 * cubit tests cover published states, reloads after a purchase, closing and resetting. The last
 * test takes one package through purchase, expiry, renewal and redemption while following the
 * wallet balance.
 */
#include "core/analytics/analytics_service.h"
#include "core/config/preference_keys.h"
#include "core/network/api/staking_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/utils/clock.h"
#include "fake_service.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/staking/staking_storage.h"
#include "platform/preferences.h"
#include "test_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Reply = FakeService::Reply;
using money::Decimal;

namespace {

// Declaration order matters: members are destroyed in reverse, so the repository, storage and
// client go before the clock, the service and the folder holding the preferences file.
struct Fixture {
    QTemporaryDir dir;
    FakeService service;
    ManualClock clock;
    std::unique_ptr<HttpClient> client;
    std::shared_ptr<Preferences> prefs;
    std::shared_ptr<StakingStorage> storage;
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>();
    std::shared_ptr<StakingRepository> repository;
    int walletRefreshes = 0;

    // Pass false when a test wants to register the answers it needs itself, without the prepared
    // ones getting in the way.
    explicit Fixture(bool happyPath = true)
    {
        if (happyPath)
            installHappyPath(service);
        service.start();
        // The service is started before its base URL is read, because the client is built around
        // that URL.
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        prefs = std::make_shared<Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
        storage = std::make_shared<StakingStorage>(prefs, clock);
        repository = std::make_shared<StakingRepository>(std::make_shared<StakingApi>(*client),
                                                         std::make_shared<WalletApi>(*client), storage, analytics);
    }

    // The refresh callback captures this fixture, so the fixture must outlive the cubit; the tests
    // ensure that by declaring the cubit second. The callback only counts and finishes without
    // waiting, so it adds no request of its own.
    std::unique_ptr<StakingCubit> cubit()
    {
        return std::make_unique<StakingCubit>(repository, [this]() -> QCoro::Task<> {
            ++walletRefreshes;
            co_return;
        });
    }

    // Asks the service directly, past the repository and the cubit, so the figure is the service's
    // own and not a cached one. A missing ORVA row gives -1, which cannot be confused with an
    // empty wallet's 0.
    Decimal orvaBalance()
    {
        const auto r = await(client->get(QStringLiteral("/wallet/balance")));
        for (const QJsonValue &row : r->json().toObject()[QStringLiteral("data")][QStringLiteral("balances")].toArray())
            if (row[QStringLiteral("token")] == QLatin1String("ORVA"))
                return Decimal::parseOr0(row[QStringLiteral("available")].toString());
        return Decimal(-1);
    }
};

const QJsonObject kTier{{QStringLiteral("id"), QStringLiteral("a")}, {QStringLiteral("name"), QStringLiteral("A")}};

} // namespace

class TestStakingRepository : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tiersAreCachedAndServedWhenTheServiceFails()
    {
        Fixture f;
        const auto fresh = await(f.repository->getTiers());
        QVERIFY(fresh);
        QCOMPARE(fresh->tiers.size(), 3);
        QCOMPARE(fresh->tiers[2].price->toString(), QStringLiteral("20000")); // sent as text
        // The cache holds the serialised list as text, so comparing the text catches any change in
        // how it is written. The time saved beside it comes from the manual clock, which makes an
        // exact comparison possible.
        QCOMPARE(f.prefs->getString(PrefKeys::stakingTiersCache).value(),
                 QString::fromStdString(fresh->toJson().dump()));
        QCOMPARE(f.prefs->getInt(PrefKeys::stakingTiersCacheSavedAt).value(), f.clock.nowMs());

        // The cache has to cover two different failures: an answer that arrives with an error
        // code, and a connection dropped without an answer.
        f.service.on("GET", QStringLiteral("/staking/tiers"), Reply::envelope(QJsonValue(), 5001, QStringLiteral("x")));
        QCOMPARE(await(f.repository->getTiers()).value(), *fresh);
        f.service.on("GET", QStringLiteral("/staking/tiers"), Reply::dropped());
        QCOMPARE(await(f.repository->getTiers()).value(), *fresh);
    }

    // Every amount the service sent comes back from the cache unchanged, whatever a double makes
    // of it.
    void tierCacheKeepsEveryDigit_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::newRow("short") << QStringLiteral("0.32876712");
        QTest::newRow("whole") << QStringLiteral("1000");
        QTest::newRow("18 digits") << QStringLiteral("12345678.1234567891");
        // A double keeps about 17 significant digits, so passing this amount through one would
        // lose its tail.
        QTest::newRow("30 digits") << QStringLiteral("123456789012345678.901234567891");
        QTest::newRow("whole beyond 64 bits") << QStringLiteral("123456789012345678901234567890");
        // The smallest positive double is about 4.9e-324, so this amount would become 0 as a
        // double.
        QTest::newRow("below a double's range") << QStringLiteral("1e-350");
        QTest::newRow("negative tiny") << QStringLiteral("-0.000000000000000000000001");
    }
    void tierCacheKeepsEveryDigit()
    {
        QFETCH(QString, amount);
        Fixture f(false);
        QJsonObject tier = kTier;
        // The same amount goes into four fields, as text, so no JSON number is involved on the way
        // from the service.
        for (const char *key : {"price", "annual_rate", "daily_reward", "total_reward"})
            tier.insert(QLatin1String(key), amount);
        f.service.on("GET", QStringLiteral("/staking/tiers"),
                     Reply::envelope(QJsonObject{{QStringLiteral("tiers"), QJsonArray{tier}}}));
        const auto fresh = await(f.repository->getTiers());
        QVERIFY(fresh);
        const Decimal expected = Decimal::parse(amount).value();
        QCOMPARE(fresh->tiers[0].price, expected);

        // With the connection dropped, the second list can only come from the cache. It is
        // compared as a whole with the fresh one, and one field is then checked against the
        // expected amount as well.
        f.service.on("GET", QStringLiteral("/staking/tiers"), Reply::dropped());
        const auto cached = await(f.repository->getTiers());
        QVERIFY(cached);
        QCOMPARE(*cached, *fresh);
        QCOMPARE(cached->tiers[0].dailyReward, expected);
    }

    void tiersWithoutCacheReportTheFailure_data()
    {
        QTest::addColumn<QString>("cache");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        // A null string means that nothing is written to the cache. The next row uses an empty
        // string that is not null, so there an empty text really is stored.
        QTest::newRow("no cache, 401") << QString() << 401 << int(Failure::Kind::Auth);
        QTest::newRow("empty text") << QStringLiteral("") << 5001 << int(Failure::Kind::Server);
        QTest::newRow("not JSON") << QStringLiteral("{oops") << 5001 << int(Failure::Kind::Server);
        QTest::newRow("empty array") << QStringLiteral("[]") << 5001 << int(Failure::Kind::Server);
        // Valid JSON of the right outer shape, but its one tier has a number as id and no name. It
        // must count as no cache instead of giving a half-read tier.
        QTest::newRow("unreadable list") << QStringLiteral(R"({"tiers":[{"id":1}]})") << 5001
                                         << int(Failure::Kind::Server);
    }
    void tiersWithoutCacheReportTheFailure()
    {
        QFETCH(QString, cache);
        QFETCH(int, code);
        QFETCH(int, kind);
        Fixture f(false);
        if (!cache.isNull())
            f.prefs->setString(PrefKeys::stakingTiersCache, cache);
        f.service.on("GET", QStringLiteral("/staking/tiers"), Reply::envelope(QJsonValue(), code, QStringLiteral("m")));
        const auto r = await(f.repository->getTiers());
        QVERIFY(!r);
        // An unusable cache must not hide the reason for the failure: code 401 comes out as Auth
        // and 5001 as Server, as if there had been no cache at all.
        QCOMPARE(int(r.error().kind), kind);
        if (!cache.isNull()) // an unreadable cache is left in place
            QCOMPARE(f.prefs->getString(PrefKeys::stakingTiersCache).value(), cache);
    }

    void envelopesAndQueries()
    {
        Fixture f(false);
        f.service.on("GET", QStringLiteral("/staking/packages"),
                     Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray{}}}));
        QVERIFY(await(f.repository->getPackages(50, QStringLiteral("pending_renewal"))));
        QCOMPARE(f.service.requests().last().query.toString(), QStringLiteral("status=pending_renewal&page_size=50"));
        // Without a status the parameter is left out altogether, not sent empty.
        QVERIFY(await(f.repository->getPackages(20)));
        QCOMPARE(f.service.requests().last().query.toString(), QStringLiteral("page_size=20"));

        f.service.on("GET", QStringLiteral("/staking/earnings"),
                     Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray{}}}));
        QVERIFY(await(f.repository->getEarnings(QStringLiteral("2026-12-01T00:00:00.000Z"), std::nullopt, 2)));
        // The open end of the range is left out too, and the page size of 20 comes from the
        // repository, since the call does not give one. Full decoding keeps the comparison
        // independent of how the colons were encoded.
        QCOMPARE(f.service.requests().last().query.toString(QUrl::FullyDecoded),
                 QStringLiteral("start_time=2026-12-01T00:00:00.000Z&page=2&page_size=20"));

        // Code-only answers: integer or fractional 0 is success, a missing code is -1.
        f.service.on("PUT", QStringLiteral("/staking/packages/7/auto-renew"),
                     Reply::raw(R"({"code":0})", 200, "application/json"));
        QVERIFY(await(f.repository->setAutoRenew(7, true)));
        QCOMPARE(f.service.requests().last().body, QByteArray(R"({"enabled":true})"));
        QCOMPARE(f.analytics->lastEvent().name, QStringLiteral("staking_auto_renew"));
        // Sent as raw text so that the fraction survives; a QJsonObject would write this value as
        // a plain 0.
        f.service.on("PUT", QStringLiteral("/staking/packages/7/auto-renew"),
                     Reply::raw(R"({"code":0.0})", 200, "application/json"));
        QVERIFY(await(f.repository->setAutoRenew(7, false)));
        f.service.on("PUT", QStringLiteral("/staking/packages/7/auto-renew"),
                     Reply::raw(R"({})", 200, "application/json"));
        // An empty object is valid JSON sent with HTTP status 200, yet it must not pass as
        // success: the absent code is reported as -1 with an empty message.
        const auto noCode = await(f.repository->setAutoRenew(7, false));
        QVERIFY(!noCode);
        QCOMPARE(noCode.error(), Failure::server(QString(), -1));

        // A purchase with code 0 and no data is a failure and is not counted.
        f.analytics->logStakingRenewSuccess(1);
        f.service.on("POST", QStringLiteral("/staking/purchase"),
                     Reply::raw(R"({"code":0,"data":null})", 200, "application/json"));
        const auto noData = await(f.repository->purchase(QStringLiteral("a"), QStringLiteral("orva"), 1));
        QVERIFY(!noData);
        QCOMPARE(noData.error().code, 0);
        // The renewal event was logged just before the purchase as a marker. Finding it still last
        // shows that the failed purchase logged nothing, even though its code was 0.
        QCOMPARE(f.analytics->lastEvent().name, QStringLiteral("staking_renew_success"));

        // An unreadable record fails the call as unexpected.
        f.service.on("GET", QStringLiteral("/staking/packages"),
                     Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray{QJsonObject{}}}}));
        QCOMPARE(await(f.repository->getPackages(20)).error().kind, Failure::Kind::Unexpected);
    }

    void orvaPriceComesFromTheWalletPrices()
    {
        Fixture f(false);
        auto prices = [](const QJsonArray &list) {
            return Reply::envelope(QJsonObject{{QStringLiteral("prices"), list}});
        };
        // The symbol is sent in lower case and must still be found.
        f.service.on("GET", QStringLiteral("/wallet/prices"),
                     prices({QJsonObject{{QStringLiteral("symbol"), QStringLiteral("orva")},
                                         {QStringLiteral("price_usdt"), QStringLiteral("0.125")}}}));
        QCOMPARE(await(f.repository->getOrvaPrice())->priceUsdt, QStringLiteral("0.125"));
        f.service.on("GET", QStringLiteral("/wallet/prices"),
                     prices({QJsonObject{{QStringLiteral("symbol"), QStringLiteral("USDT")}}}));
        // A list that arrives without an ORVA row is reported as a server failure with its own
        // message, not as a price of 0.
        QCOMPARE(await(f.repository->getOrvaPrice()).error(), Failure::server(QStringLiteral("ORVA price not found")));
    }

    void orvaPriceValue_data()
    {
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << QJsonValue(QStringLiteral(" 0.125 ")) << QStringLiteral("0.125");
        // A null value stands for leaving the field out: the test inserts the price only when it
        // is not null.
        QTest::newRow("missing") << QJsonValue() << QString();
        QTest::newRow("not a number") << QJsonValue(QStringLiteral("n/a")) << QString();
    }
    void orvaPriceValue()
    {
        QFETCH(QJsonValue, price);
        QFETCH(QString, expected);
        Fixture f(false);
        auto cubit = f.cubit();
        QVERIFY(!cubit->state().orvaPriceValue());
        QVERIFY(cubit->state().tiers.isEmpty());
        QJsonObject orva{{QStringLiteral("symbol"), QStringLiteral("ORVA")}};
        if (!price.isNull())
            orva.insert(QStringLiteral("price_usdt"), price);
        // Only the price answer is registered, so the price has to get through whatever becomes of
        // the other requests made by the load.
        f.service.on("GET", QStringLiteral("/wallet/prices"),
                     Reply::envelope(QJsonObject{{QStringLiteral("prices"), QJsonArray{orva}}}));
        await(cubit->load());
        QCOMPARE(cubit->orvaPriceText(), expected);
    }

    void failedPurchaseSetsTheError()
    {
        Fixture f;
        auto cubit = f.cubit();
        QList<StakingState> states;
        // Each state is copied as it is published, because the cubit shows only its latest one. A
        // direct connection runs the slot inside the signal, so no state in between is missed.
        connect(cubit.get(), &StakingCubit::stateChanged, this, [&] { states.append(cubit->state()); });
        const auto r = await(cubit->purchasePackage(QStringLiteral("elite"), QStringLiteral("ORVA"), 1));
        QVERIFY(!r);
        QCOMPARE(states.size(), 2);
        // The first state marks the purchase as running with no old error or result in it; the
        // second ends it and carries the error.
        QVERIFY(states[0].isPurchasing && !states[0].error && !states[0].purchaseResult);
        QVERIFY(!states[1].isPurchasing);
        QCOMPARE(states[1].error->code, 5002);
        // A purchase that failed moved no money, so the wallet must not be refreshed.
        QCOMPARE(f.walletRefreshes, 0);
        cubit->clearError();
        QVERIFY(!cubit->state().error);
    }

    void purchaseReloadsKeepingFailedFields()
    {
        Fixture f;
        auto cubit = f.cubit();
        await(cubit->load());
        const auto oldSummary = cubit->state().summary;
        QVERIFY(oldSummary);
        // Broken only after the first load, so there is an old summary to keep when the reload
        // following the purchase fails on this one request.
        f.service.on("GET", QStringLiteral("/staking/summary"), Reply::json(QJsonObject(), 500));
        const Decimal before = f.orvaBalance();

        const auto r = await(cubit->purchasePackage(QStringLiteral("starter"), QStringLiteral("ORVA"), 2));
        QVERIFY(r);
        QCOMPARE(r->principal->toString(), QStringLiteral("2000"));
        // The method was passed as "ORVA" and must go out in lower case.
        QCOMPARE(QJsonDocument::fromJson(f.service.requestsTo(QStringLiteral("/staking/purchase")).last().body)
                     .object()[QStringLiteral("payment_method")],
                 QStringLiteral("orva"));
        // Two starter packages cost 2000, which agrees with the principal in the answer.
        QCOMPARE(f.orvaBalance(), before - Decimal(2000));
        QCOMPARE(cubit->state().summary, oldSummary);
        // The new package is expected at the head of the reloaded list, and 98 below is the tier's
        // remaining count after the two were taken. Both prove that the other parts were reloaded
        // although the summary failed.
        QCOMPARE(cubit->state().packages->list.first().id, r->packageId.value());
        QCOMPARE(cubit->state().tiers[0].remaining, 98);
        QVERIFY(cubit->state().hasPendingRenewalPackages); // the stand-in's package 2
        QCOMPARE(cubit->state().purchaseResult, *r);
        QCOMPARE(f.walletRefreshes, 1);
        QCOMPARE(f.analytics->lastEvent().name, QStringLiteral("staking_purchase_success"));
    }

    void closedHolderAnswersButPublishesNothing()
    {
        Fixture f;
        auto cubit = f.cubit();
        QSignalSpy spy(cubit.get(), &StakingCubit::stateChanged);
        // The purchase starts at once and publishes its running state before the count is taken.
        // Whatever is published after closing would therefore raise the count, while the caller
        // must still get the result.
        auto task = cubit->purchasePackage(QStringLiteral("starter"), QStringLiteral("orva"), 1);
        const int before = int(spy.count());
        cubit->close();
        QVERIFY(await(std::move(task)));
        QCOMPARE(int(spy.count()), before);
    }

    void resetDropsAnswersUnderWay()
    {
        Fixture f;
        auto cubit = f.cubit();
        auto task = cubit->load();
        // The load is already waiting for its answers when the state is reset. Awaiting it
        // afterwards lets them arrive, and they must not fill the cleared state again.
        cubit->reset();
        await(std::move(task));
        QVERIFY(!cubit->state().summary);
        QVERIFY(cubit->state().tiers.isEmpty());
    }

    // Buys, renews and redeems over loopback; the wallet follows each step.
    void roadTest()
    {
        Fixture f;
        auto cubit = f.cubit();
        const Decimal start = f.orvaBalance();
        const auto bought = await(cubit->purchasePackage(QStringLiteral("starter"), QStringLiteral("orva"), 1));
        QVERIFY(bought);
        QCOMPARE(f.orvaBalance(), start - Decimal(1000));
        const qint64 id = *bought->packageId;

        // Changes the package inside the fake service, which is quicker than waiting for its term
        // to end. The listing that follows confirms that the service now reports it as pending
        // renewal.
        QVERIFY(expireFakeStakingPackage(f.service, id));
        const auto pending = await(f.repository->getPackages(50, QStringLiteral("pending_renewal")));
        QVERIFY(std::any_of(pending->list.begin(), pending->list.end(),
                            [id](const StakingPackageItem &p) { return p.id == id; }));
        const auto renewed = await(cubit->renewPackage(id, QStringLiteral("USDT")));
        QVERIFY(renewed);
        QCOMPARE(renewed->oldPackageId, id);
        QCOMPARE(renewed->priceDiff->toString(), QStringLiteral("0"));
        QCOMPARE(f.service.requestsTo(QStringLiteral("/staking/packages/%1/renew").arg(id)).size(), 1);

        // A package can be renewed once: the old id is refused with 5004, although the payment
        // method differs from the first attempt.
        const auto again = await(cubit->renewPackage(id, QStringLiteral("orva")));
        QVERIFY(!again);
        QCOMPARE(cubit->state().error->code, 5004);

        // Redeems the package created by the renewal, not the one bought. Its 1000 brings the
        // wallet back to the starting balance, so the renewal with a price difference of 0 cost
        // nothing.
        const auto redeemed = await(f.repository->redeemPackage(*renewed->newPackageId));
        QVERIFY(redeemed);
        QCOMPARE(redeemed->refundAmount->toString(), QStringLiteral("1000"));
        QCOMPARE(f.orvaBalance(), start);

        addFakeStakingEarnings(f.service, Decimal::parseOr0(u"0.5"));
        // The earnings were added behind the cubit's back, so it has to reload before its text can
        // show them: 12.36 plus 0.5 is 12.86.
        await(cubit->reloadAfterMutation());
        QCOMPARE(cubit->earningsBalanceText(), QStringLiteral("12.86"));
        QVERIFY(await(f.repository->transferEarnings(Decimal::parseOr0(u"12.86"))));
        QCOMPARE(f.orvaBalance(), start + Decimal::parseOr0(u"12.86"));
        // The transfer before took the whole balance, so even 0.01 is more than is left.
        const auto tooMuch = await(f.repository->transferEarnings(Decimal::parseOr0(u"0.01")));
        QCOMPARE(tooMuch.error().code, 5005);
    }
};

QTEST_GUILESS_MAIN(TestStakingRepository)
#include "tst_staking_repository.moc"
