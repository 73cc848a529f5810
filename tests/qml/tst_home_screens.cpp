#include "app/composition.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/models/vpn_node.h"
#include "core/router/app_router.h"
#include "features/connect/clash_stats_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/free_quota_service.h"
#include "features/node/node_cubit.h"
#include "features/node/node_sorting.h"
#include "features/profile/profile_cubit.h"
#include "features/routing/country_rules_cubit.h"
#include "features/routing/country_rules_storage.h"
#include "features/routing/routing_rules_cubit.h"
#include "screen_rig.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <tuple>

// References the statically linked QML module's plugin. Without the reference the linker may drop
// it, and "import Orva" would then fail at run time.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {
// The home tab over the product's own holders; the test picks their states.
const QByteArray kRoot = R"(
Item {
    id: root
    width: 900; height: 700
    AppBackground { anchors.fill: parent }
    HomeTab {
        objectName: "tab"
        anchors.fill: parent
    }
    AppOverlayHost { objectName: "host"; anchors.fill: parent }
}
)";

// One entry of the /nodes reply. An empty city or country leaves its key out instead of sending an
// empty string, so nodeJson("p", "Gold", 50, true) has just the four keys id, name, latency and
// is_premium.
QJsonObject nodeJson(const QString &id, const QString &name, int latency, bool premium = false,
                     const QString &city = {}, const QString &country = {})
{
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("name"), name},
                  {QStringLiteral("latency"), latency},
                  {QStringLiteral("is_premium"), premium}};
    if (!city.isEmpty())
        o.insert(QStringLiteral("city"), city);
    if (!country.isEmpty())
        o.insert(QStringLiteral("country"), country);
    return o;
}

// The /profile reply. Only is_premium varies: the plan name and expiry are sent for a standard
// user too, so what the tests see change comes from the flag.
QJsonObject profileJson(bool premium)
{
    return QJsonObject{
        {QStringLiteral("user"),
         QJsonObject{{QStringLiteral("id"), 5}, {QStringLiteral("email"), QStringLiteral("ann@example.com")}}},
        {QStringLiteral("membership"),
         QJsonObject{{QStringLiteral("is_premium"), premium},
                     {QStringLiteral("plan_name"), QStringLiteral("Pro")},
                     {QStringLiteral("expires_at"), QStringLiteral("2030-01-01T00:00:00Z")}}}};
}

// One service of the routing catalog. Its default mode is "proxy", which is why tapping "direct"
// on a routable one counts as an unsaved change.
QJsonObject catalogApp(const QString &key, const QString &name, const QString &icon, bool routable)
{
    return QJsonObject{{QStringLiteral("app_key"), key},
                       {QStringLiteral("app_name"), name},
                       {QStringLiteral("icon_url"), icon},
                       {QStringLiteral("default_mode"), QStringLiteral("proxy")},
                       {QStringLiteral("routable"), routable}};
}

// Searches the visual tree too: items made by repeaters and views are not QObject children.
QObject *findAny(QObject *root, const QString &name)
{
    // Accepting null lets searches be nested, as in find(find(m_root, "appDialog"), "glassFill"):
    // a miss in the inner search gives null from the outer one.
    if (!root)
        return nullptr;
    // The search goes depth first and stops at the first match, so of two objects with the same
    // name under `root` the later one can't be reached from here. Start from a nearer ancestor
    // instead, as the tests do with `card` and `row`.
    if (root->objectName() == name)
        return root;
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *child : item->childItems())
            if (QObject *hit = findAny(child, name))
                return hit;
    // QObject children come second, to reach objects that have no place in the visual tree. An
    // item that is in both trees is visited again, which costs time but doesn't change the result.
    for (QObject *child : root->children())
        if (QObject *hit = findAny(child, name))
            return hit;
    return nullptr;
}

// Gives null when nothing has the name and also when the object found isn't a T. Tests that only
// read properties ask for QObject, which takes non-visual objects as well.
template <typename T = QQuickItem> T *find(QObject *root, const QString &name)
{
    return qobject_cast<T *>(findAny(root, name));
}

// Every text the user can read under `root`, in tree order, with the item's path for messages.
void collectTexts(QQuickItem *item, const QString &path, QList<std::pair<QString, QString>> &out)
{
    // isVisible() is also false when an ancestor is hidden, so the whole branch can be left out
    // here. An item that is merely scrolled out of the window still counts.
    if (!item->isVisible())
        return;
    // Unnamed items go by their class name: an unnamed Text directly inside the item "tab" gives
    // "/tab/QQuickText".
    const QString here =
        path + QLatin1Char('/') +
        (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
    // The classes are named as strings because Qt Quick keeps their headers private. inherits()
    // covers subclasses too, so the text controls derived from these three are collected as well.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        out.append({here, item->property("text").toString()});
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectTexts(child, here, out);
}

// A missing object yields a text with its name in it, so a failed QCOMPARE says what wasn't found
// instead of the test crashing on a null pointer.
QString textOf(QObject *root, const QString &name)
{
    QObject *o = find<QObject>(root, name);
    return o ? o->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}
} // namespace

// One rig serves the whole run and is started and stopped around the tests. The 900 by 700 size
// matches kRoot, and several tests calculate with it: sheet heights are fractions of 700, and
// fixed click points assume this window.
class TstHomeScreens final : public QObject {
    Q_OBJECT
    Screen::Rig m_screen{QStringLiteral("tst_home_screens"), {900, 700}, Screen::Language::Fixed};
    // Points into the scene that m_screen loaded and is not deleted here. It is null whenever no
    // screen is up.
    QQuickItem *m_root = nullptr;

    // Looked up on each call and not kept, since every new screen brings a new host.
    QObject *host() { return find<QObject>(m_root, QStringLiteral("host")); }
    FakeService &service() { return m_screen.app().service; }
    // Also fetched afresh each time: a restarted client has its own holders, so a reference from
    // before a restart must not be used after it.
    ConnectCubit &connect() { return di().get<ConnectCubit>(); }

    // A connection state as only a live core would reach it.
    void showConnect(ConnectStatus status, std::optional<VpnNode> node = std::nullopt, bool smart = true,
                     std::optional<QDateTime> since = std::nullopt)
    {
        // Starts from the current state, so proxyMode, connectError and errorMessage keep their
        // values. The four fields below are overwritten even when the caller leaves them out:
        // showConnect(ConnectStatus::Connected) also clears the picked node and the start time and
        // turns smart mode on.
        ConnectState s = connect().state();
        s.status = status;
        s.selectedNode = std::move(node);
        s.smartMode = smart;
        s.connectedAt = since;
        connect().setStateForTesting(s);
    }

    void showProfile(bool premium)
    {
        // The reply has to be in place before load() sends the request.
        service().on("GET", QStringLiteral("/profile"), FakeService::Reply::envelope(profileJson(premium)));
        auto &profile = di().get<ProfileCubit>();
        profile.load();
        // load() isn't awaited, so this polls for the result. Checking hasProfile() alone would
        // not do for a second call: after showProfile(false), showProfile(true) finds a profile
        // already there and has to wait until the flag has turned.
        QTRY_VERIFY(profile.hasProfile() && profile.isPremium() == premium);
    }

    // Both numbers are seconds. Awaiting the fetch means that the holder has finished with the
    // reply on return, so callers compare texts at once. Calling it again with other numbers
    // replaces what the card shows, as quotaCard() does.
    void showQuota(int remaining, int total)
    {
        service().on("GET", QStringLiteral("/nodes/free-quota"),
                     FakeService::Reply::envelope(QJsonObject{{QStringLiteral("remaining_seconds"), remaining},
                                                              {QStringLiteral("total_seconds"), total}}));
        await(di().get<FreeQuotaService>().fetchOnce());
    }

