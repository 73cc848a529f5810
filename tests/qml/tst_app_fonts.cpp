#include "app/app_startup.h"
#include "shared/kit_fonts.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

// Runs in a process of its own: nothing may have installed the fonts before the root view loads.
class TestAppFonts final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstScreenUsesTheBundledFont()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Root.qml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A first screen whose text asks nothing of the theme, as most of the client's texts.
        f.write("import QtQuick\nimport QtQuick.Window\n"
                "Window { width: 200; height: 100; Text { objectName: \"first\"; text: \"Xin chào\" } }\n");
        f.close();

        QQmlApplicationEngine engine;
        AppStartup::loadRootView(engine, QUrl::fromLocalFile(path));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *text = engine.rootObjects().constFirst()->findChild<QQuickItem *>(QStringLiteral("first"));
        QVERIFY(text);
        QVERIFY(!KitFonts::textFamily().isEmpty());
        QCOMPARE(text->property("font").value<QFont>().family(), KitFonts::textFamily());
    }
};

QTEST_MAIN(TestAppFonts)
#include "tst_app_fonts.moc"
