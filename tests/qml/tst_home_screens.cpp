#include "app_router.h"
#include "language_manager.h"
#include "registry.h"
#include "test_util.h"
#include "toast_center.h"
#include "vpn_node.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {
// Stand-ins for the app-wide holders: the properties and calls the screens use.
const QByteArray kRoot = R"(
import QtQuick
import Orva
Item {
    id: root
    width: 900; height: 700
    property alias connect: fakeConnect
    property alias profile: fakeProfile
    property alias country: fakeCountry
    property alias stats: fakeStats
    property alias quota: fakeQuota
    property alias nodes: fakeNodes
    property alias rules: fakeRules
    QtObject {
        id: fakeConnect
        signal stateChanged()
        property int status: 0
        property bool hasSelectedNode: false
        property var selectedNode: null
        property bool smartMode: true
        property string errorMessage: ""
        property int connectError: -1
        property int proxyMode: 0
        property string proxyModeName: "rule"
        property var connectedAt: undefined
        property int toggles: 0
        property string lastMode: ""
        property int smartPicks: 0
        property var lastNode: null
        function toggle() { toggles++ }
        function selectProxyModeByName(n) { lastMode = n }
        function selectSmart() { smartPicks++ }
        function selectNode(n) { lastNode = n }
    }
    QtObject { id: fakeProfile; signal stateChanged(); property bool hasProfile: false; property bool isPremium: false }
    QtObject {
        id: fakeCountry
        property string code: ""
        property bool manual: true
        property bool detecting: false
        property var picked: undefined
        function select(c) { picked = c }
        function setManual(m) { manual = m; return "" }
        function acceptSuggestion(c) { picked = c }
    }
    QtObject { id: fakeStats; property double upRate: 0; property double downRate: 2048; property var latency: null }
    QtObject { id: fakeQuota; property var remainingSeconds: null; property var totalSeconds: null }
    QtObject {
        id: fakeNodes
        signal stateChanged()
        property int status: 2
        property var nodes: []
        property var pingResults: ({})
        property var pingLoading: []
        property int loads: 0
        property int pings: 0
        function load() { loads++ }
        function pingAll() { pings++ }
    }
    QtObject {
        id: fakeRules
        signal stateChanged()
        property int status: 1
        property bool dirty: false
        property int error: -1
        property int visibleCount: apps.count
        property ListModel visibleApps: ListModel { id: apps }
        property string lastToggle: ""
        property int applies: 0
        property int discards: 0
        function setSearch(t) {}
        function toggleServiceByName(k, m) { lastToggle = k + ":" + m }
        function startApply() { applies++ }
        function discardDraft() { discards++; dirty = false }
        function addApp(k, n, icon, routable) { apps.append({ appKey: k, appName: n, iconUrl: icon, routable: routable, mode: "proxy" }) }
    }
    AppBackground { anchors.fill: parent; connectCubit: fakeConnect }
    HomeTab {
        objectName: "tab"
        anchors.fill: parent
        connectCubit: fakeConnect
        profileCubit: fakeProfile
        countryRulesCubit: fakeCountry
        statsStore: fakeStats
        quotaService: fakeQuota
        notificationCubit: null
    }
    AppOverlayHost { objectName: "host"; anchors.fill: parent }
}
)";

// Searches the visual tree too: items made by repeaters and views are not QObject children.
QObject *findAny(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *child : item->childItems())
            if (QObject *hit = findAny(child, name))
                return hit;
    for (QObject *child : root->children())
        if (QObject *hit = findAny(child, name))
            return hit;
    return nullptr;
}

template<typename T = QQuickItem>
T *find(QObject *root, const QString &name)
{
    return qobject_cast<T *>(findAny(root, name));
}

// Every text the user can read under `root`, in tree order, with the item's path for messages.
void collectTexts(QQuickItem *item, const QString &path, QList<std::pair<QString, QString>> &out)
{
    if (!item->isVisible())
        return;
    const QString here = path + QLatin1Char('/') + (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
    if (QByteArray(item->metaObject()->className()).startsWith("QQuickText"))
        out.append({here, item->property("text").toString()});
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectTexts(child, here, out);
}

QString textOf(QObject *root, const QString &name)
{
    QObject *o = find<QObject>(root, name);
    return o ? o->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}
} // namespace

class TstHomeScreens final : public QObject {
    Q_OBJECT
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;

