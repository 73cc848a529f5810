#include "core/analytics/analytics_service.h"
#include "core/di/registry.h"
#include "core/network/api/auth_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/router/app_router.h"
#include "core/storage/token_storage.h"
#include "core/utils/token_registry.h"
#include "fake_service.h"
#include "features/app/language_manager.h"
#include "features/auth/auth_repository.h"
#include "features/wallet/address_book/address_book_cubit.h"
#include "features/wallet/deposit_cubit.h"
#include "features/wallet/token_history_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/withdraw_confirm_cubit.h"
#include "features/wallet/withdraw_form.h"
#include "platform/secure_store_memory.h"
#include "screen_app.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QJSValue>
#include <QJsonValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

using Screen::find;
using Screen::toastMessages;

QString visibleText(QQuickItem *root)
{
    return Screen::visibleTexts(root, {"QQuickText", "QQuickTextInput"}).join(u'|');
}

} // namespace

// The wallet pages over the real holders and the stand-in service's demo wallet.
class TstWalletScreens final : public QObject {
    Q_OBJECT
    FakeService m_service;
    std::unique_ptr<HttpClient> m_client;
    std::unique_ptr<ScreenApp> m_app;
    std::shared_ptr<InMemorySecureStore> m_store = std::make_shared<InMemorySecureStore>();
    std::unique_ptr<TokenStorage> m_tokens;
    std::unique_ptr<AuthApi> m_authApi;
    std::unique_ptr<AuthRepository> m_auth;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;

    QQuickItem *load(const QByteArray &page)
    {
        return Screen::loadPage(m_engine, m_root, page, {900, 800}, QStringLiteral("tst_wallet_screens"),
                                Screen::Language::Follows);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoro::Qml::registerTypes();
        QVERIFY(m_service.start());
        installHappyPath(m_service);
        m_client = std::make_unique<HttpClient>(QUrl(m_service.baseUrl()));
        m_tokens = std::make_unique<TokenStorage>(m_store);
        m_authApi = std::make_unique<AuthApi>(*m_client);
        m_auth = std::make_unique<AuthRepository>(
            *m_authApi, *m_tokens, [] {}, nullptr);
    }

    void init()
    {
        // The whole client over the stand-in (the page background follows the real connection),
        // with the wallet's holders made over this test's client.
        m_app = std::make_unique<ScreenApp>(&m_service);
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        HttpClient *client = m_client.get();
        Registry &r = di();
        r.registerLazy<TokenRegistry>([] { return std::make_shared<TokenRegistry>(); });
        r.registerLazy<WalletRepository>([&r, client] {
            return std::make_shared<WalletRepository>(std::make_shared<WalletApi>(*client), r.shared<TokenRegistry>(),
                                                      std::make_shared<AnalyticsService>());
        });
        r.registerLazy<WalletCubit>([&r] { return std::make_shared<WalletCubit>(r.shared<WalletRepository>()); });
        r.registerFactory<AddressBookCubit>(
            [&r] { return std::make_unique<AddressBookCubit>(r.shared<WalletRepository>()); });
        AuthRepository *auth = m_auth.get();
        r.registerLazy<WithdrawConfirmFactory>([&r, auth] {
            auto f = std::make_shared<WithdrawConfirmFactory>();
            f->make = [&r, auth](WithdrawDetails d) {
                return std::make_unique<WithdrawConfirmCubit>(
                    *auth, r.shared<WalletRepository>(), r.get<WalletCubit>(), r.shared<TokenRegistry>(),
                    [] { return QStringLiteral("demo@orva.test"); }, std::move(d));
            };
            return f;
        });
        di().get<AppRouter>().resetForTesting();
    }

    void cleanup()
    {
        m_root.reset();
        m_engine.reset();
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        m_app.reset();
    }

    void historyFiltersAndLanguage()
    {
        QQuickItem *page = load("TokenHistoryPage { anchors.fill: parent }");
        QVERIFY(page);
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        QVERIFY(cubit);
        QCOMPARE(cubit->token(), QStringLiteral("USDT"));
        QTRY_VERIFY(!cubit->loading() && cubit->count() > 0);
        QVERIFY(visibleText(page).contains(QStringLiteral("USDT history")));
        QVERIFY(visibleText(page).contains(QStringLiteral("Select time")));
        QTRY_VERIFY(find(page, QStringLiteral("dayHeading")));

        QMetaObject::invokeMethod(cubit, "selectType", Q_ARG(QString, QStringLiteral("withdraw")));
        QTRY_VERIFY(!cubit->loading());
        QCOMPARE(cubit->type(), QStringLiteral("withdraw"));
        cubit->setRange(QDate(2025, 3, 5), QDate(2025, 3, 5));
        QTRY_VERIFY(!cubit->loading());
        QVERIFY(find(page, QStringLiteral("clearRange"))->isVisible());
        QCOMPARE(find(page, QStringLiteral("dateChip"))->property("label").toString(), QStringLiteral("2025/03/05"));
        bool ranged = false;
        for (const auto &r : m_service.requests())
            ranged = ranged || (r.path == QLatin1String("/wallet/transactions") &&
                                r.query.hasQueryItem(QStringLiteral("start_time")) &&
                                r.query.queryItemValue(QStringLiteral("type")) == QLatin1String("withdraw"));
        QVERIFY(ranged);

        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Lịch sử USDT")));
        QVERIFY(visibleText(page).contains(QStringLiteral("Chọn thời gian")) || cubit->hasRange());
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh_CN"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("USDT 记录")));
    }

