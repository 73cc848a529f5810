#include "core/analytics/analytics_service.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/api/auth_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/router/app_router.h"
#include "core/storage/token_storage.h"
#include "core/utils/token_registry.h"
#include "fake_service.h"
#include "features/auth/auth_repository.h"
#include "features/wallet/address_book/address_book_cubit.h"
#include "features/wallet/deposit_cubit.h"
#include "features/wallet/token_history_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/withdraw_confirm_cubit.h"
#include "features/wallet/withdraw_form.h"
#include "platform/secure_store_memory.h"
#include "platform/url_opener.h"
#include "screen_rig.h"
#include "shared/theme.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoroQml>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Keeps the static plugin of the QML module in this executable, so that the page names in the
// load() strings can be resolved.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

using Screen::find;
using Screen::toastMessages;

// Takes in the contents of input fields besides plain texts. The bar between entries keeps a
// search from matching across two neighbouring items.
QString visibleText(QQuickItem *root)
{
    return Screen::visibleTexts(root, {"QQuickText", "QQuickTextInput"}).join(u'|');
}

using Screen::topRow;

// Every item called `name` under `root`, in tree order (view delegates have no QObject parent).
QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    // A missing root gives an empty list, so callers can poll before the item exists.
    if (!root)
        return out;
    // Goes through the visual tree, since children() would miss the delegates. The root itself is
    // not compared.
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            out << child;
        // Matching items are searched too, so one nested in another of the same name comes after
        // its parent.
        out << findAll(child, name);
    }
    return out;
}

// All rows made here share one creation time, so they fall under one day. Only the id, the status
// and the extra fields tell them apart.
QJsonObject historyRow(int id, const QString &status, const QJsonObject &extra)
{
    QJsonObject row{{QStringLiteral("id"), QString::number(id)},
                    {QStringLiteral("type"), QStringLiteral("withdraw")},
                    {QStringLiteral("status"), status},
                    {QStringLiteral("amount"), QStringLiteral("-2.5")},
                    {QStringLiteral("token"), QStringLiteral("USDT")},
                    {QStringLiteral("created_at"), QStringLiteral("2025-03-05T10:00:00Z")}};
    // insert() replaces an existing key, so `extra` may also override one of the defaults above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

} // namespace

// The wallet pages over the real holders and the stand-in service's demo wallet.
class TstWalletScreens final : public QObject {
    Q_OBJECT
    FakeService m_service;
    // This and the members below are built on one another in this order; destruction runs the
    // other way, so each user goes before what it uses.
    std::unique_ptr<HttpClient> m_client;
    std::shared_ptr<InMemorySecureStore> m_store = std::make_shared<InMemorySecureStore>();
    std::unique_ptr<TokenStorage> m_tokens;
    std::unique_ptr<AuthApi> m_authApi;
    std::unique_ptr<AuthRepository> m_auth;
    Screen::Rig m_rig{QStringLiteral("tst_wallet_screens"), {900, 800}};
    QStringList m_opened; // links handed to the browser

    // Shows no window, which is enough for cases that read properties and invoke methods. A case
    // may call it more than once.
    QQuickItem *load(const QByteArray &page) { return m_rig.load(page); }

    // As load(), in a shown window, for tests that tap.
    QQuickItem *loadShown(const QByteArray &page)
    {
        QQuickItem *item = m_rig.loadShown(page);
        // Mouse events need an exposed window. The null result makes the caller's QVERIFY(page)
        // fail, rather than a later tap going nowhere.
        if (item && !QTest::qWaitForWindowExposed(m_rig.window()))
            return nullptr;
        return item;
    }

