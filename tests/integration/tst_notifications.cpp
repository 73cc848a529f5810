/*
 * Drives the notification cubit over HTTP against a fake service and checks its state, its list
 * model and the requests it sent. Small helpers build the JSON answers, and a fixture wires
 * service, client, API, repository and cubit together with a model tester that watches the list
 * during the test. A test usually registers replies, awaits a cubit call and then reads the state;
 * registering the same path again changes the answer for later requests. Delayed replies hold a
 * request open so that a test can act while it is under way.
 */
#include "core/network/api/notification_api.h"
#include "core/network/http_client.h"
#include "fake_service.h"
#include "features/notification/notification_cubit.h"
#include "features/notification/notification_repository.h"
#include "test_util.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using Reply = FakeService::Reply;

namespace {

// Items are read by default, so a test about unread handling has to pass false itself. The title
// is derived from the id: item 7 is titled "t7".
QJsonObject item(int id, bool read = true, const QString &type = QStringLiteral("system"))
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), QStringLiteral("t%1").arg(id)},
                       {QStringLiteral("is_read"), read},
                       {QStringLiteral("type"), type}};
}

// A page of `count` items starting at `firstId`, with the paging fields the service reports.
QJsonObject page(int firstId, int count, QJsonValue total, QJsonValue pageSize = 20,
                 QJsonValue unread = QJsonValue(QJsonValue::Undefined))
{
    // Ids run upwards without gaps: page(21, 20, 45) holds 21 to 40.
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(item(firstId + i));
    // The "page" field says 1 whichever page was asked for. The cubit still has to advance in
    // pagesThroughTotal(), so its page counter cannot depend on this field.
    QJsonObject data{{QStringLiteral("list"), list}, {QStringLiteral("page"), 1}};
    // An undefined value leaves the field out, which is a different answer from sending 0 or null.
    // The two checks below work in the same way.
    if (!total.isUndefined())
        data.insert(QStringLiteral("total"), total);
    if (!pageSize.isUndefined())
        data.insert(QStringLiteral("page_size"), pageSize);
    if (!unread.isUndefined())
        data.insert(QStringLiteral("unread_count"), unread);
    return data;
}

// Members are destroyed from the bottom up: the tester goes before the cubit whose model it
// watches, then the client, and the service last. Keep that order when adding members.
struct Fixture {
    FakeService service;
    std::unique_ptr<HttpClient> client;
    std::unique_ptr<NotificationCubit> cubit;
    std::unique_ptr<QAbstractItemModelTester> tester;

