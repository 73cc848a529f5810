/*
 * Holds one global key combination on the X11 root window and reports its presses to the client.
 * installForApplication adds the host to the application's native event filters and routes the
 * channel's requests to onRunnerCall, which calls grab. After that nativeEventFilter compares key
 * presses with the stored key code and modifiers and emits pressed, which is sent on as
 * "onHotKey". m_grabbedVariants lists the lock states grabbed so far, and while it is empty
 * nothing counts as registered.
 */
#include "platform/x11_hot_key_host.h"

#include "base/logging.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {
// Num Lock is Mod2 and Caps Lock is Lock on every common layout; a grab must name each state.
constexpr uint16_t kNumLock = XCB_MOD_MASK_2;
constexpr uint16_t kCapsLock = XCB_MOD_MASK_LOCK;
// X compares a grab's modifiers exactly, so without these variants the shortcut would go dead
// while Num Lock or Caps Lock is on.
constexpr uint16_t kLockVariants[] = {0, kNumLock, kCapsLock, kNumLock | kCapsLock};
} // namespace

X11HotKeyHost::X11HotKeyHost(xcb_connection_t *connection, uint32_t rootWindow, QObject *parent)
    : QObject(parent), m_connection(connection), m_root(rootWindow)
{
}

X11HotKeyHost::~X11HotKeyHost()
{
    ungrab();
}

X11HotKeyHost *X11HotKeyHost::installForApplication(MethodChannelHost &channels, QObject *parent)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t *c = x11->connection();
    const xcb_setup_t *setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    if (!it.rem)
        return nullptr;
    auto *host = new X11HotKeyHost(c, it.data->root, parent);
    QCoreApplication::instance()->installNativeEventFilter(host);
    // The handler may outlive the host; the weak pointer then turns a late request into
    // notImplemented.
    QPointer<X11HotKeyHost> self(host);
    channels.setRunnerHandler(MethodChannel::hotKey,
                              [self](const QString &method, const QVariant &arguments) -> QCoro::Task<ChannelReply> {
                                  if (!self)
                                      co_return ChannelReply::notImplemented();
                                  co_return co_await self->onRunnerCall(method, arguments);
                              });
    QObject::connect(host, &X11HotKeyHost::pressed, host, [&channels] {
        // The coroutine takes channels as a parameter because parameters live in its frame, while
        // captures would vanish with the temporary lambda. The channel host itself must outlive
        // the call.
        [](MethodChannelHost &channels) -> QCoro::Task<> {
            const QString channel = MethodChannel::hotKey;
            const QString method = QStringLiteral("onHotKey");
            co_await channels.callClient(channel, method);
        }(channels);
    });
    return host;
}

std::optional<uint16_t> X11HotKeyHost::modifierMask(const QStringList &names)
{
    // Ctrl and shift give 4 | 1 = 5; an empty list gives 0, a combination without modifiers.
    uint16_t mask = 0;
    for (const QString &name : names) {
        if (name == QLatin1String("ctrl"))
            mask |= XCB_MOD_MASK_CONTROL;
        else if (name == QLatin1String("shift"))
            mask |= XCB_MOD_MASK_SHIFT;
        else if (name == QLatin1String("alt"))
            mask |= XCB_MOD_MASK_1;
        else if (name == QLatin1String("meta"))
            mask |= XCB_MOD_MASK_4;
        else
            return std::nullopt;
    }
    return mask;
}

std::optional<uint32_t> X11HotKeyHost::keySymFor(int code)
{
    // Virtual-key codes of letters equal their ASCII capitals: 'K' is 75, and 75 - 65 + 97 = 107
    // is 'k'.
    if (code >= 'A' && code <= 'Z')
        return static_cast<uint32_t>(code - 'A' + 'a'); // the keysyms of letters are their lower case
    if (code >= '0' && code <= '9')
        return static_cast<uint32_t>(code);
    return std::nullopt;
}

bool X11HotKeyHost::grab(int windowsKeyCode, const QStringList &modifiers)
{
    // Must come before m_keyCode and m_modifiers change, since ungrab uses them to name the old
    // grabs. The old combination is gone even if the new one fails.
    ungrab();
    const std::optional<uint32_t> sym = keySymFor(windowsKeyCode);
    const std::optional<uint16_t> mask = modifierMask(modifiers);
    if (!sym || !mask || !m_connection)
        return false;
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(xcb_key_symbols_alloc(m_connection),
                                                                                &xcb_key_symbols_free);
    if (!symbols)
        return false;
    std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(xcb_key_symbols_get_keycode(symbols.get(), *sym),
                                                               &std::free);
    // The list ends with XCB_NO_SYMBOL, so finding it first means that no key on this layout gives
    // the symbol.
    if (!codes || codes.get()[0] == XCB_NO_SYMBOL)
        return false;
    m_keyCode = codes.get()[0];
    m_modifiers = *mask;
    for (uint16_t variant : kLockVariants) {
        // The checked form lets xcb_request_check wait for the server's verdict, so a refusal is
        // known here rather than arriving later as an event.
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 1, m_root, m_modifiers | variant, m_keyCode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // BadAccess: another client holds this combination.
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            // Releases the variants taken before the refused one, so a combination is held in
            // every lock state or in none.
            ungrab();
            return false;
        }
        m_grabbedVariants << variant;
    }
    return true;
}

void X11HotKeyHost::ungrab()
{
    if (!m_connection)
        return;
    for (uint16_t variant : std::as_const(m_grabbedVariants))
        xcb_ungrab_key(m_connection, m_keyCode, m_root, m_modifiers | variant);
    // xcb buffers requests, so without a flush the release could stay unsent.
    if (!m_grabbedVariants.isEmpty())
        xcb_flush(m_connection);
    m_grabbedVariants.clear();
}

bool X11HotKeyHost::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || m_grabbedVariants.isEmpty())
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit of response_type is the SendEvent flag, not part of the event type.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
    // Drops lock and button bits: Ctrl with Num Lock on arrives as 4 | 16 = 20 and leaves 4 to
    // compare.
    const uint16_t relevant =
        press->state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1 | XCB_MOD_MASK_4);
    if (press->detail != m_keyCode || relevant != m_modifiers)
        return false;
    qCInfo(lcPlatform) << "Global shortcut pressed";
    Q_EMIT pressed();
    return true;
}

// Both arguments are taken by value, so the coroutine keeps its own copies across suspension.
QCoro::Task<ChannelReply> X11HotKeyHost::onRunnerCall(QString method, QVariant arguments)
{
    if (method != QLatin1String("register"))
        co_return ChannelReply::notImplemented();
    const QVariantMap args = arguments.toMap();
    const QVariant code = args.value(QStringLiteral("keyCode"));
    // The type must be exactly Int; a number sent as text is refused, not converted.
    if (code.typeId() != QMetaType::Int)
        co_return ChannelReply::error(QStringLiteral("bad_arguments"), QStringLiteral("keyCode must be an integer"));
    // One combination per run: a second registration is refused rather than stacked.
    if (!m_grabbedVariants.isEmpty())
        co_return ChannelReply::error(QStringLiteral("already_registered"),
                                      QStringLiteral("a combination is already registered"));
    const bool grabbed = grab(code.toInt(), args.value(QStringLiteral("modifiers")).toStringList());
    qCInfo(lcPlatform) << "Global shortcut" << (grabbed ? "registered" : "held by another program");
    // A combination that could not be grabbed is still a success reply, holding false. Nothing
    // stays registered then, so the client may try another.
    co_return ChannelReply::success(grabbed);
}
