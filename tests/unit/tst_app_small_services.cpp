/*
 * Checks six small pieces of app logic, each built fresh inside its own test, so the tests share
 * no state and can run in any order. Results are read from return values or from what the object
 * remembers, such as the last analytics event or the last payload. Where a service would act on
 * the outside world, the test passes in its own callback and looks at what reached it. Coroutines
 * are driven to their end with await, so each check runs after the call has finished.
 */
#include "core/analytics/analytics_service.h"
#include "core/language/language_manager.h"
#include "core/utils/tap_unlock_counter.h"
#include "features/app/adaptive.h"
#include "features/home/live_activity_service.h"
#include "platform/method_channel.h"
#include "platform/url_opener.h"
#include "test_util.h"

#include <QTest>
#include <QTimeZone>

using namespace std::chrono_literals;

class TstAppSmallServices final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tap times are passed in, so no real waiting is needed. With a limit of 3 and a 500 ms
    // window, the taps at 0, 500 and 1000 ms form one series, because the window is measured from
    // the previous tap and not from the first. The third tap unlocks and empties the series, so
    // the one at 1100 ms counts as 1 and not as 4.
    void tapCounter()
    {
        const QDateTime t0 = QDateTime::fromMSecsSinceEpoch(1'000'000, Qt::UTC);
        TapUnlockCounter counter(3, 500ms);
        QVERIFY(!counter.registerTap(t0));
        QVERIFY(!counter.registerTap(t0.addMSecs(500))); // exactly one window later: same series
        QVERIFY(counter.registerTap(t0.addMSecs(1000)));
        QVERIFY(!counter.registerTap(t0.addMSecs(1100))); // a new series starts
        // The gap from 1100 to 1700 is 600 ms, over the window, so the count goes back to 1 rather
        // than to 0.
        QVERIFY(!counter.registerTap(t0.addMSecs(1700))); // gap too long: this tap is the first
        QCOMPARE(counter.count(), 1);
        counter.reset();
        QVERIFY(!counter.registerTap(t0.addMSecs(1800)));
        QCOMPARE(counter.count(), 1);

        // With a limit of 1 each tap completes a series, even two with the same time.
        TapUnlockCounter single(1, 500ms);
        QVERIFY(single.registerTap(t0));
        QVERIFY(single.registerTap(t0));
    }

    void analyticsParameters()
    {
        AnalyticsService analytics;
        analytics.logVpnConnectFailed(QStringLiteral("boom"), true);
        // Parameters are checked by position, so their order in the event matters as well as their
        // values. The first one is a fixed reason and not the error text passed in.
        QCOMPARE(analytics.lastEvent().params.at(0).second, QVariant(QStringLiteral("start_failed")));
        analytics.logPurchaseSuccess(QString(), QStringLiteral("crypto"));
        // An empty first argument is reported as "unknown" instead of as an empty value.
        QCOMPARE(analytics.lastEvent().params.at(0).second, QVariant(QStringLiteral("unknown")));
        analytics.logStakingAutoRenew(7, false);
        // The flag travels as text, not as a boolean.
        QCOMPARE(analytics.lastEvent().params.at(1).second, QVariant(QStringLiteral("false")));
        analytics.logWithdrawSuccess(QStringLiteral("1.5"), QStringLiteral("TRC20"), QStringLiteral("USDT"));
        // The call takes the amount first, but the event lists it last.
        const auto &p = analytics.lastEvent().params;
        QCOMPARE(p.at(0).first, QStringLiteral("token"));
        QCOMPARE(p.at(1).first, QStringLiteral("network"));
        QCOMPARE(p.at(2).first, QStringLiteral("amount"));

        LiveActivityService live;
        await(live.setConnected(QStringLiteral("Tokyo"), std::nullopt, QStringLiteral("rule")));
        QCOMPARE(live.lastPayload().value(QStringLiteral("state")), QVariant(QStringLiteral("connected")));
        await(live.setFailed());
        // The whole map is compared, so nothing from the earlier connected state, such as the
        // server name, may remain.
        QCOMPARE(live.lastPayload(), (QVariantMap{{QStringLiteral("state"), QStringLiteral("failed")}}));
    }

    void urlOpener_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://orvavpn.com/privacy" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("custom scheme") << "orva://checkout" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("not a url") << "::::" << false;
        QTest::newRow("empty") << "" << false;
    }

    void urlOpener()
    {
        QFETCH(QString, text);
        QFETCH(bool, opened);
        QList<QUrl> launched;
        // The launcher records the address and reports success, so a false result can come only
        // from the opener's own check, made before anything is launched.
        UrlOpener opener([&launched](const QUrl &u) {
            launched << u;
            return true;
        });
        QCOMPARE(opener.open(text), opened);
        QCOMPARE(launched.size(), opened ? 1 : 0);
    }

    void methodChannelReplies()
    {
        MethodChannelHost channels;
        const MethodChannel channel(MethodChannel::menuBar, channels);
        // No handler is set yet, and the call still gets a reply instead of waiting for one.
        QCOMPARE(await(channel.invokeMethod(QStringLiteral("setStatus"))).kind, ChannelReply::Kind::NotImplemented);

        channels.setRunnerHandler(MethodChannel::menuBar,
                                  [](const QString &method, const QVariant &args) -> QCoro::Task<ChannelReply> {
                                      if (method == QLatin1String("echo"))
                                          co_return ChannelReply::success(args);
                                      if (method == QLatin1String("fail"))
                                          co_return ChannelReply::error(QStringLiteral("E1"), QStringLiteral("bad"));
                                      // An exception in the handler has to arrive as an Error
                                      // reply; it must not escape through the caller's await.
                                      if (method == QLatin1String("throw"))
                                          throw std::runtime_error("handler broke");
                                      co_return ChannelReply::notImplemented();
                                  });
        QCOMPARE(await(channel.invokeMethod(QStringLiteral("echo"), 5)), ChannelReply::success(5));
        QCOMPARE(await(channel.invokeMethod(QStringLiteral("fail"))),
                 ChannelReply::error(QStringLiteral("E1"), QStringLiteral("bad")));
        QCOMPARE(await(channel.invokeMethod(QStringLiteral("other"))).kind, ChannelReply::Kind::NotImplemented);
        QCOMPARE(await(channel.invokeMethod(QStringLiteral("throw"))).kind, ChannelReply::Kind::Error);
        // Other channels are not answered by this handler.
        QCOMPARE(await(MethodChannel(MethodChannel::hotKey, channels).invokeMethod(QStringLiteral("echo"))).kind,
                 ChannelReply::Kind::NotImplemented);

        // The runner's calls reach the client's handler.
        channel.setMethodCallHandler([](const QString &method, const QVariant &) -> QCoro::Task<ChannelReply> {
            // Returning the method name shows that it reached the handler unchanged.
            co_return ChannelReply::success(method);
        });
        QCOMPARE(await(channels.callClient(MethodChannel::menuBar, QStringLiteral("trayReady"))),
                 ChannelReply::success(QStringLiteral("trayReady")));
    }

    // Underscore and hyphen forms are both accepted, and script and region are dropped:
    // "zh-Hant-HK" becomes "zh". An unsupported or empty locale falls back to "en".
    void languageCodes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("zh TW") << "zh_TW"
                               << "zh";
        QTest::newRow("zh Hant") << "zh-Hant-HK"
                                 << "zh";
        QTest::newRow("en GB") << "en-GB"
                               << "en";
        QTest::newRow("vi VN") << "vi_VN"
                               << "vi";
        QTest::newRow("unsupported") << "fr_FR"
                                     << "en";
        QTest::newRow("empty") << ""
                               << "en";
    }

    void languageCodes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(LanguageManager::canonical(locale), language);
    }

    void adaptiveUnits()
    {
        Adaptive a(nullptr);
        a.update(900, 700);
        QCOMPARE(a.w(), 1.0);
        QCOMPARE(a.h(), 1.0);
        QCOMPARE(a.sp(), 1.0);
        // A lower window keeps 700 as the height basis.
        a.update(900, 600);
        // The unit grows as the window gets lower than the basis: 700 / 600 is about 1.17.
        QCOMPARE(a.h(), 700.0 / 600.0);
        // The two widths give 450 / 900 = 0.5.
        a.setSizes(QSizeF(900, 700), QSizeF(450, 700));
        QCOMPARE(a.w(), 0.5);
        // A zero size is ignored, so the 0.5 from before is still there.
        a.update(0, 0); // not laid out yet: units stay
        QCOMPARE(a.w(), 0.5);
        a.update(900, 700);
    }
};

QTEST_MAIN(TstAppSmallServices)
#include "tst_app_small_services.moc"
