#include "platform/method_channel.h"
#include "platform/x11_hot_key_host.h"
#include "test_util.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {
// A private X server for the grab tests; the test is skipped where none can be started.
class PrivateXServer {
public:
    bool start()
    {
        // The server picks a free display itself and writes its number to standard output.
        m_process.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("320x240x24")});
        if (!m_process.waitForStarted(3000))
            return false;
        QByteArray out;
        for (int i = 0; i < 100 && !out.contains('\n'); ++i) {
            m_process.waitForReadyRead(100);
            out += m_process.readAllStandardOutput();
        }
        if (!out.contains('\n'))
            return false;
        display = ':' + out.trimmed();
        xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
        const bool ok = c && !xcb_connection_has_error(c);
        if (c)
            xcb_disconnect(c);
        return ok;
    }
    ~PrivateXServer()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }
    QByteArray display;

private:
    QProcess m_process;
};

struct Connection {
    xcb_connection_t *c = nullptr;
    uint32_t root = 0;
    explicit Connection(const QByteArray &display)
    {
        c = xcb_connect(display.constData(), nullptr);
        if (!xcb_connection_has_error(c))
            root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    ~Connection() { xcb_disconnect(c); }
};
} // namespace

class TstDesktopX11 final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tables()
    {
        QCOMPARE(X11HotKeyHost::modifierMask({"ctrl", "alt", "shift"}),
                 std::optional<uint16_t>(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT));
        QCOMPARE(X11HotKeyHost::modifierMask({"meta"}), std::optional<uint16_t>(XCB_MOD_MASK_4));
        QCOMPARE(X11HotKeyHost::modifierMask({"hyper"}), std::nullopt);
        QCOMPARE(X11HotKeyHost::keySymFor(86), std::optional<uint32_t>('v'));
        QCOMPARE(X11HotKeyHost::keySymFor(48), std::optional<uint32_t>('0'));
        QCOMPARE(X11HotKeyHost::keySymFor(112), std::nullopt); // F1 is not in the table
    }

    // Offscreen there is no X11: the channel stays without a runner, which reads as unsupported.
    void noHandlerWithoutX11()
    {
        MethodChannelHost channels;
        QVERIFY(!X11HotKeyHost::installForApplication(channels, this));
        const ChannelReply reply =
            await(MethodChannel(MethodChannel::hotKey, channels).invokeMethod(QStringLiteral("register")));
        QCOMPARE(reply.kind, ChannelReply::Kind::NotImplemented);
    }

    void grabsAndConflicts()
    {
        PrivateXServer server;
        if (!server.start())
            QSKIP("No X server could be started");
        Connection other(server.display);
        Connection mine(server.display);
        QVERIFY(!xcb_connection_has_error(other.c) && !xcb_connection_has_error(mine.c));
        X11HotKeyHost host(mine.c, mine.root);
        const QStringList mods{"ctrl", "alt", "shift"};

        QVERIFY(host.grab(86, mods));
        // The other client now cannot take the same combination, under any lock state.
        const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> refused(
            xcb_request_check(other.c,
                              xcb_grab_key_checked(other.c, 1, other.root, host.grabbedModifiers() | XCB_MOD_MASK_2,
                                                   host.grabbedKeyCode(), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
            &std::free);
        QVERIFY(refused);

        // A combination another client holds first is a conflict, and leaves no partial grab.
        X11HotKeyHost first(other.c, other.root);
        QVERIFY(first.grab(66, mods)); // Ctrl+Alt+Shift+B
        X11HotKeyHost late(mine.c, mine.root);
        QVERIFY(!late.grab(66, mods));
        X11HotKeyHost elsewhere(mine.c, mine.root);
        QVERIFY(elsewhere.grab(67, mods)); // a free combination still works on that connection

        // Presses: only the grabbed key with exactly its modifiers (lock bits aside) count.
        QSignalSpy pressed(&host, &X11HotKeyHost::pressed);
        xcb_key_press_event_t event{};
        event.response_type = XCB_KEY_PRESS;
        event.detail = host.grabbedKeyCode();
        event.state = host.grabbedModifiers() | XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK;
        QVERIFY(host.nativeEventFilter("xcb_generic_event_t", &event, nullptr));
        event.state = XCB_MOD_MASK_CONTROL;
        QVERIFY(!host.nativeEventFilter("xcb_generic_event_t", &event, nullptr));
        event.response_type = XCB_KEY_RELEASE;
        event.state = host.grabbedModifiers();
        QVERIFY(!host.nativeEventFilter("xcb_generic_event_t", &event, nullptr));
        QCOMPARE(pressed.count(), 1);
    }
};

QTEST_MAIN(TstDesktopX11)
#include "tst_desktop_x11.moc"