    QObject *fake(const char *name) { return m_root->property(name).value<QObject *>(); }
    QObject *host() { return find<QObject>(m_root, QStringLiteral("host")); }
    void emitState(const char *name) { QMetaObject::invokeMethod(fake(name), "stateChanged"); }

    void tap(QQuickItem *item)
    {
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible());
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, p.toPoint());
    }

    void settle() { QTest::qWait(350); }

private Q_SLOTS:
    void kitComponentsLoad_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : {"shared/AppOverlayHost.qml", "shared/AppToastOverlay.qml", "shared/NeonBannerToast.qml",
                              "shared/sheet/AppSheet.qml", "shared/AppDialog.qml", "shared/sheet/AppDateRangeSheet.qml",
                              "shared/AppTextField.qml", "shared/SharedAppBar.qml", "features/home/HomeShellPage.qml",
                              "features/home/HomeTab.qml", "features/node/NodesSheet.qml", "features/routing/RoutingRulesPage.qml"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    // Every kit and home component builds without errors.
    void kitComponentsLoad()
    {
        QFETCH(QString, file);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/Orva/") + file));
        QVERIFY2(!c.isError(), qPrintable(c.errorString()));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
    }

    void init()
    {
        ToastCenter::instance().clear();
        if (QByteArray(QTest::currentTestFunction()) == "kitComponentsLoad")
            return;
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(900, 700);
        QQmlComponent c(m_engine.get());
        c.setData(kRoot, QUrl(QStringLiteral("qrc:/tst_home_screens/Root.qml")));
        QObject *o = c.create();
        if (!o)
            for (const auto &e : c.errors())
                qWarning() << e.toString();
        QVERIFY2(o, qPrintable(c.errorString()));
        m_root = qobject_cast<QQuickItem *>(o);
        m_root->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        LanguageManager::instance().setLanguage(QStringLiteral("en"));
        if (!m_root)
            return;
        delete m_root;
        m_root = nullptr;
        m_window.reset();
        m_engine.reset();
        ToastCenter::instance().clear();
    }

    void statusPillAndCaption_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("caption");
        QTest::newRow("disconnected") << 0 << "Not protected" << "One-tap secure connection";
        QTest::newRow("connecting") << 1 << "Connecting…" << "Connecting…";
        QTest::newRow("connected") << 2 << "Secured · 59:59" << "Connected · Tokyo 1";
        QTest::newRow("disconnecting") << 3 << "Disconnecting…" << "Disconnecting…";
        QTest::newRow("error") << 4 << "Connection failed" << "Connection error";
    }
    void statusPillAndCaption()
    {
        QFETCH(int, status);
        QFETCH(QString, pill);
        QFETCH(QString, caption);
        QObject *c = fake("connect");
        c->setProperty("hasSelectedNode", true);
        c->setProperty("selectedNode", QVariantMap{{"id", "n1"}, {"name", "Tokyo 1"}, {"country", "Japan"}});
        c->setProperty("connectedAt", QDateTime::currentDateTime().addSecs(-3599));
        c->setProperty("status", status);
        QCOMPARE(textOf(m_root, "statusText"), pill);
        QCOMPARE(textOf(m_root, "powerCaption"), caption);
        QCOMPARE(find(m_root, "speedStats")->isVisible(), status == 2);
        QCOMPARE(find(m_root, "latencyStat")->isVisible(), status == 2);
        if (status == 2) {
            QCOMPARE(find<QObject>(m_root, "latencyStat")->property("label").toString(), QStringLiteral("— ms"));
            QCOMPARE(textOf(m_root, "downNumber"), QStringLiteral("2.0"));
            QCOMPARE(textOf(m_root, "downUnit"), QStringLiteral("KB/s"));
        }
    }

    // Pictures of the home tab in every status, for a look under a real X server:
    // ORVA_SCREENSHOT_DIR=/tmp/shots xvfb-run ./tst_home_screens screenshots
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("ORVA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("set ORVA_SCREENSHOT_DIR to take pictures");
        QObject *c = fake("connect");
        fake("profile")->setProperty("hasProfile", true);
        fake("quota")->setProperty("remainingSeconds", 5400);
        fake("quota")->setProperty("totalSeconds", 7200);
        fake("stats")->setProperty("latency", 42);
        c->setProperty("hasSelectedNode", true);
        c->setProperty("smartMode", false);
        c->setProperty("selectedNode", QVariantMap{{"id", "n1"}, {"name", "Tokyo 1"}, {"city", "Tokyo"}, {"country", "Japan"}, {"flag", QString::fromUcs4(U"\U0001F1EF\U0001F1F5")}});
        c->setProperty("connectedAt", QDateTime::currentDateTime().addSecs(-3725));
        fake("country")->setProperty("code", "VN");
        const char *names[] = {"disconnected", "connecting", "connected", "disconnecting", "error"};
        for (int status = 0; status < 5; ++status) {
            c->setProperty("status", status);
            QTest::qWait(1200);
            QVERIFY(m_window->grabWindow().save(dir + QStringLiteral("/home_%1.png").arg(QLatin1String(names[status]))));
        }
        // The home tab, the nodes sheet and a dialog over the region sheet in every language.
        LanguageManager::instance().addEngine(m_engine.get());
        c->setProperty("status", 2);
        fake("nodes")->setProperty("nodes", QVariantList{
            QVariantMap{{"id", "a"}, {"name", "Alpha"}, {"country", "Japan"}, {"latency", 80}},
            QVariantMap{{"id", "p"}, {"name", "Gold"}, {"premium", true}, {"latency", 50}}});
        for (const char *language : {"en", "vi", "zh"}) {
            const QString tag = QString::fromLatin1(language);
            LanguageManager::instance().setLanguage(tag);
            QTest::qWait(800);
            QVERIFY(m_window->grabWindow().save(dir + QStringLiteral("/home_%1.png").arg(tag)));

            QQmlComponent sheet(m_engine.get());
            sheet.setData("import Orva\nNodesSheet {}", QUrl(QStringLiteral("qrc:/tst_home_screens/Shot.qml")));
            QVariant promise;
            const QVariantMap props{{"connectCubit", QVariant::fromValue(fake("connect"))},
                                    {"profileCubit", QVariant::fromValue(fake("profile"))},
                                    {"nodeCubit", QVariant::fromValue(fake("nodes"))}};
            QMetaObject::invokeMethod(host(), "openSheet", Q_RETURN_ARG(QVariant, promise),
                                      Q_ARG(QVariant, QVariant::fromValue(&sheet)), Q_ARG(QVariant, props), Q_ARG(QVariant, true));
            QTest::qWait(900);
            QVERIFY(m_window->grabWindow().save(dir + QStringLiteral("/nodes_sheet_%1.png").arg(tag)));
            tap(find(m_root, "sortFieldButton"));
            QTest::qWait(500);
            QVERIFY(m_window->grabWindow().save(dir + QStringLiteral("/sort_menu_%1.png").arg(tag)));
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
            tap(find(m_root, "smartConnectRow"));
            QTRY_COMPARE(host()->property("openSheets").toInt(), 0);

            tap(find(m_root, "countryRulesCard"));
            QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
            QTest::qWait(500);
            tap(find(m_root, "country_general"));
            QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
            QTest::qWait(600);
            QVERIFY(m_window->grabWindow().save(dir + QStringLiteral("/dialog_%1.png").arg(tag)));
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
        const auto dress = [](QQuickItem *root) {
            QObject *c = root->property("connect").value<QObject *>();
            c->setProperty("hasSelectedNode", true);
            c->setProperty("smartMode", false);
            c->setProperty("selectedNode", QVariantMap{{"id", "n1"}, {"name", "Tokyo 1"}, {"country", "Japan"}});
            c->setProperty("status", 2);
            c->setProperty("proxyMode", 1);
            root->property("country").value<QObject *>()->setProperty("code", "VN");
            root->property("profile").value<QObject *>()->setProperty("hasProfile", true);
            root->property("quota").value<QObject *>()->setProperty("remainingSeconds", 5400);
            root->property("quota").value<QObject *>()->setProperty("totalSeconds", 7200);
        };
        const auto texts = [](QQuickItem *root) {
            QList<std::pair<QString, QString>> out;
            collectTexts(find(root, "tab"), QString(), out);
            return out;
        };
        LanguageManager::instance().addEngine(m_engine.get());
        dress(m_root);
        const auto english = texts(m_root);
        QVERIFY(english.size() > 10);
        for (const char *language : {"vi", "zh", "en"}) {
            LanguageManager::instance().setLanguage(QString::fromLatin1(language));
            const auto switched = texts(m_root);

            QQmlComponent c(m_engine.get());
            c.setData(kRoot, QUrl(QStringLiteral("qrc:/tst_home_screens/Fresh.qml")));
            std::unique_ptr<QQuickItem> fresh(qobject_cast<QQuickItem *>(c.create()));
            QVERIFY2(fresh, qPrintable(c.errorString()));
            fresh->setParentItem(m_window->contentItem());
            dress(fresh.get());
            const auto expected = texts(fresh.get());
            QCOMPARE(switched.size(), expected.size());
            for (qsizetype i = 0; i < switched.size(); ++i)
                QVERIFY2(switched[i].second == expected[i].second,
                         qPrintable(QStringLiteral("%1 (%2): \"%3\", built in the language: \"%4\"")
                                        .arg(switched[i].first, QLatin1String(language), switched[i].second, expected[i].second)));
            if (QByteArray(language) != "en") {
                QVERIFY(!textOf(m_root, "statusText").startsWith(QStringLiteral("Secured")));
                QVERIFY(textOf(m_root, "powerCaption") != QStringLiteral("Connected · Tokyo 1"));
            }
        }
        QCOMPARE(texts(m_root), english);
    }

    // A stored region outside the list reads as General, name and flag alike.
    void regionOutsideTheListShowsGeneral()
    {
        QObject *card = find<QObject>(m_root, "countryRulesCard");
        fake("country")->setProperty("code", "FR");
        QCOMPARE(card->property("title").toString(), QStringLiteral("General"));
        QCOMPARE(card->property("isoCode").toString(), QString());
        fake("country")->setProperty("code", "vn");
        QCOMPARE(card->property("title").toString(), QStringLiteral("Vietnam"));
        QCOMPARE(card->property("isoCode").toString(), QStringLiteral("VN"));
    }

    void powerButtonTaps()
    {
        QObject *c = fake("connect");
        tap(find(m_root, "powerButton"));
        QCOMPARE(c->property("toggles").toInt(), 1);
        c->setProperty("status", 1); // connecting: a tap cancels
        tap(find(m_root, "powerButton"));
        QCOMPARE(c->property("toggles").toInt(), 2);
        c->setProperty("status", 3); // disconnecting: taps do nothing
        tap(find(m_root, "powerButton"));
        QCOMPARE(c->property("toggles").toInt(), 2);
    }

    void nodeCard()
    {
        QObject *c = fake("connect");
        QCOMPARE(find<QObject>(m_root, "nodeCard")->property("title").toString(), QStringLiteral("Smart Connect"));
        c->setProperty("hasSelectedNode", true);
        c->setProperty("smartMode", false);
        c->setProperty("selectedNode", QVariantMap{{"id", "n1"}, {"name", QString(300, QLatin1Char('N'))}, {"city", ""}, {"country", ""}});
        QObject *card = find<QObject>(m_root, "nodeCard");
        QCOMPARE(card->property("subtitle").toString(), QStringLiteral("Tap to change node"));
        QVERIFY(find(card, "cardTitle")->width() <= qobject_cast<QQuickItem *>(card)->width());
        c->setProperty("selectedNode", QVariantMap{{"id", "n1"}, {"name", "A"}, {"country", "Japan"}});
        QCOMPARE(card->property("subtitle").toString(), QStringLiteral("Japan"));
        // Smart mode shows Smart Connect while the caption names the picked node.
        c->setProperty("smartMode", true);
        c->setProperty("status", 2);
        QCOMPARE(card->property("title").toString(), QStringLiteral("Smart Connect"));
        QCOMPARE(textOf(m_root, "powerCaption"), QStringLiteral("Connected · A"));
    }

    void errorToastsOncePerNewError()
    {
        QObject *c = fake("connect");
        c->setProperty("connectError", 2);
        emitState("connect");
        emitState("connect");
        QVariantList toasts = ToastCenter::instance().toasts();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).toMap().value("message").toString(), QStringLiteral("Failed to start VPN tunnel"));
        QCOMPARE(toasts.at(0).toMap().value("kind").toInt(), int(ToastCenter::Kind::Error));
        // A new message with the same error shows the error's text again.
        c->setProperty("errorMessage", "boom");
        emitState("connect");
        QCOMPARE(ToastCenter::instance().toasts().size(), 2);
        // A free-text warning.
        c->setProperty("connectError", -1);
        c->setProperty("errorMessage", "Core restarted");
        emitState("connect");
        toasts = ToastCenter::instance().toasts();
        QCOMPARE(toasts.size(), 3);
        QCOMPARE(toasts.at(2).toMap().value("kind").toInt(), int(ToastCenter::Kind::Warning));
        // The toast overlay draws them, newest first.
        QTRY_COMPARE(find<QObject>(m_root, "toastList")->property("count").toInt(), 3);
    }

    void premiumCardAndBadge()
    {
        QObject *p = fake("profile");
        QVERIFY(!find(m_root, "premiumCard")->isVisible());
        QVERIFY(!find(m_root, "membershipBadge")->isVisible());
        p->setProperty("hasProfile", true);
        QVERIFY(find(m_root, "premiumCard")->isVisible());
        QCOMPARE(textOf(m_root, "membershipText"), QStringLiteral("Standard"));
        tap(find(m_root, "upgradeButton"));
        QCOMPARE(host()->property("lastPushed").toString(), QStringLiteral("/subscription"));
        p->setProperty("isPremium", true);
        QVERIFY(!find(m_root, "premiumCard")->isVisible());
        QCOMPARE(textOf(m_root, "membershipText"), QStringLiteral("Premium"));
        QCOMPARE(find<QObject>(m_root, "deviceStat")->property("label").toString(), QStringLiteral("3/3"));
        QCOMPARE(textOf(m_root, "quotaValue"), QStringLiteral("Unlimited"));
        QCOMPARE(textOf(m_root, "quotaNote"), QStringLiteral("Premium members enjoy unlimited access"));
    }

    void quotaCard()
    {
        QObject *q = fake("quota");
        QCOMPARE(textOf(m_root, "quotaValue"), QStringLiteral("—"));
        QVERIFY(!find(m_root, "quotaTotal")->isVisible());
        QVERIFY(!find(m_root, "quotaNote")->isVisible());
        q->setProperty("remainingSeconds", 5400);
        q->setProperty("totalSeconds", 7200);
        QCOMPARE(textOf(m_root, "quotaValue"), QStringLiteral("1h 30m"));
        QCOMPARE(textOf(m_root, "quotaTotal"), QStringLiteral("/2h 0m"));
        QCOMPARE(textOf(m_root, "quotaNote"), QStringLiteral("Standard members get 2h 0m of free access daily"));
        QCOMPARE(find<QObject>(m_root, "freeQuotaCard")->property("fraction").toDouble(), 0.75);
        q->setProperty("totalSeconds", 0);
        QVERIFY(!find(m_root, "quotaTotal")->isVisible());
        QCOMPARE(find<QObject>(m_root, "freeQuotaCard")->property("fraction").toDouble(), 0.0);
        q->setProperty("remainingSeconds", 9000);
        q->setProperty("totalSeconds", 7200);
        QCOMPARE(find<QObject>(m_root, "freeQuotaCard")->property("fraction").toDouble(), 1.0);
    }

    void proxyModeSheet()
    {
        tap(find(m_root, "proxyModeCard"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        QCOMPARE(find<QObject>(m_root, "proxyMode_rule")->property("selected").toBool(), true);
        tap(find(m_root, "proxyMode_global"));
        QCOMPARE(fake("connect")->property("lastMode").toString(), QStringLiteral("global"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
    }

    // Drags on a sheet's top: a short drag of a fixed-size sheet springs back, a long one closes it;
    // the nodes sheet first shrinks from 60 % to 40 % of the window and only then slides away.
    void sheetDrags()
    {
        const auto drag = [this](QQuickItem *area, int dy) {
            const QPoint from = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
            QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
            const int steps = 10;
            for (int i = 1; i <= steps; ++i) {
                QTest::qWait(30); // slow enough not to count as a fling
                QTest::mouseMove(m_window.get(), from + QPoint(0, dy * i / steps));
            }
            QTest::qWait(200);
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, from + QPoint(0, dy));
        };

        tap(find(m_root, "proxyModeCard"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        QQuickItem *area = find(m_root, "sheetDragArea");
        QVERIFY(area);
        QQuickItem *frame = area->parentItem();
        const qreal top = frame->mapToScene(QPointF(0, 0)).y();
        drag(area, 30);
        settle();
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        QCOMPARE(frame->mapToScene(QPointF(0, 0)).y(), top);
        drag(area, 200);
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);

        QQmlComponent sheet(m_engine.get());
        sheet.setData("import Orva\nNodesSheet {}", QUrl(QStringLiteral("qrc:/tst_home_screens/Drag.qml")));
        QVariant promise;
        const QVariantMap props{{"connectCubit", QVariant::fromValue(fake("connect"))},
                                {"profileCubit", QVariant::fromValue(fake("profile"))},
                                {"nodeCubit", QVariant::fromValue(fake("nodes"))}};
        QMetaObject::invokeMethod(host(), "openSheet", Q_RETURN_ARG(QVariant, promise),
                                  Q_ARG(QVariant, QVariant::fromValue(&sheet)), Q_ARG(QVariant, props), Q_ARG(QVariant, true));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        QQuickItem *nodes = find(m_root, "nodesSheet");
        QVERIFY(nodes);
        QCOMPARE(nodes->height(), 700 * 0.6);
        drag(find(nodes, "sheetDragArea"), 100);
        settle();
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        QCOMPARE(nodes->height(), 700 * 0.6 - 100);
        // Back up: it grows again, never beyond 60 %.
        drag(find(nodes, "sheetDragArea"), -300);
        settle();
        QCOMPARE(nodes->height(), 700 * 0.6);
        // Down to 40 % and a little further: still open at 40 %.
        drag(find(nodes, "sheetDragArea"), 170);
        settle();
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        QCOMPARE(nodes->height(), 700 * 0.4);
        drag(find(nodes, "sheetDragArea"), 150);
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
    }

    void countrySheetAsksWhileConnected()
    {
        QObject *country = fake("country");
        fake("connect")->setProperty("status", 2);
        tap(find(m_root, "countryRulesCard"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        // The current region closes without a question.
        tap(find(m_root, "country_general"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
        QCOMPARE(country->property("picked").toString(), QString());

        tap(find(m_root, "countryRulesCard"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        tap(find(m_root, "country_VN"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        QCOMPARE(textOf(m_root, "dialogTitle"), QStringLiteral("Switch routing region?"));
        {
            // The dialog stands over the sheet: a dense fill under its glass hides the sheet's text.
            QQuickItem *fill = find(find(m_root, "appDialog"), "glassFill");
            QVERIFY(fill && fill->isVisible());
            QVERIFY(fill->property("color").value<QColor>().alphaF() >= 0.9);
        }
        QCOMPARE(textOf(m_root, "dialogMessage"), QStringLiteral("Switching to Vietnam will disconnect and reconnect the VPN."));
        tap(find(m_root, "dialogAction0")); // Cancel
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        QVERIFY(!country->property("picked").isValid() || country->property("picked").toString().isEmpty());
        tap(find(m_root, "country_VN"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        tap(find(m_root, "dialogAction1")); // Switch
        QTRY_COMPARE(country->property("picked").toString(), QStringLiteral("VN"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
    }

    void nodesSheet()
    {
        QObject *n = fake("nodes");
        // Node records, as the real holder hands them through QML.
        VpnNode beta;
        beta.id = QStringLiteral("b");
        beta.name = QStringLiteral("Beta");
        beta.city = QStringLiteral("Osaka");
        beta.country = QStringLiteral("Japan");
        beta.latency = 20;
        n->setProperty("nodes", QVariantList{
            QVariantMap{{"id", "a"}, {"name", "Alpha"}, {"country", "Japan"}, {"latency", 80}},
            QVariant::fromValue(beta),
            QVariantMap{{"id", "p"}, {"name", "Gold"}, {"premium", true}, {"latency", 50}}});
        QQmlComponent sheet(m_engine.get());
        sheet.setData("import Orva\nNodesSheet {}", QUrl(QStringLiteral("qrc:/tst_home_screens/Sheet.qml")));
        QVERIFY2(sheet.isReady(), qPrintable(sheet.errorString()));
        QVariant promise;
        QVariantMap props{{"connectCubit", QVariant::fromValue(fake("connect"))},
                          {"profileCubit", QVariant::fromValue(fake("profile"))},
                          {"nodeCubit", QVariant::fromValue(n)}};
        QMetaObject::invokeMethod(host(), "openSheet", Q_RETURN_ARG(QVariant, promise),
                                  Q_ARG(QVariant, QVariant::fromValue(&sheet)), Q_ARG(QVariant, props), Q_ARG(QVariant, true));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 1);
        settle();
        QCOMPARE(n->property("loads").toInt(), 1);
        QCOMPARE(n->property("pings").toInt(), 1);
        QCOMPARE(find<QObject>(m_root, "nodeRow_0")->property("title").toString(), QStringLiteral("Beta"));
        QCOMPARE(find<QObject>(m_root, "nodeRow_0")->property("subtitle").toString(), QStringLiteral("Osaka · Japan"));
        QCOMPARE(find<QObject>(m_root, "smartConnectRow")->property("selected").toBool(), true);
        {
            // Pull to refresh counts from where the list rests under its Smart Connect header: a
            // short pull only shows the indicator, a firm one probes again.
            QQuickItem *list = find(m_root, "nodeList");
            QQuickItem *indicator = find(m_root, "nodesPull");
            QVERIFY(list && indicator);
            const auto pullBy = [&](int dy, bool &shown) {
                const QPoint from = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
                QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
                for (int i = 1; i <= 10; ++i) {
                    QTest::qWait(30);
                    QTest::mouseMove(m_window.get(), from + QPoint(0, dy * i / 10));
                    shown = shown || indicator->isVisible();
                }
                QTest::qWait(100);
                QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, from + QPoint(0, dy));
                settle();
            };
            bool shown = false;
            pullBy(45, shown);
            QVERIFY(shown);
            QCOMPARE(n->property("pings").toInt(), 1);
            pullBy(160, shown);
            QTRY_COMPARE(n->property("pings").toInt(), 2);
            QTRY_VERIFY(!indicator->isVisible());
        }
        // A premium node for a user without membership: dimmed, opens the premium dialog, sheet stays.
        QQuickItem *gold = find(m_root, "nodeRow_1");
        QCOMPARE(gold->property("title").toString(), QStringLiteral("Gold"));
        QCOMPARE(gold->opacity(), 0.55);
        tap(gold);
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        QCOMPARE(textOf(m_root, "dialogTitle"), QStringLiteral("Premium node"));
        tap(find(m_root, "dialogAction1")); // Upgrade
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
        QCOMPARE(host()->property("lastPushed").toString(), QStringLiteral("/subscription"));
        QCOMPARE(host()->property("openSheets").toInt(), 1);
        QVERIFY(!fake("connect")->property("lastNode").isValid() || fake("connect")->property("lastNode").isNull());
        {
            // The sort menu draws its items with the theme: light text on the dark menu.
            tap(find(m_root, "sortFieldButton"));
            QQuickItem *byName = nullptr;
            QTRY_VERIFY((byName = find(m_window->contentItem(), "sortByName")) && byName->isVisible());
            auto *label = byName->property("contentItem").value<QQuickItem *>();
            QVERIFY(label);
            QVERIFY(label->property("color").value<QColor>().lightnessF() > 0.8);
            tap(byName);
            QTRY_COMPARE(find<QObject>(m_root, "nodeRows")->property("sortField").toInt(), 1);
        }
        // Filter Premium, then pick a free node under All.
        tap(find(m_root, "filterPremium"));
        QTRY_COMPARE(find<QObject>(m_root, "nodeRows")->property("count").toInt(), 1);
        tap(find(m_root, "filterAll"));
        QTRY_COMPARE(find<QObject>(m_root, "nodeRows")->property("count").toInt(), 3);
        settle();
        tap(find(m_root, "nodeRow_0"));
        QTRY_COMPARE(host()->property("openSheets").toInt(), 0);
        QVERIFY(fake("connect")->property("lastNode").isValid());
    }

    void routingRulesPage()
    {
        QObject *rules = fake("rules");
        QQmlComponent page(m_engine.get());
        page.setData("import Orva\nRoutingRulesPage { width: 900; height: 700 }", QUrl(QStringLiteral("qrc:/tst_home_screens/Page.qml")));
        QVERIFY2(page.isReady(), qPrintable(page.errorString()));
        QObject *o = page.createWithInitialProperties({{"holder", QVariant::fromValue(rules)},
                                                       {"connectCubit", QVariant::fromValue(fake("connect"))}});
        QVERIFY(o);
        auto *item = qobject_cast<QQuickItem *>(o);
        item->setParentItem(m_root);
        item->setZ(-1);
        find(m_root, "tab")->setVisible(false);

        QObject *apps = rules->property("visibleApps").value<QObject *>();
        Q_UNUSED(apps);
        QMetaObject::invokeMethod(rules, "addApp", Q_ARG(QVariant, "nf"), Q_ARG(QVariant, "Netflix"),
                                  Q_ARG(QVariant, "file:///etc/passwd"), Q_ARG(QVariant, true));
        QMetaObject::invokeMethod(rules, "addApp", Q_ARG(QVariant, "x"), Q_ARG(QVariant, "Gone"), Q_ARG(QVariant, ""),
                                  Q_ARG(QVariant, false));
        QTRY_VERIFY(find(item, "rulesCard")->isVisible());
        QCOMPARE(textOf(item, "applyButton"), QStringLiteral("Apply"));
        QVERIFY(!find(item, "applyButton")->isEnabled());

        tap(find(item, "routing-mode-nf-direct"));
        QCOMPARE(rules->property("lastToggle").toString(), QStringLiteral("nf:direct"));
        rules->setProperty("lastToggle", QString());
        tap(find(item, "routing-mode-x-direct"));
        QCOMPARE(rules->property("lastToggle").toString(), QString()); // not routable

        rules->setProperty("dirty", true);
        fake("connect")->setProperty("status", 2);
        QVERIFY(find(item, "applyButton")->isEnabled());
        QCOMPARE(textOf(item, "applyButton"), QStringLiteral("Apply & reconnect"));
        tap(find(item, "applyButton"));
        QCOMPARE(rules->property("applies").toInt(), 1);

        // Leaving with unsaved changes asks first; Cancel keeps everything.
        tap(find(item, "appBackButton"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        QCOMPARE(textOf(m_root, "dialogTitle"), QStringLiteral("Discard changes?"));
        tap(find(m_root, "dialogAction0"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
        QCOMPARE(rules->property("discards").toInt(), 0);
        tap(find(item, "appBackButton"));
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        tap(find(m_root, "dialogAction1"));
        QTRY_COMPARE(rules->property("discards").toInt(), 1);

        // A failed load toasts once.
        rules->setProperty("error", 0);
        emitState("rules");
        emitState("rules");
        QCOMPARE(ToastCenter::instance().toasts().size(), 1);
        QCOMPARE(ToastCenter::instance().toasts().at(0).toMap().value("message").toString(), QStringLiteral("Couldn't load routing rules"));
        delete o;
    }

    // A pop from anywhere (not only the page's own back button) asks before dropping unsaved changes.
    void routingRulesGuardOnRouterPop()
    {
        AppRouter &router = AppRouter::instance();
        router.resetForTesting();
        router.setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
        await(router.goAsync(QStringLiteral("/home")));
        router.push(QStringLiteral("/routing-rules"));
        QTRY_COMPARE(router.stack().size(), 2);
        const int entryId = router.stack().last().toMap().value(QStringLiteral("id")).toInt();

        QObject *rules = fake("rules");
        QQmlComponent page(m_engine.get());
        page.setData("import Orva\nRoutingRulesPage { width: 900; height: 700 }", QUrl(QStringLiteral("qrc:/tst_home_screens/Page.qml")));
        std::unique_ptr<QObject> o(page.createWithInitialProperties({{"holder", QVariant::fromValue(rules)},
                                                                     {"connectCubit", QVariant::fromValue(fake("connect"))},
                                                                     {"routeEntryId", entryId}}));
        QVERIFY2(o, qPrintable(page.errorString()));
        qobject_cast<QQuickItem *>(o.get())->setParentItem(m_root);
        qobject_cast<QQuickItem *>(o.get())->setZ(-1); // under the overlay host

        rules->setProperty("dirty", true);
        router.pop();
        QCOMPARE(router.stack().size(), 2);
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        QCOMPARE(textOf(m_root, "dialogTitle"), QStringLiteral("Discard changes?"));
        tap(find(m_root, "dialogAction0")); // Cancel
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 0);
        QCOMPARE(router.stack().size(), 2);
        QCOMPARE(rules->property("dirty").toBool(), true);

        router.pop();
        QTRY_COMPARE(host()->property("openDialogs").toInt(), 1);
        tap(find(m_root, "dialogAction1")); // Discard
        QTRY_COMPARE(router.stack().size(), 1);
        QCOMPARE(rules->property("discards").toInt(), 1);

        // Without unsaved changes a pop leaves at once; the guard went with its entry.
        router.push(QStringLiteral("/routing-rules"));
        QTRY_COMPARE(router.stack().size(), 2);
        router.pop();
        QCOMPARE(router.stack().size(), 1);
        o.reset();
        router.resetForTesting();
    }
};

QTEST_MAIN(TstHomeScreens)
#include "tst_home_screens.moc"