    Fixture()
    {
        // Must come before baseUrl() is read for the client in the next step.
        service.start();
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        // Shared ownership lets the API outlive this constructor through the repository. The
        // client it is built on stays with the fixture.
        auto api = std::make_shared<NotificationApi>(*client);
        cubit = std::make_unique<NotificationCubit>(std::make_shared<NotificationRepository>(api));
        // The tester checks the model whenever it signals a change. In QtTest mode a broken rule
        // is reported as a failure of the running test instead of aborting the program.
        tester = std::make_unique<QAbstractItemModelTester>(cubit->items(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    const NotificationState &state() const { return cubit->state(); }
};

} // namespace

// Qt Test runs the private slots; one ending in _data fills the table for the slot of the same
// name without that ending. Tests that need the service build their own Fixture, so they share no
// state.
class TstNotifications final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A total of 45 at 20 per page makes 3 pages. currentPage is the page to ask for next: 2 after
    // the first load and 4 after the third, one past the end.
    void pagesThroughTotal()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/notifications"), [](const FakeService::Request &r) {
            // Page 1 gives ids 1 to 20, page 2 gives 21 to 40, and page 3 the remaining 41 to 45.
            const int p = r.query.queryItemValue(QStringLiteral("page")).toInt();
            return Reply::envelope(page((p - 1) * 20 + 1, p == 3 ? 5 : 20, 45));
        });
        await(f.cubit->loadNotifications(true));
        QCOMPARE(f.state().totalPages, 3);
        QCOMPARE(f.state().currentPage, 2);
        QVERIFY(f.state().hasMore);
        await(f.cubit->loadNotifications());
        await(f.cubit->loadNotifications());
        QCOMPARE(f.state().notifications.size(), 45);
        QCOMPARE(f.state().currentPage, 4);
        QVERIFY(!f.state().hasMore);
        QCOMPARE(f.cubit->items()->rowCount(), 45);
        const auto requests = f.service.requestsTo(QStringLiteral("/notifications"));
        // One request per load, and the third asks for page 3 with the page size still at 20.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(2).query.queryItemValue(QStringLiteral("page")), QStringLiteral("3"));
        QCOMPARE(requests.at(2).query.queryItemValue(QStringLiteral("page_size")), QStringLiteral("20"));
    }

    // A null value in the table means that the field is absent; pageCount() turns it into an
    // undefined one before building the answer.
    void pageCount_data()
    {
        QTest::addColumn<QJsonValue>("total");
        QTest::addColumn<QJsonValue>("pageSize");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("hasMore");
        // No notifications still make one page, not zero, with nothing more to load.
        QTest::newRow("total 0") << QJsonValue(0) << QJsonValue(20) << 1 << false;
        QTest::newRow("total absent") << QJsonValue() << QJsonValue(20) << 1 << false;
        // 41 items at the assumed 20 per page need 3 pages, since the last item spills over.
        QTest::newRow("page size absent counts as 20") << QJsonValue(41) << QJsonValue() << 3 << true;
        // The page count is capped: the plain division would give 1000000 pages, but 9999 is
        // expected.
        QTest::newRow("a million by one") << QJsonValue(1000000) << QJsonValue(1) << 9999 << true;
        QTest::newRow("page size 0 counts as 20") << QJsonValue(45) << QJsonValue(0) << 3 << true;
        QTest::newRow("negative page size counts as 20") << QJsonValue(21) << QJsonValue(-5) << 2 << true;
    }
    void pageCount()
    {
        QFETCH(QJsonValue, total);
        QFETCH(QJsonValue, pageSize);
        Fixture f;
        // The answer holds a single item whatever the total says, so the page count has to come
        // from the paging fields and not from the length of the list.
        f.service.on("GET", QStringLiteral("/notifications"),
                     Reply::envelope(page(1, 1, total.isNull() ? QJsonValue(QJsonValue::Undefined) : total,
                                          pageSize.isNull() ? QJsonValue(QJsonValue::Undefined) : pageSize)));
        await(f.cubit->refresh());
        QFETCH(int, totalPages);
        QFETCH(bool, hasMore);
        QCOMPARE(f.state().totalPages, totalPages);
        QCOMPARE(f.state().hasMore, hasMore);
        QVERIFY(!f.state().isLoading);
        QVERIFY(!f.state().error);
    }

    // The reply takes 150 ms, which keeps the first load open while a refresh and a next-page load
    // are tried. Both must return without sending anything, so the service sees one request.
    void secondLoadWhileOneRunsIsDropped()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/notifications"), Reply::envelope(page(1, 2, 2)).after(150));
        // Not awaited yet, so the loading flag can be checked while the request is still open.
        auto first = f.cubit->loadNotifications(true);
        QVERIFY(f.state().isLoading);
        await(f.cubit->refresh());
        await(f.cubit->loadNotifications());
        await(std::move(first));
        QCOMPARE(f.service.countTo(QStringLiteral("/notifications")), 1);
        QCOMPARE(f.state().notifications.size(), 2);
    }

    // Expanded cards survive loading a further page but not a refresh.
    void refreshCollapsesNextPageKeepsOpenCards()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/notifications"), [](const FakeService::Request &r) {
            // Page 1 holds ids 10 and 11, page 2 holds 20 and 21, so the expanded id 10 stays in
            // the list when the second page is added.
            const int p = r.query.queryItemValue(QStringLiteral("page")).toInt();
            return Reply::envelope(page(p * 10, 2, 60));
        });
        await(f.cubit->refresh());
        // The id goes in as text and is kept as a number, hence contains(10) below.
        f.cubit->toggleExpanded(QStringLiteral("10"));
        QVERIFY(f.state().expandedIds.contains(10));
        // Row 0 is id 10. The model role has to agree with the set in the state.
        QVERIFY(f.cubit->items()->data(f.cubit->items()->index(0), NotificationListModel::ExpandedRole).toBool());
        await(f.cubit->loadNotifications());
        QVERIFY(f.state().expandedIds.contains(10));
        f.cubit->toggleExpanded(QStringLiteral("10"));
        QVERIFY(!f.state().expandedIds.contains(10));
        // The refresh brings id 11 back, so an empty set afterwards means that the refresh
        // collapsed the card, not that the item went away.
        f.cubit->toggleExpanded(QStringLiteral("11"));
        await(f.cubit->refresh());
        QVERIFY(f.state().expandedIds.isEmpty());
        QCOMPARE(f.state().notifications.size(), 2);
    }

    // The count has two sources, the list answer and the separate unread-count request. The test
    // alternates between them to see which answers may overwrite it.
    void unreadCountFromListAndPoll()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/notifications/unread-count"),
                     Reply::envelope(QJsonObject{{QStringLiteral("count"), 7}}));
        await(f.cubit->fetchUnreadCount());
        QCOMPARE(f.cubit->unreadCount(), 7);
        // A list answer without "unread_count" keeps the count; one with 0 clears the dot.
        f.service.on("GET", QStringLiteral("/notifications"), Reply::envelope(page(1, 1, 1)));
        await(f.cubit->refresh());
        QCOMPARE(f.cubit->unreadCount(), 7);
        f.service.on("GET", QStringLiteral("/notifications"), Reply::envelope(page(1, 1, 1, 20, 0)));
        await(f.cubit->refresh());
        QCOMPARE(f.cubit->unreadCount(), 0);
        // Code 0 without "count" gives 0; a failure changes nothing.
        f.service.on("GET", QStringLiteral("/notifications/unread-count"),
                     Reply::envelope(QJsonObject{{QStringLiteral("count"), 3}}));
        // Raises the count to 3 first: if it were still 0, a failure that wrongly cleared it would
        // go unnoticed.
        await(f.cubit->fetchUnreadCount());
        f.service.on("GET", QStringLiteral("/notifications/unread-count"),
                     Reply::envelope(QJsonValue(QJsonValue::Undefined), 500, QStringLiteral("x"), 500));
        await(f.cubit->fetchUnreadCount());
        QCOMPARE(f.cubit->unreadCount(), 3);
        f.service.on("GET", QStringLiteral("/notifications/unread-count"), Reply::envelope(QJsonObject{}));
        await(f.cubit->fetchUnreadCount());
        QCOMPARE(f.cubit->unreadCount(), 0);
    }

    // Both requests lose their connection. The failed list load must not stop the read-all
    // request, and its network error has to remain in the state with loading switched off.
    void openingWithNetworkDownStillMarksRead()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/notifications"), Reply::dropped());
        f.service.on("PUT", QStringLiteral("/notifications/read-all"), Reply::dropped());
        await(f.cubit->openScreen());
        // Tests that there is an error before looking into it; the same guard is used further
        // down.
        QVERIFY(f.state().error && f.state().error->isNetwork());
        QVERIFY(!f.state().isLoading);
        QCOMPARE(f.service.countTo(QStringLiteral("/notifications/read-all")), 1);
        QCOMPARE(f.state().notifications.size(), 0);
    }

    void markAllAsReadOnSuccess()
    {
        Fixture f;
        // page() makes read items only, so it is called with a count of 0 and its list is then
        // replaced. The paging fields stay: total 2, page size 20, 2 unread.
        QJsonObject data = page(1, 0, 2, 20, 2);
        data.insert(QStringLiteral("list"), QJsonArray{item(1, false), item(2, false)});
        f.service.on("GET", QStringLiteral("/notifications"), Reply::envelope(data));
        // A bare code 0 without "data" is enough here, while the same answer to a list request is
        // a server failure, as envelopeCodes_data() shows.
        f.service.on("PUT", QStringLiteral("/notifications/read-all"),
                     Reply::json(QJsonObject{{QStringLiteral("code"), 0}}));
        await(f.cubit->openScreen());
        QCOMPARE(f.cubit->unreadCount(), 0);
        for (const NotificationItem &n : f.state().notifications)
            QCOMPARE(n.isRead, std::optional<bool>(true));
        QCOMPARE(f.service.requestsTo(QStringLiteral("/notifications/read-all")).first().method, QByteArray("PUT"));
    }

    // Items 1 and 3 are unread and item 2 is read, matching the reported count of 2. Deleting 1
    // lowers the count to 1, and deleting 2 leaves it there.
    void deleteIsOptimisticAndUndoneOnFailure()
    {
        Fixture f;
        QJsonObject data = page(1, 0, 3, 20, 2);
        data.insert(QStringLiteral("list"), QJsonArray{item(1, false), item(2, true), item(3, false)});
        f.service.on("GET", QStringLiteral("/notifications"), Reply::envelope(data));
        // Matches by prefix because the id is part of the path; one handler then answers for all
        // three deletions.
        f.service.onPrefix("DELETE", QStringLiteral("/notifications/"),
                           [](const FakeService::Request &) { return Reply::envelope(); });
        await(f.cubit->refresh());
        f.cubit->toggleExpanded(QStringLiteral("1"));

        await(f.cubit->deleteNotification(1)); // unread: the count drops
        QCOMPARE(f.state().notifications.size(), 2);
        QCOMPARE(f.cubit->unreadCount(), 1);
        // A deleted item must also leave the set of expanded ids.
        QVERIFY(!f.state().expandedIds.contains(1));
        await(f.cubit->deleteNotification(2)); // read: the count stays
        QCOMPARE(f.cubit->unreadCount(), 1);
        QCOMPARE(f.service.requests().last().path, QStringLiteral("/notifications/2"));

        // The service refuses: the list comes back from page 1, with no error for the screen.
        f.service.onPrefix("DELETE", QStringLiteral("/notifications/"), [](const FakeService::Request &) {
            return Reply::envelope(QJsonValue(QJsonValue::Undefined), 5000, QStringLiteral("no"));
        });
        await(f.cubit->deleteNotification(3));
        // Has to follow the await directly: the item is already gone, but the reload has not been
        // answered yet. QTRY_COMPARE then runs the event loop until the three items of the
        // unchanged list reply are back.
        QCOMPARE(f.state().notifications.size(), 0);
        QTRY_COMPARE(f.state().notifications.size(), 3);
        QVERIFY(!f.state().error);
    }

    // The service reports 0 unread although item 9 is unread. Deleting it would take the count to
    // -1, so the cubit has to stop at 0.
    void countNeverGoesBelowZero()
    {
        Fixture f;
        QJsonObject data = page(1, 0, 1, 20, 0);
        data.insert(QStringLiteral("list"), QJsonArray{item(9, false)});
        f.service.on("GET", QStringLiteral("/notifications"), Reply::envelope(data));
        f.service.onPrefix("DELETE", QStringLiteral("/notifications/"),
                           [](const FakeService::Request &) { return Reply::envelope(); });
        await(f.cubit->refresh());
        await(f.cubit->deleteNotification(9));
        QCOMPARE(f.cubit->unreadCount(), 0);
    }

    // reset() comes while the answer is still 150 ms away. The load is then awaited to its end,
    // and neither its 3 items nor its unread count may show up in the emptied state.
    void resetDropsAnswersUnderWay()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/notifications"), Reply::envelope(page(1, 3, 3, 20, 3)).after(150));
        auto load = f.cubit->loadNotifications(true);
        f.cubit->reset();
        await(std::move(load));
        QCOMPARE(f.state(), NotificationState{});
        QCOMPARE(f.cubit->items()->rowCount(), 0);
    }

    // Rows with the wrong JSON type or no JSON at all. They arrive with HTTP 200, so the error
    // comes from reading the body.
    void malformedAnswersFailAsUnexpected_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("item id is text") << QByteArray(R"({"code":0,"data":{"list":[{"id":"7"}]}})");
        QTest::newRow("list is an object") << QByteArray(R"({"code":0,"data":{"list":{}}})");
        QTest::newRow("not json") << QByteArray("<html>oops</html>");
        QTest::newRow("code is text") << QByteArray(R"({"code":"0"})");
    }
    void malformedAnswersFailAsUnexpected()
    {
        QFETCH(QByteArray, body);
        Fixture f;
        // A good load first puts two items in place, which the failed refresh must leave alone.
        f.service.on("GET", QStringLiteral("/notifications"), Reply::envelope(page(1, 2, 2)));
        await(f.cubit->refresh());
        f.service.on("GET", QStringLiteral("/notifications"), Reply::raw(body, 200, "application/json"));
        await(f.cubit->refresh());
        QVERIFY(f.state().error && f.state().error->isUnexpected());
        QCOMPARE(f.state().notifications.size(), 2); // what was loaded stays
    }

    // These answers can be read but hold no list. They are classed by kind, unlike the malformed
    // ones above, and a JSON null body counts the same as an empty one.
    void envelopeCodes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind");
        QTest::newRow("401 in the envelope") << QByteArray(R"({"code":401,"message":"x"})") << int(Failure::Kind::Auth);
        QTest::newRow("code 0 without data") << QByteArray(R"({"code":0})") << int(Failure::Kind::Server);
        QTest::newRow("empty body") << QByteArray() << int(Failure::Kind::Server);
        QTest::newRow("null body") << QByteArray("null") << int(Failure::Kind::Server);
    }
    void envelopeCodes()
    {
        QFETCH(QByteArray, body);
        Fixture f;
        f.service.on("GET", QStringLiteral("/notifications"), Reply::raw(body, 200, "application/json"));
        await(f.cubit->refresh());
        // The kind travels through the table as an int, so both sides are cast for the comparison.
        QFETCH(int, kind);
        QVERIFY(f.state().error);
        QCOMPARE(int(f.state().error->kind), kind);
    }

    // Parses items directly, without a service. Text lookup falls back field by field: the
    // Vietnamese title is empty, so "Hello" is used, while the Vietnamese content is still taken.
    void translationsAndTexts()
    {
        const QJsonObject json{
            {QStringLiteral("id"), 1.9},
            {QStringLiteral("title"), QStringLiteral("Hello")},
            {QStringLiteral("content"), QStringLiteral("Body")},
            {QStringLiteral("translations"),
             QJsonObject{{QStringLiteral("vi"), QJsonObject{{QStringLiteral("title"), QString()},
                                                            {QStringLiteral("content"), QStringLiteral("Nội dung")}}},
                         {QStringLiteral("en"), 5}}}};
        const NotificationItem n = NotificationItem::fromJson(json);
        // A fractional id is cut, not rounded: 1.9 becomes 1.
        QCOMPARE(n.id, std::optional<qint64>(1));
        QCOMPARE(n.translations.size(), 1); // "en": 5 is skipped
        QCOMPARE(n.titleFor(QStringLiteral("vi")), std::optional<QString>(QStringLiteral("Hello")));
        QCOMPARE(n.contentFor(QStringLiteral("vi")), std::optional<QString>(QStringLiteral("Nội dung")));
        QCOMPARE(n.titleFor(QStringLiteral("zh")), std::optional<QString>(QStringLiteral("Hello")));

        QJsonObject odd = json;
        // Translations of the wrong type are ignored and the item stays usable; an object under
        // "metadata", below, makes the whole item throw.
        odd.insert(QStringLiteral("translations"), QStringLiteral("x"));
        QVERIFY(NotificationItem::fromJson(odd).translations.isEmpty());
        QJsonObject badMeta = json;
        badMeta.insert(QStringLiteral("metadata"), QJsonObject{});
        QVERIFY_THROWS_EXCEPTION(JsonReadError, NotificationItem::fromJson(badMeta));
    }
};

QTEST_GUILESS_MAIN(TstNotifications)
#include "tst_notifications.moc"
