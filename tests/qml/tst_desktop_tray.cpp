/*
 * Runs a real TrayHost against a recording handler on the menu bar channel and checks both
 * directions: what the host calls, and what its QML popover shows after it is sent labels, status
 * and nodes. init() builds a new channel and handler before each slot, and a slot then creates an
 * engine and a host and awaits install() before it sends anything. Popover contents are read from
 * the loaded root object by object name. The data-driven slots share popoverAfter(), which does
 * the setup and a single update for them.
 */
#include "features/desktop/menu_bar_service.h"
#include "platform/method_channel.h"
#include "platform/tray_host.h"
#include "test_util.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTcpServer>
#include <QTest>
#include <QWindow>

// The tray host against a stand-in client on the channel.
class TstDesktopTray final : public QObject {
    Q_OBJECT
    QStringList m_calls;
    // Holds only the latest argument for each method name, so after two popoverVisible calls the
    // second value is what remains. m_calls keeps the order and the repeats.
    QVariantMap m_args;
    // A pointer so that init() can replace the channel for each slot. Hosts and clients are built
    // on a reference to the object it points to, so they must be gone before the next init(); here
    // they are locals of the slots.
    std::unique_ptr<MethodChannelHost> m_channels;

    // A tray host on this test's channel with the client's own labels (so a kind whose label key the
    // client does not send shows up), after one "update" of `entry` = `sent` (left out when invalid)
    // on top of `update`.
    struct PopoverRig {
        // Declared before the host so that it is destroyed after it: install() hands the host the
        // address of this engine.
        QQmlEngine engine;
        TrayHost host;
        explicit PopoverRig(MethodChannelHost &channels) : host(channels, TrayHost::Actions{})
        {
            // Lets the engine find QML modules compiled into the resources. It has to be set
            // before install() gets the engine.
            engine.addImportPath(QStringLiteral("qrc:/"));
        }
    };
    std::unique_ptr<PopoverRig> popoverAfter(QVariantMap update, const QString &entry, const QVariant &sent)
    {
        // The rig lives on the heap because the host is given the address of the engine inside it.
        // Returning the pointer moves ownership to the slot while both objects stay where they
        // are.
        auto rig = std::make_unique<PopoverRig>(*m_channels);
        await(rig->host.install(&rig->engine));
        const MethodChannel client(MethodChannel::menuBar, *m_channels);
        // Labels go first, so the popover has its texts by the time the update names a status or a
        // mode.
        await(client.invokeMethod(QStringLiteral("labels"), MenuBarService::labels()));
        // An invalid QVariant means the key is missing from the map, which is not the same as a
        // key with an empty value. The "absent" rows rely on this: their update holds only the
        // base entries.
        if (sent.isValid())
            update.insert(entry, sent);
        await(client.invokeMethod(QStringLiteral("update"), update));
        return rig;
    }

private Q_SLOTS:
    void init()
    {
        // The new channel comes first, since the handler below is registered on it. Replacing the
        // old one also destroys the object that the previous slot worked with.
        m_channels = std::make_unique<MethodChannelHost>();
        m_calls.clear();
        // Answers every method with success, so a call the host awaits can finish whatever its
        // name is. The MethodChannel here is a temporary, and the slots count on the handler
        // staying registered after it is gone.
        MethodChannel(MethodChannel::menuBar, *m_channels)
            .setMethodCallHandler([this](const QString &m, const QVariant &a) -> QCoro::Task<ChannelReply> {
                m_calls << m;
                m_args.insert(m, a);
                co_return ChannelReply::success();
            });
    }

    void offscreenHasNoTrayButShowsThePopover()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Written through references by the quit action and, later, by the second channel handler,
        // so it is declared before the host and outlives it.
        QStringList order;
        TrayHost::Actions actions;
        actions.quit = [&]() -> QCoro::Task<> {
            order << QStringLiteral("quit");
            co_return;
        };
        TrayHost host(*m_channels, actions);
        await(host.install(&engine));
        // The whole list is compared, so install() must make this one call and no other.
        QCOMPARE(m_calls, QStringList{QStringLiteral("trayReady")});
        QCOMPARE(m_args.value("trayReady"), QVariant(false)); // no system tray offscreen
        QVERIFY(!host.icon());

