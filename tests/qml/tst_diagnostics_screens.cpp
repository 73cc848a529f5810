/*
 * Loads the diagnostics page and the developer menu into a real window, works them with simulated
 * mouse and wheel input, and checks what the items show and what reaches the core, the log stores
 * and the developer menu host. One connection is made in initTestCase() and shared by all slots
 * until cleanupTestCase(). init() rebuilds the registry around the fixture's long-lived objects
 * before each slot, and cleanup() closes the window before emptying it. State in the rig, the log
 * store and the app log collector carries over between slots, so a slot that stops the log stream
 * starts it again at its end.
 */
#include "app/composition.h"
#include "connect_road_rig.h"
#include "core/di/registry.h"
#include "core/router/app_router.h"
#include "fake_dev_menu_host.h"
#include "features/diagnostics/app_log_collector.h"
#include "features/diagnostics/dev_menu_controller.h"
#include "screen_rig.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

using Screen::find;
using Screen::shown;
using Screen::toastMessages;

QStringList visibleTexts(QQuickItem *root)
{
    return Screen::visibleTexts(root, {"QQuickText", "QQuickTextEdit"});
}

// Lets the registry hold an object it does not own: the deleter does nothing, so resetting the
// registry leaves the object alive. The object must outlive every pointer made here, which holds
// for the fixture's members.
template <typename T> std::shared_ptr<T> borrowed(T &object)
{
    return std::shared_ptr<T>(&object, [](T *) {});
}

// The restart notice goes where the user sees it.
class ToastingDevMenuHost final : public FakeDevMenuHost {
public:
    void announce(const QString &message) override
    {
        // The base class still does its part first; the toast is an addition. ToastCenter is
        // looked up on each call because init() builds the registry anew for each slot.
        FakeDevMenuHost::announce(message);
        di().get<ToastCenter>().show(ToastCenter::Kind::Success, message);
    }
};

} // namespace

// The diagnostics screen and the developer menu as a user sees them, over a connected stand-in core.
class TstDiagnosticsScreens final : public QObject {
    Q_OBJECT
    ConnectRoad::RoadRig m_rig;
    // Holds at most 50 lines, a limit the scrolling test counts on. It is not emptied between
    // slots, so a slot that needs an exact count depends on what earlier ones appended, or clears
    // it first.
    AppLogCollector m_appLogs{50};
    // The screens' engine and window; the client here is this test's own composition.
    Screen::Rig m_screen{QStringLiteral("tst_diagnostics_screens"), {1000, 760}, Screen::Language::Fixed};
    // Shared with the registry, so a slot can change the host's answers and read what was stored
    // while the screens use the same object.
    std::shared_ptr<ToastingDevMenuHost> m_host;

    QQuickItem *load(const QByteArray &item) { return m_screen.loadShown(item); }

    // A real click at the centre of the item, delivered to whatever lies there, so a covered or
    // disabled item does not react. A failed check in here leaves only this helper; the slot that
    // called it goes on.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_screen.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // With ORVA_SCREENSHOTS=<folder> (run under Xvfb), each step of interest is saved as a PNG to look at.
    void shoot(const char *name)
    {
        // Without the variable nothing happens at all, the pause below included, so ordinary runs
        // are not slowed down.
        const QString folder = qEnvironmentVariable("ORVA_SCREENSHOTS");
        if (folder.isEmpty() || !m_screen.window())
            return;
        // Gives transitions and toasts time to settle before the picture is taken.
        QTest::qWait(300);
        m_screen.window()->grabWindow().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }

    // Emits the item's tapped signal directly, with no mouse and no hit test. It works wherever
    // the item lies, but does not prove that a user could reach it; click() does that.
    void tap(QQuickItem *root, const char *name)
    {
        QQuickItem *item = find(root, QString::fromLatin1(name));
        QVERIFY2(item, name);
        QMetaObject::invokeMethod(item, "tapped");
    }

