/*
 * Takes one staking package through purchase, forced expiry, renewal and redemption against a fake
 * HTTP service, checking the ORVA balance as it goes. Rig connects the real repository and cubits
 * to that service and swaps page navigation for a recorder. Paying takes two steps: a cubit pushes
 * a page whose extra is a ConfirmBillingArgs, then the test calls confirm() on it and finds the
 * success page among the replaced ones. Each stage needs the package id found by the one before,
 * so their order is fixed.
 */
#include "core/analytics/analytics_service.h"
#include "core/network/api/staking_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/utils/clock.h"
#include "core/utils/token_registry.h"
#include "fake_service.h"
#include "features/staking/package_detail_cubit.h"
#include "features/staking/renew_cubit.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/staking/staking_storage.h"
#include "features/staking/subscribe_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_repository.h"
#include "platform/preferences.h"
#include "shared/billing/confirm_billing_args.h"
#include "test_util.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using money::Decimal;

// The whole staking road over loopback with the client's own holders and repository: buy a unit
// of a tier, let the stand-in expire the package, renew it, and redeem the renewed package. Each
// payment goes through the confirm-billing arguments the screens hand to that page.
class TstStakingRoad final : public QObject {
    Q_OBJECT

    // Records the pages the screens open instead of opening them; the confirm-billing page is
    // gone at once.
    struct RecordingNavigation final : StakingNavigation {
        // Holds plain pointers and owns nothing. An extra that carries no QObject is stored as
        // null, which the later qobject_cast checks turn into a test failure.
        QList<std::pair<QString, QObject *>> pushed;   // location, extra
        QList<std::pair<QString, QObject *>> replaced; // location, extra
        // Finishes without suspending and returns an invalid QVariant, so a cubit awaiting the
        // page carries on as if it had closed without a result.
        QCoro::Task<QVariant> push(QString location, QVariant extra) override
        {
            pushed.append({location, extra.value<QObject *>()});
            co_return QVariant();
        }
        void replaceTop(QString location, QVariant extra) override
        {
            replaced.append({location, extra.value<QObject *>()});
        }
    };

    // Member order matters: the client is built from the service's address and the APIs from the
    // client, so the cubits and the repository are declared later and released earlier.
    struct Rig {
        QTemporaryDir dir;
        FakeService service;
        std::unique_ptr<HttpClient> client;
        std::shared_ptr<TokenRegistry> tokens = std::make_shared<TokenRegistry>(nullptr);
        std::shared_ptr<StakingRepository> repository;
        std::shared_ptr<WalletCubit> wallet;
        std::shared_ptr<StakingCubit> staking;
        std::shared_ptr<RecordingNavigation> navigation = std::make_shared<RecordingNavigation>();
        // Bound while the members are initialised, so navigation has to stay declared above these
        // two references.
        QList<std::pair<QString, QObject *>> &pushed = navigation->pushed;
        QList<std::pair<QString, QObject *>> &replaced = navigation->replaced;

        // Routes are installed before the service starts, and its base URL is read only after the
        // start.
        Rig()
        {
            installHappyPath(service);
            service.start();
            client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
            auto analytics = std::make_shared<AnalyticsService>();
            // The preferences live in the temporary directory, so a run starts without stored
            // values and the file goes away with the rig.
            auto prefs = std::make_shared<Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
            auto walletApi = std::make_shared<WalletApi>(*client);
            repository = std::make_shared<StakingRepository>(std::make_shared<StakingApi>(*client), walletApi,
                                                             std::make_shared<StakingStorage>(prefs, Clock::system()),
                                                             analytics);
            wallet = std::make_shared<WalletCubit>(std::make_shared<WalletRepository>(walletApi, tokens, analytics));
            // The callback holds a plain pointer and does not keep the wallet alive; the wallet is
            // declared before the staking cubit so that it outlasts it.
            WalletCubit *w = wallet.get();
            staking = std::make_shared<StakingCubit>(repository, [w]() -> QCoro::Task<> { co_await w->refresh(); });
        }

        // Wallet, staking cubit, token registry and clock are handed over as plain pointers, so a
        // cubit built from these must not outlive the rig.
        StakingPaymentDeps deps()
        {
            StakingPaymentDeps d;
            d.wallet = wallet.get();
            d.staking = staking.get();
            d.repository = repository;
            d.tokens = tokens.get();
            d.clock = &Clock::system();
            d.navigation = navigation;
            return d;
        }