        const MethodChannel client(MethodChannel::menuBar, *m_channels);
        await(client.invokeMethod(QStringLiteral("labels"), QVariantMap{{"appName", "ORVA VPN"},
                                                                        {"connect", "Kết nối"},
                                                                        {"statusDisconnected", "Chưa kết nối"},
                                                                        {"smart", "Thông minh"}}));
        // Smart mode without a node name: the node line then shows the smart label alone. Further
        // down the same mode with a name gives "Smart · Tokyo".
        await(client.invokeMethod(QStringLiteral("update"),
                                  QVariantMap{{"status", "disconnected"}, {"smartMode", true}}));
        await(client.invokeMethod(
            QStringLiteral("nodes"),
            QVariantMap{
                {"nodes", QVariantList{QVariantMap{
                              {"id", "a"}, {"name", "Tokyo"}, {"code", "JP"}, {"latencyMs", 30}, {"locked", false}}}},
                {"selectedId", ""}}));
        // A method the host does not know is answered as not implemented. This keeps a misspelt
        // name distinguishable from a call that ran.
        QCOMPARE(await(client.invokeMethod(QStringLiteral("bogus"))).kind, ChannelReply::Kind::NotImplemented);

        host.setPopoverShown(true);
        QVERIFY(host.popover());
        // The view is there at once, but its root object may be created later, so wait for it
        // before looking up items.
        QTRY_VERIFY(host.popover()->rootObject());
        QQuickItem *root = host.popover()->rootObject();
        QCOMPARE(root->findChild<QObject *>("trayStatus")->property("text").toString(), QStringLiteral("Chưa kết nối"));
        QCOMPARE(root->findChild<QObject *>("trayNode")->property("text").toString(), QStringLiteral("Thông minh"));
        QCOMPARE(m_args.value("popoverVisible"), QVariant(true));

        // The details belong to the connected state; the status so far is "disconnected".
        QVERIFY(!root->findChild<QQuickItem *>("trayDetails")->isVisible());

        // A language switch sends only new labels: every text follows at once, with no status change.
        await(client.invokeMethod(QStringLiteral("labels"), QVariantMap{{"appName", "ORVA VPN"},
                                                                        {"statusDisconnected", "未连接"},
                                                                        {"node", "节点"},
                                                                        {"smart", "智能"}}));
        // Compared without waiting: the texts must already be the new ones when the awaited call
        // returns.
        QCOMPARE(root->findChild<QObject *>("trayStatus")->property("text").toString(), QStringLiteral("未连接"));
        QCOMPARE(root->findChild<QObject *>("trayNodeHeader")->property("text").toString(), QStringLiteral("节点"));
        QCOMPARE(root->findChild<QObject *>("trayNode")->property("text").toString(), QStringLiteral("智能"));

        await(client.invokeMethod(QStringLiteral("labels"), QVariantMap{{"appName", "ORVA VPN"},
                                                                        {"smart", "Smart"},
                                                                        {"localProxy", "Local proxy"},
                                                                        {"latency", "Ping"}}));
        await(client.invokeMethod(QStringLiteral("update"), QVariantMap{{"status", "connected"},
                                                                        {"smartMode", false},
                                                                        {"nodeName", "Tokyo"},
                                                                        {"account", "a@b.c"},
                                                                        {"latencyMs", 0},
                                                                        {"proxyHost", "127.0.0.1"},
                                                                        {"proxyPort", "7890"}}));
        QCOMPARE(root->findChild<QObject *>("trayNode")->property("text").toString(), QStringLiteral("Tokyo"));
        // While connected the popover shows the figures it is sent; a latency of 0 means none.
        QVERIFY(root->findChild<QQuickItem *>("trayDetails")->isVisible());
        QCOMPARE(root->findChild<QObject *>("trayAccount")->property("text").toString(), QStringLiteral("a@b.c"));
        QCOMPARE(root->findChild<QObject *>("trayProxy")->property("text").toString(),
                 QStringLiteral("Local proxy: 127.0.0.1:7890"));
        await(client.invokeMethod(QStringLiteral("update"),
                                  QVariantMap{{"status", "connected"}, {"smartMode", true}, {"nodeName", "Tokyo"}}));
        QCOMPARE(root->findChild<QObject *>("trayNode")->property("text").toString(), QStringLiteral("Smart · Tokyo"));