    // A press-move-release drag in steps, as a hand would make it.
    void drag(QPointF from, QPointF by)
    {
        QTest::mousePress(m_screen.window(), Qt::LeftButton, {}, from.toPoint());
        // The distance is split into 12 moves, so a drag of 250 pixels goes in steps of about 21.
        // The pauses between them let the list see a movement and not one jump.
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(m_screen.window(), (from + by * step / 12.0).toPoint(), 10);
        QTest::mouseRelease(m_screen.window(), Qt::LeftButton, {}, (from + by).toPoint(), 10);
    }

    // Moves a log list up, away from its end, the way a reader would.
    void scrollUp(QQuickItem *list, QQuickItem *scrollBar, const QString &how)
    {
        const QPointF centre = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        if (how == QLatin1String("drag")) {
            // Pulling the content down by 250 pixels shows earlier lines, which is a scroll up.
            drag(centre, QPointF(0, 250));
        } else if (how == QLatin1String("wheel")) {
            // Notch by notch, as a mouse wheel turns.
            for (int i = 0; i < 8; ++i) {
                // 120 is one notch of a standard wheel, and a positive value turns away from the
                // user, which scrolls up. The pixel delta stays empty, as it does for a plain
                // mouse.
                QWheelEvent wheel(centre, m_screen.window()->mapToGlobal(centre), {}, QPoint(0, 120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                // An event built by hand carries no time of its own. With the current time set,
                // the notches are as far apart for the list as they really are.
                wheel.setTimestamp(quint64(QDateTime::currentMSecsSinceEpoch()));
                QCoreApplication::sendEvent(m_screen.window(), &wheel);
                QTest::qWait(30);
            }
        } else { // the scroll bar's handle, dragged up
            QVERIFY(scrollBar);
            // Position and size are fractions of the bar's height, so the handle's centre is at
            // position plus half the size. With a size of 0.2 at the end of the list the position
            // is 0.8 and the centre 0.9; the drag then goes up by 0.1 of the bar, half the
            // handle's length.
            const double position = scrollBar->property("position").toDouble();
            const double size = scrollBar->property("size").toDouble();
            const QPointF handle =
                scrollBar->mapToScene(QPointF(scrollBar->width() / 2, scrollBar->height() * (position + size / 2)));
            drag(handle, QPointF(0, -scrollBar->height() * size * 0.5));
        }
        // The list may glide on after the input ends. Callers read its position next, so it has to
        // be at rest.
        QTRY_VERIFY(!list->property("moving").toBool());
    }

    // The contentY at which the last row meets the bottom of the view: with an origin of 0, a
    // content height of 4000 and a view of 600 it is 3400. The origin is part of the sum because a
    // ListView may move it away from 0 as rows are removed or their heights become known.
    static double endY(QQuickItem *list)
    {
        return list->property("originY").toDouble() + list->property("contentHeight").toDouble() - list->height();
    }

    // The text of the row at the top of the list's view.
    static QString topRow(QQuickItem *list, const char *role)
    {
        QQuickItem *row = nullptr;
        // itemAt() expects content coordinates, hence the added contentY; the 2 pixels step inside
        // the row at the upper edge. When no row lies at that point the result is an empty string,
        // which callers must tell apart from a match.
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(qreal, 10),
                                  Q_ARG(qreal, list->property("contentY").toDouble() + 2));
        return row ? row->property(role).toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Makes QCoro's types known to QML, and has to run before a screen that uses them is
        // loaded.
        QCoro::Qml::registerTypes();
        QVERIFY(m_rig.setUp());
        m_rig.cubit->toggle();
        // Connecting gets 15 seconds, more than the macro's default wait of five. Every slot below
        // assumes that this state was reached.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.cubit->state().status, ConnectStatus::Connected, 15000);
    }

    void init()
    {
        di().reset();
        composeShell(di());
        // These four belong to the fixture and survive the slot, hence borrowed(); a normal shared
        // pointer would delete them on the next reset.
        di().registerReady<ConnectCubit>(borrowed(*m_rig.cubit));
        di().registerReady<ClashApiClient>(borrowed(*m_rig.clashApi));
        di().registerReady<ClashLogStore>(borrowed(*m_rig.logStore));
        di().registerReady<AppLogCollector>(borrowed(m_appLogs));
        // Points the screens at the port the rig's core listens on. The page's env line is later
        // expected to end in "clash:" and this port.
        di().registerReady<EnvConfig>(std::make_shared<EnvConfig>(EnvConfig::fromValues(
            {{EnvConfig::Keys::clashApiBaseUrl, QStringLiteral("http://127.0.0.1:%1").arg(m_rig.apiPort)}})));
        di().registerReady<AppVersion>(std::make_shared<AppVersion>(
            AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("2.4.1"), QStringLiteral("37")}));
        m_host = std::make_shared<ToastingDevMenuHost>();
        // Starts each slot on the built-in address, so the base URL dialog opens with a known
        // text.
        m_host->current = m_host->builtInUrl;
        // The same object is registered under two types, so one host records both the stored
        // address and the restart.
        di().registerReady<ApiAddressSettings>(m_host);
        di().registerReady<ClientRestart>(m_host);
    }

