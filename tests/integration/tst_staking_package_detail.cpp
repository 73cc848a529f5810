/*
 * Drives a package detail cubit against a local fake service with a clock the test moves by hand,
 * so the hourly countdown can be checked without waiting. Each test builds its own rig, loads a
 * package, then reads the cubit's state and the number of requests the service counted. Failures
 * come from replacing the answer for one method and path before the call that should meet it. A
 * cubit that loaded its package is closed before its test ends.
 */
#include "core/analytics/analytics_service.h"
#include "core/network/api/staking_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/utils/clock.h"
#include "fake_service.h"
#include "features/staking/package_detail_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/staking/staking_storage.h"
#include "platform/preferences.h"
#include "staking_rig.h"
#include "test_util.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using Reply = FakeService::Reply;

namespace {

QDateTime localAt(int h, int m, int s)
{
    return QDateTime(QDate(2026, 12, 17), QTime(h, m, s), Qt::LocalTime);
}

struct Fixture : StakingRig {
    Fixture() : StakingRig(localAt(11, 0, 30)) {}
    int detailFetches(qint64 id) { return service.countTo(QStringLiteral("/staking/packages/%1").arg(id)); }
};

} // namespace

class TestStakingPackageDetail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countdownAndHourlyRefetch()
    {
        Fixture f;
        PackageDetailCubit cubit(f.repository, 1, f.clock);
        await(cubit.load());
        QVERIFY(cubit.state().detail);
        QVERIFY(cubit.timersRunning());
        // The count runs to the next full hour: from 11:00:30 to 12:00:00 is 59 minutes 30
        // seconds.
        QCOMPARE(cubit.state().countdownFormatted(), QStringLiteral("59:30"));
        QCOMPARE(f.detailFetches(1), 1); // the first tick after a load never fetches

        f.clock.set(localAt(11, 30, 15));
        cubit.syncCountdown();
        QCOMPARE(cubit.state().countdownFormatted(), QStringLiteral("29:45"));
        f.clock.set(localAt(11, 59, 58));
        cubit.syncCountdown();
        f.clock.set(localAt(12, 0, 0)); // skipped the last second: no fetch
        // The last sync saw 00:02, and this one lands on the full hour, where the count starts
        // over at 60:00 with progress 0. The refetch depends on an earlier sync having seen 00:01,
        // which did not happen here.
        cubit.syncCountdown();
        QCOMPARE(cubit.state().countdownFormatted(), QStringLiteral("60:00"));
        QCOMPARE(cubit.state().countdownProgress(), 0.0);
        // This time the last second is seen: 00:01 at 12:59:59, then 13:00:00 starts the second
        // fetch. The check after it has to wait, because the sync does not wait for the request.
        f.clock.set(localAt(12, 59, 59));
        cubit.syncCountdown();
        QCOMPARE(cubit.state().countdownFormatted(), QStringLiteral("00:01"));
        f.clock.set(localAt(13, 0, 0));
        cubit.syncCountdown();
        QTRY_COMPARE(f.detailFetches(1), 2);
        cubit.close();
        QVERIFY(!cubit.timersRunning());
    }

    void autoRenewRollsBackOnFailure()
    {
        Fixture f;
        PackageDetailCubit cubit(f.repository, 1, f.clock);
        await(cubit.load());
        QCOMPARE(cubit.state().autoRenew(), false);
        await(cubit.toggleAutoRenew(true));
        QCOMPARE(cubit.state().autoRenew(), true);
        // Replaced after the first toggle succeeded, so the value to roll back to is true and
        // differs from the initial false.
        f.service.on("PUT", QStringLiteral("/staking/packages/1/auto-renew"),
                     Reply::envelope(QJsonValue(QJsonValue::Undefined), 5004, QStringLiteral("no")));
        // The task runs up to its first network wait as soon as it is called, so the new value can
        // be read before the answer arrives. Awaiting it on this line would hide that step.
        auto task = cubit.toggleAutoRenew(false);
        QCOMPARE(cubit.state().autoRenew(), false); // moves at once
        await(cubit.toggleAutoRenew(true));         // refused while one is under way
        await(std::move(task));
        QCOMPARE(cubit.state().autoRenew(), true);
        QCOMPARE(cubit.state().error->code, 5004);
        // The two requests are the first toggle and the failed one. The toggle made in between
        // sent nothing.
        QCOMPARE(f.service.countTo(QStringLiteral("/staking/packages/1/auto-renew")), 2);
        cubit.close();
    }

    // A 64-bit id reaches every path whole: cut to 32 bits, 4294967297 would be package 1.
    void packageIdsAbove32BitsStayWhole()
    {
        Fixture f;
        const qint64 id = Q_INT64_C(4294967297);
        const QString path = QStringLiteral("/staking/packages/4294967297");
        f.service.on("GET", path,
                     Reply::envelope(QJsonObject{{QStringLiteral("id"), id},
                                                 {QStringLiteral("package_no"), QStringLiteral("SP-BIG")},
                                                 {QStringLiteral("status"), QStringLiteral("active")},
                                                 {QStringLiteral("principal"), QStringLiteral("10")}}));
        f.service.on("POST", path + QStringLiteral("/redeem"),
                     Reply::envelope(QJsonObject{{QStringLiteral("package_id"), id},
                                                 {QStringLiteral("refund_amount"), QStringLiteral("10")}}));
        PackageDetailCubit cubit(f.repository, id, f.clock);
        await(cubit.load());
        QCOMPARE(cubit.state().detail->id, id);
        await(cubit.redeemPackage());
        QVERIFY(cubit.state().redeemSuccess);
        QCOMPARE(f.service.countTo(path + QStringLiteral("/redeem")), 1);
        // A shortened id would be counted here, as a fetch of package 1.
        QCOMPARE(f.detailFetches(1), 0);
        cubit.close();
    }

    void failedLoadStartsNoTimerAndRedeemWorks()
    {
        Fixture f;
        PackageDetailCubit missing(f.repository, 99, f.clock);
        await(missing.load());
        QVERIFY(!missing.state().detail);
        QCOMPARE(missing.state().error->code, 5003);
        QVERIFY(!missing.timersRunning());

        PackageDetailCubit cubit(f.repository, 1, f.clock);
        await(cubit.load());
        await(cubit.redeemPackage());
        QVERIFY(cubit.state().redeemSuccess);
        QCOMPARE(cubit.state().redeemResult->refundAmount->toString(), QStringLiteral("1000"));
        // The rate is read from the loaded detail, which must still be present after the
        // redemption.
        QCOMPARE(cubit.state().rewardPerHour(), *cubit.state().detail->hourlyReward);
        cubit.close();
    }
};

QTEST_GUILESS_MAIN(TestStakingPackageDetail)
#include "tst_staking_package_detail.moc"
