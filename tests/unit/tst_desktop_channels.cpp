/*
 * Drives the desktop services from the far end of a method channel, with a scripted fake in place
 * of the native runner, and checks shortcut handling and the tray menu. It also covers shortcut
 * parsing, link scheme registration, recognising and routing checkout links, and flag images.
 * Where a runner is wanted, it is installed before the service is built, because what init sends
 * is part of what is checked. A case then sets the fake desktop's state, calls in through the
 * channel, and reads the recorded messages and counters. Shortcut times, commands and links come
 * from fakes; the tray timers are real.
 */
#include "core/config/preference_keys.h"
#include "core/language/language_manager.h"
#include "core/utils/clock.h"
#include "fake_desktop.h"
#include "features/desktop/deep_link_service.h"
#include "features/desktop/hot_key_combo.h"
#include "features/desktop/hot_key_service.h"
#include "features/desktop/hot_key_storage.h"
#include "features/desktop/menu_bar_service.h"
#include "features/desktop/tray_flags.h"
#include "features/desktop/url_protocol.h"
#include "features/premium/pending_checkout_storage.h"
#include "platform/command_runner.h"
#include "platform/link_source.h"
#include "platform/method_channel.h"
#include "platform/preferences.h"
#include "test_util.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The runner's side of one channel: records every message and answers with a scripted reply.
struct FakeRunner {
    QString channel;
    // Held by reference, so the channel host must outlive the runner.
    MethodChannelHost &host;
    QList<QPair<QString, QVariant>> messages;
    std::function<ChannelReply(const QString &, const QVariant &)> answer;

    FakeRunner(QString name, MethodChannelHost &channels) : channel(std::move(name)), host(channels)
    {
        // The handler captures this. The runner must therefore stay at one address, and nothing
        // may call the channel once it is destroyed.
        host.setRunnerHandler(channel, [this](const QString &m, const QVariant &a) -> QCoro::Task<ChannelReply> {
            messages.append({m, a});
            // The message is recorded before this answer is made, so a call that gets an error
            // reply still shows in methods(). Without a script the reply is success with no value.
            co_return answer ? answer(m, a) : ChannelReply::success();
        });
    }
    // Keeps arrival order and repeats, so comparing the whole list also proves that nothing extra
    // was sent.
    QStringList methods() const
    {
        QStringList out;
        for (const auto &m : messages)
            out << m.first;
        return out;
    }
    // Searches from the newest message back. If the method was never sent the map is empty, and
    // looking up a key in it gives an invalid QVariant.
    QVariantMap last(const QString &method) const
    {
        for (auto it = messages.crbegin(); it != messages.crend(); ++it)
            if (it->first == method)
                return it->second.toMap();
        return {};
    }
    // The other direction: acts as the runner calling into the service, and waits for the
    // service's reply.
    ChannelReply call(const QString &method, const QVariant &args = {})
    {
        return await(host.callClient(channel, method, args));
    }
};

class ScriptedRunner final : public CommandRunner {
public:
    QList<CommandLine> calls;
    QList<CommandRunResult> outcomes; // in turn; empty gives exit code 0
    QCoro::Task<CommandRunResult> run(CommandLine command) override
    {
        // Recorded before the outcome is taken, so a command scripted to fail still counts as run.
        calls << command;
        if (outcomes.isEmpty())
            co_return CommandOutput{};
        co_return outcomes.takeFirst();
    }
    QCoro::Task<PlatformResult<void>> startStreaming(CommandLine, LineSink, LineSink) override { co_return {}; }
};

// A global, because qInstallMessageHandler takes a plain function pointer, which can't capture a
// local list.
QStringList debugLines;
void captureDebug(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    debugLines << msg;
}

// Name and country are derived from the id; a latency left out stays unset, meaning not measured.
VpnNode node(const QString &id, const QString &flag, bool premium = false, std::optional<int> latency = std::nullopt)
{
    VpnNode n;
    n.id = id;
    n.name = QStringLiteral("Node ") + id;
    n.flag = flag;
    n.country = QStringLiteral("Country ") + id;
    n.isPremium = premium;
    n.latency = latency;
    return n;
}

// Flag emoji are pairs of regional indicators, where U+1F1E6 stands for A. U+1F1FB is 21 places
// on, V, and U+1F1F3 is 13 on, N, so the tray code expected for this node is VN.
const QString kVn = QStringLiteral("\U0001F1FB\U0001F1F3");
const QString kJp = QStringLiteral("\U0001F1EF\U0001F1F5");

} // namespace