    void cleanup()
    {
        // The window goes first: its items may still use objects from the registry that the next
        // line empties.
        m_screen.close();
        di().reset();
    }

    // Waits for the disconnect to finish, so the rig is not destroyed with a connection still up.
    void cleanupTestCase() { await(m_rig.cubit->disconnectForQuit()); }

    void logsTabFollowsTheStore()
    {
        QQuickItem *page = load("DiagnosticsPage { anchors.fill: parent }");
        QVERIFY(page);
        QVERIFY(visibleTexts(page).contains(QStringLiteral("Diagnostics")));
        const QString env = find(page, QStringLiteral("envLine"))->property("text").toString();
        // Only the two ends are compared: version and build number in front, the core's port at
        // the back. The part between them is left open.
        QVERIFY2(env.startsWith(QStringLiteral("v2.4.1+37 \u00B7 ")) &&
                     env.endsWith(QStringLiteral("clash:%1").arg(m_rig.apiPort)),
                 qPrintable(env));

        // The store streams since the connection came up; its lines are rows of the list.
        QTRY_VERIFY(m_rig.logStore->streaming());
        QTRY_VERIFY(find(page, QStringLiteral("logsList"))->property("count").toInt() > 0);
        shoot("logs_streaming");
        QQuickItem *pill = find(page, QStringLiteral("streamPill"));
        QCOMPARE(pill->property("label").toString(), QStringLiteral("Stop"));
        // While lines stream, the level cannot be changed and the banner about saved logs is
        // hidden. Stopping turns both around, as checked below.
        QVERIFY(!find(page, QStringLiteral("levelPicker"))->isEnabled());
        QVERIFY(!find(page, QStringLiteral("savedLogsBanner"))->isVisible());

        tap(page, "streamPill");
        QTRY_COMPARE(pill->property("label").toString(), QStringLiteral("Stream"));
        QVERIFY(find(page, QStringLiteral("levelPicker"))->isEnabled());
        QTRY_VERIFY(find(page, QStringLiteral("savedLogsBanner"))->isVisible());
        QVERIFY(visibleTexts(page).contains(QStringLiteral("Not streaming \u2014 showing saved logs")));
        shoot("logs_stopped");
        tap(page, "retryPill");
        // Besides checking the retry, this leaves the shared store streaming, as the slot found
        // it.
        QTRY_VERIFY(m_rig.logStore->streaming());
    }