    void historyFailureShowsRetry()
    {
        m_service.on("GET", QStringLiteral("/wallet/transactions"),
                     FakeService::Reply::envelope(QJsonValue(), 3029, QStringLiteral("refused")));
        QQuickItem *page = load("TokenHistoryPage { anchors.fill: parent; token: \"ORVA\" }");
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        QTRY_VERIFY(!cubit->loading());
        QVERIFY(find(page, QStringLiteral("historyError"))->isVisible());
        QVERIFY(visibleText(page).contains(QStringLiteral("ORVA history")));
        installHappyPath(m_service);
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Retry")));
        cubit->reload();
        QTRY_VERIFY(cubit->count() > 0);
    }

    void depositShowsAddressAndQr()
    {
        QQuickItem *page = load("DepositPage { anchors.fill: parent; network: \"bsc\" }");
        QVERIFY(page);
        auto *cubit = page->property("cubit").value<DepositCubit *>();
        QTRY_VERIFY(cubit->hasDeposit());
        QCOMPARE(cubit->networkLabel(), QStringLiteral("BEP20"));
        QQuickItem *qr = find(page, QStringLiteral("depositQr"));
        QCOMPARE(qr->property("text").toString(), cubit->address());
        QVERIFY(qr->property("modules").toInt() >= 21);
        QVERIFY(visibleText(page).contains(QStringLiteral("Only send USDT to this address.")));
        QMetaObject::invokeMethod(page, "copyAddress");
        QCOMPARE(toastMessages().value(0), QStringLiteral("Address copied"));

        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Chỉ gửi USDT tới địa chỉ này.")));
    }

