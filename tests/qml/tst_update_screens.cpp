#include "app/composition.h"
#include "core/di/registry.h"
#include "features/app/language_manager.h"
#include "features/update/update_cubit.h"
#include "features/update/update_dialogs.h"
#include "platform/preferences.h"
#include "screen_app.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

using Screen::find;
using Screen::visibleTexts;

class ScriptedUpdates final : public DesktopUpdateService {
public:
    std::optional<DesktopUpdateInfo> offer;
    int installs = 0;
    QCoro::Task<std::optional<DesktopUpdateInfo>> check(std::optional<QString>) override
    {
        std::optional<DesktopUpdateInfo> answer = offer;
        co_return answer;
    }
    QCoro::Task<bool> isDownloaded(DesktopUpdateInfo) override { co_return false; }
    QCoro::Task<DownloadResult> download(std::function<void(UpdateDownloadProgress)> progress,
                                         std::shared_ptr<CancelToken>) override
    {
        progress({1536, 1048576});
        co_return DownloadEnd::Completed;
    }
    QCoro::Task<InstallResult> install() override
    {
        ++installs;
        co_return InstallResult{};
    }
};

QString text(QQuickItem *root, const QString &name)
{
    QQuickItem *item = find(root, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

void clickAction(QQuickItem *root, int index)
{
    QQuickItem *button = find(find(root, QStringLiteral("updateDialog")), QStringLiteral("dialogAction%1").arg(index));
    QVERIFY(button);
    QMetaObject::invokeMethod(button, "clicked");
}

DesktopUpdateInfo release(bool forced, const QString &notes = QStringLiteral("<ul><li>Faster</li></ul>"))
{
    return {QStringLiteral("1.4.0"), QStringLiteral("57"), notes, forced, 1048576};
}

} // namespace

class TstUpdateScreens final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<Preferences> m_prefs;
    ScriptedUpdates m_service;
    ManualClock m_clock;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;

    QQuickItem *show(const QString &qml)
    {
        QQmlComponent c(m_engine.get());
        c.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/tst_update_screens/Host.qml")));
        auto *item = qobject_cast<QQuickItem *>(c.create());
        if (!item) {
            qWarning() << c.errorString();
            return nullptr;
        }
        item->setParentItem(m_window->contentItem());
        item->setSize(QSizeF(900, 700));
        return item;
    }

    UpdateCubit &cubit() { return di().get<UpdateCubit>(); }

    // For looking at the screens by hand: ORVA_SCREENSHOT_DIR=... under a real display server.
    void snap(const QString &name)
    {
        const QString dir = qEnvironmentVariable("ORVA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(300);
        m_window->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    UpdateDialogs &dialogs() { return di().get<UpdateDialogs>(); }

private Q_SLOTS:
    void initTestCase() { QCoro::Qml::registerTypes(); }

    void init()
    {
        m_prefs = std::make_unique<Preferences>(
            m_dir.filePath(QStringLiteral("p%1.ini").arg(QDateTime::currentMSecsSinceEpoch())));
        m_service.offer.reset();
        m_service.installs = 0;
        di().reset();
        composeShell(di());
        di().registerLazy<UpdateCubit>([this] { return std::make_shared<UpdateCubit>(*m_prefs, m_service, m_clock); });
        di().registerLazy<UpdateDialogs>(
            [] { return std::make_shared<UpdateDialogs>(di().get<UpdateCubit>(), di().get<ToastCenter>()); });
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        di().get<LanguageManager>().addEngine(m_engine.get());
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(900, 700);
        m_window->show();
        m_root =
            show(QStringLiteral("import QtQuick\nimport Orva\nItem {\n"
                                "  Column { width: 600; SoftwareUpdateGroup { objectName: \"group\"; width: 600 } }\n"
                                "  UpdateDialogHost {}\n  AppOverlayHost {}\n}\n"));
        QVERIFY(m_root);
    }

    void cleanup()
    {
        delete m_root;
        m_root = nullptr;
        m_window.reset();
        m_engine.reset();
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        di().reset();
    }

    void offerDownloadAndReady()
    {
        m_service.offer = release(false);
        await(cubit().check(false));
        dialogs().checkNow(QStringLiteral("ORVA VPN"), QStringLiteral("1.3.0")); // user-started: opens the dialog
        QTRY_VERIFY(dialogs().isOpen());
        QCOMPARE(text(m_root, "dialogTitle"), QStringLiteral("New Version Available"));
        QCOMPARE(text(m_root, "updateOffer"),
                 QStringLiteral("ORVA VPN 1.4.0 is available — you have 1.3.0. Download it now?"));
        QCOMPARE(text(m_root, "releaseNotes"), QStringLiteral("• Faster"));
        QVERIFY(find(m_root, "skipVersionLink")->isVisible());
        QVERIFY(visibleTexts(m_root).contains(QStringLiteral("Maybe Later")));

        // A second request while one is open returns at once and stacks nothing.
        auto second = dialogs().showUpdateDialog(QStringLiteral("ORVA VPN"), QStringLiteral("1.3.0"));
        QVERIFY(second.isReady());

        snap(QStringLiteral("update_offer_en"));
        clickAction(m_root, 1); // "Update Now"
        QTRY_COMPARE(cubit().phase(), UpdatePhase::ReadyToInstall);
        QVERIFY(dialogs().isOpen());
        QTRY_COMPARE(text(m_root, "updateStatus"), QStringLiteral("Ready to install"));
        QCOMPARE(text(m_root, "updateDetail"), QStringLiteral("1.0 MB"));
        QCOMPARE(text(m_root, "appUpdateTrailing"), QStringLiteral("Ready to install"));

        // The language follows at once, dialog and settings group alike.
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_COMPARE(text(m_root, "updateStatus"), QStringLiteral("Sẵn sàng cài đặt"));
        QCOMPARE(text(m_root, "dialogTitle"), QStringLiteral("Đã có phiên bản mới"));
        snap(QStringLiteral("update_ready_vi"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh_CN"));
        QTRY_COMPARE(text(m_root, "dialogTitle"), QStringLiteral("有新版本可用"));
        snap(QStringLiteral("update_ready_zh"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));

        clickAction(m_root, 1); // "Install and Relaunch", no VPN running
        QTRY_COMPARE(m_service.installs, 1);

        // Tapping outside closes a dialog that is not forced.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(880, 680));
        QTRY_VERIFY(!dialogs().isOpen());
    }

    void forcedOfferCannotBeDismissed()
    {
        m_service.offer = release(true, QStringLiteral("<p> </p>"));
        await(cubit().check(false));
        auto open = dialogs().showUpdateDialog(QStringLiteral("ORVA VPN"), QStringLiteral("1.3.0"));
        QTRY_VERIFY(dialogs().isOpen());
        QCOMPARE(text(m_root, "dialogTitle"), QStringLiteral("Update Required"));
        QVERIFY(!find(m_root, "skipVersionLink")->isVisible());
        QVERIFY(!find(m_root, "whatsNewHeading")->isVisible()); // notes of tags and spaces only
        QVERIFY(!visibleTexts(m_root).contains(QStringLiteral("Maybe Later")));
        QVERIFY(!dialogs().dismissible());
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(880, 680));
        QTest::qWait(20);
        QVERIFY(dialogs().isOpen());
        QVERIFY(!open.isReady());
        dialogs().dialogClosed();
        QTRY_VERIFY(open.isReady());
    }

    void skipClosesAndSettingsGroup()
    {
        QCOMPARE(text(m_root, "appUpdateTrailing"), QStringLiteral("Check now"));
        QVERIFY(visibleTexts(m_root).contains(QStringLiteral("Current version — (build —) · Never checked")));

        m_service.offer = release(false);
        await(cubit().check(false));
        auto open = dialogs().showUpdateDialog(QStringLiteral("ORVA VPN"), QStringLiteral("1.3.0"));
        QTRY_VERIFY(dialogs().isOpen());
        cubit().skipCurrentVersion();
        QTRY_VERIFY(!dialogs().isOpen()); // idle closes the dialog
        QTRY_VERIFY(open.isReady());

        // Nothing new: a user-started check says so in a toast.
        m_service.offer.reset();
        await(dialogs().runDesktopUpdateCheck(QStringLiteral("ORVA VPN"), QStringLiteral("1.3.0")));
        QCOMPARE(di().get<ToastCenter>().toasts().last().toMap().value(QStringLiteral("message")).toString(),
                 QStringLiteral("You're on the latest version"));
        QVERIFY(!dialogs().isOpen());
        QVERIFY(visibleTexts(m_root).join(QLatin1Char('\n')).contains(QStringLiteral("Last checked ")));

        QQuickItem *sw = find(m_root, "autoCheckSwitch");
        QVERIFY(sw);
        QVERIFY(sw->property("checked").toBool());
        cubit().setAutoCheck(false);
        QTRY_VERIFY(!sw->property("checked").toBool());
    }
};

QTEST_MAIN(TstUpdateScreens)
#include "tst_update_screens.moc"