    void proxiesConnectionsAndConsoleTabs()
    {
        QQuickItem *page = load("DiagnosticsPage { anchors.fill: parent }");
        QVERIFY(page);

        // A swipe to the left moves on to the next tab.
        QQuickItem *body = find(page, QStringLiteral("tabBody"));
        // Starts at 70 percent of the width, so there is room for 300 pixels to the left: on a
        // body 1000 wide the pointer goes from 700 to 400, in ten moves of 30.
        const QPoint from = body->mapToScene(QPointF(body->width() * 0.7, 200)).toPoint();
        QTest::mousePress(m_screen.window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(m_screen.window(), from - QPoint(step * 30, 0), 5);
        QTest::mouseRelease(m_screen.window(), Qt::LeftButton, {}, from - QPoint(300, 0));
        QTRY_COMPARE(page->property("currentTab").toInt(), 1);
        // The panel is waited for because it need not exist before its tab is the current one.
        QTRY_VERIFY(find(page, QStringLiteral("clashProxiesPanel")));
        QTRY_VERIFY(find(page, QStringLiteral("option_proxy_n2")));
        QVERIFY(visibleTexts(page).contains(QStringLiteral("2 selector(s)")));
        QVERIFY(!find(page, QStringLiteral("option_proxy_n2"))->property("chosen").toBool());
        click(find(page, QStringLiteral("option_proxy_n2")));
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Switched proxy \u2192 n2")));
        QTRY_VERIFY(find(page, QStringLiteral("option_proxy_n2"))->property("chosen").toBool());
        shoot("proxies");

        // Nothing polls until the user taps Watch.
        const auto polls = [this] {
            // Counts GET requests for /connections in the core's own journal, so it measures what
            // arrived there and not what the page believes it sent. Each matching entry adds 1,
            // any other 0.
            int n = 0;
            for (const QJsonObject &o : m_rig.coreJournal())
                n += o.value(QStringLiteral("method")).toString() == QLatin1String("GET") &&
                     o.value(QStringLiteral("path")).toString() == QLatin1String("/connections");
            return n;
        };
        click(find(page, QStringLiteral("tab_Connections")));
        QTRY_VERIFY(find(page, QStringLiteral("clashConnectionsPanel")));
        QVERIFY(find(page, QStringLiteral("tab_Connections"))->property("selected").toBool());
        QVERIFY(!find(page, QStringLiteral("tab_Proxies"))->property("selected").toBool());
        // The journal covers the whole run, so only the difference from this number means
        // anything.
        const int before = polls();
        QVERIFY(visibleTexts(page).contains(QStringLiteral("Tap Watch to poll.")));
        QVERIFY(!find(page, QStringLiteral("deleteAllButton"))->isEnabled());
        // Has the core report three connections. This request is a PUT to another path, so polls()
        // does not count it.
        await(m_rig.clashApi->request(QStringLiteral("PUT"), QStringLiteral("/_fake/connections?count=3")));
        QTest::qWait(100);
        QCOMPARE(polls(), before);
        tap(page, "watchPill");
        // The rows appear only now, after Watch, which shows that they come from polling and were
        // not loaded with the tab.
        QTRY_COMPARE(find(page, QStringLiteral("connectionsList"))->property("count").toInt(), 3);
        QVERIFY(visibleTexts(page).contains(QStringLiteral("host0.example:443")));
        shoot("connections");
        QVERIFY(find(page, QStringLiteral("deleteAllButton"))->isEnabled());
        QCOMPARE(find(page, QStringLiteral("watchPill"))->property("label").toString(), QStringLiteral("Stop"));

        // Leaving the tab ends the panel and its poll.
        click(find(page, QStringLiteral("tab_Console")));
        QTRY_VERIFY(find(page, QStringLiteral("clashConsolePanel")));
        // Lets a poll that was already under way reach the journal before the count is taken;
        // otherwise it would look like one sent after leaving.
        QTest::qWait(50);
        const int afterLeaving = polls();
        // A poll that outlived its panel would add GET entries during this wait.
        QTest::qWait(1700);
        QCOMPARE(polls(), afterLeaving);

        click(find(page, QStringLiteral("quick_/proxies")));
        // A quick path only fills in the field; the request goes out with the Send pill further
        // down.
        QCOMPARE(find(page, QStringLiteral("pathField"))->property("text").toString(), QStringLiteral("/proxies"));
        // While the request runs, the quick paths wait with the rest of the form.
        QQuickItem *console = find(page, QStringLiteral("clashConsolePanel"));
        auto *consoleCubit = console->property("cubit").value<QObject *>();
        QQuickItem *quick = find(page, QStringLiteral("quick_/version"));
        click(find(page, QStringLiteral("sendPill")));
        // Compared with the busy flag and not with a fixed false, because the request to a local
        // core may already be over when this line runs. Either way the two must agree.
        QCOMPARE(quick->isEnabled(), !consoleCubit->property("busy").toBool());
        QTRY_VERIFY(find(page, QStringLiteral("responseView"))->isVisible());
        QVERIFY(quick->isEnabled());
        QCOMPARE(find(page, QStringLiteral("statusBadge"))->property("text").toString(), QStringLiteral("200"));
        QCOMPARE(find(page, QStringLiteral("requestLine"))->property("text").toString(),
                 QStringLiteral("GET /proxies"));
        shoot("console");
        // The answer is plain text, markup and all.
        QVERIFY(find(page, QStringLiteral("responseBody"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("\"proxies\"")));
        // 0 is the value of the plain text format, so markup in an answer is shown and not
        // interpreted.
        QCOMPARE(find(page, QStringLiteral("responseBody"))->property("textFormat").toInt(), 0);

        // The method picker: its menu marks the method in use; picking another one offers a body.
        QVERIFY(!find(page, QStringLiteral("bodyField"))->isVisible());
        click(find(page, QStringLiteral("methodPicker")));
        // The picker's menu is not a child of the page, so it is searched for from the window's
        // content item.
        QQuickItem *overlay = m_screen.window()->contentItem();
        QTRY_VERIFY(shown(find(overlay, QStringLiteral("pickerOption_POST"))));
        QVERIFY(find(overlay, QStringLiteral("pickerOption_GET"))->property("highlighted").toBool());
        QVERIFY(!find(overlay, QStringLiteral("pickerOption_POST"))->property("highlighted").toBool());
        click(find(overlay, QStringLiteral("pickerOption_POST")));
        QTRY_COMPARE(consoleCubit->property("method").toString(), QStringLiteral("POST"));
        // The body field was hidden for GET and appears with POST.
        QTRY_VERIFY(find(page, QStringLiteral("bodyField"))->isVisible());
        QCOMPARE(find(page, QStringLiteral("pickerValue"))->property("text").toString(), QStringLiteral("POST"));
    }

    void appLogsTakeTheCallersColours()
    {
        m_appLogs.append(QStringLiteral("GET https://api.example.com/nodes <b>200</b>"));
        QQuickItem *page = load("DiagnosticsPage { anchors.fill: parent }");
        QVERIFY(page);
        // The crash-test action only in development builds.
        QCOMPARE(find(page, QStringLiteral("crashTestAction"))->isVisible(), !di().get<EnvConfig>().isProd());
        tap(page, "appLogsAction");
        // The log page opens over the diagnostics page and not inside it, so the search starts at
        // the window's root item.
        auto *root = m_screen.rootItem();
        QQuickItem *logs = find(root, QStringLiteral("appLogsPage"));
        QVERIFY(logs);
        // The page takes its colours from whoever opens it. Here it has the diagnostics colour;
        // developerMenuAndOverride() expects 0x212121 for the same page.
        QCOMPARE(logs->property("color").value<QColor>(), QColor(0x0E, 0x0F, 0x12));
        QCOMPARE(find(logs, QStringLiteral("appLogsTitle"))->property("text").toString(), QStringLiteral("App logs"));
        // Exactly one row: this relies on no earlier slot having left lines in the shared
        // collector.
        QTRY_COMPARE(find(logs, QStringLiteral("appLogsList"))->property("count").toInt(), 1);
        shoot("app_logs_diagnostics");
        click(find(logs, QStringLiteral("appLogsBack")));
        QTRY_VERIFY(!find(root, QStringLiteral("appLogsPage")));
    }

    void developerMenuAndOverride()
    {
        m_appLogs.append(QStringLiteral("GET https://api.example.com/profile 200"));
        QQuickItem *sheet = load("DevMenuSheet { width: 600 }");
        QVERIFY(sheet);
        const QStringList texts = visibleTexts(sheet);
        for (const char *t : {"Developer Tools", "App Logs", "Clash API Console", "Change Base URL API",
                              "https://api.example.com/api/v1"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), t);
        shoot("dev_menu");

        tap(sheet, "devAppLogs");
        auto *root = m_screen.rootItem();
        QQuickItem *logs = find(root, QStringLiteral("appLogsPage"));
        QVERIFY(logs);
        QCOMPARE(logs->property("color").value<QColor>(), QColor(0x21, 0x21, 0x21));
        QCOMPARE(logs->property("textColor").value<QColor>(), QColor(Qt::white));
        QCOMPARE(logs->property("cardColor").value<QColor>(), QColor(0x31, 0x31, 0x31));
        // The rows take the caller's text colour too.
        QQuickItem *list = find(logs, QStringLiteral("appLogsList"));
        QTRY_VERIFY(list->property("count").toInt() > 0);
        QQuickItem *row = nullptr;
        // The row's item may not exist yet although the count is already up, and itemAtIndex()
        // returns null until then. Both the call and a non-null row are needed to stop the retry.
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0)) &&
                    row);
        QCOMPARE(row->property("color").value<QColor>(), QColor(Qt::white));
        shoot("app_logs_dev_menu");
        logs->deleteLater();