        Decimal orva() const { return wallet->available(QStringLiteral("ORVA")); }
    };

private Q_SLOTS:
    // A failing check returns from the slot at once, so later stages never run on a package that
    // was not bought or renewed.
    void buyRenewAndRedeem()
    {
        Rig rig;

        // Buy one "starter" unit (1000 ORVA) with ORVA.
        const auto tiers = await(rig.repository->getTiers());
        QVERIFY(tiers);
        const auto starter = std::find_if(tiers->tiers.cbegin(), tiers->tiers.cend(),
                                          [](const StakingTierItem &t) { return t.id == QLatin1String("starter"); });
        QVERIFY(starter != tiers->tiers.cend());
        SubscribeCubit subscribe(rig.deps(), *starter);
        await(subscribe.open());
        QVERIFY(subscribe.ready());
        // Read after open(); the three later balance checks are all measured from this figure.
        const Decimal orvaBefore = rig.orva();
        subscribe.selectToken(QStringLiteral("ORVA"));
        QVERIFY(subscribe.canSubscribe());
        await(subscribe.subscribe());
        QCOMPARE(rig.pushed.size(), 1);
        QCOMPARE(rig.pushed[0].first, QStringLiteral("/staking/confirm-billing"));
        auto *buyArgs = qobject_cast<ConfirmBillingArgs *>(rig.pushed[0].second);
        QVERIFY(buyArgs);
        QCOMPARE(buyArgs->amountText(), QStringLiteral("1000 ORVA"));
        // The recorded page closed at once, but its arguments still work: the test plays the
        // page's part and confirms the payment itself.
        await(buyArgs->confirm());
        QCOMPARE(rig.replaced.size(), 1);
        QCOMPARE(rig.replaced[0].first, QStringLiteral("/staking/subscribe-success"));
        auto *bought = qobject_cast<SubscribeSuccessInfo *>(rig.replaced[0].second);
        QVERIFY(bought);
        QCOMPARE(rig.orva(), orvaBefore - Decimal(1000)); // the wallet was refreshed, exactly
        // Read by property name. A missing property would convert to 0, which the next check
        // rejects.
        const qint64 boughtId = bought->property("packageId").toLongLong();
        QVERIFY(boughtId > 0);

        // The stand-in ends its period: it waits for renewal.
        QVERIFY(await(rig.client->post(QStringLiteral("/_fake/staking/expire"),
                                       QJsonObject{{QStringLiteral("package_id"), boughtId}})));
        const auto list = await(rig.repository->getPackages(20, std::nullopt));
        QVERIFY(list);
        // Stays empty when the list lacks the bought id, so the check below covers both a missing
        // package and a wrong status.
        std::optional<StakingPackageItem> expired;
        for (const StakingPackageItem &p : list->list)
            if (p.id == boughtId)
                expired = p;
        QVERIFY(expired && expired->isPendingRenewal());

        // Renew at the same price: nothing to pay, both confirmations pass.
        RenewCubit renew(rig.deps(), expired);
        await(renew.open());
        QVERIFY(renew.ready());
        // A sign of 0 means the old and new prices match, which is why the billing page further
        // down asks for 0 USDT.
        QCOMPARE(renew.diffSign(), 0);
        QVERIFY(renew.beginRenew());
        renew.confirmRenewal();
        renew.endDialog();
        // confirmRenewal() gives nothing to await, so this spins the event loop until the second
        // page has been pushed.
        QTRY_COMPARE(rig.pushed.size(), 2);
        auto *renewArgs = qobject_cast<ConfirmBillingArgs *>(rig.pushed[1].second);
        QVERIFY(renewArgs);
        QCOMPARE(renewArgs->amountText(), QStringLiteral("0 USDT"));
        await(renewArgs->confirm());
        QCOMPARE(rig.replaced.size(), 2);
        QCOMPARE(rig.replaced[1].first, QStringLiteral("/staking/renew-success"));
        QVERIFY(qobject_cast<RenewSuccessInfo *>(rig.replaced[1].second));
        // Still exactly 1000 below the start: the renewal took nothing and gave nothing back.
        QCOMPARE(rig.orva(), orvaBefore - Decimal(1000));
        const auto afterRenewal = await(rig.repository->getPackages(20, std::nullopt));
        std::optional<qint64> renewedId;
        // Renewal creates a new package instead of reviving the old one, so it is found by a
        // higher id, active status and the same principal.
        for (const StakingPackageItem &p : afterRenewal->list)
            if (p.id != boughtId && p.status == QLatin1String("active") && p.principal == Decimal(1000) &&
                p.id > boughtId)
                renewedId = p.id;
        QVERIFY(renewedId);

        // Redeem the renewed package: the principal comes back (less any deduction).
        PackageDetailCubit detail(rig.repository, *renewedId, Clock::system());
        await(detail.load());
        QVERIFY(detail.state().detail);
        await(detail.redeemPackage());
        QVERIFY(detail.state().redeemSuccess);
        // A missing refund amount becomes zero and fails the next check.
        const Decimal refund = detail.state().redeemResult->refundAmount.value_or(Decimal());
        QVERIFY(refund > Decimal());
        detail.close();
        // The detail cubit is not given the wallet, so the balance is brought up to date through
        // the staking cubit before it is compared. Starting from 5000 with a refund of 950, it
        // would be 5000 - 1000 + 950 = 4950.
        await(rig.staking->reloadAfterMutation());
        QCOMPARE(rig.orva(), orvaBefore - Decimal(1000) + refund);
        // Both cubits are closed while the client and the service still exist.
        rig.wallet->close();
        rig.staking->close();
    }
};

// Supplies the application object and event loop that the awaited network calls run on.
QTEST_MAIN(TstStakingRoad)
#include "tst_staking_road.moc"