        host.toggle();
        host.selectNode(QStringLiteral("a"));
        // The client gets the bare node id as the argument, not a map around it.
        QCOMPARE(m_args.value("selectNode"), QVariant(QStringLiteral("a")));
        m_calls.clear();
        // Takes the place of the recording handler. Channel calls now land in the same list as the
        // quit action, which makes their order relative to each other checkable.
        MethodChannel(MethodChannel::menuBar, *m_channels)
            .setMethodCallHandler([&](const QString &m, const QVariant &) -> QCoro::Task<ChannelReply> {
                order << m;
                co_return ChannelReply::success();
            });
        host.quit();
        host.quit(); // once
        // Quitting first reports the popover closed, then lets the client prepare, and runs the
        // quit action last. Two quit() calls must give this sequence one time. The comparison is
        // retried because the steps are coroutines and may finish after quit() has returned.
        QTRY_COMPARE(order, (QStringList{"popoverVisible", "prepareQuit", "quit"}));
    }

    // Node names and the account come from the service. Shown as rich text, an image tag in one
    // would make every client that opens the popover contact the host it names.
    void outsideTextIsShownAsCharacters()
    {
        QTcpServer spy;
        // Port 0 lets the system pick a free port, which is then written into the image tag.
        // Parallel runs therefore do not collide.
        QVERIFY(spy.listen(QHostAddress::LocalHost, 0));
        int fetches = 0;
        connect(&spy, &QTcpServer::newConnection, &spy, [&] {
            while (QTcpSocket *s = spy.nextPendingConnection()) {
                // Counts connections, not complete requests, so even an attempt to fetch the image
                // is noticed.
                ++fetches;
                s->close();
            }
        });
        const QString img = QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\">").arg(spy.serverPort());
        const QString account = QStringLiteral("<b>me</b>@a.b") + img;
        const QString nodeName = QStringLiteral("Tokyo ") + img;

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        TrayHost host(*m_channels, TrayHost::Actions{});
        await(host.install(&engine));
        const MethodChannel client(MethodChannel::menuBar, *m_channels);
        // The labels carry the tag too, so texts built from a label and a value are covered as
        // well as the plain values.
        await(client.invokeMethod(QStringLiteral("labels"), QVariantMap{{"smart", img}, {"latency", img}}));
        await(client.invokeMethod(QStringLiteral("update"), QVariantMap{{"status", "connected"},
                                                                        {"smartMode", false},
                                                                        {"nodeName", nodeName},
                                                                        {"account", account},
                                                                        {"proxyHost", img},
                                                                        {"proxyPort", "7890"}}));
        await(client.invokeMethod(
            QStringLiteral("nodes"),
            QVariantMap{
                {"nodes", QVariantList{QVariantMap{
                              {"id", "a"}, {"name", nodeName}, {"code", "JP"}, {"latencyMs", 30}, {"locked", false}}}},
                {"selectedId", "a"}}));
        host.setPopoverShown(true);
        // Waits for the window to be on screen and not just loaded, so that the items below have
        // really been shown.
        QVERIFY(QTest::qWaitForWindowExposed(host.popover()));
        QQuickItem *root = host.popover()->rootObject();
        QVERIFY(root);
        // The text property returns the same string whichever way it is drawn. These two lines
        // prove only that the value arrived unchanged; the format check below covers the drawing.
        QCOMPARE(root->findChild<QObject *>("trayAccount")->property("text").toString(), account);
        QCOMPARE(root->findChild<QObject *>("trayNode")->property("text").toString(), nodeName);

        // Every text of the popover, the node list's rows included, is drawn as the characters it holds.
        QList<QQuickItem *> items{root};
        // A breadth-first walk in which the list grows while it is read. It goes by index because
        // appending may move the storage and invalidate iterators. Visual children are followed,
        // since rows made by views and repeaters are not found as QObject children.
        for (qsizetype i = 0; i < items.size(); ++i)
            items += items[i]->childItems();
        int texts = 0;
        for (QQuickItem *item : std::as_const(items)) {
            if (!item->inherits("QQuickText"))
                continue;
            ++texts;
            // Plain text must be set explicitly: a Text item's default format is automatic, which
            // treats a string that looks like markup as rich text. The failing item's text is
            // printed.
            QVERIFY2(item->property("textFormat").toInt() == Qt::PlainText,
                     qPrintable(item->property("text").toString()));
        }
        // Keeps the loop from passing on an empty or half-built popover, where there would be
        // nothing to check.
        QVERIFY(texts > 10);
        // One node was sent but two rows are expected, so the list has a row of its own besides
        // the nodes.
        QVERIFY(root->findChild<QQuickItem *>("trayNodes")->property("count").toInt() == 2);
        // Images of rich text load on their own thread: give them time to go out, then count.
        QTest::qWait(500);
        QCOMPARE(fetches, 0);
    }

    // The status arrives as the channel's text and is read as a kind: each one shows its own text
    // and decides what the toggle says and whether it answers; text the channel does not know reads
    // as not connected.
    void popoverShowsEachStatus_data()
    {
        // A QVariant and not a string, so that the "absent" row can pass an invalid value, which
        // popoverAfter() leaves out of the update.
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<TrayStatus>("kind");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("toggleText");
        QTest::addColumn<bool>("toggleEnabled");
        QTest::newRow("connected") << QVariant("connected") << TrayStatus::Connected << "Connected"
                                   << "Disconnect" << true;
        QTest::newRow("connecting") << QVariant("connecting") << TrayStatus::Connecting << "Connecting"
                                    << "Cancel" << true;
        // The one status whose toggle does not answer. It already says "Connect" while the
        // connection is going down.
        QTest::newRow("disconnecting") << QVariant("disconnecting") << TrayStatus::Disconnecting << "Disconnecting"
                                       << "Connect" << false;
        QTest::newRow("disconnected") << QVariant("disconnected") << TrayStatus::Disconnected << "Not connected"
                                      << "Connect" << true;
        QTest::newRow("error") << QVariant("error") << TrayStatus::Error << "Error"
                               << "Connect" << true;
        // Matching is by exact case. The channel's word is "connected", so "Connected" counts as
        // unknown and reads as not connected.
        QTest::newRow("enum key spelling") << QVariant("Connected") << TrayStatus::Disconnected << "Not connected"
                                           << "Connect" << true;
        QTest::newRow("unknown") << QVariant("paused") << TrayStatus::Disconnected << "Not connected"
                                 << "Connect" << true;
        QTest::newRow("absent") << QVariant() << TrayStatus::Disconnected << "Not connected"
                                << "Connect" << true;
    }
    void popoverShowsEachStatus()
    {
        QFETCH(QVariant, sent);
        QFETCH(TrayStatus, kind);
        QFETCH(QString, statusText);
        QFETCH(QString, toggleText);
        QFETCH(bool, toggleEnabled);
        const auto rig = popoverAfter({{"smartMode", true}}, QStringLiteral("status"), sent);
        TrayHost &host = rig->host;
        // Checked before the popover opens: the text is turned into a kind in the host, and the
        // QML only follows it.
        QCOMPARE(host.statusKind(), kind);

        host.setPopoverShown(true);
        QTRY_VERIFY(host.popover()->rootObject());
        QQuickItem *root = host.popover()->rootObject();
        QCOMPARE(root->findChild<QObject *>("trayStatus")->property("text").toString(), statusText);
        auto *toggle = root->findChild<QQuickItem *>("trayToggle");
        QVERIFY(toggle);
        QStringList toggleTexts;
        bool answers = false;
        // Looks at the toggle's direct visual children only. Comparing the collected texts as a
        // list also requires that there is exactly one of them.
        for (QQuickItem *child : toggle->childItems()) {
            if (child->inherits("QQuickText"))
                toggleTexts << child->property("text").toString();
            else if (child->inherits("QQuickMouseArea"))
                answers = child->property("enabled").toBool(); // the mouse area's own flag
        }
        QCOMPARE(toggleTexts, QStringList{toggleText});
        QCOMPARE(answers, toggleEnabled);
        QCOMPARE(root->findChild<QQuickItem *>("trayDetails")->isVisible(), kind == TrayStatus::Connected);
    }

    void popoverShowsEachMode_data()
    {
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<TrayMode>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rule") << QVariant("rule") << TrayMode::Rule << "Mode: Rule";
        QTest::newRow("global") << QVariant("global") << TrayMode::Global << "Mode: Global";
        QTest::newRow("direct") << QVariant("direct") << TrayMode::Direct << "Mode: Direct";
        // "Global" differs from the channel's "global" by case, so it falls back to Rule, as a
        // missing mode does.
        QTest::newRow("enum key spelling") << QVariant("Global") << TrayMode::Rule << "Mode: Rule";
        QTest::newRow("absent") << QVariant() << TrayMode::Rule << "Mode: Rule";
    }
    void popoverShowsEachMode()
    {
        QFETCH(QVariant, sent);
        QFETCH(TrayMode, kind);
        QFETCH(QString, shown);
        // The mode row sits in the details, which show only while connected, so the status has to
        // be "connected" here.
        const auto rig = popoverAfter({{"status", "connected"}, {"smartMode", true}}, QStringLiteral("mode"), sent);
        TrayHost &host = rig->host;
        QCOMPARE(host.modeKind(), kind);

        host.setPopoverShown(true);
        QTRY_VERIFY(host.popover()->rootObject());
        // The figure rows are the details grid's items (a Repeater's rows are no QObject children).
        QStringList modeTexts;
        // Rows are picked by the start of their text, because the other figures share the grid.
        // For "global" the list must be exactly one "Mode: Global"; a missing or doubled row
        // fails.
        for (QQuickItem *row : host.popover()->rootObject()->findChild<QQuickItem *>("trayDetails")->childItems()) {
            const QString t = row->property("text").toString();
            if (t.startsWith(QStringLiteral("Mode:")))
                modeTexts << t;
        }
        QCOMPARE(modeTexts, QStringList{shown});
    }

    // A tray popover goes away when the user turns to another window (it must not linger behind it
    // and keep the detail poll running); the click on the icon that took its focus does not reopen it.
    void popoverClosesWhenItLosesFocus()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        TrayHost host(*m_channels, TrayHost::Actions{});
        await(host.install(&engine));
        // Drops the trayReady call made by install(), so the list at the end holds popover changes
        // only.
        m_calls.clear();

        host.iconClicked();
        QVERIFY(host.popover());
        // The popover has to have the focus before it can lose it. Without this wait the other
        // window might take over first and nothing would close.
        QTRY_VERIFY(host.popover()->isActive());
        QCOMPARE(m_args.value("popoverVisible"), QVariant(true));

        QWindow other;
        other.resize(100, 100);
        other.show();
        other.requestActivate();
        // Closing hides the view but keeps the object, so popover() can still be used after this.
        QTRY_VERIFY(!host.popover()->isVisible());
        QCOMPARE(m_args.value("popoverVisible"), QVariant(false));

        host.iconClicked(); // the same click that took the focus
        QVERIFY(!host.popover()->isVisible());
        host.iconClicked(); // a later one opens it again
        QVERIFY(host.popover()->isVisible());
        // Opened, closed by the loss of focus, opened again. The click that was swallowed must not
        // report anything, or there would be a fourth entry.
        QCOMPARE(m_calls, (QStringList{"popoverVisible", "popoverVisible", "popoverVisible"}));
    }
};

QTEST_MAIN(TstDesktopTray)
#include "tst_desktop_tray.moc"