    // An empty city or country leaves the field as VpnNode creates it. nodeCard() needs this to
    // get a node with no place to show.
    static VpnNode node(const QString &id, const QString &name, const QString &city = {}, const QString &country = {})
    {
        VpnNode n;
        n.id = id;
        n.name = name;
        if (!city.isEmpty())
            n.city = city;
        if (!country.isEmpty())
            n.country = country;
        return n;
    }

    // Sends a real click to the centre of the item through the window, so whatever lies on top at
    // that point receives it. An item of 100 by 50 at (200, 300) is clicked at (250, 325). A
    // failed check leaves this helper, not the calling test.
    void tap(QQuickItem *item)
    {
        QVERIFY(item);
        // Visible doesn't mean inside the window or at rest. Scroll to an item below the fold
        // first, and let a sliding sheet settle.
        QTRY_VERIFY(item->isVisible());
        // The position is read once, just before the click, so an item still moving may be missed.
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_screen.window(), Qt::LeftButton, {}, p.toPoint());
    }

    // A fixed pause for a sheet to come to rest. The openSheets count tells that a sheet is there,
    // not that it has stopped moving, and the clicks, drags and height checks need its final
    // place.
    void settle() { QTest::qWait(350); }

    // Opens the nodes sheet the way the home tab does; the sheet makes its own NodeCubit.
    QQuickItem *openNodesSheet(const char *url)
    {
        // The component lives only as long as this function, while the host gets a bare pointer to
        // it. The wait on openSheets below therefore also keeps it alive until the host counts the
        // sheet as open.
        QQmlComponent sheet(m_screen.engine());
        // The source is inline text, so the URL gives it a name for error messages and a base for
        // relative paths.
        sheet.setData("import Orva\nNodesSheet {}", QUrl(QString::fromLatin1(url)));
        // The reason goes to the log, as the returned pointer can't carry it.
        if (!sheet.isReady())
            qWarning() << sheet.errorString();
        QVariant promise;
        // Untyped QML functions take and return QVariant, so every argument is wrapped in one;
        // with plain types the call would find no matching method. The returned promise isn't
        // needed, because the host's counters show the outcome.
        QMetaObject::invokeMethod(host(), "openSheet", Q_RETURN_ARG(QVariant, promise),
                                  Q_ARG(QVariant, QVariant::fromValue(&sheet)), Q_ARG(QVariant, QVariantMap{}),
                                  Q_ARG(QVariant, true));
        // Waits for exactly one open sheet, so no other may be open when this is called. On a
        // timeout the caller gets null and has to check for it.
        if (!QTest::qWaitFor([this] { return host()->property("openSheets").toInt() == 1; }))
            return nullptr;
        settle();
        return find(m_root, QStringLiteral("nodesSheet"));
    }

    // The routing-rules page over the stand-in service's catalog: one routable service, one not.
    std::unique_ptr<QObject> openRoutingRules(int routeEntryId = -1, bool catalogFails = false)
    {
        // All three replies are set before the page is created, so its first load finds them. A
        // dropped connection stands for the failing catalog.
        service().on(
            "GET", QStringLiteral("/rules/apps/catalog"),
            catalogFails
                ? FakeService::Reply::dropped()
                : FakeService::Reply::envelope(QJsonObject{
                      {QStringLiteral("apps"),
                       QJsonArray{catalogApp(QStringLiteral("nf"), QStringLiteral("Netflix"),
                                             QStringLiteral("file:///etc/passwd"), true),
                                  catalogApp(QStringLiteral("x"), QStringLiteral("Gone"), QString(), false)}}}));
        service().on("GET", QStringLiteral("/rules/user"), FakeService::Reply::envelope(QJsonObject{}));
        // Sends the saved rules back as the service's answer, so the page ends up with what it has
        // just saved and no longer counts as changed.
        service().on("PUT", QStringLiteral("/rules/user"),
                     [](const FakeService::Request &r) { return FakeService::Reply::envelope(r.json()); });
        QQmlComponent page(m_screen.engine());
        page.setData("import Orva\nRoutingRulesPage { width: 900; height: 700 }",
                     QUrl(QStringLiteral("qrc:/tst_home_screens/Page.qml")));
        // The entry id is passed as an initial property so that it is already set when the page
        // completes. Tests that open the page without the router leave it at -1.
        std::unique_ptr<QObject> o(page.createWithInitialProperties({{"routeEntryId", routeEntryId}}));
        // The null pointer is handed on, and the tests check it before they use the page.
        if (!o) {
            qWarning() << page.errorString();
            return o;
        }
        auto *item = qobject_cast<QQuickItem *>(o.get());
        // Sets the visual parent only: the caller's unique_ptr still owns the page. As a local of
        // the test it is destroyed before cleanup() takes the root down.
        item->setParentItem(m_root);
        item->setZ(-1); // under the overlay host
        // With z at -1 the page lies below the tab as well, so a visible tab would cover it and
        // take its clicks.
        find(m_root, "tab")->setVisible(false);
        return o;
    }

    // A fresh client and home tab; `beforeHolders` runs once the client is composed and before any
    // holder exists, e.g. to put values in storage that a holder reads when it is made.
    void buildScreen(const std::function<void()> &beforeHolders = {})
    {
        m_screen.start();
        if (beforeHolders)
            beforeHolders();
        // Loading the scene creates the home tab and with it the holders it uses. Whatever they
        // read on creation must be stored by now.
        m_root = m_screen.loadRoot(kRoot);
        QVERIFY(m_root);
        // Clicks are sent through this window, so the tests wait until it is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_screen.show()));
    }

    // Clears the pointer first, since stopping the rig destroys the scene it points into.
    // cleanup() also calls this after tests that never started the rig, so stop() has to cope with
    // that.
    void tearDownScreen()
    {
        m_root = nullptr;
        m_screen.stop();
    }

