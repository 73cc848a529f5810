#include "app/composition.h"
#include "core/di/registry.h"
#include "core/network/http_client.h"
#include "core/router/app_router.h"
#include "core/utils/clock.h"
#include "fake_service.h"
#include "features/app/language_manager.h"
#include "features/premium/checkout_cubit.h"
#include "features/premium/checkout_screen_tracker.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/premium/premium_api.h"
#include "features/premium/premium_repository.h"
#include "features/premium/token_format_source.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "screen_app.h"
#include "shared/billing/confirm_billing_args.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

using Screen::find;
using Screen::shown;
using Screen::toastMessages;

QString allText(QQuickItem *root)
{
    return Screen::visibleTexts(root, {"QQuickText", "QQuickTextEdit"}).join(QLatin1Char('\n'));
}

void click(QQuickItem *item)
{
    QVERIFY(item);
    QMetaObject::invokeMethod(item, "clicked");
}

} // namespace

class TstPremiumScreens final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    FakeService m_service;
    std::unique_ptr<HttpClient> m_client;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    QStringList m_launched;

    QQuickItem *load(const QByteArray &page)
    {
        return Screen::loadPage(m_engine, m_root, page, {900, 760}, QStringLiteral("tst_premium"),
                                Screen::Language::Follows);
    }

    PendingCheckoutStorage &storage() { return di().get<PendingCheckoutStorage>(); }