        // Starts over with a new sheet, so the root is fetched again and the old pointers are not
        // used any more.
        sheet = load("DevMenuSheet { width: 600 }");
        root = m_screen.rootItem();
        tap(sheet, "devBaseUrl");
        QQuickItem *dialog = find(root, QStringLiteral("baseUrlDialog"));
        QVERIFY(dialog);
        QQuickItem *field = find(dialog, QStringLiteral("baseUrlField"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("https://api.example.com/api/v1"));
        field->setProperty("text", QStringLiteral("http://api.example.com"));
        tap(dialog, "baseUrlSave");
        QTRY_VERIFY(find(dialog, QStringLiteral("baseUrlError"))->isVisible());
        shoot("base_url_error");
        QVERIFY(m_host->stored.isEmpty());

        // Another origin: the tokens go first; when they cannot, the address stays and the dialog
        // says why.
        m_host->tokensDeletable = false;
        field->setProperty("text", QStringLiteral("http://127.0.0.1:8080/api/v1"));
        tap(dialog, "baseUrlSave");
        QTRY_COMPARE(find(dialog, QStringLiteral("baseUrlError"))->property("text").toString(),
                     DevMenuController::kTokensNotClearedText);
        shoot("base_url_tokens_kept");
        QVERIFY(m_host->stored.isEmpty());
        QVERIFY(find(root, QStringLiteral("baseUrlDialog")));

        // The dialog is still open with the same text, so saving again is enough; the user does
        // not have to type the address twice.
        m_host->tokensDeletable = true;
        tap(dialog, "baseUrlSave");
        QTRY_COMPARE(m_host->stored, QStringLiteral("http://127.0.0.1:8080/api/v1"));
        QTRY_VERIFY(!find(root, QStringLiteral("baseUrlDialog")));
        // The toast comes from ToastingDevMenuHost::announce(), so it also proves that the restart
        // was announced through the host.
        QVERIFY(toastMessages().contains(QStringLiteral("Saved \u2014 restarting\u2026")));
        // An exit code of 0 shows that the client was asked to end normally after the address was
        // saved.
        QTRY_COMPARE(m_host->exitCode, 0);
    }