private Q_SLOTS:
    // Registers the QCoro types through which QML receives C++ coroutine tasks. Once per process
    // is enough, but it has to happen before an engine loads QML that uses them.
    void initTestCase() { QCoro::Qml::registerTypes(); }

    // Paths are relative to qrc:/Orva/. Each one is also its row's name, so a failure names the
    // component and a single one can be run by itself. The list is kept by hand: a new component
    // is tested here only once it is added.
    void kitComponentsLoad_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f :
             {"shared/AppOverlayHost.qml", "shared/AppToastOverlay.qml", "shared/NeonBannerToast.qml",
              "shared/sheet/AppSheet.qml", "shared/AppDialog.qml", "shared/sheet/AppDateRangeSheet.qml",
              "shared/AppTextField.qml", "shared/SharedAppBar.qml", "features/home/HomeShellPage.qml",
              "features/home/HomeTab.qml", "features/node/NodesSheet.qml", "features/routing/RoutingRulesPage.qml",
              // Loaded by URL when first shown, so nothing else builds them at start-up.
              "shared/AppDialogLayer.qml", "shared/glass/GlassHighlight.qml", "shared/glass/GlassBackdropBlur.qml"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    // Every kit and home component builds without errors over the product's holders.
    void kitComponentsLoad()
    {
        QFETCH(QString, file);
        // Composed before the engine because the components look for the holders while they are
        // being created. Locals are destroyed in reverse order, so the objects and the engine also
        // go before the client they use.
        ScreenApp app;
        QQmlEngine engine;
        // Lets the engine find the module's directory, qrc:/Orva, when a file says "import Orva".
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/Orva/") + file));
        // Errors come in two stages: syntax errors and unknown types show here, while an unset
        // required property, for example, shows only when create() runs.
        QVERIFY2(!c.isError(), qPrintable(c.errorString()));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
    }

    // The blur behind a glass surface is loaded only with a backdrop, and follows the surface.
    void glassSurfaceBlursOnlyWithBackdrop()
    {
        // This test brings its own client and engine, and init() leaves the rig alone for it.
        ScreenApp app;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Orva\nItem {\n"
                  "  property alias glass: glass\n"
                  "  Rectangle { id: page; objectName: \"page\"; width: 200; height: 200 }\n"
                  "  GlassSurface { id: glass; width: 100; height: 50; radius: 12 }\n}\n",
                  QUrl(QStringLiteral("qrc:/Orva/tests/GlassProbe.qml")));
        std::unique_ptr<QObject> root(c.create());
        QVERIFY2(root, qPrintable(c.errorString()));
        auto *glass = root->property("glass").value<QQuickItem *>();
        auto *page = root->findChild<QQuickItem *>(QStringLiteral("page"));
        // Recognises the surface's loader by the file it points at and returns the object it has
        // loaded. The result is null both when no child has that source and when the loader is
        // empty, so null means that no blur exists, however the surface holds it back.
        auto blurOf = [glass]() -> QObject * {
            for (QQuickItem *child : glass->childItems())
                if (child->property("source").toUrl().fileName() == QStringLiteral("GlassBackdropBlur.qml"))
                    return child->property("item").value<QObject *>();
            return nullptr;
        };
        QVERIFY(!blurOf());
        // The blur is looked up straight after the backdrop is set, with no wait in between, so
        // the surface has to load it synchronously.
        glass->setProperty("backdrop", QVariant::fromValue(page));
        QObject *blur = blurOf();
        QVERIFY(blur);
        QCOMPARE(blur->property("backdrop").value<QQuickItem *>(), page);
        // Changed after loading, from 12 to 20, to show that the blur stays bound to the surface
        // and doesn't just copy the radius when it is created.
        glass->setProperty("radius", 20);
        QCOMPARE(blur->property("radius").toReal(), 20.0);
        // Taking the backdrop away has to unload the blur again, not just hide it.
        glass->setProperty("backdrop", QVariant::fromValue<QQuickItem *>(nullptr));
        QVERIFY(!blurOf());
    }

    // Qt Test calls this before every test function and every data row. The two tests named here
    // create their own client, so no second one is started beside it. The names are compared as
    // text: rename such a test here too.
    void init()
    {
        if (QByteArray(QTest::currentTestFunction()) == "kitComponentsLoad" ||
            QByteArray(QTest::currentTestFunction()) == "glassSurfaceBlursOnlyWithBackdrop")
            return;
        buildScreen();
    }

    void cleanup()
    {
        // A test may stop halfway with another language set, so English is restored for the next
        // one. That needs the manager from the registry, hence before the teardown and only if a
        // client was started.
        if (m_screen.started())
            di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        tearDownScreen();
    }

    void statusPillAndCaption_data()
    {
        QTest::addColumn<ConnectStatus>("status");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("caption");
        QTest::newRow("disconnected") << ConnectStatus::Disconnected << "Not protected"
                                      << "One-tap secure connection";
        QTest::newRow("connecting") << ConnectStatus::Connecting << "Connecting…"
                                    << "Connecting…";
        QTest::newRow("connected") << ConnectStatus::Connected << "Secured · 59:59"
                                   << "Connected · Tokyo 1";
        QTest::newRow("disconnecting") << ConnectStatus::Disconnecting << "Disconnecting…"
                                       << "Disconnecting…";
        QTest::newRow("error") << ConnectStatus::Error << "Connection failed"
                               << "Connection error";
    }
    void statusPillAndCaption()
    {
        QFETCH(ConnectStatus, status);
        QFETCH(QString, pill);
        QFETCH(QString, caption);
        // 2048 bytes a second divided by 1024 gives the "2.0" and "KB/s" checked below. The
        // traffic is reported for every status, so in the others the speed figures are hidden
        // although there is a value.
        di().get<ClashStatsStore>().onTraffic(QStringLiteral(R"({"up":0,"down":2048})"));
        // 3599 seconds are 59 minutes and 59 seconds, the "59:59" in the table. The comparison has
        // to follow at once, as one second later the hour is full.
        showConnect(status, node("n1", "Tokyo 1", {}, "Japan"), true, QDateTime::currentDateTime().addSecs(-3599));
        const bool connected = status == ConnectStatus::Connected;
        QCOMPARE(textOf(m_root, "statusText"), pill);
        QCOMPARE(textOf(m_root, "powerCaption"), caption);
        QCOMPARE(find(m_root, "speedStats")->isVisible(), connected);
        QCOMPARE(find(m_root, "latencyStat")->isVisible(), connected);
        if (connected) {
            // No delay has been measured for this node, so a dash stands in place of the number.
            QCOMPARE(find<QObject>(m_root, "latencyStat")->property("label").toString(), QStringLiteral("— ms"));
            QCOMPARE(textOf(m_root, "downNumber"), QStringLiteral("2.0"));
            QCOMPARE(textOf(m_root, "downUnit"), QStringLiteral("KB/s"));
        }
    }

    // Pictures of the home tab in every status, for a look under a real X server:
    // ORVA_SCREENSHOT_DIR=/tmp/shots xvfb-run ./tst_home_screens screenshots
    void screenshots()
    {
        // Skipped unless the variable is set, so an ordinary run writes no files and doesn't spend
        // the long pauses below.
        const QString dir = qEnvironmentVariable("ORVA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("set ORVA_SCREENSHOT_DIR to take pictures");
        showProfile(false);
        showQuota(5400, 7200);
        // Regions picked by hand, Vietnam now: the region dialog below has one to switch from.
        auto &country = di().get<CountryRulesCubit>();
        await(country.setManualAsync(true));
        await(country.selectAsync(QStringLiteral("VN")));
        service().on("GET", QStringLiteral("/nodes"),
                     FakeService::Reply::envelope(QJsonObject{
                         {QStringLiteral("nodes"), QJsonArray{nodeJson("a", "Alpha", 80, false, {}, "Japan"),
                                                              nodeJson("p", "Gold", 50, true)}}}));
        VpnNode tokyo = node("n1", "Tokyo 1", "Tokyo", "Japan");
        // A flag emoji is a pair of regional-indicator letters, here J and P for Japan. Both lie
        // beyond the 16-bit range, hence the conversion from UCS-4.
        tokyo.flag = QString::fromUcs4(U"\U0001F1EF\U0001F1F5");
        const ConnectStatus statuses[] = {ConnectStatus::Disconnected, ConnectStatus::Connecting,
                                          ConnectStatus::Connected, ConnectStatus::Disconnecting, ConnectStatus::Error};
        // Runs parallel to `statuses`: the two lists need the same order and length, and the loop
        // below counts to five.
        const char *names[] = {"disconnected", "connecting", "connected", "disconnecting", "error"};
        for (int i = 0; i < 5; ++i) {
            // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the pictures show a duration of
            // more than an hour.
            showConnect(statuses[i], tokyo, false, QDateTime::currentDateTime().addSecs(-3725));
            QTest::qWait(1200);
            QVERIFY(m_screen.window()->grabWindow().save(dir +
                                                         QStringLiteral("/home_%1.png").arg(QLatin1String(names[i]))));
        }
        // The home tab, the nodes sheet and a dialog over the region sheet in every language.
        di().get<LanguageManager>().addEngine(m_screen.engine());
        showConnect(ConnectStatus::Connected, tokyo, false, QDateTime::currentDateTime().addSecs(-3725));
        // Each round has to end with no sheet or dialog open and Vietnam still selected, because
        // the next one starts from there. The last language is left set, and cleanup() goes back
        // to English.
        for (const char *language : {"en", "vi", "zh"}) {
            const QString tag = QString::fromLatin1(language);
            di().get<LanguageManager>().setLanguage(tag);
            QTest::qWait(800);
            QVERIFY(m_screen.window()->grabWindow().save(dir + QStringLiteral("/home_%1.png").arg(tag)));

            QVERIFY(openNodesSheet("qrc:/tst_home_screens/Shot.qml"));
            QTest::qWait(600);
            QVERIFY(m_screen.window()->grabWindow().save(dir + QStringLiteral("/nodes_sheet_%1.png").arg(tag)));
            tap(find(m_root, "sortFieldButton"));
            QTest::qWait(500);
            QVERIFY(m_screen.window()->grabWindow().save(dir + QStringLiteral("/sort_menu_%1.png").arg(tag)));
            // Closes the sort menu first, so that the next click reaches the barrier and not the
            // menu. That click at (450, 40) is well above the sheet, which covers the lower 60 %
            // of the window and so begins at 700 - 420 = 280.
            QTest::keyClick(m_screen.window(), Qt::Key_Escape);
            QTest::qWait(300);
            // Dismissed over the barrier: picking a row would change the connection for the next pictures.
            QTest::mouseClick(m_screen.window(), Qt::LeftButton, {}, QPoint(450, 40));
            QTRY_COMPARE(host()->property("openSheets").toInt(), 0);

            tap(find(m_root, "countryRulesCard"));
            QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
            QTest::qWait(500);
            // The connection is up and General isn't the current region, so this tap brings up the
            // question. Cancel keeps Vietnam, and the tap on Vietnam, now the current region, then
            // closes the sheet without asking.
            tap(find(m_root, "country_general"));
            QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
            QTest::qWait(600);
            QVERIFY(m_screen.window()->grabWindow().save(dir + QStringLiteral("/dialog_%1.png").arg(tag)));
            tap(find(m_root, "dialogAction0"));
            QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
            tap(find(m_root, "country_VN"));
            QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
            QTest::qWait(400);
        }
    }

    // A language switch on the shown home tab changes every text on it, those made in C++ too: the
    // switched tab reads exactly as one built in the new language.
    void languageSwitchRetranslatesEveryHomeText()
    {
        // Reads only what is under the tab, so the overlay host's texts stay out. It works for any
        // tree made from kRoot, which allows the same reading of the shown tab and of the fresh
        // one.
        const auto texts = [](QQuickItem *root) {
            QList<std::pair<QString, QString>> out;
            collectTexts(find(root, "tab"), QString(), out);
            return out;
        };
        // The manager is told about this engine so that a language change reaches the bindings of
        // the shown scene.
        di().get<LanguageManager>().addEngine(m_screen.engine());
        // Every card with something to say: a region (picked while disconnected, so nothing
        // reconnects), a profile, a quota and a connection to a picked node in global mode.
        await(di().get<CountryRulesCubit>().selectAsync(QStringLiteral("VN")));
        showProfile(false);
        showQuota(5400, 7200);
        // No start time is given, so there is no elapsed time that could move on between two
        // readings.
        showConnect(ConnectStatus::Connected, node("n1", "Tokyo 1", {}, "Japan"), false);
        {
            // showConnect() has no argument for the proxy mode, so global mode is put in by a
            // second change on top of the first.
            ConnectState s = connect().state();
            s.proxyMode = ProxyMode::Global;
            connect().setStateForTesting(s);
        }
        const auto english = texts(m_root);
        // Makes sure there is something to compare: with a hidden or empty tab the lists would be
        // equal for want of any text.
        QVERIFY2(english.size() > 10, qPrintable(QString::number(english.size())));
        // English comes last so that the tab has to find its way back to the list read at the
        // start.
        for (const char *language : {"vi", "zh", "en"}) {
            di().get<LanguageManager>().setLanguage(QString::fromLatin1(language));
            // Read right after the switch, so the texts have to change within setLanguage()
            // itself.
            const auto switched = texts(m_root);

            QQmlComponent c(m_screen.engine());
            // kRoot has no import lines of its own, so they are put in front here. The second tab
            // uses the same holders as the shown one, which leaves the way its texts came about as
            // the difference under test.
            c.setData("import QtQuick\nimport Orva\n" + kRoot, QUrl(QStringLiteral("qrc:/tst_home_screens/Fresh.qml")));
            // Destroyed at the end of each round, so no earlier tab remains in the window beside
            // the shown one.
            std::unique_ptr<QQuickItem> fresh(qobject_cast<QQuickItem *>(c.create()));
            QVERIFY2(fresh, qPrintable(c.errorString()));
            fresh->setParentItem(m_screen.window()->contentItem());
            const auto expected = texts(fresh.get());
            // Checked before the loop, which uses one index for both lists.
            QCOMPARE(switched.size(), expected.size());
            for (qsizetype i = 0; i < switched.size(); ++i)
                QVERIFY2(switched[i].second == expected[i].second,
                         qPrintable(QStringLiteral("%1 (%2): \"%3\", built in the language: \"%4\"")
                                        .arg(switched[i].first, QLatin1String(language), switched[i].second,
                                             expected[i].second)));
            // If the translations were missing, both tabs would read English and still agree.
            // These two checks make sure that the language really changed.
            if (QByteArray(language) != "en") {
                QVERIFY(!textOf(m_root, "statusText").startsWith(QStringLiteral("Secured")));
                QVERIFY(textOf(m_root, "powerCaption") != QStringLiteral("Connected · Tokyo 1"));
            }
        }
        // Compares the paths as well as the texts, so the same items have to be showing as at the
        // start.
        QCOMPARE(texts(m_root), english);
    }

    // A stored region outside the list reads as General, name and flag alike.
    void regionOutsideTheListShowsGeneral()
    {
        // Stored before the list lost it: the holder starts from storage with it.
        tearDownScreen();
        // init() has already built a screen whose holders read their storage when they were made,
        // so the code is stored for a new client instead.
        buildScreen([] { di().get<CountryRulesStorage>().saveCode(QStringLiteral("FR")); });
        auto &country = di().get<CountryRulesCubit>();
        // The holder keeps the unknown code as it was stored. The fallback to General happens on
        // the card, which the next checks read.
        QCOMPARE(country.codeText(), QStringLiteral("FR"));
        QObject *card = find<QObject>(m_root, "countryRulesCard");
        QVERIFY(card);
        QCOMPARE(card->property("title").toString(), QStringLiteral("General"));
        QCOMPARE(card->property("isoCode").toString(), QString());
        // Without a code the card's plate shows its icon, with one the flag.
        QVERIFY(!Screen::shown(find(card, "cardFlag")));
        // Lower case on purpose: the card has to show it as the listed region, with "VN" as its
        // code.
        await(country.selectAsync(QStringLiteral("vn")));
        QCOMPARE(card->property("title").toString(), QStringLiteral("Vietnam"));
        QCOMPARE(card->property("isoCode").toString(), QStringLiteral("VN"));
        QVERIFY(Screen::shown(find(card, "cardFlag")));
        QVERIFY(find(card, "cardFlag")->property("showsFlag").toBool());
        await(country.selectAsync(QStringLiteral("FR"))); // picked at run time: the same
        QCOMPARE(card->property("title").toString(), QStringLiteral("General"));
        QCOMPARE(card->property("isoCode").toString(), QString());
    }

    // The power button asks the holder to toggle, except while it disconnects. A connection attempt
    // over an exhausted free quota ends at once, so nothing is started.
    void powerButtonTaps()
    {
        // Nothing is left of 3600 seconds, so the attempt ends with QuotaExpired before a core is
        // started.
        service().on("GET", QStringLiteral("/nodes/free-quota"),
                     FakeService::Reply::envelope(QJsonObject{{QStringLiteral("remaining_seconds"), 0},
                                                              {QStringLiteral("total_seconds"), 3600}}));
        tap(find(m_root, "powerButton"));
        QTRY_COMPARE(connect().state().connectError, std::optional<ConnectError>(ConnectError::QuotaExpired));

        showConnect(ConnectStatus::Connecting); // a tap cancels
        tap(find(m_root, "powerButton"));
        // Allows 15 seconds where QTRY_COMPARE allows five, since the holder has to go through its
        // own cancelling before it reports Disconnected.
        QTRY_COMPARE_WITH_TIMEOUT(connect().state().status, ConnectStatus::Disconnected, 15000);

        showConnect(ConnectStatus::Disconnecting); // taps do nothing
        // Created after the state is set, so the signal from showConnect() isn't counted.
        QSignalSpy changes(&connect(), &ConnectCubit::stateChanged);
        tap(find(m_root, "powerButton"));
        // That nothing happens can't be waited for, so a late change gets 100 ms to show itself
        // before the count is read.
        QTest::qWait(100);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(connect().state().status, ConnectStatus::Disconnecting);
    }

    void nodeCard()
    {
        // A new client has no picked node and is in smart mode.
        QCOMPARE(find<QObject>(m_root, "nodeCard")->property("title").toString(), QStringLiteral("Smart Connect"));
        // A name of 300 letters has to stay within the card's width, which is checked below. This
        // node has no place either, so the subtitle falls back to the hint.
        showConnect(ConnectStatus::Disconnected, node("n1", QString(300, QLatin1Char('N'))), false);
        QObject *card = find<QObject>(m_root, "nodeCard");
        QCOMPARE(card->property("subtitle").toString(), QStringLiteral("Tap to change node"));
        QVERIFY(find(card, "cardTitle")->width() <= qobject_cast<QQuickItem *>(card)->width());
        showConnect(ConnectStatus::Disconnected, node("n2", "A", {}, "Japan"), false);
        QCOMPARE(card->property("subtitle").toString(), QStringLiteral("Japan"));
        // Smart mode shows Smart Connect while the caption names the picked node.
        showConnect(ConnectStatus::Connected, node("n2", "A", {}, "Japan"), true);
        QCOMPARE(card->property("title").toString(), QStringLiteral("Smart Connect"));
        QCOMPARE(textOf(m_root, "powerCaption"), QStringLiteral("Connected · A"));
    }

    // The list of toasts grows 1, 1, 2, 3 over the four states set here. A toast is due when the
    // error or the message differs from the state before. With an error code the toast shows the
    // text for that code, and without one it shows the message itself, as a warning.
    void errorToastsOncePerNewError()
    {
        ConnectState s = connect().state();
        s.status = ConnectStatus::Error;
        s.connectError = ConnectError::StartFailed;
        connect().setStateForTesting(s);
        connect().setStateForTesting(s); // the same state again: no second toast
        QVariantList toasts = di().get<ToastCenter>().toasts();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).toMap().value("message").toString(), QStringLiteral("Failed to start VPN tunnel"));
        QCOMPARE(toasts.at(0).toMap().value("kind").toInt(), int(ToastCenter::Kind::Error));
        // A new message with the same error shows the error's text again.
        s.errorMessage = QStringLiteral("boom");
        connect().setStateForTesting(s);
        QCOMPARE(di().get<ToastCenter>().toasts().size(), 2);
        // A free-text warning.
        s.connectError = std::nullopt;
        s.errorMessage = QStringLiteral("Core restarted");
        connect().setStateForTesting(s);
        toasts = di().get<ToastCenter>().toasts();
        QCOMPARE(toasts.size(), 3);
        QCOMPARE(toasts.at(2).toMap().value("kind").toInt(), int(ToastCenter::Kind::Warning));
        // The toast overlay draws them, newest first.
        QTRY_COMPARE(find<QObject>(m_root, "toastList")->property("count").toInt(), 3);
    }

    void premiumCardAndBadge()
    {
        // No profile has been loaded yet, so both the offer and the badge stay hidden.
        QVERIFY(!find(m_root, "premiumCard")->isVisible());
        QVERIFY(!find(m_root, "membershipBadge")->isVisible());
        showProfile(false);
        QVERIFY(find(m_root, "premiumCard")->isVisible());
        QCOMPARE(textOf(m_root, "membershipText"), QStringLiteral("Standard"));
        QQuickItem *upgrade = find(m_root, "upgradeButton");
        QVERIFY(upgrade);
        // Below the fold of the 700-pixel window: bring it up first.
        for (QQuickItem *child : find(m_root, "tab")->childItems())
            if (child->inherits("QQuickFlickable"))
                child->setProperty("contentY", 400);
        tap(upgrade);
        // The route asked for is read from the host's record, so this test needs no router set up.
        QCOMPARE(host()->property("lastPushed").toString(), QStringLiteral("/subscription"));
        // The same tab gets the new profile while it is shown, so card, badge and quota texts have
        // to follow without being built again.
        showProfile(true);
        QVERIFY(!find(m_root, "premiumCard")->isVisible());
        QCOMPARE(textOf(m_root, "membershipText"), QStringLiteral("Premium"));
        QCOMPARE(find<QObject>(m_root, "deviceStat")->property("label").toString(), QStringLiteral("3/3"));
        QCOMPARE(textOf(m_root, "quotaValue"), QStringLiteral("Unlimited"));
        QCOMPARE(textOf(m_root, "quotaNote"), QStringLiteral("Premium members enjoy unlimited access"));
    }

    void quotaCard()
    {
        // Before the first quota reply there is a dash, with neither a total nor a note.
        QCOMPARE(textOf(m_root, "quotaValue"), QStringLiteral("—"));
        QVERIFY(!find(m_root, "quotaTotal")->isVisible());
        QVERIFY(!find(m_root, "quotaNote")->isVisible());
        // 5400 seconds are 1 hour 30 minutes and 7200 are 2 hours. The bar shows what is left:
        // 5400 / 7200 = 0.75.
        showQuota(5400, 7200);
        QCOMPARE(textOf(m_root, "quotaValue"), QStringLiteral("1h 30m"));
        QCOMPARE(textOf(m_root, "quotaTotal"), QStringLiteral("/2h 0m"));
        QCOMPARE(textOf(m_root, "quotaNote"), QStringLiteral("Standard members get 2h 0m of free access daily"));
        QCOMPARE(find<QObject>(m_root, "freeQuotaCard")->property("fraction").toDouble(), 0.75);
        // With a total of zero there is nothing to divide by: the bar has to be empty and the
        // total hidden.
        showQuota(5400, 0);
        QVERIFY(!find(m_root, "quotaTotal")->isVisible());
        QCOMPARE(find<QObject>(m_root, "freeQuotaCard")->property("fraction").toDouble(), 0.0);
        // More left than the total, 9000 / 7200 = 1.25, has to be capped at a full bar.
        showQuota(9000, 7200);
        QCOMPARE(find<QObject>(m_root, "freeQuotaCard")->property("fraction").toDouble(), 1.0);
    }

    void proxyModeSheet()
    {
        tap(find(m_root, "proxyModeCard"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        // The options slide in with the sheet, and tap() needs them at rest.
        settle();
        // A new client is in rule mode, so picking global is a real change. The pick is applied
        // and closes the sheet, with no separate button to confirm it.
        QCOMPARE(find<QObject>(m_root, "proxyMode_rule")->property("selected").toBool(), true);
        tap(find(m_root, "proxyMode_global"));
        QTRY_COMPARE(connect().state().proxyMode, ProxyMode::Global);
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
    }

    // The sidebar names each tab from its destination, marks the selected one and reports a tapped
    // entry by its place.
    void sidebarEntries()
    {
        // The sidebar isn't part of kRoot, so it is created by itself with two destinations of its
        // own.
        QQmlComponent c(m_screen.engine());
        c.setData("import Orva\nDesktopSidebar { height: 600; selectedIndex: 0; destinations: [\n"
                  "AppNavDestination { glyph: Icons.home; label: \"Home\" },\n"
                  "AppNavDestination { glyph: Icons.account; label: \"Account\" } ] }",
                  QUrl(QStringLiteral("qrc:/tst_home_screens/Sidebar.qml")));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        auto *bar = qobject_cast<QQuickItem *>(o.get());
        bar->setParentItem(m_root);
        // Above the tab and the overlay host, so that the clicks reach the bar.
        bar->setZ(100);
        // The signal is declared in QML and has no C++ member to point to, hence the old string
        // form.
        QSignalSpy selected(o.get(), SIGNAL(selected(int)));
        for (const auto &[name, label, isSelected] :
             {std::tuple{"sidebarItem0", "Home", true}, std::tuple{"sidebarItem1", "Account", false}}) {
            QQuickItem *entry = find(bar, QString::fromLatin1(name));
            QVERIFY2(entry, name);
            QList<std::pair<QString, QString>> texts;
            collectTexts(entry, QString(), texts);
            QVERIFY(!texts.isEmpty()); // the icon's glyph, then the label
            // Takes the last text, so the entry has to keep its label after the icon.
            QCOMPARE(texts.last().second, QString::fromLatin1(label));
            QCOMPARE(entry->property("isSelected").toBool(), isSelected);
        }
        tap(find(bar, QStringLiteral("sidebarItem1")));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), 1);
        // The mark follows the selection the shell hands back.
        bar->setProperty("selectedIndex", 1);
        // The mark has to leave the old entry as well as appear on the new one.
        QVERIFY(!find(bar, QStringLiteral("sidebarItem0"))->property("isSelected").toBool());
        QVERIFY(find(bar, QStringLiteral("sidebarItem1"))->property("isSelected").toBool());
        tap(find(bar, QStringLiteral("sidebarItem0")));
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().first().toInt(), 0);
    }

    // Drags on a sheet's top: a short drag of a fixed-size sheet springs back, a long one closes it;
    // the nodes sheet first shrinks from 60 % to 40 % of the window and only then slides away.
    void sheetDrags()
    {
        // Presses at the centre of the area and moves in ten equal steps of 30 ms: 200 pixels
        // become 20 per step. All points are counted from the first position, because the area
        // itself moves along with the sheet.
        const auto drag = [this](QQuickItem *area, int dy) {
            const QPoint from = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
            QTest::mousePress(m_screen.window(), Qt::LeftButton, {}, from);
            const int steps = 10;
            for (int i = 1; i <= steps; ++i) {
                QTest::qWait(30); // slow enough not to count as a fling
                QTest::mouseMove(m_screen.window(), from + QPoint(0, dy * i / steps));
            }
            // Rests before letting go, so the release has no speed and the distance alone decides
            // what the sheet does.
            QTest::qWait(200);
            QTest::mouseRelease(m_screen.window(), Qt::LeftButton, {}, from + QPoint(0, dy));
        };

        // The proxy mode sheet is the one of fixed size.
        tap(find(m_root, "proxyModeCard"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        QQuickItem *area = find(m_root, "sheetDragArea");
        QVERIFY(area);
        QQuickItem *frame = area->parentItem();
        // The resting place of the sheet's top edge, to which the short drag has to return it
        // exactly.
        const qreal top = frame->mapToScene(QPointF(0, 0)).y();
        drag(area, 30);
        settle();
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        QCOMPARE(frame->mapToScene(QPointF(0, 0)).y(), top);
        drag(area, 200);
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);

        QQuickItem *nodes = openNodesSheet("qrc:/tst_home_screens/Drag.qml");
        QVERIFY(nodes);
        // 60 % of 700 is 420 pixels.
        QCOMPARE(nodes->height(), 700 * 0.6);
        drag(find(nodes, "sheetDragArea"), 100);
        settle();
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        // The sheet follows the pointer one to one: 420 - 100 = 320.
        QCOMPARE(nodes->height(), 700 * 0.6 - 100);
        // Back up: it grows again, never beyond 60 %.
        drag(find(nodes, "sheetDragArea"), -300);
        settle();
        // From 320, a pull of 300 would make 620, so the height has to stop at 420.
        QCOMPARE(nodes->height(), 700 * 0.6);
        // Down to 40 % and a little further: still open at 40 %.
        drag(find(nodes, "sheetDragArea"), 170);
        settle();
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        // 420 - 170 would be 250, which is 30 pixels under the minimum of 700 * 0.4 = 280. That
        // little isn't enough to close it, so it rests at 280.
        QCOMPARE(nodes->height(), 700 * 0.4);
        // From the minimum there is nothing left to shrink, so the whole 150 pixels push the sheet
        // down, and it closes.
        drag(find(nodes, "sheetDragArea"), 150);
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
    }

    void countrySheetAsksWhileConnected()
    {
        auto &country = di().get<CountryRulesCubit>();
        await(country.setManualAsync(true)); // regions are picked by hand
        // The question depends on this: a region is confirmed first only while a tunnel would have
        // to reconnect.
        showConnect(ConnectStatus::Connected);
        tap(find(m_root, "countryRulesCard"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        // Each region shows its flag; General, which has none, shows the globe in its place. General
        // is the current region here.
        for (const auto &[tile, flag] : {std::pair{"country_general", false}, std::pair{"country_VN", true}}) {
            // Being selected is compared with `!flag` because General is both the current region
            // and the one without a flag. The shortcut holds for these two tiles as long as
            // General is current.
            QCOMPARE(find(m_root, tile)->property("selected").toBool(), !flag);
            auto *glyph = find(m_root, tile)->property("leading").value<QQuickItem *>();
            QVERIFY2(glyph && Screen::shown(glyph), tile);
            QCOMPARE(glyph->property("showsFlag").toBool(), flag);
            QCOMPARE(Screen::shown(glyph->property("fallback").value<QQuickItem *>()), !flag);
        }
        // The current region closes without a question.
        tap(find(m_root, "country_general"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
        QCOMPARE(country.codeText(), QString());

        tap(find(m_root, "countryRulesCard"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        tap(find(m_root, "country_VN"));
        // The dialog opens over the sheet, which stays open beneath it. That is why the two are
        // counted separately.
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        QCOMPARE(textOf(m_root, "dialogTitle"), QStringLiteral("Switch routing region?"));
        {
            // The dialog stands over the sheet: a dense fill under its glass hides the sheet's text.
            QQuickItem *fill = find(find(m_root, "appDialog"), "glassFill");
            QVERIFY(fill && fill->isVisible());
            QVERIFY(fill->property("color").value<QColor>().alphaF() >= 0.9);
        }
        QCOMPARE(textOf(m_root, "dialogMessage"),
                 QStringLiteral("Switching to Vietnam will disconnect and reconnect the VPN."));
        tap(find(m_root, "dialogAction0")); // Cancel
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
        // Cancel closes the dialog alone, so another region can be tapped right away.
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        QCOMPARE(country.codeText(), QString());
        // Switching while disconnected again leaves the reconnect out of the picture.
        tap(find(m_root, "country_VN"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        // The connection ends while the question is still open. The answer then has to select the
        // region all the same and close the sheet.
        showConnect(ConnectStatus::Disconnected);
        tap(find(m_root, "dialogAction1")); // Switch
        QTRY_COMPARE(country.codeText(), QStringLiteral("VN"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
    }

    // The sheet shows the records the real holder hands over (not maps): names, places, order.
    void nodesSheet()
    {
        // Alpha is served first with 80 and Beta second with 20, so Beta in the first row shows
        // that the sheet sorts the rows itself.
        service().on("GET", QStringLiteral("/nodes"),
                     FakeService::Reply::envelope(QJsonObject{
                         {QStringLiteral("nodes"), QJsonArray{nodeJson("a", "Alpha", 80, false, {}, "Japan"),
                                                              nodeJson("b", "Beta", 20, false, "Osaka", "Japan"),
                                                              nodeJson("p", "Gold", 50, true)}}}));
        QQuickItem *sheet = openNodesSheet("qrc:/tst_home_screens/Sheet.qml");
        QVERIFY(sheet);
        // Rows are sorted again whenever a probe round ends: find them by name.
        const auto rowTitled = [this](const QString &title) -> QQuickItem * {
            // Rows are named by place, not by node, and three nodes are served. Call this again
            // after anything that may reorder them, as an earlier pointer may by then show another
            // node.
            for (int i = 0; i < 3; ++i)
                if (QQuickItem *row = find(m_root, QStringLiteral("nodeRow_%1").arg(i));
                    row && row->property("title") == title)
                    return row;
            return nullptr;
        };
        // Made by the sheet and not taken from the registry, so this pointer is used only while
        // the sheet is open.
        auto *nodeCubit = sheet->property("cubit").value<NodeCubit *>();
        QVERIFY(nodeCubit);
        // Opening the sheet has to ask for the list exactly once.
        QCOMPARE(service().countTo(QStringLiteral("/nodes")), 1);
        // Then every node is probed (none has an address here, so each is measured unreachable).
        QTRY_COMPARE(nodeCubit->property("pingResults").toMap().size(), 3);
        QTRY_COMPARE(find<QObject>(m_root, "nodeRow_0")->property("title").toString(), QStringLiteral("Beta"));
        QCOMPARE(find<QObject>(m_root, "nodeRow_0")->property("subtitle").toString(), QStringLiteral("Osaka · Japan"));
        QCOMPARE(find<QObject>(m_root, "smartConnectRow")->property("selected").toBool(), true);
        {
            // Pull to refresh counts from where the list rests under its Smart Connect header: a
            // short pull only shows the indicator, a firm one probes again.
            QQuickItem *list = find(m_root, "nodeList");
            QQuickItem *indicator = find(m_root, "nodesPull");
            QVERIFY(list && indicator);
            // A probe round marks every node as being measured; count the rounds that start.
            QTRY_VERIFY(nodeCubit->property("pingLoading").toStringList().isEmpty());
            int rounds = 0;
            bool probing = false;
            // Ties the connection to this block. It is declared after the two counters and so
            // destroyed before them, which disconnects the lambda while what it refers to still
            // exists.
            QObject guard;
            QObject::connect(nodeCubit, &NodeCubit::stateChanged, &guard, [&] {
                const bool now = !nodeCubit->property("pingLoading").toStringList().isEmpty();
                // Adds one only when probing goes from idle to busy. If pingLoading holds 0, 3, 2,
                // 1 and then 0 nodes, that is one round, however many signals were sent.
                rounds += now && !probing;
                probing = now;
            });
            // Pulls from 40 pixels below the top of the list. `shown` is gathered during the pull,
            // because the indicator may be gone again by the time the button is released.
            const auto pullBy = [&](int dy, bool &shown) {
                const QPoint from = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
                QTest::mousePress(m_screen.window(), Qt::LeftButton, {}, from);
                for (int i = 1; i <= 10; ++i) {
                    QTest::qWait(30);
                    QTest::mouseMove(m_screen.window(), from + QPoint(0, dy * i / 10));
                    shown = shown || indicator->isVisible();
                }
                QTest::qWait(100);
                QTest::mouseRelease(m_screen.window(), Qt::LeftButton, {}, from + QPoint(0, dy));
                settle();
            };
            bool shown = false;
            // 45 pixels are enough to see the indicator but not to start a round; the 160 below do
            // start one.
            pullBy(45, shown);
            QVERIFY(shown);
            QCOMPARE(rounds, 0);
            pullBy(160, shown);
            QTRY_COMPARE(rounds, 1);
            QTRY_VERIFY(!indicator->isVisible());
            // The button beside the title probes again too, and waits while a round runs.
            QTRY_VERIFY(nodeCubit->property("pingLoading").toStringList().isEmpty());
            QQuickItem *refresh = find(m_root, "refreshButton");
            QVERIFY(refresh && Screen::shown(refresh));
            tap(refresh);
            QTRY_COMPARE(rounds, 2);
            // Enabled again only when the round it started is over.
            QTRY_VERIFY(refresh->isEnabled());
        }
        // A premium node for a user without membership: dimmed, opens the premium dialog, sheet stays.
        QQuickItem *gold = rowTitled(QStringLiteral("Gold"));
        QVERIFY(gold);
        QCOMPARE(gold->opacity(), 0.55);
        // Each row shows its flag box at the left and its latency at the right, with a crown for
        // a premium node.
        for (const auto &[title, crown] : {std::pair{"Gold", true}, std::pair{"Beta", false}}) {
            QQuickItem *row = rowTitled(QString::fromLatin1(title));
            auto *leading = row->property("leading").value<QQuickItem *>();
            auto *trailing = row->property("trailing").value<QQuickItem *>();
            // The row gets these two as properties. Checking for the ancestor shows that the row
            // has really placed them inside itself.
            QVERIFY2(leading && Screen::shown(leading) && row->isAncestorOf(leading), title);
            QVERIFY2(trailing && Screen::shown(trailing) && row->isAncestorOf(trailing), title);
            // The crown is found by its position, so it has to remain the first child of the
            // trailing item.
            QCOMPARE(trailing->childItems().value(0)->isVisible(), crown);
            // One text for each row, the latency, and it mustn't be empty even though no node
            // could be reached.
            QCOMPARE(Screen::visibleTexts(trailing).size(), 1);
            QVERIFY(!Screen::visibleTexts(trailing).constFirst().isEmpty());
        }
        tap(gold);
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        QCOMPARE(textOf(m_root, "dialogTitle"), QStringLiteral("Premium node"));
        tap(find(m_root, "dialogAction1")); // Upgrade
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
        QCOMPARE(host()->property("lastPushed").toString(), QStringLiteral("/subscription"));
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        // Neither the tap on the premium node nor the upgrade may touch the connection.
        QVERIFY(!connect().state().selectedNode);
        {
            // The sort menu draws its items with the theme: light text on the dark menu.
            tap(find(m_root, "sortFieldButton"));
            QQuickItem *byName = nullptr;
            // The menu is a popup in the window's overlay and not under m_root, so the search
            // starts at the window's content item. The assignment inside the macro runs again on
            // each try until the menu has been built.
            QTRY_VERIFY((byName = find(m_screen.window()->contentItem(), "sortByName")) && byName->isVisible());
            auto *label = byName->property("contentItem").value<QQuickItem *>();
            QVERIFY(label);
            QVERIFY(label->property("color").value<QColor>().lightnessF() > 0.8);
            tap(byName);
            QTRY_COMPARE(find<QObject>(m_root, "nodeRows")->property("sortField").toInt(), int(NodeSortField::Name));
        }
        // The direction pill turns the order and marks the chosen half.
        for (const auto &[name, direction] : {std::pair{"sortDescending", NodeSortDirection::Descending},
                                              std::pair{"sortAscending", NodeSortDirection::Ascending}}) {
            tap(find(m_root, name));
            QTRY_COMPARE(find<QObject>(m_root, "nodeRows")->property("sortDirection").toInt(), int(direction));
            QVERIFY(find(m_root, name)->property("chosen").toBool());
        }
        // Filter Premium, then pick a free node under All.
        tap(find(m_root, "filterPremium"));
        // Gold is the one premium node of the three.
        QTRY_COMPARE(find<QObject>(m_root, "nodeRows")->property("count").toInt(), 1);
        tap(find(m_root, "filterAll"));
        QTRY_COMPARE(find<QObject>(m_root, "nodeRows")->property("count").toInt(), 3);
        settle();
        // Looked up anew, since the sorting and filtering above may have moved the row.
        QQuickItem *beta = rowTitled(QStringLiteral("Beta"));
        tap(beta);
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
        QTRY_VERIFY(connect().state().selectedNode.has_value());
        QCOMPARE(connect().state().selectedNode->name, QStringLiteral("Beta"));
        // Picking a node by hand turns smart mode off. The sheet opened next has to show that.
        QVERIFY(!connect().state().smartMode);

        // Opened again, Smart Connect is not the choice until it is tapped; then the sheet closes.
        QVERIFY(openNodesSheet("qrc:/tst_home_screens/SheetAgain.qml"));
        QQuickItem *smart = find(m_root, "smartConnectRow");
        QVERIFY(smart);
        QVERIFY(!smart->property("selected").toBool());
        tap(smart);
        QTRY_VERIFY(connect().state().smartMode);
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
    }

    void routingRulesPage()
    {
        std::unique_ptr<QObject> o = openRoutingRules();
        QVERIFY(o);
        auto *item = qobject_cast<QQuickItem *>(o.get());
        auto *rules = item->property("cubit").value<RoutingRulesCubit *>();
        QVERIFY(rules);
        // The card appears once the catalog and the user's rules have loaded, and the mode buttons
        // are on it.
        QTRY_VERIFY(find(item, "rulesCard")->isVisible());
        QCOMPARE(textOf(item, "applyButton"), QStringLiteral("Apply"));
        // With nothing changed there is nothing to apply.
        QVERIFY(!find(item, "applyButton")->isEnabled());

        tap(find(item, "routing-mode-x-direct")); // not routable: nothing changes
        QVERIFY(!rules->dirty());
        tap(find(item, "routing-mode-nf-direct"));
        QTRY_VERIFY(rules->dirty());

        showConnect(ConnectStatus::Connected);
        QVERIFY(find(item, "applyButton")->isEnabled());
        // The label follows the connection while the page is open, as applying would then restart
        // the tunnel.
        QCOMPARE(textOf(item, "applyButton"), QStringLiteral("Apply & reconnect"));
        showConnect(ConnectStatus::Disconnected); // saving then has no tunnel to restart
        tap(find(item, "applyButton"));
        QTRY_COMPARE(service().countTo(QStringLiteral("/rules/user")), 2); // the load, then the save
        QCOMPARE(service().requestsTo(QStringLiteral("/rules/user")).last().method, QByteArray("PUT"));
        // The save has to clear the mark. It leaves "direct" as the saved mode, so "proxy" below
        // is a change again.
        QTRY_VERIFY(!rules->dirty());

        // Leaving with unsaved changes asks first; Cancel keeps everything.
        tap(find(item, "routing-mode-nf-proxy"));
        QTRY_VERIFY(rules->dirty());
        tap(find(item, "appBackButton"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        QCOMPARE(textOf(m_root, "dialogTitle"), QStringLiteral("Discard changes?"));
        tap(find(m_root, "dialogAction0"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
        QVERIFY(rules->dirty());
        tap(find(item, "appBackButton"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        tap(find(m_root, "dialogAction1"));
        // Discarding puts the saved rules back, so the page no longer counts as changed.
        QTRY_VERIFY(!rules->dirty());
    }

    // A failed load toasts once, however often the holder publishes afterwards.
    void routingRulesLoadFailureToastsOnce()
    {
        std::unique_ptr<QObject> o = openRoutingRules(-1, true);
        QVERIFY(o);
        auto *rules = o->property("cubit").value<RoutingRulesCubit *>();
        QTRY_COMPARE(di().get<ToastCenter>().toasts().size(), 1);
        QCOMPARE(di().get<ToastCenter>().toasts().at(0).toMap().value("message").toString(),
                 QStringLiteral("Couldn't load routing rules"));
        // Changes the holder's state while the failed load is still part of it. The page must not
        // take that as a new failure.
        rules->setSearch(QStringLiteral("net"));
        // Leaves time for a second toast, since its absence can't be waited for.
        QTest::qWait(50);
        QCOMPARE(di().get<ToastCenter>().toasts().size(), 1);
    }

    // A pop from anywhere (not only the page's own back button) asks before dropping unsaved changes.
    void routingRulesGuardOnRouterPop()
    {
        AppRouter &router = di().get<AppRouter>();
        // Starts from an empty stack, as the sizes below are exact. The reset at the end keeps
        // this test's entries from reaching later ones.
        router.resetForTesting();
        // The product's own hooks with two answers replaced: consent and sign-in both say yes, so
        // neither gate keeps the router from /home.
        AppRouter::Hooks hooks = routerHooks(di());
        hooks.consentGiven = [] { return true; };
        hooks.signedIn = []() -> QCoro::Task<bool> { co_return true; };
        router.setHooks(std::move(hooks));
        await(router.goAsync(QStringLiteral("/home")));
        router.push(QStringLiteral("/routing-rules"));
        QTRY_COMPARE(router.stack().size(), 2);
        // The router only keeps the stack here, and the page is built by hand below. This id links
        // the two, so that the page's guard answers for this entry.
        const int entryId = router.stack().last().toMap().value(QStringLiteral("id")).toInt();

        std::unique_ptr<QObject> o = openRoutingRules(entryId);
        QVERIFY(o);
        auto *item = qobject_cast<QQuickItem *>(o.get());
        auto *rules = item->property("cubit").value<RoutingRulesCubit *>();
        QTRY_VERIFY(find(item, "rulesCard")->isVisible());
        tap(find(item, "routing-mode-nf-direct"));
        QTRY_VERIFY(rules->dirty());

        router.pop();
        // Compared without waiting: pop() has to hold the entry back at once and leave the
        // decision to the dialog.
        QCOMPARE(router.stack().size(), 2);
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        QCOMPARE(textOf(m_root, "dialogTitle"), QStringLiteral("Discard changes?"));
        tap(find(m_root, "dialogAction0")); // Cancel
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
        QCOMPARE(router.stack().size(), 2);
        QVERIFY(rules->dirty());

        router.pop();
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        tap(find(m_root, "dialogAction1")); // Discard
        // The test doesn't call pop() again: confirming has to complete the one that was held
        // back.
        QTRY_COMPARE(router.stack().size(), 1);
        QVERIFY(!rules->dirty());

        // Without unsaved changes a pop leaves at once; the guard went with its entry.
        router.push(QStringLiteral("/routing-rules"));
        // The new entry has its own id. The page still alive here belongs to the old one and must
        // have no say in this pop.
        QTRY_COMPARE(router.stack().size(), 2);
        router.pop();
        QCOMPARE(router.stack().size(), 1);
        // The page goes before the reset, so none is left that refers to an entry the router has
        // dropped.
        o.reset();
        router.resetForTesting();
    }
};

// Makes a main() that creates the application object and runs the private slots in the order they
// are declared. The class has Q_OBJECT inside a .cpp file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TstHomeScreens)
#include "tst_home_screens.moc"
