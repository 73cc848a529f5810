#pragma once

// The one place a screen test makes its client, QML engine, page and window, and takes them down.
// The order of the teardown is the point: the page goes first (its holders and QPointers still see
// a live engine and a live registry), then the window it was shown in, then the engine, and the
// client's object graph last, so nothing a page holds outlives what it points at.

#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "screen_app.h"

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace Screen {

// Whether the page's texts follow a language switch (the engine is the language manager's) or stay.
enum class Language { Fixed, Follows };

class Rig final {
public:
    // `test` names the QML sources for messages; `size` is the page's (and the window's) size.
    explicit Rig(QString test, QSize size = {900, 700}, Language language = Language::Follows)
        : m_test(std::move(test)), m_size(size), m_language(language)
    {
    }
    ~Rig() { stop(); }
    Q_DISABLE_COPY_MOVE(Rig)

    // The client over `external`, or over a stand-in service of its own; any page shown before goes.
    ScreenApp &start(FakeService *external = nullptr)
    {
        stop();
        m_app = std::make_unique<ScreenApp>(external);
        return *m_app;
    }

    // Takes down the page, window and engine, then the client.
    void stop()
    {
        close();
        m_app.reset();
    }

    // Takes down the page, its window and its engine; the client stays.
    void close()
    {
        m_root.reset();
        m_window.reset();
        m_engine.reset();
    }

    // Takes down the page alone, before something it points at that the test owns.
    void dropPage() { m_root.reset(); }

    // A fresh engine showing `page` (QML lines) in an Item of `size` (the rig's size when none) with
    // the app's overlay host above it. The page is the root's first child item (none, with the QML
    // error logged, when it does not load).
    QQuickItem *load(const QByteArray &page, QSize size = {})
    {
        if (!size.isValid())
            size = m_size;
        if (!makeRoot("Item { width: " + QByteArray::number(size.width()) + "; height: " +
                      QByteArray::number(size.height()) + "\n" + page + "\nAppOverlayHost { anchors.fill: parent }\n}"))
            return nullptr;
        return m_root->findChildren<QQuickItem *>().value(0);
    }

    // As load(), and shows the root in a window of the rig's size.
    QQuickItem *loadShown(const QByteArray &page)
    {
        QQuickItem *item = load(page);
        if (m_root)
            show();
        return item;
    }

    // A fresh engine showing the router's view (objectName "routerView") under `above` (QML lines,
    // e.g. a splash) and the app's overlay host; false, with the QML error logged, when it does not
    // load.
    bool loadRouter(const QByteArray &above = {})
    {
        return makeRoot("Item { width: " + QByteArray::number(m_size.width()) +
                        "; height: " + QByteArray::number(m_size.height()) +
                        "\nRouterView { objectName: \"routerView\"; anchors.fill: parent }\n" + above +
                        "\nAppOverlayHost { anchors.fill: parent }\n}");
    }

    // The page the router's view shows now.
    QQuickItem *routerPage() const
    {
        auto *view = m_root ? m_root->findChild<QQuickItem *>(QStringLiteral("routerView")) : nullptr;
        return view ? view->property("currentPage").value<QQuickItem *>() : nullptr;
    }

    // Runs on every fresh engine before the page is made (e.g. a test's probe as a context property).
    void onEngine(std::function<void(QQmlEngine &)> prepare) { m_prepare = std::move(prepare); }

    // A fresh engine making `item` (a root item's QML, under the QtQuick and Orva imports) as the
    // root with the `initial` properties; none, with the QML error logged, when it does not load.
    QQuickItem *loadRoot(const QByteArray &item, const QVariantMap &initial = {})
    {
        return makeRoot(item, initial) ? rootItem() : nullptr;
    }

    // Puts the loaded root in a fresh window of `size` (the rig's size when none) and shows it.
    QQuickWindow *show(QSize size = {})
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(size.isValid() ? size : m_size);
        if (QQuickItem *item = rootItem())
            item->setParentItem(m_window->contentItem());
        m_window->show();
        return m_window.get();
    }

    ScreenApp &app() { return *m_app; }
    bool started() const { return m_app != nullptr; }
    QQmlEngine *engine() const { return m_engine.get(); }
    QObject *root() const { return m_root.get(); }
    QQuickItem *rootItem() const { return qobject_cast<QQuickItem *>(m_root.get()); }
    QQuickWindow *window() const { return m_window.get(); }

private:
    bool makeRoot(const QByteArray &item, const QVariantMap &initial = {})
    {
        close();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/")); // where the static module keeps its qmldir
        if (m_language == Language::Follows)
            di().get<LanguageManager>().addEngine(m_engine.get());
        if (m_prepare)
            m_prepare(*m_engine);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport Orva\n" + item, QUrl(QStringLiteral("qrc:/%1/Root.qml").arg(m_test)));
        m_root.reset(component.createWithInitialProperties(initial));
        if (!m_root)
            qWarning() << component.errorString();
        return m_root != nullptr;
    }

    QString m_test;
    QSize m_size;
    Language m_language;
    std::function<void(QQmlEngine &)> m_prepare;
    // Declared in the reverse of the teardown order, so the destructor keeps it too.
    std::unique_ptr<ScreenApp> m_app;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_root;
};

} // namespace Screen
