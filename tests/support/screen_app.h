#pragma once

// The client's own object graph over the stand-in service, for screen tests: every holder a screen
// reaches (app-wide singletons and per-page holders alike) is the product's, made on first use.
// Secrets stay in memory, preferences and files in a private folder; the core's API points at a
// loopback port where nothing listens.

#include "app/composition.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/storage/token_storage.h"
#include "fake_service.h"
#include "features/connect/vpn_tunnel.h"
#include "platform/preferences.h"
#include "platform/secure_store_memory.h"
#include "shared/toast_center.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSize>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>

#include <initializer_list>
#include <memory>

// Screens run no VPN core: the tunnel answers as one that started and keeps running, so a state a
// test shows (e.g. connected) is not taken back by the controller's check of the core.
class ScreenTunnel final : public VpnTunnel {
public:
    QCoro::Task<std::expected<bool, QString>> start(QVariantMap) override { co_return true; }
    QCoro::Task<bool> stop() override { co_return true; }
    QCoro::Task<bool> isConnected() override { co_return true; }
    QCoro::Task<bool> isTunnelDown() override { co_return false; }
    QCoro::Task<bool> getVPNPermission() override { co_return true; }
    QCoro::Task<QList<std::optional<int>>> tcpPingBatch(QList<PingTarget> targets) override
    {
        co_return QList<std::optional<int>>(targets.size());
    }
    QCoro::Task<QList<std::optional<int>>> pingAll(QList<PingTarget> targets) override
    {
        co_return QList<std::optional<int>>(targets.size());
    }
    QCoro::Task<> clearStaleProxy() override { co_return; }
};

class ScreenApp final {
public:
    // Over its own stand-in service, or over `external` when the test keeps one across cases.
    explicit ScreenApp(FakeService *external = nullptr) : m_service(external ? external : &service)
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!external)
            service.start();
        m_config = {{EnvConfig::Keys::apiBaseUrl, m_service->baseUrl()},
                    {EnvConfig::Keys::geoIpBaseUrl, m_service->baseUrl()},
                    {EnvConfig::Keys::clashApiBaseUrl, QStringLiteral("http://127.0.0.1:9")}};
        *env = EnvConfig::fromValues(m_config);
        di().reset();
        prefs = std::make_shared<Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
        CompositionInputs in;
        in.version = std::make_shared<AppVersion>(
            AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("1.0.0"), QStringLiteral("1")});
        in.preferences = prefs;
        in.env = env;
        in.secureStore = store;
        in.apiBaseUrl = QUrl(m_service->baseUrl());
        in.geoIpBaseUrl = QUrl(m_service->baseUrl());
        in.tunnel = std::make_shared<ScreenTunnel>();
        compose(di(), in);
    }
    ~ScreenApp() { di().reset(); }
    Q_DISABLE_COPY_MOVE(ScreenApp)

    FakeService service;
    QTemporaryDir dir;
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<Preferences> prefs;
    // The configuration the composition reads; setConfig() changes it before the objects that read it
    // are made.
    std::shared_ptr<EnvConfig> env = std::make_shared<EnvConfig>();

    void setConfig(const QString &key, const QString &value)
    {
        m_config.insert(key, value);
        *env = EnvConfig::fromValues(m_config);
    }

private:
    FakeService *m_service;
    QHash<QString, QString> m_config;
};

// What a screen shows, as the screen tests load and read it.
namespace Screen {

// Walks the visual tree: items made by repeaters and views have no QObject parent.
inline QQuickItem *find(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = find(child, name))
            return found;
    }
    return nullptr;
}

// Whether `item` and every item above it are visible.
inline bool shown(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible())
            return false;
    return item != nullptr;
}

// The texts of the visible items of the given kinds under `root`, in tree order (none without a root).
inline QStringList visibleTexts(QQuickItem *root, std::initializer_list<const char *> kinds = {"QQuickText"})
{
    QStringList out;
    const auto collect = [&](const auto &self, QQuickItem *item) -> void {
        if (!item->isVisible())
            return;
        for (const char *kind : kinds) {
            if (item->inherits(kind)) {
                out << item->property("text").toString();
                break;
            }
        }
        for (QQuickItem *child : item->childItems())
            self(self, child);
    };
    if (root)
        collect(collect, root);
    return out;
}

// The messages of the toasts the app shows now.
inline QStringList toastMessages()
{
    QStringList out;
    for (const QVariant &t : di().get<ToastCenter>().toasts())
        out << t.toMap().value(QStringLiteral("message")).toString();
    return out;
}

// The row at the top of a list view: where the reader is.
inline int topRow(QQuickItem *list)
{
    int row = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 10),
                              Q_ARG(qreal, list->property("contentY").toReal() + 10));
    return row;
}

// A finger drags down from `at` by `distance` pixels in steps of 10, as a pull to refresh does.
inline void pullDown(QWindow *window, QPoint at, int distance)
{
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    for (int dy = 10; dy <= distance; dy += 10)
        QTest::mouseMove(window, at + QPoint(0, dy), 5);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(0, distance), 5);
}

// Scrolls `list` near its end, which asks for the next page (or `more` does, where the list does
// not ask by itself), and checks that the reader keeps their row when the rows arrive (`count`
// reaches `after`). Check QTest::currentTestFailed() after it.
inline void keepsPlaceWhenAPageArrives(QQuickItem *list, const std::function<int()> &count, int after,
                                       const std::function<void()> &more = {})
{
    QTRY_VERIFY(list->property("contentHeight").toReal() > list->height() + 300);
    const qreal place =
        list->property("contentHeight").toReal() + list->property("originY").toReal() - list->height() - 100;
    list->setProperty("contentY", place);
    QTest::qWait(100);
    const int top = topRow(list);
    QVERIFY(top > 0);
    if (more)
        more();
    QTRY_COMPARE(count(), after);
    QTest::qWait(100);
    QCOMPARE(topRow(list), top);
}

} // namespace Screen