private Q_SLOTS:
    void initTestCase()
    {
        QCoro::Qml::registerTypes();
        QVERIFY(m_service.start());
        m_client = std::make_unique<HttpClient>(QUrl(m_service.baseUrl()));
    }

    void init()
    {
        m_service.state().clear();
        m_service.clearRequests();
        installHappyPath(m_service);
        m_launched.clear();
        di().reset();
        composeShell(di());
        di().registerLazy<UrlOpener>([this] {
            return std::make_shared<UrlOpener>([this](const QUrl &u) {
                m_launched << u.toString();
                return true;
            });
        });
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        HttpClient *client = m_client.get();
        const QString prefsPath = m_dir.filePath(QStringLiteral("p%1.ini").arg(QDateTime::currentMSecsSinceEpoch()));
        di().registerLazy<PremiumApi>([client] { return std::make_shared<HttpPremiumApi>(*client); });
        di().registerLazy<PremiumRepository>(
            [] { return std::make_shared<PremiumRepository>(di().shared<PremiumApi>()); });
        di().registerLazy<PendingCheckoutStorage>([prefsPath] {
            return std::make_shared<PendingCheckoutStorage>(std::make_shared<Preferences>(prefsPath), Clock::system());
        });
        di().registerLazy<CheckoutScreenTracker>([] { return std::make_shared<CheckoutScreenTracker>(nullptr); });
        di().registerLazy<TokenFormatSource>([] { return std::make_shared<UnknownTokens>(); });
        di().get<AppRouter>().setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
        di().get<AppRouter>().go(QStringLiteral("/subscription"));
    }

    void cleanup()
    {
        // Pushes made from the page end while its engine is still alive.
        di().get<AppRouter>().go(QStringLiteral("/home"));
        QTest::qWait(20);
        m_root.reset();
        m_engine.reset();
        QTest::qWait(10);
        di().reset();
    }

    void subscriptionShowsPlansAndStartsCheckout()
    {
        QQuickItem *page = load("SubscriptionPage { anchors.fill: parent }");
        QVERIFY(page);
        QTRY_VERIFY(shown(find(page, QStringLiteral("purchaseBar"))));
        QVERIFY(allText(page).contains(QStringLiteral("9.99")));
        QVERIFY(allText(page).contains(QStringLiteral("Unlimited high-speed bandwidth")));
        QCOMPARE(find(page, QStringLiteral("barValue"))->property("text").toString(), QStringLiteral("9.99 USDT"));
        QCOMPARE(find(page, QStringLiteral("billingDetail"))->property("text").toString(),
                 QStringLiteral("9.99 USDT / month"));
        QVERIFY(find(page, QStringLiteral("subscribeButton"))->isEnabled());
        QVERIFY(!shown(find(page, QStringLiteral("pendingBanner"))));

        // Subscribe → confirmation sheet → "Create Order" pushes the pending page with the plan.
        click(find(page, QStringLiteral("subscribeButton")));
        QQuickItem *host = qobject_cast<QQuickItem *>(m_root.get());
        QTRY_VERIFY(find(host, QStringLiteral("createOrderButton")));
        click(find(host, QStringLiteral("createOrderButton")));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/checkout-pending"));

        // Language switch while shown.
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(allText(page).contains(QStringLiteral("Băng thông tốc độ cao không giới hạn")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        QTRY_VERIFY(allText(page).contains(QStringLiteral("无限高速带宽")));
    }

    void pendingOrderAsksBeforeANewOne()
    {
        storage().save(PendingCheckout{QStringLiteral("ORV-OLD"), QStringLiteral("monthly"), QStringLiteral("1 Month"),
                                       QStringLiteral("9.99"), QStringLiteral("https://pay.example/1"),
                                       QDateTime::currentDateTimeUtc(), false, std::nullopt});
        QQuickItem *page = load("SubscriptionPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("pendingBanner"))));
        click(find(page, QStringLiteral("subscribeButton")));
        QQuickItem *host = qobject_cast<QQuickItem *>(m_root.get());
        QTRY_VERIFY(allText(host).contains(QStringLiteral("Order still pending")));
        QVERIFY(!find(host, QStringLiteral("createOrderButton")));
    }

    // At the window's size, with the pending banner making the list longest: no row of the list is
    // ever under the purchase bar, and scrolled to the end its last row sits above the bar.
    void subscriptionListEndsAboveThePurchaseBar()
    {
        storage().save(PendingCheckout{QStringLiteral("ORV-OLD"), QStringLiteral("monthly"), QStringLiteral("1 Month"),
                                       QStringLiteral("9.99"), QStringLiteral("https://pay.example/1"),
                                       QDateTime::currentDateTimeUtc(), false, std::nullopt});
        QQuickItem *page = Screen::loadPage(m_engine, m_root, "SubscriptionPage { anchors.fill: parent }", {900, 700},
                                            QStringLiteral("tst_premium"));
        QVERIFY(page);
        QQuickItem *bar = find(page, QStringLiteral("purchaseBar"));
        QTRY_VERIFY(shown(bar));
        QTRY_VERIFY(shown(find(page, QStringLiteral("pendingBanner"))));
        QQuickItem *list = find(page, QStringLiteral("subscriptionList"));
        QVERIFY(list);
        const qreal barTop = bar->mapToItem(page, QPointF(0, 0)).y();
        QVERIFY2(list->mapToItem(page, QPointF(0, list->height())).y() <= barTop,
                 "the list runs under the purchase bar");

        const auto contentHeight = [list] { return list->property("contentHeight").toReal(); };
        QTRY_VERIFY(contentHeight() > list->height()); // at 900x700 the list scrolls
        list->setProperty("contentY", contentHeight() - list->height());
        QQuickItem *tile = find(page, QStringLiteral("cryptoTile"));
        QQuickItem *last = find(page, QStringLiteral("legalFooter"));
        for (QQuickItem *row : {tile, last}) {
            QVERIFY2(shown(row), qPrintable(row ? row->objectName() : QStringLiteral("missing")));
            const qreal bottom = row->mapToItem(page, QPointF(0, row->height())).y();
            QVERIFY2(bottom <= barTop, qPrintable(row->objectName()));
            QVERIFY(bottom > list->mapToItem(page, QPointF(0, 0)).y());
        }
    }

    // The confirmation sheet hides the page under it: its fill is opaque, covers the whole sheet and
    // lies under the sheet's content.
    void confirmSheetHidesThePageBehind()
    {
        QQuickItem *page = load("SubscriptionPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("subscribeButton"))));
        click(find(page, QStringLiteral("subscribeButton")));
        auto *host = qobject_cast<QQuickItem *>(m_root.get());
        QTRY_VERIFY(find(host, QStringLiteral("confirmSubscriptionSheet")));
        QQuickItem *sheet = find(host, QStringLiteral("confirmSubscriptionSheet"));
        QQuickItem *fill = find(sheet, QStringLiteral("sheetFill"));
        QVERIFY(fill && fill->isVisible());
        QCOMPARE(fill->opacity(), 1.0);
        QCOMPARE(fill->property("color").value<QColor>().alpha(), 255);
        QCOMPARE(fill->size(), sheet->size());
        QCOMPARE(sheet->childItems().value(0), fill);
    }

    void failedPlanLoadIsShownAsFailure()
    {
        m_service.on("GET", QStringLiteral("/membership/plans"), FakeService::Reply::dropped());
        m_service.on("GET", QStringLiteral("/payment/methods"), FakeService::Reply::envelope(QJsonArray{}));
        QQuickItem *page = load("SubscriptionPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("plansError"))));
        QVERIFY(shown(find(page, QStringLiteral("paymentUnavailable"))));
        QVERIFY(!shown(find(page, QStringLiteral("purchaseBar"))));
    }

    // Checkout over the stand-in: waiting body, language switch, paid → success page.
    void pendingPageFollowsTheOrder()
    {
        QQuickItem *page = load("CheckoutPendingPage { anchors.fill: parent; routeArgs: ({ extra: { planId: "
                                "\"monthly\", planName: \"1 Month\" } }) }");
        QVERIFY(page);
        QTRY_VERIFY(shown(find(page, QStringLiteral("waitingBody"))));
        QCOMPARE(find(page, QStringLiteral("amountText"))->property("text").toString(), QStringLiteral("9.99 USDT"));
        QCOMPARE(find(page, QStringLiteral("statusLine"))->property("text").toString(),
                 QStringLiteral("Waiting for your payment"));
        QCOMPARE(m_launched.size(), 1);
        QCOMPARE(di().get<CheckoutScreenTracker>().showingCount(), 1);
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_COMPARE(find(page, QStringLiteral("statusLine"))->property("text").toString(),
                     QStringLiteral("Đang chờ bạn thanh toán"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));

        auto *cubit = page->property("cubit").value<CheckoutCubit *>();
        QVERIFY(cubit);
        setFakeGatewayStatus(m_service, cubit->outTradeNo(), QStringLiteral("paid"));
        di().get<CheckoutScreenTracker>().pollNowIfShowing();
        QTRY_VERIFY(shown(find(page, QStringLiteral("subscriptionSuccessPage"))));
        QVERIFY(allText(page).contains(QStringLiteral("You're Premium!")));
        QVERIFY(allText(page).contains(QStringLiteral("9.99 USDT")));
        QVERIFY(!storage().read());
        m_root.reset();
        QCOMPARE(di().get<CheckoutScreenTracker>().showingCount(), 0);
    }

    void pendingPageClosesWithResult_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::newRow("stale plan") << 4002 << int(CheckoutExitResult::PlansStale);
        QTest::newRow("crypto refused") << 4007 << int(CheckoutExitResult::CryptoUnavailable);
    }
    void pendingPageClosesWithResult()
    {
        QFETCH(int, code);
        QFETCH(int, result);
        m_service.state().insert(QStringLiteral("premium.refuseCode"), code);
        QVariant popped;
        bool done = false;
        [](QVariant *out, bool *flag) -> QCoro::Task<> {
            *out = co_await di().get<AppRouter>().pushAsync(QStringLiteral("/checkout-pending"));
            *flag = true;
        }(&popped, &done);
        QQuickItem *page = load("CheckoutPendingPage { anchors.fill: parent; routeArgs: ({ extra: { planId: "
                                "\"monthly\", planName: \"1 Month\" } }) }");
        QVERIFY(page);
        QTRY_VERIFY(done);
        QCOMPARE(popped.toInt(), result);
    }

    void resumedErrorStaysAndOffersClose()
    {
        QQuickItem *page = load("CheckoutPendingPage { anchors.fill: parent; order: \"NO-SUCH\" }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("terminalBody"))));
        QCOMPARE(find(page, QStringLiteral("terminalTitle"))->property("text").toString(),
                 QStringLiteral("Something went wrong. Please try again."));
        QVERIFY(shown(find(page, QStringLiteral("closeButton"))));
    }

    void orderHistoryRows()
    {
        QVariantList history;
        history << QVariantMap{{QStringLiteral("id"), 1},
                               {QStringLiteral("order_no"), QStringLiteral("<b>ORV1</b>")},
                               {QStringLiteral("plan_id"), QStringLiteral("admin_grant")},
                               {QStringLiteral("plan_name"), QStringLiteral("Gift")},
                               {QStringLiteral("amount"), 0},
                               {QStringLiteral("status"), QStringLiteral("processing")},
                               {QStringLiteral("duration_days"), 1}}
                << QVariantMap{{QStringLiteral("id"), 2},
                               {QStringLiteral("order_no"), QString()},
                               {QStringLiteral("plan_name"), QStringLiteral("1 Month")},
                               {QStringLiteral("amount"), 9.9},
                               {QStringLiteral("token"), QStringLiteral("USDT")},
                               {QStringLiteral("network"), QStringLiteral("tron")},
                               {QStringLiteral("status"), QStringLiteral("pending")},
                               {QStringLiteral("duration_days"), 30}};
        m_service.state().insert(QStringLiteral("premium.history"), history);
        QQuickItem *page = load("OrderHistoryPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("ordersList"))));
        QTRY_VERIFY(allText(page).contains(QStringLiteral("2 orders")));
        const QString text = allText(page);
        QVERIFY(text.contains(QStringLiteral("Free")));
        QVERIFY(text.contains(QStringLiteral("Admin Grant")));
        QVERIFY(text.contains(QStringLiteral("processing")));
        QVERIFY(text.contains(QStringLiteral("<b>ORV1</b>"))); // plain text, not markup
        QVERIFY(text.contains(QStringLiteral("9.9 USDT")));
        QVERIFY(text.contains(QStringLiteral("USDT · tron")));
        QVERIFY(text.contains(QStringLiteral("#2")));
        QVERIFY(text.contains(QStringLiteral("1 day")));
        QVERIFY(text.contains(QStringLiteral("30 days")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        QTRY_VERIFY2(allText(page).contains(QStringLiteral("待处理")), qPrintable(allText(page)));
        QVERIFY(allText(page).contains(QStringLiteral("免费")));
    }

    void orderHistoryFailureAndRetry()
    {
        m_service.on("GET", QStringLiteral("/membership/orders"), FakeService::Reply::dropped());
        QQuickItem *page = load("OrderHistoryPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("ordersError"))));
        QCOMPARE(find(page, QStringLiteral("ordersErrorText"))->property("text").toString(),
                 QStringLiteral("Network error"));
        installHappyPath(m_service);
        click(find(page, QStringLiteral("retryButton")));
        QTRY_VERIFY(shown(find(page, QStringLiteral("ordersEmpty"))));
    }

    void confirmBillingShowsFailureAndHoldsWhileSubmitting()
    {
        bool release = false;
        bool fail = true;
        ConfirmBillingArgs args(QStringLiteral("Gold"), QStringLiteral("100 ORVA"), QStringLiteral("250 ORVA"),
                                QStringLiteral("150 ORVA"), [&]() -> QCoro::Task<void> {
                                    while (!release)
                                        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
                                    if (fail)
                                        throw std::runtime_error("Exception: Not enough ORVA (Exception: x)");
                                });
        m_engine.reset();
        QQuickItem *page = load("ConfirmBillingPage { anchors.fill: parent }");
        QVERIFY(page);
        page->setProperty("routeArgs", QVariantMap{{QStringLiteral("extra"), QVariant::fromValue(&args)}});
        QVERIFY(allText(page).contains(QStringLiteral("100 ORVA")));
        click(find(page, QStringLiteral("confirmPayButton")));
        QTRY_VERIFY(args.submitting());
        QVariant mayLeave;
        QMetaObject::invokeMethod(page, "mayLeave", Q_RETURN_ARG(QVariant, mayLeave));
        QCOMPARE(mayLeave, QVariant(false));
        QVERIFY(!find(page, QStringLiteral("cancelButton"))->isEnabled());
        release = true;
        QTRY_VERIFY(!args.submitting());
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Not enough ORVA (Exception: x)")));
        QMetaObject::invokeMethod(page, "mayLeave", Q_RETURN_ARG(QVariant, mayLeave));
        QCOMPARE(mayLeave, QVariant(true));
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(allText(page).contains(QStringLiteral("Xác nhận thanh toán")));
        m_root.reset();
    }
};

QTEST_MAIN(TstPremiumScreens)
#include "tst_premium_screens.moc"