    // A reader who scrolled up in a log list, whichever way, stays on the lines they read while new
    // ones arrive; back at the end, the list follows again.
    void logListsKeepAReaderWhoScrolledUp_data()
    {
        QTest::addColumn<bool>("core");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("lines");
        for (const char *how : {"drag", "wheel", "scroll bar"}) {
            // Both counts leave room for the five lines added later: 200 of at most 500 in the
            // core log, 40 of at most 50 in the app log. No row is pushed out while the reader is
            // checked.
            QTest::addRow("core logs, %s", how) << true << QString::fromLatin1(how) << 200;
            QTest::addRow("app logs, %s", how) << false << QString::fromLatin1(how) << 40;
        }
        // Full: every new line pushes the oldest out at the top.
        QTest::addRow("core logs at the limit, scroll bar") << true << QStringLiteral("scroll bar") << 500;
    }
    void logListsKeepAReaderWhoScrolledUp()
    {
        QFETCH(bool, core);
        QFETCH(QString, how);
        QFETCH(int, lines);
        int sent = 0;
        // App log lines are long enough to wrap, so that its 50 lines overflow the view.
        const QString filler = QStringLiteral(" GET https://api.example.com/api/v1/nodes?page=1 200").repeated(4);
        const auto add = [&](int n) {
            for (int i = 0; i < n; ++i, ++sent) {
                if (core)
                    m_rig.logStore->onTunnelLine(QStringLiteral("INFO line %1").arg(sent));
                else
                    m_appLogs.append(QStringLiteral("line %1").arg(sent) + filler);
            }
        };
        // Asks the model and not the list, so it tells when the lines were filed, independent of
        // what the view has drawn.
        const auto lastIs = [&] {
            const QString last = QStringLiteral("line %1").arg(sent - 1);
            QAbstractItemModel *model = core ? m_rig.logStore->model() : &m_appLogs;
            const int role = core ? int(ClashLogModel::PayloadRole) : int(AppLogCollector::LineRole);
            return model->data(model->index(model->rowCount() - 1, 0), role).toString().contains(last);
        };
        // The core's own stream is stopped, so the lines filed are only the test's.
        await(m_rig.logStore->stop());
        m_rig.logStore->clear();
        m_appLogs.clear();
        add(lines);

        QQuickItem *page = load("DiagnosticsPage { anchors.fill: parent }");
        QVERIFY(page);
        QQuickItem *list = nullptr;
        QQuickItem *scrollBar = nullptr;
        if (core) {
            // The search is repeated until the list exists and is visible, and the assignment
            // inside the condition keeps the pointer for the rest of the slot.
            QTRY_VERIFY((list = find(page, QStringLiteral("logsList"))) && list->isVisible());
            scrollBar = find(page, QStringLiteral("logsScrollBar"));
        } else {
            tap(page, "appLogsAction");
            QQuickItem *logs = find(m_screen.rootItem(), QStringLiteral("appLogsPage"));
            QVERIFY(logs);
            list = find(logs, QStringLiteral("appLogsList"));
            scrollBar = find(logs, QStringLiteral("appLogsScrollBar"));
        }
        // The names of the properties under which the two kinds of rows hold their text, for
        // topRow().
        const char *role = core ? "payload" : "line";
        QTRY_COMPARE(list->property("count").toInt(), lines);
        // Row heights settle as rows are laid out, so "at the end" allows a few pixels.
        QTRY_VERIFY(list->property("contentY").toDouble() >= endY(list) - 20);

        scrollUp(list, scrollBar, how);
        const double readAt = list->property("contentY").toDouble();
        // The reader has to be clearly away from the end. Only 20 pixels off would still pass as
        // "at the end", and staying put would prove nothing.
        QVERIFY2(readAt < endY(list) - 100, qPrintable(QString::number(endY(list) - readAt)));
        const QString reading = topRow(list, role);
        QVERIFY(!reading.isEmpty());

        add(5);
        QTRY_VERIFY(lastIs());
        // The count grows by five unless the limit cuts it off: 200 becomes 205 and 40 becomes 45,
        // while 500 stays 500.
        QTRY_VERIFY(list->property("count").toInt() == qMin(lines + 5, core ? 500 : 50));
        QTest::qWait(100); // a follow would be queued for the next turn of the event loop
        QCOMPARE(topRow(list, role), reading);
        // At the limit, rows vanish at the top while new ones arrive, so the position may change
        // even though the same line stays in view. There only the line is compared; below the
        // limit the position must hold too.
        if (lines < 500)
            QVERIFY(qAbs(list->property("contentY").toDouble() - readAt) < 1);

        // Back at the end, new lines are followed again.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // For the app log this passes the limit: 45 and 10 make 55, so the five oldest go.
        // Following has to work through that as well.
        add(10);
        QTRY_VERIFY(lastIs());
        QTRY_VERIFY(list->property("contentY").toDouble() >= endY(list) - 20);
        QVERIFY(topRow(list, role) != reading);
        // Later slots share this store, so its stream is started again.
        m_rig.logStore->startStream();
    }

