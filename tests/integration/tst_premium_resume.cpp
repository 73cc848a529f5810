/*
 * Runs the resume of a stored checkout on the real composition. The registry behind di() is shared
 * state: init rebuilds it and makes the router's hooks answer true, and the test then saves a
 * checkout, triggers the resume through the controller and reads the outcome from the router's
 * location. Each reopened page is popped, and resuming() must fall back to false before the next
 * step starts.
 */
#include "app/composition.h"
#include "app/premium_composition.h"
#include "app/screen_holders.h"
#include "core/di/registry.h"
#include "core/router/app_router.h"
#include "core/utils/clock.h"
#include "features/home/home_shell_controller.h"
#include "features/premium/checkout_screen_tracker.h"
#include "features/premium/pending_checkout_storage.h"
#include "platform/preferences.h"
#include "test_util.h"

#include <QTemporaryDir>
#include <QTest>

// The home shell's resume of a stored checkout, through the premium area's composition.
class TstPremiumResume final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    PendingCheckoutStorage &storage() { return di().get<PendingCheckoutStorage>(); }

private Q_SLOTS:
    void init()
    {
        di().reset();
        composeShell(di());
        di().registerReady<Preferences>(std::make_shared<Preferences>(m_dir.filePath(QStringLiteral("p.ini"))));
        composePremium(di());
        di().get<AppRouter>().setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
        di().get<AppRouter>().go(QStringLiteral("/home"));
        // The preferences file sits in a directory that lives as long as the test object, so a
        // checkout left there could outlast one test function.
        storage().clear();
    }
    void cleanup()
    {
        di().get<AppRouter>().go(QStringLiteral("/home"));
        // Gives pending events a turn on the event loop while the registered objects still exist;
        // the reset comes only afterwards.
        QTest::qWait(10);
        di().reset();
    }

    void laterHoldsUntilColdStart()
    {
        // Made as the home page makes it, over the composition root's hooks.
        const std::unique_ptr<HomeShellController> made(ScreenHolders().homeShell(nullptr));
        HomeShellController &shell = *made;
        // Nothing stored: nothing to do.
        await(shell.maybeResumePendingCheckout(true));
        QCOMPARE(di().get<AppRouter>().location(), QStringLiteral("/home"));

        storage().save(PendingCheckout{QStringLiteral("ORV/1"), QStringLiteral("monthly"), QStringLiteral("1 Month"),
                                       QStringLiteral("9.99"), QString(), QDateTime::currentDateTimeUtc(), false,
                                       std::nullopt});
        shell.resumePendingCheckout();
        // The slash in the order number has to arrive percent-encoded: "ORV/1" becomes
        // order=ORV%2F1.
        QTRY_COMPARE(di().get<AppRouter>().location(), QStringLiteral("/checkout-pending?order=ORV%2F1"));
        QVERIFY(shell.resuming());
        di().get<AppRouter>().pop();
        QTRY_VERIFY(!shell.resuming());

        // "Later": a return to the foreground leaves it alone, a cold start reopens it.
        storage().setDismissedOutTradeNo(QStringLiteral("ORV/1"));
        shell.resumePendingCheckout();
        // Nothing signals that a resume was declined, so the test waits 20 ms and then checks that
        // the location has not moved.
        QTest::qWait(20);
        QCOMPARE(di().get<AppRouter>().location(), QStringLiteral("/home"));
        // A showing pending page also holds it back.
        di().get<CheckoutScreenTracker>().attach(nullptr);
        shell.maybeResumePendingCheckout(true);
        QTest::qWait(20);
        QCOMPARE(di().get<AppRouter>().location(), QStringLiteral("/home"));
        di().get<CheckoutScreenTracker>().detach(nullptr);
        shell.maybeResumePendingCheckout(true);
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/checkout-pending"));
        di().get<AppRouter>().pop();
        QTRY_VERIFY(!shell.resuming());
    }
};

QTEST_MAIN(TstPremiumResume)
#include "tst_premium_resume.moc"