class TstDesktopChannels final : public QObject {
    Q_OBJECT
    // Each case starts with no handler on either side.
    std::unique_ptr<MethodChannelHost> m_channels = std::make_unique<MethodChannelHost>();

private Q_SLOTS:
    // Runs after each case and each table row. Replacing the host drops handlers that point at a
    // FakeRunner whose scope has ended.
    void cleanup() { m_channels = std::make_unique<MethodChannelHost>(); }

    // ---- shortcut combination -------------------------------------------------------------

    void storedCombo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("label");
        QTest::newRow("default form") << "ctrl+shift+alt+V"
                                      << "Ctrl+Shift+Alt+V";
        // A combination needs two different modifiers. Text that can't be used gives the default
        // label, so that label beside a different input means the input was refused.
        QTest::newRow("one modifier is invalid") << "ctrl+V"
                                                 << "Ctrl+Shift+Alt+V";
        // The repeat counts once, which leaves one modifier, too few, so the default comes back.
        QTest::newRow("repeated shift counts once") << "shift+shift+V"
                                                    << "Ctrl+Shift+Alt+V";
        QTest::newRow("shift with alt") << "shift+alt+V"
                                        << "Shift+Alt+V";
        // The label has its own fixed order, with Win after the other modifiers, whatever order
        // was stored.
        QTest::newRow("meta shown as Win, last") << "meta+shift+V"
                                                 << "Shift+Win+V";
        QTest::newRow("lower-case key") << "ctrl+shift+alt+v"
                                        << "Ctrl+Shift+Alt+V";
        QTest::newRow("display form") << "Ctrl+Shift+Alt+V"
                                      << "Ctrl+Shift+Alt+V";
        QTest::newRow("empty part") << "ctrl++V"
                                    << "Ctrl+Shift+Alt+V";
        QTest::newRow("leading plus") << "+V"
                                      << "Ctrl+Shift+Alt+V";
        QTest::newRow("digit key") << "alt+ctrl+7"
                                   << "Ctrl+Alt+7";
        // Two modifiers are present, but F1 is not accepted as a key, so the whole text is
        // refused.
        QTest::newRow("not a key") << "ctrl+alt+F1"
                                   << "Ctrl+Shift+Alt+V";
    }
    void storedCombo()
    {
        QFETCH(QString, stored);
        QFETCH(QString, label);
        QTemporaryDir dir;
        auto prefs = std::make_shared<Preferences>(dir.filePath(QStringLiteral("p.ini")));
        prefs->setString(PrefKeys::hotKeyCombo, stored);
        // Reading through the storage and not the parser covers the fallback to the default as
        // well.
        QCOMPARE(HotKeyStorage(prefs).read().label(), label);
    }

    void comboOrders()
    {
        const HotKeyCombo d = HotKeyCombo::defaultFor();
        // The names sent to the runner go ctrl, alt, shift, meta, while the label reads Ctrl,
        // Shift, Alt, Win. The two orders are separate and must not be merged.
        QCOMPARE(d.modifierNames(), (QStringList{"ctrl", "alt", "shift"}));
        // 86 is the character code of a capital V; the 48 further down is that of the digit 0.
        QCOMPARE(d.key().keyCode, 86);
        const auto withMeta = HotKeyCombo::decode(QStringLiteral("meta+ctrl+shift+alt+0"));
        QVERIFY(withMeta);
        QCOMPARE(withMeta->modifierNames(), (QStringList{"ctrl", "alt", "shift", "meta"}));
        QCOMPARE(withMeta->label(), QStringLiteral("Ctrl+Shift+Alt+Win+0"));
        QCOMPARE(withMeta->key().keyCode, 48);
        // The typed order of modifiers plays no part in equality, and equal combinations must also
        // hash alike to work as keys in a hash.
        QCOMPARE(*HotKeyCombo::decode(QStringLiteral("alt+shift+ctrl+V")), d);
        QCOMPARE(qHash(*HotKeyCombo::decode(QStringLiteral("alt+shift+ctrl+V"))), qHash(d));
    }

    // ---- shortcut service -----------------------------------------------------------------

    void registration_data()
    {
        QTest::addColumn<int>("reply"); // 0 true, 1 false, 2 error, 3 no handler, 4 no value
        QTest::addColumn<HotKeyStatus>("status");
        QTest::newRow("registered") << 0 << HotKeyStatus::Registered;
        QTest::newRow("refused") << 1 << HotKeyStatus::Conflict;
        QTest::newRow("error reply") << 2 << HotKeyStatus::Conflict;
        QTest::newRow("no runner") << 3 << HotKeyStatus::Unsupported;
        // Success without a value is not a yes, so it counts as a conflict. Only the absence of a
        // handler gives Unsupported.
        QTest::newRow("no value") << 4 << HotKeyStatus::Conflict;
    }
    void registration()
    {
        QFETCH(int, reply);
        QFETCH(HotKeyStatus, status);
        std::optional<FakeRunner> runner;
        // For 3 no handler is installed at all; that is what sets a platform without shortcuts
        // apart from one that refuses this shortcut.
        if (reply != 3) {
            runner.emplace(MethodChannel::hotKey, *m_channels);
            runner->answer = [reply](const QString &, const QVariant &) {
                return reply == 0   ? ChannelReply::success(true)
                       : reply == 1 ? ChannelReply::success(false)
                       : reply == 2 ? ChannelReply::error(QStringLiteral("busy"))
                                    : ChannelReply::success();
            };
        }
        // Storage without preferences has nothing saved, so the default combination is the one
        // registered.
        HotKeyStorage storage(nullptr);
        ManualClock clock(QDateTime::fromMSecsSinceEpoch(1'000'000, Qt::UTC));
        FakeDesktop desktop;
        HotKeyService service(*m_channels, desktop, desktop, storage, clock);
        await(service.init());
        await(service.init()); // once per run
        QCOMPARE(service.status(), status);
        QCOMPARE(service.comboLabel(), QStringLiteral("Ctrl+Shift+Alt+V"));
        if (runner) {
            // Exactly one register although init ran twice; a second one would show up in this
            // list.
            QCOMPARE(runner->methods(), QStringList{QStringLiteral("register")});
            QCOMPARE(runner->last(QStringLiteral("register")),
                     (QVariantMap{{"keyCode", 86}, {"modifiers", QStringList{"ctrl", "alt", "shift"}}}));
        }
    }

    void presses()
    {
        FakeRunner runner(MethodChannel::hotKey, *m_channels);
        HotKeyStorage storage(nullptr);
        ManualClock clock(QDateTime::fromMSecsSinceEpoch(1'000'000, Qt::UTC));
        FakeDesktop desktop;
        // Starting out connected, the first press has to disconnect, which the message text below
        // confirms.
        desktop.state.status = ConnectStatus::Connected;
        HotKeyService service(*m_channels, desktop, desktop, storage, clock);
        await(service.init());

        QVERIFY(runner.call(QStringLiteral("onHotKey")).isSuccess());
        QCOMPARE(desktop.toggles, 1);
        QCOMPARE(desktop.toasts, QStringList{QStringLiteral("Disconnecting…")});
        clock.advanceMs(500); // too soon
        runner.call(QStringLiteral("onHotKey"));
        QCOMPARE(desktop.toggles, 1);
        // 500 + 300 ms is exactly 800, so the waiting time is over, but a press while
        // disconnecting is ignored for its own reason.
        clock.advanceMs(300); // exactly 800 ms after the handled one
        desktop.state.status = ConnectStatus::Disconnecting;
        runner.call(QStringLiteral("onHotKey")); // ignored, and opens no new window
        QCOMPARE(desktop.toggles, 1);
        desktop.state.status = ConnectStatus::Disconnected;
        // Same clock time as the ignored press. It is handled only because an ignored press
        // doesn't start a new 800 ms wait.
        runner.call(QStringLiteral("onHotKey"));
        QCOMPARE(desktop.toggles, 2);
        QCOMPARE(desktop.toasts.last(), QStringLiteral("Connecting…"));

        clock.advanceMs(800);
        // A signed-out user gets the window shown instead of a toggle, so toggles stays at 2.
        desktop.signedInAnswer = false;
        runner.call(QStringLiteral("onHotKey"));
        QCOMPARE(desktop.toggles, 2);
        QCOMPARE(desktop.shows, 1);

        const ChannelReply unknown = runner.call(QStringLiteral("frob"));
        QCOMPARE(unknown, ChannelReply::error(QStringLiteral("unimplemented"),
                                              QStringLiteral("HotKeyService: unknown method frob")));
    }

    // ---- link scheme ----------------------------------------------------------------------

    void registrationCommands()
    {
        // Builds one argument list per reg call. The program path contains a space on purpose, to
        // show that the open command is quoted.
        const auto cmds = buildRegistrationCommands(QStringLiteral("C:\\Program Files\\Orva\\orva.exe"),
                                                    QStringLiteral("HKCU\\Software\\Classes"));
        QCOMPARE(cmds.size(), 3);
        QCOMPARE(cmds[0], (QStringList{"add", "HKCU\\Software\\Classes\\orva", "/ve", "/t", "REG_SZ", "/d",
                                       "URL:ORVA VPN Protocol", "/f"}));
        // Windows treats a class key as a link scheme when it has a value with this name; the
        // value's data may be empty, so the empty argument must stay in the list.
        QCOMPARE(cmds[1], (QStringList{"add", "HKCU\\Software\\Classes\\orva", "/v", "URL Protocol", "/t", "REG_SZ",
                                       "/d", "", "/f"}));
        // Both the program path and %1 are in quotes: the first so that the space doesn't split
        // the path, the second so that the link arrives as one argument.
        QCOMPARE(cmds[2], (QStringList{"add", "HKCU\\Software\\Classes\\orva\\shell\\open\\command", "/ve", "/t",
                                       "REG_SZ", "/d", "\"C:\\Program Files\\Orva\\orva.exe\" \"%1\"", "/f"}));
    }

    void windowsRegistration_data()
    {
        QTest::addColumn<int>("failAt"); // -1 none
        QTest::addColumn<bool>("startError");
        QTest::addColumn<int>("commandsRun");
        QTest::addColumn<QStringList>("debug");
        QTest::newRow("all succeed") << -1 << false << 3 << QStringList{};
        // Stops at the first failure: with the second command failing, the third is never run.
        QTest::newRow("second fails") << 1 << false << 2
                                      << QStringList{
                                             "[DeepLink] protocol registration under HKCU\\Software\\Classes failed"};
        // A command that can't start logs its own reason before the summary line; one that runs
        // and exits with an error logs the summary only.
        QTest::newRow("cannot start") << 0 << true << 1
                                      << QStringList{
                                             "[DeepLink] windows protocol registration failed: no reg",
                                             "[DeepLink] protocol registration under HKCU\\Software\\Classes failed"};
    }
    void windowsRegistration()
    {
        QFETCH(int, failAt);
        QFETCH(bool, startError);
        QFETCH(int, commandsRun);
        QFETCH(QStringList, debug);
        ScriptedRunner runner;
        // Scripts an outcome for each of the three commands by position, including those that are
        // never reached once one fails.
        for (int i = 0; i < 3; ++i) {
            if (i != failAt)
                runner.outcomes << CommandRunResult(CommandOutput{});
            else if (startError)
                runner.outcomes << CommandRunResult(std::unexpected(PlatformError(QStringLiteral("no reg"))));
            else
                runner.outcomes << CommandRunResult(CommandOutput{1, {}, {}});
        }
        debugLines.clear();
        // The capturing handler is active only around the call and is put back before the checks,
        // so that output from QtTest itself doesn't land in debugLines.
        const auto previous = qInstallMessageHandler(captureDebug);
        const bool ok = await(registerWindowsUrlProtocol(runner, QStringLiteral("C:\\o.exe")));
        qInstallMessageHandler(previous);
        QCOMPARE(ok, failAt < 0);
        QCOMPARE(runner.calls.size(), commandsRun);
        for (const CommandLine &c : runner.calls) {
            QCOMPARE(c.program, QStringLiteral("reg"));
            QVERIFY(!c.arguments.join(' ').contains(QStringLiteral("HKLM"))); // never machine-wide
        }
        QCOMPARE(debugLines, debug);
    }

    void desktopRegistration_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("exec");
        // Two layers of escaping apply. Inside the quotes a double quote, a dollar sign and a
        // backslash get a backslash in front, then each backslash is doubled for the file's string
        // format: a quote ends up behind two backslashes, and one backslash becomes four. A
        // percent sign is doubled. The C++ literal doubles the backslashes once more.
        QTest::newRow("reserved characters quoted")
            << QStringLiteral("/opt/my \"vpn\"/bin$/orva\\x%")
            << QStringLiteral("Exec=\"/opt/my \\\\\"vpn\\\\\"/bin\\\\$/orva\\\\\\\\x%%\" %u\n");
        // A plain path stays unquoted: xdg-open without a desktop session runs the first word as is.
        QTest::newRow("plain path") << QStringLiteral("/opt/orva-vpn/bin/client")
                                    << QStringLiteral("Exec=/opt/orva-vpn/bin/client %u\n");
        // A single percent sign would start a field code such as %u, so it is doubled even where
        // the path needs no quotes.
        QTest::newRow("percent only") << QStringLiteral("/opt/100%/client")
                                      << QStringLiteral("Exec=/opt/100%%/client %u\n");
        // A folder name with a line break must not add an Exec line of its own.
        QTest::newRow("line break") << QStringLiteral("/opt/a\nExec=/tmp/evil\r/client")
                                    << QStringLiteral("Exec=\"/opt/a\\nExec=/tmp/evil\\r/client\" %u\n");
    }
    void desktopRegistration()
    {
        QFETCH(QString, exe);
        QFETCH(QString, exec);
        QTemporaryDir dir;
        ScriptedRunner runner;
        // No outcome is scripted for the first run, so xdg-mime appears to exit with 0.
        QVERIFY(await(registerDesktopUrlProtocol(runner, exe, dir.path())));
        QFile f(dir.filePath(QStringLiteral("applications/orva-vpn.desktop")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.contains(QStringLiteral("MimeType=x-scheme-handler/orva;\n")));
        QVERIFY2(text.contains(exec), qPrintable(text));
        // The search includes the line break before the key, so it counts lines that start with
        // Exec= and not the same text inside a quoted path.
        QCOMPARE(text.count(QStringLiteral("\nExec=")), 1);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QCOMPARE(runner.calls.size(), 1);
        QCOMPARE(runner.calls[0],
                 (CommandLine{QStringLiteral("xdg-mime"), {"default", "orva-vpn.desktop", "x-scheme-handler/orva"}}));
        // Writing the entry isn't enough: if xdg-mime exits with an error, the registration as a
        // whole reports failure.
        runner.outcomes << CommandRunResult(CommandOutput{2, {}, {}});
        QVERIFY(!await(registerDesktopUrlProtocol(runner, exe, dir.path())));
    }

    void checkoutLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "orva://checkout" << true;
        QTest::newRow("path and query") << "orva://checkout/done?order=1" << true;
        // Scheme and host are compared without regard to case.
        QTest::newRow("capitals") << "ORVA://CHECKOUT" << true;
        // The rest of the link is not examined, so what a browser leaves unencoded there counts for nothing.
        QTest::newRow("space in the query") << "orva://checkout?status=paid now" << true;
        QTest::newRow("braces in the query") << R"(orva://checkout?data={"id":1})" << true;
        QTest::newRow("bar in the path") << "orva://checkout/a|b" << true;
        QTest::newRow("quote in the path") << R"(orva://checkout/"x")" << true;
        QTest::newRow("bad escape in the query") << "orva://checkout?p=100%" << true;
        QTest::newRow("bad escape in the path") << "orva://checkout/%zz" << true;
        QTest::newRow("fragment") << "orva://checkout#done now" << true;
        QTest::newRow("capitals and a space") << "Orva://Checkout/?x=a b" << true;
        QTest::newRow("space in the host") << "orva://check out" << false;
        // With three slashes the host is empty and checkout is merely a path, so the link doesn't
        // count.
        QTest::newRow("checkout as a path") << "orva:///checkout" << false;
        QTest::newRow("no authority") << "orva:checkout" << false;
        // The host must match as a whole; beginning with checkout is not enough.
        QTest::newRow("host with a suffix") << "orva://checkout.evil?x=a b" << false;
        // Text before the @ is user info. The host here is wallet, so the link is refused.
        QTest::newRow("checkout as user info") << "orva://checkout@wallet/x y" << false;
        QTest::newRow("other host") << "orva://wallet" << false;
        QTest::newRow("other scheme") << "https://checkout" << false;
        QTest::newRow("garbage") << "::orva" << false;
        // Well formed, but over 5000 characters long, so its length alone has it refused.
        QTest::newRow("overlong") << QStringLiteral("orva://checkout/") + QString(5000, QLatin1Char('a')) << false;
    }
    void checkoutLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, accepted);
        QCOMPARE(DeepLinkService::isCheckoutLink(link), accepted);
    }

    void deepLinkRouting()
    {
        // Declared first and so destroyed last: the folder must outlive the preferences that keep
        // their file in it.
        QTemporaryDir dir;
        ManualClock clock(QDateTime::currentDateTimeUtc());
        PendingCheckoutStorage pending(std::make_shared<Preferences>(dir.filePath(QStringLiteral("p.ini"))), clock);
        ManualLinkSource source(QStringLiteral("orva://checkout"));
        bool showing = false, shellAlive = false;
        int polls = 0, resumes = 0;
        DeepLinkService::Operations ops;
        // The callbacks read these locals by reference, so the case can change showing and
        // shellAlive between two deliveries without rebuilding the service.
        ops.pendingScreenShowing = [&] { return showing; };
        ops.pollNow = [&] { ++polls; };
        // The return value tells the service whether there was a shell to resume in.
        ops.resume = [&] {
            if (shellAlive)
                ++resumes;
            return shellAlive;
        };
        DeepLinkService service(pending, source, ops);

        // At start-up, before the home shell exists: only the put-off order is lifted.
        pending.setDismissedOutTradeNo(QStringLiteral("T1"));
        await(service.init());
        QCOMPARE(pending.dismissedOutTradeNo(), std::nullopt);
        QCOMPARE(polls + resumes, 0);
        source.setInitial(QStringLiteral("orva://checkout"));
        await(service.init()); // neither subscribes twice nor handles the start link again
        QCOMPARE(polls + resumes, 0);

        shellAlive = true;
        source.deliver(QStringLiteral("orva://checkout"));
        // Exactly 1 also shows that the second init added no second subscription, which would have
        // resumed twice for one link.
        QCOMPARE(resumes, 1);
        showing = true;
        // With the pending screen already open the link only triggers a poll.
        source.deliver(QStringLiteral("orva://checkout?x=1"));
        QCOMPARE(polls, 1);
        QCOMPARE(resumes, 1); // no second pending page
        pending.setDismissedOutTradeNo(QStringLiteral("T2"));
        // A link that isn't a checkout link must leave everything alone, including the order that
        // was put off.
        source.deliver(QStringLiteral("other://checkout"));
        QCOMPARE(pending.dismissedOutTradeNo(), std::optional<QString>(QStringLiteral("T2")));
        QCOMPARE(polls, 1);
    }

    // ---- tray -----------------------------------------------------------------------------

    void trayFlags()
    {
        TrayFlags flags;
        const auto png = flags.png(QStringLiteral("VN"));
        QVERIFY(png);
        const QImage image = QImage::fromData(*png, "PNG");
        QCOMPARE(image.size(), QSize(96, 72));
        QVERIFY(!flags.png(QStringLiteral("")));
        QVERIFY(!flags.png(QStringLiteral("qq"))); // no such flag
        // A code that holds a path names no flag, even though its last part would.
        QVERIFY(!flags.png(QStringLiteral("../vn")));
        QVERIFY(flags.isPending(QStringLiteral("VN")));
        // Codes are matched without regard to case: marked as VN, no longer pending as vn. An
        // empty code is never pending.
        flags.markSent(QStringLiteral("VN"));
        QVERIFY(!flags.isPending(QStringLiteral("vn")));
        QVERIFY(!flags.isPending(QString()));
    }

    void trayMessages()
    {
        FakeRunner runner(MethodChannel::menuBar, *m_channels);
        FakeDesktop desktop;
        ConnectState &state = desktop.state;
        // Smart mode is off, so the tray has to show the selected node.
        state.smartMode = false;
        state.selectedNode = node(QStringLiteral("a"), kVn);
        // One node for each kind of row: free with a latency, premium without one, and one whose
        // flag is plain letters and no emoji.
        desktop.fetched =
            QList<VpnNode>{node(QStringLiteral("a"), kVn, false, 40), node(QStringLiteral("p"), kJp, true),
                           node(QStringLiteral("x"), QStringLiteral("EU"))};
        // Set while still disconnected, so the first update must hold zeros in spite of these
        // figures.
        desktop.liveStats = {55, 10.5, 2.5};
        desktop.accountEmail = QStringLiteral("u@example.com");
        // The total has a fraction and is sent as 1234; the connection count is the length of the
        // array, 2.
        desktop.connectionsBody =
            QStringLiteral(R"({"downloadTotal":1234.9,"uploadTotal":99,"memory":7,"connections":[{},{}]})");
        MenuBarService service(*m_channels, desktop, desktop, desktop);

        // Before init nothing is sent and calls go unanswered.
        QCOMPARE(runner.call(QStringLiteral("toggle")), ChannelReply::notImplemented());
        await(service.init());
        // The flag image goes out before the update that refers to it. The flag message has the
        // code in lower case, the update in upper case.
        QCOMPARE(runner.methods(), (QStringList{"labels", "flag", "update"}));
        const QVariantMap labels = runner.last(QStringLiteral("labels"));
        // The number of labels is fixed here, as is the number of update fields below; adding one
        // on the service side means changing these counts.
        QCOMPARE(labels.size(), 30);
        QCOMPARE(labels.value("appName"), QVariant(QStringLiteral("ORVA VPN")));
        QCOMPARE(runner.last("flag").value("code"), QVariant(QStringLiteral("vn")));
        QVariantMap update = runner.last(QStringLiteral("update"));
        QCOMPARE(update.size(), 19);
        QCOMPARE(update.value("status"), QVariant(QStringLiteral("disconnected")));
        QCOMPARE(update.value("nodeCode"), QVariant(QStringLiteral("VN")));
        QCOMPARE(update.value("mode"), QVariant(QStringLiteral("rule")));
        QCOMPARE(update.value("latencyMs").toInt(), 0); // stats ignored while not connected
        QCOMPARE(update.value("downRate").toDouble(), 0.0);
        QCOMPARE(update.value("proxyHost"), QVariant(QString()));
        QVERIFY(!service.statusTimerActive());

        // Connected: the 1 s push runs; the popover adds the detail poll and the node list.
        state.status = ConnectStatus::Connected;
        service.onConnectStateChanged();
        QVERIFY(service.statusTimerActive());
        QVERIFY(!service.detailTimerActive());
        // Emptied so that the counts below cover only what opening the popover sends.
        runner.messages.clear();
        QVERIFY(runner.call(QStringLiteral("popoverVisible"), true).isSuccess());
        QVERIFY(service.detailTimerActive());
        // The node list arrives after the call has returned, so the check is repeated until the
        // message is there.
        QTRY_VERIFY(runner.methods().contains(QStringLiteral("nodes")));
        update = runner.last(QStringLiteral("update"));
        QCOMPARE(update.value("latencyMs").toInt(), 55);
        QCOMPARE(update.value("downloadTotal").toLongLong(), 1234);
        QCOMPARE(update.value("connections").toLongLong(), 2);
        QCOMPARE(update.value("proxyHost"), QVariant(QStringLiteral("127.0.0.1")));
        // This case sets no config and gets port 2080. trayTickSendsOnlyChanges sets one with
        // another port, and that one is then sent.
        QCOMPARE(update.value("proxyPort"), QVariant(QStringLiteral("2080")));
        const QVariantMap nodes = runner.last(QStringLiteral("nodes"));
        QCOMPARE(nodes.value("selectedId"), QVariant(QStringLiteral("a")));
        const QVariantList list = nodes.value("nodes").toList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].toMap().value("latencyMs").toInt(), 40);
        // The user is not premium, so the premium node stays in the list but is marked as locked.
        QCOMPARE(list[1].toMap().value("locked").toBool(), true);
        QCOMPARE(list[1].toMap().value("code"), QVariant(QStringLiteral("JP")));
        // Plain "EU" is no pair of regional indicators, so the code is empty, and -1 stands for a
        // latency that was not measured.
        QCOMPARE(list[2].toMap().value("code"), QVariant(QString()));
        QCOMPARE(list[2].toMap().value("latencyMs").toInt(), -1);
        QCOMPARE(runner.methods().count(QStringLiteral("flag")), 1); // jp only; vn went before, EU has none

        // A text for popoverVisible counts as hidden: the detail poll stops, the 1 s push stays.
        runner.call(QStringLiteral("popoverVisible"), QStringLiteral("true"));
        QVERIFY(!service.detailTimerActive());
        QVERIFY(service.statusTimerActive());

        // Node picks: premium refused for a free user, unknown ids ignored, non-text is smart.
        runner.messages.clear();
        runner.call(QStringLiteral("selectNode"), QStringLiteral("p"));
        runner.call(QStringLiteral("selectNode"), QStringLiteral("nope"));
        runner.call(QStringLiteral("selectNode"), QStringLiteral("x"));
        QCOMPARE(desktop.selected, QStringList{QStringLiteral("x")});
        // Refused picks send the node list and an update as well, one each for the three calls, so
        // the menu goes back to the real selection.
        QTRY_COMPARE(runner.methods().count(QStringLiteral("nodes")), 3);
        QCOMPARE(runner.methods().count(QStringLiteral("update")), 3);
        runner.call(QStringLiteral("selectNode"), 42);
        QCOMPARE(desktop.smartPicks, 1);
        // The same node that was refused above can be picked once the user is premium.
        desktop.premium = true;
        runner.call(QStringLiteral("selectNode"), QStringLiteral("p"));
        QCOMPARE(desktop.selected.last(), QStringLiteral("p"));

        // Leaving the connected state clears the figures.
        state.status = ConnectStatus::Disconnected;
        service.onConnectStateChanged();
        QVERIFY(!service.statusTimerActive());
        QTRY_COMPARE(runner.last("update").value("downloadTotal").toLongLong(), 0);

        // toggle needs a signed-in user; signed out it shows the window.
        runner.call(QStringLiteral("toggle"));
        QCOMPARE(desktop.toggles, 1);
        desktop.signedInAnswer = false;
        runner.call(QStringLiteral("toggle"));
        QCOMPARE(desktop.toggles, 1);
        QCOMPARE(desktop.shows, 1);

        QSignalSpy ready(&service, &MenuBarService::trayReadyChanged);
        // Only a real true counts; the number 1 neither makes the tray ready nor emits the signal,
        // hence one emission after both calls.
        runner.call(QStringLiteral("trayReady"), 1);
        QVERIFY(!service.trayReady());
        runner.call(QStringLiteral("trayReady"), true);
        QVERIFY(service.trayReady());
        QCOMPARE(ready.count(), 1);
        QVERIFY(runner.call(QStringLiteral("prepareQuit")).isSuccess());
        QCOMPARE(desktop.quits, 1);
        QCOMPARE(runner.call(QStringLiteral("bogus")),
                 ChannelReply::error(QStringLiteral("unimplemented"),
                                     QStringLiteral("MenuBarService: unknown method bogus")));
    }

    void trayLabelsFollowTheLanguage()
    {
        FakeRunner runner(MethodChannel::menuBar, *m_channels);
        FakeDesktop desktop;
        MenuBarService service(*m_channels, desktop, desktop, desktop);
        LanguageManager languages{nullptr};
        QObject::connect(&languages, &LanguageManager::languageChanged, &service, &MenuBarService::onLanguageChanged);
        // Set before init, so the first labels are English whatever language the machine uses.
        languages.setLanguage(QStringLiteral("en"));
        await(service.init());
        QCOMPARE(runner.last("labels").value("quit"), QVariant(QStringLiteral("Quit")));
        // Two languages with their own text and one without, which has to fall back to English.
        const QList<QPair<QString, QString>> cases{{"vi", "Thoát"}, {"zh", "退出"}, {"de", "Quit"}};
        for (const auto &[language, quit] : cases) {
            // Emptied for each language, so the exact comparison below shows that a switch sends
            // one labels and one update message and nothing more.
            runner.messages.clear();
            languages.setLanguage(language);
            QTRY_COMPARE(runner.methods(), (QStringList{"labels", "update"}));
            const QVariantMap labels = runner.last("labels");
            QCOMPARE(labels.value("quit").toString(), quit);
            QCOMPARE(labels.value("appName"), QVariant(QStringLiteral("ORVA VPN")));
            QVERIFY(labels.value("stillRunning").toString().startsWith(QStringLiteral("ORVA VPN ")));
        }
        // Back to English, so that cases which compare English text don't depend on the order they
        // run in.
        languages.setLanguage(QStringLiteral("en"));
    }

    void trayRunnerFailuresAreDropped()
    {
        FakeRunner runner(MethodChannel::menuBar, *m_channels);
        runner.answer = [](const QString &, const QVariant &) { return ChannelReply::error(QStringLiteral("x")); };
        FakeDesktop desktop;
        MenuBarService service(*m_channels, desktop, desktop, desktop);
        await(service.init());
        // The update still goes out after the labels were answered with an error, and init
        // completes.
        QCOMPARE(runner.methods(), (QStringList{"labels", "update"}));
        m_channels->setRunnerHandler(MethodChannel::menuBar, {}); // no runner at all
        service.onConnectStateChanged();
        QVERIFY(!service.statusTimerActive());
    }

    // The 1 s push while connected sends the live rates when they moved and nothing when a tick
    // finds the record unchanged; every other push still goes out as it is.
    void trayTickSendsOnlyChanges()
    {
        FakeRunner runner(MethodChannel::menuBar, *m_channels);
        FakeDesktop desktop;
        desktop.state.status = ConnectStatus::Connected;
        desktop.liveStats = {40, 100.0, 50.0};
        // The proxy port is read from the mixed inbound of this config.
        desktop.config = QStringLiteral(R"({"inbounds":[{"type":"mixed","listen_port":3090}]})");
        MenuBarTimings timings;
        // Shortens the push from 1 s to 10 ms, so the 80 ms wait below spans about eight ticks.
        timings.statusPeriod = std::chrono::milliseconds(10);
        MenuBarService service(*m_channels, desktop, desktop, desktop, TrayFlags(), timings);
        await(service.init());
        QCOMPARE(runner.methods().count(QStringLiteral("update")), 1);
        QCOMPARE(runner.last(QStringLiteral("update")).value("proxyPort"), QVariant(QStringLiteral("3090")));

        QTest::qWait(80); // several ticks, nothing new
        QCOMPARE(runner.methods().count(QStringLiteral("update")), 1);
        desktop.liveStats.downRate = 2048.0;
        // The next tick sees the new rate and sends the second update. The count must then hold at
        // 2 through the 50 ms that follow.
        QTRY_COMPARE(runner.methods().count(QStringLiteral("update")), 2);
        QCOMPARE(runner.last(QStringLiteral("update")).value("downRate").toDouble(), 2048.0);
        QTest::qWait(50);
        QCOMPARE(runner.methods().count(QStringLiteral("update")), 2);
        // A state change is always pushed, even when the record it yields is the same.
        service.onConnectStateChanged();
        // Init, the changed rate and this state change make three. There is no wait here: the
        // update must have gone out by the time the call returns.
        QCOMPARE(runner.methods().count(QStringLiteral("update")), 3);
    }
};

QTEST_MAIN(TstDesktopChannels)
#include "tst_desktop_channels.moc"