    // More lines between two frames than the list holds: a reader at the end still sees the newest
    // line at the bottom, and one who scrolled up stays where they are.
    void coreLogFloodKeepsFollowing()
    {
        await(m_rig.logStore->stop());
        m_rig.logStore->clear();
        int sent = 0;
        const auto flood = [&] {
            // 600 lines exceed the 500 the list keeps, and no event is handled inside the loop, so
            // the view meets them all at once. The repeated suffix varies from none to six copies,
            // which gives lines of different lengths: number 6 has six, number 7 none.
            for (int i = 0; i < 600; ++i, ++sent)
                m_rig.logStore->onTunnelLine(QStringLiteral("INFO flood line %1").arg(sent) +
                                             QStringLiteral(" dial tcp 10.0.0.1:443").repeated(sent % 7));
        };
        flood();
        QQuickItem *page = load("DiagnosticsPage { anchors.fill: parent }");
        QVERIFY(page);
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = find(page, QStringLiteral("logsList"))) && list->isVisible());
        QTRY_COMPARE(list->property("count").toInt(), 500);
        const auto bottomRow = [&] {
            QQuickItem *row = nullptr;
            // The same lookup as topRow(), but 2 pixels above the lower edge of the view.
            QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(qreal, 10),
                                      Q_ARG(qreal, list->property("contentY").toDouble() + list->height() - 2));
            return row ? row->property("payload").toString() : QString();
        };
        const auto newest = [&] { return QStringLiteral("INFO flood line %1").arg(sent - 1); };
        QTRY_VERIFY2(bottomRow().startsWith(newest()), qPrintable(bottomRow()));

        flood();
        // After the second flood the rows are 700 to 1199, so none of the earlier ones is left.
        // The view must find the end again with nothing to hold on to.
        QTRY_VERIFY2(bottomRow().startsWith(newest()), qPrintable(bottomRow()));
        QTRY_VERIFY(list->property("contentY").toDouble() >= endY(list) - 20);

        scrollUp(list, find(page, QStringLiteral("logsScrollBar")), QStringLiteral("scroll bar"));
        const double readAt = list->property("contentY").toDouble();
        QVERIFY(readAt < endY(list) - 100);
        // The third flood replaces the lines the reader was looking at, so the text of the top row
        // cannot be compared here; the position is what has to stay.
        flood();
        // Row 499 is the last one of a full model. When it holds the newest line, the whole flood
        // has been filed.
        QTRY_VERIFY(
            m_rig.logStore->model()->index(499, 0).data(ClashLogModel::PayloadRole).toString().startsWith(newest()));
        QTest::qWait(100); // a follow would be queued for the next turn of the event loop
        QVERIFY(qAbs(list->property("contentY").toDouble() - readAt) < 1);
        m_rig.logStore->startStream();
    }
};

QTEST_MAIN(TstDiagnosticsScreens)
#include "tst_diagnostics_screens.moc"
