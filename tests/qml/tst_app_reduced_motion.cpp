#include "app/composition.h"
#include "core/di/registry.h"
#include "platform/reduced_motion.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {
void writeAnimations(const QString &folder, bool on)
{
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(QStringLiteral("settings.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(on ? "[Settings]\ngtk-enable-animations=true\n" : "[Settings]\ngtk-enable-animations=false\n");
}
} // namespace

// The desktop's animation setting, changed while the splash is shown, reaches the splash at once.
class TestAppReducedMotion final : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private Q_SLOTS:
    void initTestCase()
    {
        // Before the setting is first read: the process's desktop settings live in a folder of ours.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        composeShell(di());
    }

    void splashFollowsAChangeWhileShown()
    {
        const QString gtk = QDir(m_config.path()).filePath(QStringLiteral("gtk-3.0"));
        writeAnimations(gtk, true);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/Orva/features/splash/SplashStage.qml")));
        std::unique_ptr<QObject> stage(c.create());
        QVERIFY2(stage, qPrintable(c.errorString()));
        QVERIFY(!stage->property("reducedMotion").toBool());

        writeAnimations(gtk, false);
        QTRY_VERIFY(stage->property("reducedMotion").toBool());
        // Motion stops: the intro stands at its end and the rings no longer pulse.
        QCOMPARE(stage->property("intro").toReal(), 1.0);
        const qreal pulse = stage->property("pulse").toReal();
        QTest::qWait(100);
        QCOMPARE(stage->property("pulse").toReal(), pulse);

        // And back on, also when the file is replaced rather than written in place.
        QFile::remove(QDir(gtk).filePath(QStringLiteral("settings.ini")));
        writeAnimations(gtk, true);
        QTRY_VERIFY(!stage->property("reducedMotion").toBool());
    }
};

QTEST_MAIN(TestAppReducedMotion)
#include "tst_app_reduced_motion.moc"