    // A finger's tap on `item`, in its middle or at `at` (its own coordinates), in the shown window.
    void tap(QQuickItem *item, std::optional<QPointF> at = std::nullopt)
    {
        // A failure here marks the test as failed but returns from this helper alone; the case
        // itself goes on.
        QVERIFY(item && m_rig.window());
        const QPointF local = at.value_or(QPointF(item->width() / 2, item->height() / 2));
        // The point is turned from item into window coordinates and rounded to a pixel, so the
        // item has to lie inside the window to be hit.
        QTest::mouseClick(m_rig.window(), Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoro::Qml::registerTypes();
        // The service has to be running before its base URL is handed to the client below.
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
        installHappyPath(m_service); // each case starts from the demo wallet as it was
        // Composes the whole client first; the registrations that follow then put the wallet's
        // holders over m_client. All of them must be in place before a case loads a page.
        m_rig.start(&m_service);
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        // The raw pointer may be captured below because m_client is made once in initTestCase()
        // and outlives the holders of each case.
        HttpClient *client = m_client.get();
        Registry &r = di();
        r.registerLazy<TokenRegistry>([] { return std::make_shared<TokenRegistry>(nullptr); });
        // The lambda runs on first use and looks up its parts then, so the order of these
        // registrations does not matter.
        r.registerLazy<WalletRepository>([&r, client] {
            return std::make_shared<WalletRepository>(std::make_shared<WalletApi>(*client), r.shared<TokenRegistry>(),
                                                      std::make_shared<AnalyticsService>());
        });
        r.registerLazy<WalletCubit>([&r] { return std::make_shared<WalletCubit>(r.shared<WalletRepository>()); });
        // A factory, unlike the lazy entries: each address book page gets a cubit of its own, and
        // its list is not shared with the next page.
        r.registerFactory<AddressBookCubit>(
            [&r] { return std::make_unique<AddressBookCubit>(r.shared<WalletRepository>()); });
        AuthRepository *auth = m_auth.get();
        r.registerLazy<WithdrawConfirmFactory>([&r, auth] {
            auto f = std::make_shared<WithdrawConfirmFactory>();
            // The details are known only when the form is sent, so the registry holds a maker
            // instead of a finished cubit. The cubit gets the registry's WalletCubit, the one the
            // withdraw form's balance comes from.
            f->make = [&r, auth](WithdrawDetails d) {
                return std::make_unique<WithdrawConfirmCubit>(
                    *auth, r.shared<WalletRepository>(), r.get<WalletCubit>(), r.shared<TokenRegistry>(),
                    [] { return QStringLiteral("demo@orva.test"); }, std::move(d));
            };
            return f;
        });
        di().get<AppRouter>().resetForTesting();
        m_opened.clear();
        // Records each link instead of starting a browser and reports success, so a case can
        // compare what would have been opened.
        r.registerLazy<UrlOpener>([this] {
            return std::make_shared<UrlOpener>([this](const QUrl &u) {
                m_opened << u.toString();
                return true;
            });
        });
    }

    QQuickItem *rootItem() const { return m_rig.rootItem(); }

    void cleanup()
    {
        // The page is closed while its holders still exist. The language is put back before
        // stop(), as the manager is looked up in the registry.
        m_rig.close();
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        m_rig.stop();
    }

    void historyFiltersAndLanguage()
    {
        QQuickItem *page = load("TokenHistoryPage { anchors.fill: parent }");
        QVERIFY(page);
        // The page makes its own cubit and exposes it as a property, so the test watches the same
        // object as the view.
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        QVERIFY(cubit);
        QCOMPARE(cubit->token(), QStringLiteral("USDT"));
        // Rows are needed as well as the end of loading, because the heading and the card below
        // come from them.
        QTRY_VERIFY(!cubit->loading() && cubit->count() > 0);
        QVERIFY(visibleText(page).contains(QStringLiteral("USDT history")));
        QVERIFY(visibleText(page).contains(QStringLiteral("Select time")));
        QTRY_VERIFY(find(page, QStringLiteral("dayHeading")));
        // Kinds reach the view as enum values: the newest row (a completed withdrawal, two hours
        // old) is labelled by them, and so is its day.
        const QString heading = find(page, QStringLiteral("dayHeading"))->property("text").toString();
        // The newest row is two hours old: run at 15:00 it belongs to today, but run at 01:00 it
        // dates from 23:00 the day before. Both headings are therefore right.
        QVERIFY2(heading == u"Today" || heading == u"Yesterday", qPrintable(heading));
        const QString card = visibleText(find(page, QStringLiteral("transactionCard")));
        QVERIFY2(card.contains(QStringLiteral("Withdraw")) && card.contains(QStringLiteral("Completed")),
                 qPrintable(card));

        // Called by name, as QML would do it, so the enum argument also has to be known to the
        // meta-object system.
        QMetaObject::invokeMethod(cubit, "selectType",
                                  Q_ARG(WalletHistoryFilter::Value, WalletHistoryFilter::Withdraw));
        QTRY_VERIFY(!cubit->loading());
        QCOMPARE(cubit->type(), WalletHistoryFilter::Withdraw);
        // Start and end are the same day, which the chip shows as a single date rather than a
        // span.
        cubit->setRange(QDate(2025, 3, 5), QDate(2025, 3, 5));
        QTRY_VERIFY(!cubit->loading());
        QVERIFY(find(page, QStringLiteral("clearRange"))->isVisible());
        QCOMPARE(find(page, QStringLiteral("dateChip"))->property("label").toString(), QStringLiteral("2025/03/05"));
        bool ranged = false;
        // Start time and type must appear in the same request; that proves the chosen type was
        // kept when the range was set.
        for (const auto &r : m_service.requests())
            ranged = ranged || (r.path == QLatin1String("/wallet/transactions") &&
                                r.query.hasQueryItem(QStringLiteral("start_time")) &&
                                r.query.queryItemValue(QStringLiteral("type")) == QLatin1String("withdraw"));
        QVERIFY(ranged);

        // The range label is the same in every language; without a range the chip reads "Select time".
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Lịch sử USDT")));
        QVERIFY(visibleText(page).contains(QStringLiteral("2025/03/05")));
        // Clearing loads the list again, so the chip is read after that has settled. By now it
        // shows the Vietnamese placeholder.
        cubit->clearRange();
        QTRY_VERIFY(!cubit->loading());
        QVERIFY(!find(page, QStringLiteral("clearRange"))->isVisible());
        QCOMPARE(find(page, QStringLiteral("dateChip"))->property("label").toString(),
                 QStringLiteral("Chọn thời gian"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh_CN"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("USDT 记录")));
    }

    // A further page is appended: the reader keeps their place in the history.
    void historyKeepsPlaceWhenAPageArrives()
    {
        QQuickItem *page = load("TokenHistoryPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        // Waits for a full first page of 20 rows, so that there is a place in the list to keep
        // when more are added.
        QTRY_VERIFY(!cubit->loading() && cubit->count() == 20);
        QQuickItem *list = find(page, QStringLiteral("historyList"));
        Screen::keepsPlaceWhenAPageArrives(
            list, [cubit] { return cubit->count(); }, 30);
    }

    // The empty history can be pulled to refresh too; the indicator stays until the load ends.
    void emptyHistoryPullsToRefresh()
    {
        QQuickItem *page = load("TokenHistoryPage { anchors.fill: parent; token: \"BTC\" }");
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        QTRY_VERIFY(!cubit->loading());
        QTRY_VERIFY(find(page, QStringLiteral("historyEmpty"))->isVisible());
        // Shown only now, because the pulls are real pointer moves and need a window.
        QQuickWindow &window = *m_rig.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The answer is held back for 300 ms so that the refreshing state lasts long enough to be
        // observed.
        m_service.on("GET", QStringLiteral("/wallet/transactions"),
                     FakeService::Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray()}}).after(300));
        // Counted before the pulls, so that exactly one new request can be demanded afterwards,
        // whatever loading the page has already caused.
        const qsizetype before = m_service.countTo(QStringLiteral("/wallet/transactions"));
        const auto pull = [&window](int distance) { Screen::pullDown(&window, QPoint(450, 400), distance); };
        QObject *indicator = find(page, QStringLiteral("historyPull"));
        QVERIFY(indicator);
        // A pull of 40 stays below the distance that starts a refresh, while the 230 further down
        // goes beyond it.
        pull(40);
        QVERIFY(!indicator->property("refreshing").toBool()); // a nudge is not a pull
        pull(230);
        QVERIFY(indicator->property("refreshing").toBool());
        // The request has arrived but its answer is still delayed, so the indicator must be on at
        // this point.
        QTRY_COMPARE(m_service.countTo(QStringLiteral("/wallet/transactions")), before + 1);
        QVERIFY(indicator->property("refreshing").toBool()); // still loading
        QTRY_VERIFY(!indicator->property("refreshing").toBool());
        installHappyPath(m_service);
    }

    // The first load is refused and the second succeeds, so the page has to leave its error state
    // without being loaded anew.
    void historyFailureShowsRetry()
    {
        // The envelope carries an error code and no data, which the cubit has to treat as a failed
        // load. It is set before the page exists because the page asks as soon as it is made.
        m_service.on("GET", QStringLiteral("/wallet/transactions"),
                     FakeService::Reply::envelope(QJsonValue(), 3029, QStringLiteral("refused")));
        QQuickItem *page = load("TokenHistoryPage { anchors.fill: parent; token: \"ORVA\" }");
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        QTRY_VERIFY(!cubit->loading());
        QVERIFY(find(page, QStringLiteral("historyError"))->isVisible());
        QVERIFY(visibleText(page).contains(QStringLiteral("ORVA history")));
        installHappyPath(m_service);
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Retry")));
        // Asks the cubit directly for what a retry needs; the demo answers are already back, so
        // rows arrive.
        cubit->reload();
        QTRY_VERIFY(cubit->count() > 0);
    }

    // A card opens only when it has a hash, an address or a network to show; open, it drops the
    // network from its header and shows just the rows it has; the explorer link is offered for
    // completed rows (any letter case) with a web address, and opens that address.
    void historyCardExpandAndExplorer()
    {
        // 66 characters in all, long enough to be shortened on screen, so the shown form and the
        // copied form differ.
        const QString hash = QStringLiteral("0x") + QString(64, u'a');
        // Each row stands for one case, and cards[i] is the row with id i + 1: complete; pending
        // with a link; only a network; only a link; an address with a link that is not a web
        // address.
        const QJsonArray rows{
            historyRow(1, QStringLiteral("COMPLETED"),
                       {{QStringLiteral("network"), QStringLiteral("bsc")},
                        {QStringLiteral("tx_hash"), hash},
                        {QStringLiteral("to_address"), QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7")},
                        {QStringLiteral("explorer_url"), QStringLiteral("https://scan.example/tx/1")}}),
            historyRow(2, QStringLiteral("pending"),
                       {{QStringLiteral("tx_hash"), QStringLiteral("0123456789abcdefg")},
                        {QStringLiteral("explorer_url"), QStringLiteral("https://scan.example/tx/2")}}),
            historyRow(3, QStringLiteral("completed"), {{QStringLiteral("network"), QStringLiteral("tron")}}),
            historyRow(4, QStringLiteral("completed"),
                       {{QStringLiteral("explorer_url"), QStringLiteral("https://x.example")}}),
            historyRow(5, QStringLiteral("completed"),
                       {{QStringLiteral("from_address"), QStringLiteral("Tfrom")},
                        {QStringLiteral("explorer_url"), QStringLiteral("javascript:alert(1)")}}),
        };
        // A total of 5 against a page size of 20 says that this page is the whole history, so no
        // further page is expected.
        m_service.on("GET", QStringLiteral("/wallet/transactions"),
                     FakeService::Reply::envelope(QJsonObject{{QStringLiteral("list"), rows},
                                                              {QStringLiteral("total"), 5},
                                                              {QStringLiteral("page"), 1},
                                                              {QStringLiteral("page_size"), 20}}));
        QQuickItem *page = load("TokenHistoryPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        QTRY_COMPARE(cubit->count(), 5);
        QList<QQuickItem *> cards;
        // The view may create its delegates after the cubit has counted the rows, so the cards are
        // collected again on each poll.
        QTRY_COMPARE((cards = findAll(page, QStringLiteral("transactionCard"))).size(), 5);
        // A detail that does not exist and one that is hidden count alike as not shown.
        const auto shown = [](QQuickItem *card, const char *name) {
            QQuickItem *item = find(card, QString::fromLatin1(name));
            return item && item->isVisible();
        };
        // Hides the member tap() in this function and calls the card's own toggle(), since no
        // window is shown here to receive a click.
        const auto tap = [](QQuickItem *card) { QMetaObject::invokeMethod(card, "toggle"); };

        // Full row: network in the header while closed, not while open; every row and the link.
        QQuickItem *full = cards[0];
        QVERIFY(shown(full, "txChevron"));
        QVERIFY(shown(full, "txNetwork"));
        QVERIFY(!shown(full, "txDetails"));
        tap(full);
        // The flag changes at once; the details are polled for because they appear later.
        QVERIFY(full->property("expanded").toBool());
        QTRY_VERIFY(shown(full, "txDetails"));
        QVERIFY(!shown(full, "txNetwork"));
        for (const char *row : {"detailNetwork", "detailHash", "detailTo"})
            QVERIFY2(shown(full, row), row);
        QVERIFY(!shown(full, "detailFrom"));
        // Keeps the first eight characters, "0x" included, and the last six, with a single
        // ellipsis character between them.
        QVERIFY(visibleText(full).contains(QStringLiteral("0xaaaaaa") + QChar(0x2026) + QStringLiteral("aaaaaa")));
        QCOMPARE(find(find(full, QStringLiteral("detailHash")), QStringLiteral("detailValue"))
                     ->property("font")
                     .value<QFont>()
                     .family(),
                 Theme::monoFontFamily());
        QVERIFY(shown(full, "explorerLink"));
        // The opener registered in init() notes the address in m_opened, compared on the next
        // line.
        QMetaObject::invokeMethod(full, "openExplorer");
        QCOMPARE(m_opened, QStringList{QStringLiteral("https://scan.example/tx/1")});
        tap(full);
        QTRY_VERIFY(!shown(full, "txDetails"));
        QVERIFY(shown(full, "txNetwork"));

        // Pending: no link even with an address; a 17-character hash is shown whole.
        tap(cards[1]);
        QTRY_VERIFY(shown(cards[1], "txDetails"));
        QVERIFY(!shown(cards[1], "explorerLink"));
        QVERIFY(visibleText(cards[1]).contains(QStringLiteral("0123456789abcdefg")));

        // Only a network: expandable, with just the network row.
        tap(cards[2]);
        QTRY_VERIFY(shown(cards[2], "txDetails"));
        QVERIFY(shown(cards[2], "detailNetwork"));
        for (const char *row : {"detailHash", "detailTo", "detailFrom", "explorerLink"})
            QVERIFY2(!shown(cards[2], row), row);

        // Nothing to show: no chevron, no highlight, and a tap does nothing (an explorer address
        // alone does not make a card expandable).
        QVERIFY(!shown(cards[3], "txChevron"));
        QVERIFY(!shown(cards[3], "cardHover"));
        // The tap area is off, and toggle() is then called past it, so the card's own guard is
        // tested as well.
        QVERIFY(!find(cards[3], QStringLiteral("cardTapArea"))->property("enabled").toBool());
        tap(cards[3]);
        QVERIFY(!cards[3]->property("expanded").toBool());

        // Completed, but the explorer address is not a web address: no link.
        tap(cards[4]);
        QTRY_VERIFY(shown(cards[4], "txDetails"));
        QVERIFY(shown(cards[4], "detailFrom"));
        QVERIFY(!shown(cards[4], "explorerLink"));

        // The hash row's copy button puts the full hash on the clipboard; the network row has none.
        tap(full);
        // The card was closed again further up, so it is opened once more to reach its copy
        // button.
        QTRY_VERIFY(shown(full, "txDetails"));
        QVERIFY(!shown(find(full, QStringLiteral("detailNetwork")), "copyDetail"));
        // The search goes through the hash row first, because rows share the button's name.
        QMetaObject::invokeMethod(find(find(full, QStringLiteral("detailHash")), QStringLiteral("copyDetail")), "copy");
        QCOMPARE(QGuiApplication::clipboard()->text(), hash);
        QCOMPARE(toastMessages().value(0), QStringLiteral("Address copied"));
    }

    // The history's type chips and rows take real taps; a day heading follows a language switch.
    void historyChipsAndRowsTakeTaps()
    {
        QQuickItem *page = loadShown("TokenHistoryPage { anchors.fill: parent }");
        QVERIFY(page);
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        QTRY_VERIFY(!cubit->loading() && cubit->count() > 0);
        QTRY_VERIFY(find(page, QStringLiteral("dayHeading")));
        const QString heading = find(page, QStringLiteral("dayHeading"))->property("text").toString();
        QVERIFY2(heading == u"Today" || heading == u"Yesterday", qPrintable(heading));
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        // The expected word follows the heading read before the switch, so the check holds
        // whichever of the two days it was.
        QTRY_COMPARE(find(page, QStringLiteral("dayHeading"))->property("text").toString(),
                     heading == u"Today" ? QStringLiteral("Hôm nay") : QStringLiteral("Hôm qua"));

        // The first card opens and closes under a tap on its header (the demo rows name a network).
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = find(page, QStringLiteral("transactionCard"))));
        QVERIFY(card->property("expandable").toBool());
        // A height of 20 stays in the header in both states. The middle of an opened card would
        // fall on its details.
        tap(card, QPointF(card->width() / 2, 20));
        QVERIFY(card->property("expanded").toBool());
        tap(card, QPointF(card->width() / 2, 20));
        QVERIFY(!card->property("expanded").toBool());

        QQuickItem *withdraw = find(page, QStringLiteral("typeChip_withdraw"));
        QVERIFY(find(page, QStringLiteral("typeChip_all"))->property("selected").toBool());
        QVERIFY(!withdraw->property("selected").toBool());
        const qsizetype before = m_service.countTo(QStringLiteral("/wallet/transactions"));
        tap(withdraw);
        // The type and the chips change within the tap itself, while the request follows later and
        // is polled for.
        QCOMPARE(cubit->type(), WalletHistoryFilter::Withdraw);
        QVERIFY(withdraw->property("selected").toBool());
        QVERIFY(!find(page, QStringLiteral("typeChip_all"))->property("selected").toBool());
        // Exactly one more request: a tap on a chip must not load the list twice.
        QTRY_COMPARE(m_service.countTo(QStringLiteral("/wallet/transactions")), before + 1);
        QCOMPARE(m_service.requests().last().query.queryItemValue(QStringLiteral("type")), QStringLiteral("withdraw"));
    }

    // A tap on a wheel's row makes it current and moves the edited date with it (the end follows
    // the start).
    void dateWheelsTakeTaps_data()
    {
        // Each row turns one wheel a single step from 17 May 2025. The range ends on 20 May, so 18
        // May leaves the end alone, while 17 June 2025 and 17 May 2026 pass it and take it along.
        QTest::addColumn<QString>("wheel");
        QTest::addColumn<QDate>("start");
        QTest::newRow("day") << "dayWheel" << QDate(2025, 5, 18);
        QTest::newRow("month") << "monthWheel" << QDate(2025, 6, 17);
        QTest::newRow("year") << "yearWheel" << QDate(2026, 5, 17);
    }
    void dateWheelsTakeTaps()
    {
        QFETCH(QString, wheel);
        QFETCH(QDate, start);
        // Months count from 0 in a JavaScript Date, so the 4 here is May.
        QQuickItem *sheet = loadShown("DateRangeSheet { width: 400; initialStart: new Date(2025, 4, 17); "
                                      "initialEnd: new Date(2025, 4, 20) }");
        QVERIFY(sheet);
        QQuickItem *turned = find(sheet, wheel);
        QVERIFY(turned);
        const auto chip = [sheet](const char *name) {
            return Screen::visibleTexts(find(sheet, QString::fromLatin1(name))).join(u'|');
        };
        // Wheel positions count from 0: 16 is the 17th and 4 is May. On the year wheel 4 is 2025,
        // which makes its first row 2021.
        const int current = wheel == u"dayWheel" ? 16 : 4; // the 17th; May; 2025
        QTRY_COMPARE(turned->property("currentIndex").toInt(), current);
        // Rows are 42 high and the current one is the third, from 84 to 126. The next begins at 42
        // × 3 = 126, and 21 more is its middle, 147.
        tap(turned, QPointF(turned->width() / 2, 42 * 3 + 21)); // the row below the current one
        QCOMPARE(turned->property("currentIndex").toInt(), current + 1);
        QCOMPARE(turned->property("boldIndex").toInt(), current + 1);
        QCOMPARE(chip("startChip"), start.toString(QStringLiteral("yyyy-MM-dd")));
        // The later of the new start and the original end is expected: 20 May for the day wheel,
        // the new start itself for the other two.
        QCOMPARE(chip("endChip"), std::max(start, QDate(2025, 5, 20)).toString(QStringLiteral("yyyy-MM-dd")));
    }

    // A token logo is cut to a circle: the square image's corners stay clear, its middle shows.
    // Without a usable logo the letter disc stands in.
    void tokenLogoIsRound()
    {
        // One plain colour over the whole square, so any pixel that is not red must have been cut
        // away.
        QImage square(64, 64, QImage::Format_ARGB32);
        square.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(square.save(&buffer, "PNG"));
        m_service.on("GET", QStringLiteral("/logo.png"), FakeService::Reply::raw(png, 200, "image/png"));
        const QByteArray url = (m_service.baseUrl() + QStringLiteral("/logo.png")).toUtf8();
        QQuickItem *icon = load("TokenIcon { size: 36; symbol: \"usdt\"; iconUrl: \"" + url + "\" }");
        QVERIFY(icon);
        // The icon sits in the window's top left corner, which lets the pixel positions below be
        // read as positions in the icon.
        QQuickWindow &window = *m_rig.show({60, 60});
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(find(rootItem(), QStringLiteral("tokenIconImage"))->isVisible());
        QVERIFY(!find(rootItem(), QStringLiteral("tokenIconFallback"))->isVisible());
        // The limits leave some room, so that slight changes from scaling or blending do not
        // matter.
        const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; };
        QImage shot;
        // The comma expression takes a new picture at each poll until the middle is red, because
        // the image arrives after the item exists.
        QTRY_VERIFY((shot = window.grabWindow(), red(shot.pixel(18, 18))));
        // The circle has its centre at 18,18 and a radius of 18. The point 1,1 is about 24 away
        // and must be clear, while 18,2 is 16 away and must be red.
        for (const QPoint corner : {QPoint(1, 1), QPoint(34, 1), QPoint(1, 34), QPoint(34, 34)})
            QVERIFY2(!red(shot.pixel(corner)), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        QVERIFY(red(shot.pixel(18, 2)) && red(shot.pixel(2, 18))); // the circle reaches the edges

        // A file address does not count as a usable logo, so the letter disc is there at once,
        // with no wait for a load.
        QQuickItem *plain = load("TokenIcon { size: 36; symbol: \"usdt\"; iconUrl: \"file:///etc/hostname\" }");
        QVERIFY(find(rootItem(), QStringLiteral("tokenIconFallback"))->isVisible());
        QVERIFY(!find(rootItem(), QStringLiteral("tokenIconImage"))->isVisible());
        // The disc shows the symbol's first letter in upper case, and a question mark when there
        // is no symbol.
        QCOMPARE(visibleText(plain), QStringLiteral("U"));
        QCOMPARE(visibleText(load("TokenIcon { size: 36 }")), QStringLiteral("?"));
    }

    // Checks that the address in the cubit, in the QR code and behind the copy button belong to
    // one loaded deposit.
    void depositShowsAddressAndQr()
    {
        QQuickItem *page = load("DepositPage { anchors.fill: parent; network: \"bsc\" }");
        QVERIFY(page);
        auto *cubit = page->property("cubit").value<DepositCubit *>();
        QTRY_VERIFY(cubit->hasDeposit());
        // The page is opened with the network's id, "bsc", but names it by its label.
        QCOMPARE(cubit->networkLabel(), QStringLiteral("BEP20"));
        QQuickItem *qr = find(page, QStringLiteral("depositQr"));
        // The code has to hold the full address and nothing else.
        QCOMPARE(qr->property("text").toString(), cubit->address());
        // The smallest QR code has 21 modules on a side, so a lower number would mean that nothing
        // was encoded.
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
        // Both lists have to be there first, since tokens and networks are chosen by their
        // position in them.
        QTRY_VERIFY(!form->tokensLoading() && !form->networksLoading());
        QVERIFY(visibleText(page).contains(QStringLiteral("Select a network")));
        QVERIFY(!find(page, QStringLiteral("sendButton"))->isEnabled());

        form->selectToken(0); // USDT
        // An address that starts like a TRON one is recognised, and the banner names the network
        // found for it.
        QMetaObject::invokeMethod(page, "setAddress",
                                  Q_ARG(QVariant, QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE")));
        QVERIFY(find(page, QStringLiteral("detectedBanner"))->isVisible());
        // The balance loads separately and has to be known before the amount can be judged.
        QTRY_VERIFY(di().get<WalletCubit>().hasBalance());
        // A decimal comma is accepted and rewritten, so the field shows "12.5".
        form->setAmount(QStringLiteral("12,5"));
        QCOMPARE(find(page, QStringLiteral("amountField"))->property("text").toString(), QStringLiteral("12.5"));
        // The fee estimate first waits and then loads; the send button is looked at only when
        // neither is under way.
        QTRY_VERIFY(!form->estimatePending() && !form->feeLoading());
        QTRY_VERIFY(find(page, QStringLiteral("sendButton"))->isEnabled());
        QVERIFY(find(page, QStringLiteral("totalRow"))->isVisible());

        // Input that is not a number is refused and the field falls back to the last good amount.
        form->setAmount(QStringLiteral("12a"));
        QCOMPARE(find(page, QStringLiteral("amountField"))->property("text").toString(), QStringLiteral("12.5"));

        QMetaObject::invokeMethod(page, "send");
        // Found without polling, since send() puts the page in place before it returns.
        QQuickItem *confirm = find(page, QStringLiteral("withdrawConfirmPage"));
        QVERIFY(confirm);
        auto *cubit = confirm->property("cubit").value<WithdrawConfirmCubit *>();
        QTRY_COMPARE(cubit->cooldown(), 60);
        // The recipient gets the whole 12.5, so the fee is not taken out of the amount.
        QVERIFY(visibleText(confirm).contains(QStringLiteral("You will receive 12.5 USDT")));
        QVERIFY(visibleText(confirm).contains(QStringLiteral("Resend in 60s")));
        // Two digits are too few, so the code is turned down with a message.
        cubit->startVerify(QStringLiteral("12"));
        QTRY_VERIFY(visibleText(confirm).contains(QStringLiteral("Enter the 6-digit code")));
        // The message already on screen changes language as well, so it cannot be stored as
        // finished text.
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
        // The list keeps eight characters at the front and six at the end, joined by three full
        // stops, unlike the single ellipsis in the history.
        QVERIFY(visibleText(page).contains(QStringLiteral("TQn9Y2kh...KcbLSE")));
        // The search only filters the page's rows; the cubit still holds its entries.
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
        QMetaObject::invokeMethod(dialog, "close");
        // Closing takes a moment before the dialog is gone from the tree, so its absence is polled
        // for.
        QTRY_VERIFY(!find(page, QStringLiteral("addressEntryDialog")));

        // Delete, confirmed in the dialog: the service drops that entry and the list follows.
        const int before = cubit->count();
        // Copied before the deletion, because its id is needed later to recognise the request.
        const QVariantMap entry = page->property("rows").toList().value(0).toMap();
        QMetaObject::invokeMethod(page, "confirmDelete", Q_ARG(QVariant, entry));
        // The confirmation opens in a layer outside the page, hence the search from the root item.
        QTRY_VERIFY(find(rootItem(), QStringLiteral("dialogAction1")));
        QMetaObject::invokeMethod(find(rootItem(), QStringLiteral("dialogAction1")), "clicked"); // Delete
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Address deleted")));
        QTRY_COMPARE(cubit->count(), before - 1);
        bool deleted = false;
        // Toast and count alone would not prove that the right entry was deleted; the path of the
        // request carries its id.
        for (const auto &r : m_service.requests())
            deleted = deleted || (r.method == "DELETE" &&
                                  r.path == QStringLiteral("/wallet/addresses/") + entry.value("id").toString());
        QVERIFY(deleted);
        // The search text is still "exch", so this says that no matching entry is left.
        QTRY_VERIFY(find(page, QStringLiteral("addressEmpty"))->isVisible());
    }

    // An address row and its buttons take real taps: the row opens the entry (in pick mode it hands
    // the entry back instead), the pencil opens it in both modes, the bin asks before deleting.
    void addressRowTaps_data()
    {
        // The five rows cover the row and its pencil in both modes, and the bin in normal mode.
        QTest::addColumn<QString>("target"); // tapped inside the first row; empty: the row itself
        QTest::addColumn<bool>("pickMode");
        QTest::addColumn<QString>("opens"); // what appears; empty: the entry is handed back
        QTest::newRow("row") << QString() << false << "addressEntryDialog";
        QTest::newRow("row, picking") << QString() << true << QString();
        QTest::newRow("edit") << "editAddress" << false << "addressEntryDialog";
        QTest::newRow("edit, picking") << "editAddress" << true << "addressEntryDialog";
        QTest::newRow("delete") << "deleteAddress" << false << "dialogAction1";
    }
    void addressRowTaps()
    {
        QFETCH(QString, target);
        QFETCH(bool, pickMode);
        QFETCH(QString, opens);
        // The QML text adds a property and a handler that stores the picked address, so the test
        // can read the signal's result without a spy.
        QQuickItem *page =
            loadShown("AddressBookPage { anchors.fill: parent; pickMode: " + QByteArray(pickMode ? "true" : "false") +
                      "; property string pickedAddress; onPicked: (entry) => pickedAddress = "
                      "entry.address }");
        QVERIFY(page);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = find(page, QStringLiteral("addressRow"))));
        // An empty target taps the middle of the row; otherwise the named button is looked up
        // inside that same row.
        tap(target.isEmpty() ? row : find(row, target));
        if (opens.isEmpty()) {
            QTRY_COMPARE(page->property("pickedAddress").toString(),
                         QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"));
            // Gives a dialog that should not open the time to appear before its absence is
            // checked.
            QTest::qWait(100);
            QVERIFY(!find(page, QStringLiteral("addressEntryDialog")));
            return;
        }
        // Searched from the root because the delete confirmation does not belong to the page,
        // while the entry dialog is found from there too.
        QTRY_VERIFY(find(rootItem(), opens) && find(rootItem(), opens)->isVisible());
        // Opening a dialog must not hand the entry back at the same time, not even in pick mode.
        QVERIFY(page->property("pickedAddress").toString().isEmpty());
        if (opens == u"addressEntryDialog") // the row's entry, whose label alone can change
            QVERIFY(!find(find(page, opens), QStringLiteral("addressInput"))->isEnabled());
    }

    // The deposit and withdraw screens' token and network rows: a tap offers the picker's tokens or
    // networks in a sheet under the row's title, and the option tapped there is chosen.
    void pickerRowsOfferTheirSheet_data()
    {
        // Each row gives the page, the row to tap, the sheet's title, the number of options, the
        // position to choose and the value to expect afterwards.
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QByteArray>("read"); // the holder's property that shows the choice
        QTest::addColumn<QString>("shows");
        const QByteArray deposit = "DepositPage { anchors.fill: parent; network: \"bsc\" }";
        const QByteArray withdraw = "WithdrawPage { anchors.fill: parent }";
        QTest::newRow("deposit token") << deposit << "depositTokenRow"
                                       << "Currency" << 2 << 1 << QByteArray("selectedSymbol") << "ETH";
        // The page starts on bsc, so choosing position 0 is a real change to TRC20.
        QTest::newRow("deposit network") << deposit << "depositNetworkRow"
                                         << "Network" << 3 << 0 << QByteArray("networkLabel") << "TRC20";
        QTest::newRow("withdraw token") << withdraw << "withdrawTokenRow"
                                        << "Token" << 3 << 2 << QByteArray("symbol") << "ETH";
        // Read through the id instead of the label. This row offers four networks, one more than
        // the deposit page does.
        QTest::newRow("withdraw network, no token yet")
            << withdraw << "withdrawNetworkRow"
            << "Select a network" << 4 << 1 << QByteArray("networkId") << "bsc";
    }
    void pickerRowsOfferTheirSheet()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, row);
        QFETCH(QString, title);
        QFETCH(int, options);
        QFETCH(int, chosen);
        QFETCH(QByteArray, read);
        QFETCH(QString, shows);
        QQuickItem *page = loadShown(qml);
        QVERIFY(page);
        // The deposit page calls its holder "cubit" and the withdraw page "form". Taken as plain
        // QObjects, both can be read by property name in one body.
        auto *picker = page->property(qml.startsWith("Deposit") ? "cubit" : "form").value<QObject *>();
        QVERIFY(picker);
        QTRY_VERIFY(!picker->property("tokensLoading").toBool() && !picker->property("networksLoading").toBool());
        tap(find(page, row));
        QList<QQuickItem *> offered;
        // The sheet opens outside the page and fills a little later, so its options are counted
        // from the root until the number fits.
        QTRY_COMPARE((offered = findAll(rootItem(), QStringLiteral("sheetOption"))).size(), options);
        QCOMPARE(find(rootItem(), QStringLiteral("sheetTitle"))->property("text").toString(), title);
        // Chosen through the option's signal, so its place in a sheet that may still be moving
        // does not matter.
        QMetaObject::invokeMethod(offered[chosen], "tapped");
        // The sheet has to be gone completely, not just covered, before the choice is read.
        QTRY_VERIFY(findAll(rootItem(), QStringLiteral("sheetOption")).isEmpty());
        QTRY_COMPARE(picker->property(read.constData()).toString(), shows);
    }