    // The form's main path up to the confirmation page, which requests the code at once.
    void withdrawToConfirmation()
    {
        QQuickItem *page = load("WithdrawPage { anchors.fill: parent }");
        QVERIFY(page);
        auto *form = page->property("form").value<WithdrawForm *>();
        QTRY_VERIFY(!form->tokensLoading() && !form->networksLoading());
        QVERIFY(visibleText(page).contains(QStringLiteral("Select a network")));
        QVERIFY(!find(page, QStringLiteral("sendButton"))->isEnabled());

        form->selectToken(0); // USDT
        QMetaObject::invokeMethod(page, "setAddress",
                                  Q_ARG(QVariant, QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE")));
        QVERIFY(find(page, QStringLiteral("detectedBanner"))->isVisible());
        QTRY_VERIFY(di().get<WalletCubit>().hasBalance());
        form->setAmount(QStringLiteral("12,5"));
        QCOMPARE(find(page, QStringLiteral("amountField"))->property("text").toString(), QStringLiteral("12.5"));
        QTRY_VERIFY(!form->estimatePending() && !form->feeLoading());
        QTRY_VERIFY(find(page, QStringLiteral("sendButton"))->isEnabled());
        QVERIFY(find(page, QStringLiteral("totalRow"))->isVisible());

        form->setAmount(QStringLiteral("12a"));
        QCOMPARE(find(page, QStringLiteral("amountField"))->property("text").toString(), QStringLiteral("12.5"));

        QMetaObject::invokeMethod(page, "send");
        QQuickItem *confirm = find(page, QStringLiteral("withdrawConfirmPage"));
        QVERIFY(confirm);
        auto *cubit = confirm->property("cubit").value<WithdrawConfirmCubit *>();
        QTRY_COMPARE(cubit->cooldown(), 60);
        QVERIFY(visibleText(confirm).contains(QStringLiteral("You will receive 12.5 USDT")));
        QVERIFY(visibleText(confirm).contains(QStringLiteral("Resend in 60s")));
        cubit->startVerify(QStringLiteral("12"));
        QTRY_VERIFY(visibleText(confirm).contains(QStringLiteral("Enter the 6-digit code")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh_CN"));
        QTRY_VERIFY(visibleText(confirm).contains(QStringLiteral("请输入 6 位验证码")));
    }

    void addressBookSearchAndDelete()
    {
        QQuickItem *page = load("AddressBookPage { anchors.fill: parent }");
        QVERIFY(page);
        auto *cubit = page->property("cubit").value<AddressBookCubit *>();
        QTRY_VERIFY(!cubit->isLoading() && cubit->count() > 0);
        QTRY_VERIFY(find(page, QStringLiteral("addressRow")));
        QVERIFY(visibleText(page).contains(QStringLiteral("TQn9Y2kh...KcbLSE")));
        page->setProperty("query", QStringLiteral("nothing like it"));
        QTRY_VERIFY(find(page, QStringLiteral("addressEmpty"))->isVisible());
        QVERIFY(visibleText(page).contains(QStringLiteral("No saved addresses yet")));
        page->setProperty("query", QStringLiteral("exch"));
        QTRY_VERIFY(find(page, QStringLiteral("addressRow")));

        // The entry dialog: only the label can change.
        QMetaObject::invokeMethod(page, "openDialog", Q_ARG(QVariant, page->property("rows").toList().value(0)));
        QTRY_VERIFY(find(page, QStringLiteral("addressEntryDialog")) &&
                    find(page, QStringLiteral("addressEntryDialog"))->isVisible());
        QQuickItem *dialog = find(page, QStringLiteral("addressEntryDialog"));
        QVERIFY(!find(dialog, QStringLiteral("addressInput"))->isEnabled());
        QVERIFY(visibleText(dialog).contains(QStringLiteral("Only the label can be changed.")));
    }

    // The entry dialog reports every empty field at once, saves through the holder and the list
    // follows.
    void addressEntryDialog()
    {
        QQuickItem *page = load("AddressBookPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<AddressBookCubit *>();
        QTRY_VERIFY(!cubit->isLoading() && cubit->count() > 0);
        const int before = cubit->count();
        QMetaObject::invokeMethod(page, "openDialog", Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(find(page, QStringLiteral("addressEntryDialog")) &&
                    find(page, QStringLiteral("addressEntryDialog"))->isVisible());
        QQuickItem *dialog = find(page, QStringLiteral("addressEntryDialog"));
        QVERIFY(visibleText(dialog).contains(QStringLiteral("TRON (TRC20)"))); // first known network chosen
        dialog->setProperty("chosenNetwork", QString());
        QMetaObject::invokeMethod(dialog, "submit");
        const QString shown = visibleText(dialog);
        QVERIFY(shown.contains(QStringLiteral("Please enter a label")));
        QVERIFY(shown.contains(QStringLiteral("Please enter an address")));
        QVERIFY(shown.contains(QStringLiteral("Please select a network")));

        find(dialog, QStringLiteral("labelField"))->setProperty("text", QStringLiteral("Cold wallet"));
        find(dialog, QStringLiteral("addressInput"))
            ->setProperty("text", QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7"));
        dialog->setProperty("chosenNetwork", QStringLiteral("bsc"));
        QMetaObject::invokeMethod(dialog, "submit");
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Address saved")));
        QTRY_COMPARE(cubit->count(), before + 1);
        QVERIFY(!find(page, QStringLiteral("addressEntryDialog")));
    }

    // A developer's look at every screen in three languages: set ORVA_WALLET_SHOTS to a folder and
    // run under a display (xvfb-run); nothing runs otherwise.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("ORVA_WALLET_SHOTS");
        if (dir.isEmpty())
            QSKIP("ORVA_WALLET_SHOTS not set");
        const QList<QPair<QString, QByteArray>> pages = {
            {QStringLiteral("history"), "TokenHistoryPage { anchors.fill: parent; token: \"ORVA\" }"},
            {QStringLiteral("deposit"), "DepositPage { anchors.fill: parent }"},
            {QStringLiteral("withdraw"), "WithdrawPage { anchors.fill: parent }"},
            {QStringLiteral("book"), "AddressBookPage { anchors.fill: parent }"},
        };
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("vi"), QStringLiteral("zh_CN")}) {
            for (const auto &[name, qml] : pages) {
                di().get<LanguageManager>().setLanguage(lang);
                QQuickItem *page = load(qml);
                QVERIFY(page);
                QQuickWindow window;
                window.resize(900, 800);
                qobject_cast<QQuickItem *>(m_root.get())->setParentItem(window.contentItem());
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                QTest::qWait(1500);
                if (name == u"withdraw") {
                    auto *form = page->property("form").value<WithdrawForm *>();
                    form->selectToken(0);
                    QMetaObject::invokeMethod(page, "setAddress",
                                              Q_ARG(QVariant, QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE")));
                    form->setAmount(QStringLiteral("1300"));
                    QTest::qWait(1500);
                    window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                    form->setAmount(QStringLiteral("12.5"));
                    QTest::qWait(1200);
                    QMetaObject::invokeMethod(page, "send");
                    QTest::qWait(1500);
                    window.grabWindow().save(dir + QStringLiteral("/confirm_") + lang + QStringLiteral(".png"));
                } else if (name == u"history") {
                    QQuickItem *card = find(page, QStringLiteral("historyList"));
                    Q_UNUSED(card);
                    window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                    QMetaObject::invokeMethod(page, "openRange");
                    QTest::qWait(800);
                    window.grabWindow().save(dir + QStringLiteral("/range_") + lang + QStringLiteral(".png"));
                } else if (name == u"book") {
                    window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                    QMetaObject::invokeMethod(page, "openDialog", Q_ARG(QVariant, QVariant()));
                    QTest::qWait(800);
                    window.grabWindow().save(dir + QStringLiteral("/dialog_") + lang + QStringLiteral(".png"));
                } else {
                    window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                }
                m_root.reset();
            }
        }
    }
};

QTEST_MAIN(TstWalletScreens)
#include "tst_wallet_screens.moc"