    // A list that failed shows its error in the row, and the row's Retry asks for it again.
    void pickerRowsRetry_data()
    {
        // One case for each page and each kind of list: tokens on the deposit page, networks on
        // the withdraw page.
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("row");
        QTest::newRow("deposit tokens") << QByteArray("DepositPage { anchors.fill: parent }") << "/wallet/tokens"
                                        << "depositTokenRow";
        QTest::newRow("withdraw networks") << QByteArray("WithdrawPage { anchors.fill: parent }") << "/wallet/networks"
                                           << "withdrawNetworkRow";
    }
    void pickerRowsRetry()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, path);
        QFETCH(QString, row);
        // Installed before the page is loaded, because its first request has to be the one that
        // fails.
        m_service.on("GET", path, FakeService::Reply::envelope(QJsonValue(), 3029, QStringLiteral("refused")));
        QQuickItem *page = loadShown(qml);
        QVERIFY(page);
        QQuickItem *selector = find(page, row);
        QQuickItem *retry = find(selector, QStringLiteral("selectorRetry"));
        QTRY_VERIFY(Screen::shown(retry));
        // Error and label take turns in the row, so the label must be hidden while Retry is there
        // and come back once it has worked.
        QVERIFY(!Screen::shown(find(selector, QStringLiteral("selectorLabel"))));
        installHappyPath(m_service);
        // The count is taken after the demo answers are back and before the tap, so the one
        // additional request must be the retry.
        const qsizetype before = m_service.countTo(path);
        tap(retry);
        QTRY_COMPARE(m_service.countTo(path), before + 1);
        QTRY_VERIFY(Screen::shown(find(selector, QStringLiteral("selectorLabel"))));
        QVERIFY(!Screen::shown(retry));
    }

    // A refused save shows the service's reason and keeps the dialog open with what was typed;
    // a refused deletion shows its reason and keeps the row.
    void addressBookRefusals()
    {
        QQuickItem *page = load("AddressBookPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<AddressBookCubit *>();
        QTRY_VERIFY(!cubit->isLoading() && cubit->count() > 0);
        const int before = cubit->count();
        // The service sends the text "limit", but the toast expected below is the app's own
        // sentence for code 3026.
        m_service.on("POST", QStringLiteral("/wallet/addresses"),
                     FakeService::Reply::envelope(QJsonValue(), 3026, QStringLiteral("limit")));
        QMetaObject::invokeMethod(page, "openDialog", Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(find(page, QStringLiteral("addressEntryDialog")) &&
                    find(page, QStringLiteral("addressEntryDialog"))->isVisible());
        QQuickItem *dialog = find(page, QStringLiteral("addressEntryDialog"));
        // Filled in through the fields' properties. "0xabc" gets past the dialog, so the refusal
        // comes from the service.
        find(dialog, QStringLiteral("labelField"))->setProperty("text", QStringLiteral("Cold wallet"));
        find(dialog, QStringLiteral("addressInput"))->setProperty("text", QStringLiteral("0xabc"));
        QCOMPARE(find(find(dialog, QStringLiteral("addressInput")), QStringLiteral("textInput"))
                     ->property("font")
                     .value<QFont>()
                     .family(),
                 Theme::monoFontFamily());
        QMetaObject::invokeMethod(dialog, "submit");
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Address book limit reached")));
        QVERIFY(!toastMessages().contains(QStringLiteral("Address saved")));
        // Comparing the pointers shows that it is the same dialog still open, not a new one with
        // the values copied over.
        QCOMPARE(find(page, QStringLiteral("addressEntryDialog")), dialog);
        QCOMPARE(find(dialog, QStringLiteral("labelField"))->property("text").toString(),
                 QStringLiteral("Cold wallet"));
        QCOMPARE(find(dialog, QStringLiteral("addressInput"))->property("text").toString(), QStringLiteral("0xabc"));
        QCOMPARE(cubit->count(), before);
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!find(page, QStringLiteral("addressEntryDialog")));

        // Matched by prefix, since the path ends in the id of whichever entry comes first. The
        // toast is again picked by the code, 3025.
        m_service.onPrefix("DELETE", QStringLiteral("/wallet/addresses/"), [](const FakeService::Request &) {
            return FakeService::Reply::envelope(QJsonValue(), 3025, QStringLiteral("refused"));
        });
        QMetaObject::invokeMethod(page, "confirmDelete", Q_ARG(QVariant, page->property("rows").toList().value(0)));
        QTRY_VERIFY(find(rootItem(), QStringLiteral("dialogAction1")));
        QMetaObject::invokeMethod(find(rootItem(), QStringLiteral("dialogAction1")), "clicked");
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("This address is already in your address book")));
        QVERIFY(!toastMessages().contains(QStringLiteral("Address deleted")));
        // The row may be removed only after the service has agreed, so a refusal leaves count and
        // row as they were.
        QCOMPARE(cubit->count(), before);
        QVERIFY(find(page, QStringLiteral("addressRow")));
    }

    // Opened from the withdraw form, the book lists only the form's network and a tap hands the
    // entry back: the book closes and the address fills the form, which keeps that network.
    void addressBookPicksForTheForm()
    {
        // Adds a bsc entry beside the demo wallet's tron one; without it the network filter would
        // have nothing to leave out.
        CreateAddressRequest cold{QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7"), QStringLiteral("Cold"),
                                  QStringLiteral("bsc"), QStringLiteral("USDT")};
        QVERIFY(await(di().get<WalletRepository>().createAddress(std::move(cold))).has_value());
        QQuickItem *page = load("WithdrawPage { anchors.fill: parent }");
        auto *form = page->property("form").value<WithdrawForm *>();
        QTRY_VERIFY(!form->tokensLoading() && !form->networksLoading());
        form->selectToken(0); // USDT
        // Stays at -1 if tron is not offered, which the check after the loop catches before the
        // position is used.
        int tron = -1;
        // The position is looked up after selectToken(), because selectNetwork() takes an index
        // into the list as it stands then.
        for (int i = 0; i < form->networks().size(); ++i)
            tron = form->networks()[i].toMap().value(QStringLiteral("id")).toString() == u"tron" ? i : tron;
        QVERIFY(tron >= 0);
        form->selectNetwork(tron);

        QMetaObject::invokeMethod(page, "openAddressBook");
        QQuickItem *book = find(page, QStringLiteral("addressBookPage"));
        QVERIFY(book);
        QVERIFY(book->property("pickMode").toBool());
        QCOMPARE(book->property("network").toString(), QStringLiteral("tron"));
        auto *cubit = book->property("cubit").value<AddressBookCubit *>();
        // The cubit holds both entries; the narrowing to one network happens in the page's `rows`.
        QTRY_VERIFY(!cubit->isLoading() && cubit->count() == 2);
        const QVariantList rows = book->property("rows").toList();
        QCOMPARE(rows.size(), 1); // the bsc entry is left out
        QCOMPARE(rows[0].toMap().value(QStringLiteral("network")).toString(), QStringLiteral("tron"));

        // In pick mode this hands the entry to the form and closes the book, and no entry dialog
        // may open on the way.
        QMetaObject::invokeMethod(book, "tapRow", Q_ARG(QVariant, rows[0]));
        QTRY_VERIFY(!find(page, QStringLiteral("addressBookPage")));
        QVERIFY(!find(page, QStringLiteral("addressEntryDialog")));
        QCOMPARE(find(page, QStringLiteral("addressField"))->property("text").toString(),
                 QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"));
        QCOMPARE(form->address(), QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"));
        // The address was filled in from the book, and the network chosen before must still be the
        // one in use.
        QCOMPARE(form->networkId(), QStringLiteral("tron"));
        QVERIFY(!form->hasAddressError());
    }

    // Addresses, hashes and codes are drawn in the code face, where "0x" keeps its x.
    void addressesUseTheCodeFace()
    {
        const QString mono = Theme::monoFontFamily();
        // If both faces were the same font, all comparisons below would pass without proving
        // anything.
        QVERIFY(mono != Theme::fontFamily());
        const auto family = [](QQuickItem *item) { return item->property("font").value<QFont>().family(); };

        QQuickItem *deposit = load("DepositPage { anchors.fill: parent; network: \"bsc\" }");
        QTRY_VERIFY(deposit->property("cubit").value<DepositCubit *>()->hasDeposit());
        QCOMPARE(family(find(deposit, QStringLiteral("depositAddress"))), mono);

        QQuickItem *page = load("WithdrawPage { anchors.fill: parent }");
        auto *form = page->property("form").value<WithdrawForm *>();
        QTRY_VERIFY(!form->tokensLoading() && !form->networksLoading());
        // The font is read from the input inside the field, since the field itself is only its
        // container.
        QQuickItem *input = find(find(page, QStringLiteral("addressField")), QStringLiteral("textInput"));
        // While it is empty the field shows its hint in the normal face; the code face comes in
        // with the first text.
        QCOMPARE(family(input), Theme::fontFamily()); // the hint
        form->selectToken(0);
        QMetaObject::invokeMethod(page, "setAddress",
                                  Q_ARG(QVariant, QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7")));
        QCOMPARE(family(input), mono);
        form->setAmount(QStringLiteral("12.5"));
        // The form can be sent only with the balance known and its estimate finished, so send()
        // has to wait for both.
        QTRY_VERIFY(di().get<WalletCubit>().hasBalance() && form->canSend());
        QMetaObject::invokeMethod(page, "send");
        QQuickItem *confirm = find(page, QStringLiteral("withdrawConfirmPage"));
        QVERIFY(confirm);
        QCOMPARE(family(find(confirm, QStringLiteral("confirmRecipient"))), mono);
        QQuickItem *code = find(find(confirm, QStringLiteral("codeField")), QStringLiteral("textInput"));
        // Three digits are enough here: the face depends on there being text, not on a complete
        // code.
        code->setProperty("text", QStringLiteral("123"));
        QCOMPARE(family(code), mono);

        QQuickItem *book = load("AddressBookPage { anchors.fill: parent }");
        QTRY_VERIFY(find(book, QStringLiteral("addressShort")));
        QCOMPARE(family(find(book, QStringLiteral("addressShort"))), mono);
    }

    // The entry dialog reports every empty field at once, saves through the holder and the list
    // follows.
    void addressEntryDialog()
    {
        QQuickItem *page = load("AddressBookPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<AddressBookCubit *>();
        QTRY_VERIFY(!cubit->isLoading() && cubit->count() > 0);
        // Taken before the dialog opens, so that the saved entry can be counted as exactly one
        // more.
        const int before = cubit->count();
        QMetaObject::invokeMethod(page, "openDialog", Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(find(page, QStringLiteral("addressEntryDialog")) &&
                    find(page, QStringLiteral("addressEntryDialog"))->isVisible());
        QQuickItem *dialog = find(page, QStringLiteral("addressEntryDialog"));
        QVERIFY(visibleText(dialog).contains(QStringLiteral("TRON (TRC20)"))); // first known network chosen
        // A network is preselected, so it is cleared by hand to make all three fields empty.
        dialog->setProperty("chosenNetwork", QString());
        QMetaObject::invokeMethod(dialog, "submit");
        // Read straight after submit(): the empty fields are reported by the dialog itself, with
        // no answer to wait for.
        const QString shown = visibleText(dialog);
        QVERIFY(shown.contains(QStringLiteral("Please enter a label")));
        QVERIFY(shown.contains(QStringLiteral("Please enter an address")));
        QVERIFY(shown.contains(QStringLiteral("Please select a network")));

        find(dialog, QStringLiteral("labelField"))->setProperty("text", QStringLiteral("Cold wallet"));
        // Set together with bsc below, so address and network agree when the entry is sent.
        find(dialog, QStringLiteral("addressInput"))
            ->setProperty("text", QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7"));
        dialog->setProperty("chosenNetwork", QStringLiteral("bsc"));
        QMetaObject::invokeMethod(dialog, "submit");
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Address saved")));
        // The new entry reaches the cubit after the toast may already be up, so the count is
        // polled.
        QTRY_COMPARE(cubit->count(), before + 1);
        QVERIFY(!find(page, QStringLiteral("addressEntryDialog")));
    }

    // A developer's look at every screen in three languages: set ORVA_WALLET_SHOTS to a folder and
    // run under a display (xvfb-run); nothing runs otherwise.
    void screenshots()
    {
        // Without the variable the case is reported as skipped, so an ordinary run does not pay
        // for the long waits below.
        const QString dir = qEnvironmentVariable("ORVA_WALLET_SHOTS");
        if (dir.isEmpty())
            QSKIP("ORVA_WALLET_SHOTS not set");
        // History rows with every detail, and a round logo beside the letter discs.
        const QJsonArray rows{
            historyRow(1, QStringLiteral("completed"),
                       {{QStringLiteral("network"), QStringLiteral("bsc")},
                        {QStringLiteral("tx_hash"), QStringLiteral("0x9f8e7d6c5b4a39281706f5e4d3c2b1a0")},
                        {QStringLiteral("to_address"), QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7")},
                        {QStringLiteral("from_address"), QStringLiteral("0x1f2e3d4c5b6a79880716253443526170")},
                        {QStringLiteral("explorer_url"), QStringLiteral("https://scan.example/tx/1")}}),
            historyRow(2, QStringLiteral("pending"), {{QStringLiteral("network"), QStringLiteral("tron")}}),
            historyRow(3, QStringLiteral("failed"), {}),
        };
        QImage logo(64, 64, QImage::Format_ARGB32);
        // A gradient makes the round cut easy to see. The channels stay in range: 40 + 63 × 3 is
        // 229 and 255 − 63 × 3 is 66.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                logo.setPixel(x, y, qRgb(40 + x * 3, 120, 255 - y * 3));
        QByteArray png;
        QBuffer buffer(&png);
        logo.save(&buffer, "PNG");
        const QByteArray logoUrl = (m_service.baseUrl() + QStringLiteral("/logo.png")).toUtf8();
        // Each name becomes part of a file name and also selects the extra pictures taken in the
        // loop below.
        const QList<QPair<QString, QByteArray>> pages = {
            {QStringLiteral("history"), "TokenHistoryPage { anchors.fill: parent; token: \"ORVA\" }"},
            {QStringLiteral("logos"),
             "Row { x: 20; y: 20; spacing: 12; TokenIcon { size: 36; symbol: \"usdt\"; iconUrl: \"" + logoUrl +
                 "\" } TokenIcon { size: 36; symbol: \"orva\" } TokenIcon { size: 24; iconUrl: \"" + logoUrl +
                 "\" } }"},
            {QStringLiteral("deposit"), "DepositPage { anchors.fill: parent }"},
            {QStringLiteral("withdraw"), "WithdrawPage { anchors.fill: parent }"},
            {QStringLiteral("book"), "AddressBookPage { anchors.fill: parent }"},
        };
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("vi"), QStringLiteral("zh_CN")}) {
            for (const auto &[name, qml] : pages) {
                // The answers are set before the page is loaded, because it asks for its rows and
                // logos while it is being made.
                m_service.on("GET", QStringLiteral("/logo.png"), FakeService::Reply::raw(png, 200, "image/png"));
                if (name == u"history")
                    m_service.on("GET", QStringLiteral("/wallet/transactions"),
                                 FakeService::Reply::envelope(QJsonObject{{QStringLiteral("list"), rows},
                                                                          {QStringLiteral("total"), 3},
                                                                          {QStringLiteral("page"), 1},
                                                                          {QStringLiteral("page_size"), 20}}));
                di().get<LanguageManager>().setLanguage(lang);
                QQuickItem *page = load(qml);
                QVERIFY(page);
                QQuickWindow &window = *m_rig.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                // A fixed wait instead of a condition, as nothing is asserted about the picture;
                // answers, images and transitions just have to be through.
                QTest::qWait(1500);
                if (name == u"withdraw") {
                    auto *form = page->property("form").value<WithdrawForm *>();
                    form->selectToken(0);
                    QMetaObject::invokeMethod(page, "setAddress",
                                              Q_ARG(QVariant, QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE")));
                    // Two amounts are used: 1300 for the picture of the form, then 12.5 to go on
                    // to the confirmation page.
                    form->setAmount(QStringLiteral("1300"));
                    QTest::qWait(1500);
                    window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                    form->setAmount(QStringLiteral("12.5"));
                    // The estimate for the new amount has to be finished before send() is invoked.
                    QTest::qWait(1200);
                    QMetaObject::invokeMethod(page, "send");
                    QTest::qWait(1500);
                    window.grabWindow().save(dir + QStringLiteral("/confirm_") + lang + QStringLiteral(".png"));
                } else if (name == u"history") {
                    window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                    QMetaObject::invokeMethod(find(page, QStringLiteral("transactionCard")), "toggle");
                    QTest::qWait(100); // half way through the cross-fade
                    window.grabWindow().save(dir + QStringLiteral("/history_opening_") + lang + QStringLiteral(".png"));
                    QTest::qWait(500);
                    window.grabWindow().save(dir + QStringLiteral("/history_open_") + lang + QStringLiteral(".png"));
                    // Comes after the pictures of the opened card, since the range sheet would
                    // cover it.
                    QMetaObject::invokeMethod(page, "openRange");
                    QTest::qWait(800);
                    window.grabWindow().save(dir + QStringLiteral("/range_") + lang + QStringLiteral(".png"));
                } else if (name == u"book") {
                    window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                    // The empty argument opens the dialog for a new address.
                    QMetaObject::invokeMethod(page, "openDialog", Q_ARG(QVariant, QVariant()));
                    QTest::qWait(800);
                    window.grabWindow().save(dir + QStringLiteral("/dialog_") + lang + QStringLiteral(".png"));
                } else {
                    window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                }
                // Each round shows a page of its own, so the window is closed before the next one
                // is loaded.
                m_rig.close();
            }
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code is
// included right below.
QTEST_MAIN(TstWalletScreens)
#include "tst_wallet_screens.moc"
