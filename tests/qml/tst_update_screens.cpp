/*
 * Runs the desktop update dialog, its settings group and the toasts in a real QML scene while a
 * scripted service answers in place of a feed, a download and an installer. Before each case
 * init() empties the registry, composes the shell and update parts, and registers an UpdateCubit
 * over the test's own preferences, service and clock, and only then loads the QML. A case sets the
 * script's fields, drives the cubit or the dialog opener, and reads the screen by object name.
 * Dialog and settings group show the same cubit, so one step can be checked in both. Most screen
 * checks poll, because coroutines and bindings finish in later turns of the event loop.
 */
#include "app/composition.h"
#include "app/update_composition.h"
#include "connect_road_rig.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "features/update/update_cubit.h"
#include "features/update/update_dialogs.h"
#include "platform/preferences.h"
#include "screen_rig.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QCoroSignal>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// References the statically linked QML module's plugin; without it the linker may drop the plugin,
// and the types named in the loadRoot() string could not be resolved.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

using Screen::find;
using Screen::visibleTexts;

// Answers each call of the update service from plain fields, so a case decides the outcome by
// setting them before it acts. The fields keep their values between calls; only the assignment in
// init() puts them back to their defaults.
class ScriptedUpdates final : public DesktopUpdateService {
public:
    // Empty means that no newer release exists.
    std::optional<DesktopUpdateInfo> offer;
    bool failCheck = false;
    // Holds either an end state or, through std::unexpected, an error text that the failure view
    // shows word for word.
    DownloadResult downloadEnd = DownloadEnd::Completed;
    bool holdDownload = false;       // the transfer waits for its token to be cancelled
    QPointer<CancelToken> holdCheck; // while set and not cancelled, check() waits for it
    // Shared with the caller, so a test can still ask whether the token was cancelled after the
    // transfer has ended.
    std::shared_ptr<CancelToken> lastToken;
    int installs = 0;
    std::function<void()> onInstall; // sees the world as the installer would start in it
    QCoro::Task<std::optional<DesktopUpdateInfo>> check(std::optional<QString>) override
    {
        // The state is tested before waiting, because a signal emitted earlier would never resume
        // the coroutine. The QPointer turns null when the gate is destroyed, which also lets the
        // check through.
        if (holdCheck && !holdCheck->isCancelled())
            co_await qCoro(holdCheck.data(), &CancelToken::cancelled);
        // Comes after the wait, so a failing check can be held open as well.
        if (failCheck)
            throw std::runtime_error("feed unreadable");
        // The answer is a copy and `offer` stays set, so the check that "Retry" starts finds the
        // same release again.
        std::optional<DesktopUpdateInfo> answer = offer;
        co_return answer;
    }
    QCoro::Task<bool> isDownloaded(DesktopUpdateInfo) override { co_return false; }
    QCoro::Task<DownloadResult> download(std::function<void(UpdateDownloadProgress)> progress,
                                         std::shared_ptr<CancelToken> cancel) override
    {
        lastToken = cancel;
        progress({1536, 1048576});
        if (holdDownload) {
            // As in check(), a token that is already cancelled must not be waited for. A held
            // transfer has no other end than cancellation.
            if (!cancel->isCancelled())
                co_await qCoro(cancel.get(), &CancelToken::cancelled);
            co_return DownloadEnd::Cancelled;
        }
        DownloadResult end = downloadEnd;
        co_return end;
    }
    QCoro::Task<InstallResult> install() override
    {
        // No suspension lies between the count and the hook, so a test that sees the count at 1
        // can rely on the hook having run.
        ++installs;
        if (onInstall)
            onInstall();
        co_return InstallResult{};
    }
};

// A missing item gives a marker with its name instead of an empty string, so a failed comparison
// tells which item was not found.
QString text(QQuickItem *root, const QString &name)
{
    QQuickItem *item = find(root, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

// Searches inside the named dialog, because the update dialog and the confirmation over it both
// number their buttons from dialogAction0. In these dialogs 0 is the declining button and 1 the
// one that goes ahead. The signal is invoked directly, so position and window exposure play no
// part.
void clickAction(QQuickItem *root, int index, const char *dialog = "updateDialog")
{
    QQuickItem *button = find(find(root, QString::fromLatin1(dialog)), QStringLiteral("dialogAction%1").arg(index));
    QVERIFY(button);
    QMetaObject::invokeMethod(button, "clicked");
}

// The confirmation the update dialog asks over itself (the overlay host's dialog layer).
QQuickItem *confirmation(QQuickItem *root)
{
    // Yields null while no confirmation is open, which the cases use to wait for it to close.
    return find(find(root, QStringLiteral("appDialogLayer")), QStringLiteral("appDialog"));
}

// The size of 1048576 bytes is 1024 × 1024, printed as "1.0 MB"; the default notes appear as "•
// Faster".
DesktopUpdateInfo release(bool forced, const QString &notes = QStringLiteral("<ul><li>Faster</li></ul>"))
{
    return {QStringLiteral("1.4.0"), QStringLiteral("57"), notes, forced, 1048576};
}

} // namespace

class TstUpdateScreens final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The cubit is built over this object, so it is replaced only in init(), after cleanup() has
    // emptied the registry.
    std::unique_ptr<Preferences> m_prefs;
    ScriptedUpdates m_service;
    ManualClock m_clock;
    // The client here is this test's own composition; the rig holds the engine, root and window.
    Screen::Rig m_screen{QStringLiteral("tst_update_screens"), {900, 700}};
    // Borrowed from m_screen and set to null when that is closed, so no item of an earlier case is
    // reached by mistake.
    QQuickItem *m_root = nullptr;

    UpdateCubit &cubit() { return di().get<UpdateCubit>(); }

    // For looking at the screens by hand: ORVA_SCREENSHOT_DIR=... under a real display server.
    void snap(const QString &name)
    {
        const QString dir = qEnvironmentVariable("ORVA_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Leaves time for running transitions before the window is grabbed.
        QTest::qWait(300);
        m_screen.window()->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    UpdateDialogs &dialogs() { return di().get<UpdateDialogs>(); }

private Q_SLOTS:
    // Makes QCoro's task type known to QML, which must happen before any QML calls a method that
    // returns a task.
    void initTestCase() { QCoro::Qml::registerTypes(); }

    void init()
    {
        // A new file name for each case keeps a skipped version or a switched-off automatic check
        // from being read by the next one.
        m_prefs = std::make_unique<Preferences>(
            m_dir.filePath(QStringLiteral("p%1.ini").arg(QDateTime::currentMSecsSinceEpoch())));
        m_service = ScriptedUpdates();
        di().reset();
        composeShell(di());
        // The product's dialog opener, VPN control included; the holder over the scripted service.
        composeUpdate(di());
        // Registered after composeUpdate(), so this holder is the one that stands, and before
        // loadRoot(), so the QML finds it on first use.
        di().registerLazy<UpdateCubit>([this] { return std::make_shared<UpdateCubit>(*m_prefs, m_service, m_clock); });
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        // The overlay host is declared last and therefore drawn above the update dialog, where the
        // confirmation has to appear. The settings group has a name of its own so that one case
        // can delete it alone.
        m_root =
            m_screen.loadRoot("Item { width: 900; height: 700\n"
                              "  Column { width: 600; SoftwareUpdateGroup { objectName: \"group\"; width: 600 } }\n"
                              "  UpdateDialogHost {}\n  AppOverlayHost {}\n}\n");
        QVERIFY(m_root);
        m_screen.show();
    }

    void cleanup()
    {
        // The scene goes first, while the holders it uses still exist. The language is restored
        // next, because its manager lives in the registry that is emptied last.
        m_screen.close();
        m_root = nullptr;
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        di().reset();
    }

    // Names and versions are outside text: one holding a placeholder is shown as it is.
    void offerShowsNamesHoldingPlaceholders()
    {
        m_service.offer = release(false);
        await(cubit().check(false));
        dialogs().checkNow(QStringLiteral("ORVA %2 %3"), QStringLiteral("1.3.0"));
        QTRY_VERIFY(dialogs().isOpen());
        // If the sentence were filled by chained arg() calls, the "%2" inside the name could be
        // taken for the place of a later value. The expected text has the name untouched beside
        // 1.4.0 and 1.3.0.
        QCOMPARE(text(m_root, "updateOffer"),
                 QStringLiteral("ORVA %2 %3 1.4.0 is available — you have 1.3.0. Download it now?"));
        clickAction(m_root, 0);
        QTRY_VERIFY(!dialogs().isOpen());
    }

    // Follows one dialog through offer, download, readiness and install, with the settings group
    // and two language changes checked on the way.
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
        // Polled because the text follows the phase a little later; once it is there, the detail
        // below can be compared directly.
        QTRY_COMPARE(text(m_root, "updateStatus"), QStringLiteral("Ready to install"));
        QCOMPARE(text(m_root, "updateDetail"), QStringLiteral("1.0 MB"));
        // The offer has left the dialog for the progress; its texts are gone from the screen.
        QVERIFY(!find(m_root, "updateOffer"));
        QVERIFY(!visibleTexts(m_root).contains(QStringLiteral("Skip this version")));
        QVERIFY(Screen::shown(find(m_root, "updateProgressBar")));
        // This text belongs to the settings group behind the dialog and shows that both follow the
        // same phase.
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
        QTest::mouseClick(m_screen.window(), Qt::LeftButton, {}, QPoint(880, 680));
        QTRY_VERIFY(!dialogs().isOpen());
    }

    void forcedOfferCannotBeDismissed()
    {
        // Once tags and spaces are removed nothing is left of these notes, so the "what's new"
        // heading has to stay hidden.
        m_service.offer = release(true, QStringLiteral("<p> </p>"));
        await(cubit().check(false));
        auto open = dialogs().showUpdateDialog(QStringLiteral("ORVA VPN"), QStringLiteral("1.3.0"));
        QTRY_VERIFY(dialogs().isOpen());
        QCOMPARE(text(m_root, "dialogTitle"), QStringLiteral("Update Required"));
        QVERIFY(!find(m_root, "skipVersionLink")->isVisible());
        QVERIFY(!find(m_root, "whatsNewHeading")->isVisible()); // notes of tags and spaces only
        QVERIFY(!visibleTexts(m_root).contains(QStringLiteral("Maybe Later")));
        QVERIFY(!dialogs().dismissible());
        QTest::mouseClick(m_screen.window(), Qt::LeftButton, {}, QPoint(880, 680));
        // The click gets time to take effect first. Polling would prove nothing here, since
        // isOpen() is true from the start.
        QTest::qWait(20);
        QVERIFY(dialogs().isOpen());
        QVERIFY(!open.isReady());
        // Ends the dialog from the C++ side, as the user has no way to; the task held in `open`
        // finishes only then.
        dialogs().dialogClosed();
        QTRY_VERIFY(open.isReady());
    }

    void installWhileVpnActive_data()
    {
        QTest::addColumn<bool>("connecting"); // else connected
        QTest::newRow("connected") << false;
        QTest::newRow("connecting") << true;
    }

    void installWhileVpnActive()
    {
        QFETCH(bool, connecting);
        // The rig owns its ConnectCubit, so the registry receives it through a shared_ptr with an
        // empty deleter and it is not deleted twice. That entry is valid only as long as this
        // function runs.
        ConnectRoad::RoadRig rig;
        QVERIFY(rig.setUp());
        // The product's VPN control reaches the real controller over the stand-in core.
        di().registerReady<ConnectCubit>(std::shared_ptr<ConnectCubit>(rig.cubit.get(), [](ConnectCubit *) {}));
        // Stays empty in the "connected" row. In the other row it keeps the running attempt, so
        // that it can be awaited before the rig goes away.
        std::optional<QCoro::Task<>> attempt;
        if (connecting) {
            // The tunnel configuration takes its time: the attempt stays in "connecting".
            rig.service.on("GET", QStringLiteral("/sub/config"),
                           FakeService::Reply::raw(rig.configText(), 200, "application/json").after(1500));
            // The task starts at once and is not awaited. All steps up to the status check after
            // "Maybe Later" have to fit into the 1500 ms by which the configuration is delayed.
            attempt.emplace(rig.cubit->connect());
            QTRY_COMPARE(rig.cubit->state().status, ConnectStatus::Connecting);
        } else {
            await(rig.cubit->connect());
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
            // Shows that the proxy really was on, which gives the value of 0 at install time its
            // meaning.
            QCOMPARE(rig.record().proxyEnable, 1);
        }
        struct Seen {
            ConnectStatus status;
            bool coreRunning;
            std::optional<int> proxyEnable;
        };
        std::optional<Seen> atInstall;
        // The hook refers to locals of this function but is stored in m_service; init() replaces
        // the service before another case could call it.
        m_service.onInstall = [&] {
            atInstall = Seen{rig.cubit->state().status, rig.coreRunning(), rig.record().proxyEnable};
        };

        m_service.offer = release(false);
        await(cubit().check(false));
        // Downloads without the dialog, which therefore opens directly on the install step.
        await(cubit().startDownloadAsync());
        QCOMPARE(cubit().phase(), UpdatePhase::ReadyToInstall);
        auto open = dialogs().showUpdateDialog(QStringLiteral("ORVA VPN"), QStringLiteral("1.3.0"));
        QTRY_VERIFY(dialogs().isOpen());

        // "Install and Relaunch" asks first; "Maybe Later" leaves everything as it was.
        clickAction(m_root, 1);
        QTRY_VERIFY(confirmation(m_root));
        QCOMPARE(text(confirmation(m_root), "dialogTitle"), QStringLiteral("VPN is connected"));
        QCOMPARE(
            text(confirmation(m_root), "dialogMessage"),
            QStringLiteral("Installing the update will disconnect your VPN. You can reconnect once the app restarts."));
        QCOMPARE(find(confirmation(m_root), "dialogAction0")->property("label").toString(),
                 QStringLiteral("Maybe Later"));
        QCOMPARE(find(confirmation(m_root), "dialogAction1")->property("label").toString(),
                 QStringLiteral("Disconnect & Install"));
        // The layer has to be named, since the update dialog underneath has a button 0 too.
        clickAction(m_root, 0, "appDialogLayer");
        QTRY_VERIFY(!confirmation(m_root));
        // Gives an install started by mistake the time to show up in the count.
        QTest::qWait(50);
        QCOMPARE(m_service.installs, 0);
        QCOMPARE(cubit().phase(), UpdatePhase::ReadyToInstall);
        QVERIFY(dialogs().isOpen());
        QCOMPARE(rig.cubit->state().status, connecting ? ConnectStatus::Connecting : ConnectStatus::Connected);

        // "Disconnect & Install": the VPN is stopped (or the attempt cancelled) and the proxy
        // cleared before the installer starts.
        clickAction(m_root, 1);
        QTRY_VERIFY(confirmation(m_root));
        clickAction(m_root, 1, "appDialogLayer");
        QTRY_COMPARE(m_service.installs, 1);
        QVERIFY(atInstall);
        QCOMPARE(atInstall->status, ConnectStatus::Disconnected);
        QVERIFY(!atInstall->coreRunning);
        // A proxy value that is absent counts as off, just like 0.
        QCOMPARE(atInstall->proxyEnable.value_or(0), 0);
        if (attempt)
            await(std::move(*attempt));
        dialogs().dialogClosed();
    }

    // Walks one dialog through failure, retry, a cancelled download and a second failure, so each
    // view is reached from the one before it.
    void failureViews()
    {
        // A failed download: "Update failed" with the error text, "Cancel" and "Retry".
        m_service.offer = release(false);
        m_service.downloadEnd = std::unexpected(QStringLiteral("Bad state: signature check failed for https://x"));
        await(cubit().check(false));
        auto open = dialogs().showUpdateDialog(QStringLiteral("ORVA VPN"), QStringLiteral("1.3.0"));
        QTRY_VERIFY(dialogs().isOpen());
        clickAction(m_root, 1); // "Update Now"
        QTRY_COMPARE(cubit().phase(), UpdatePhase::Failed);
        QTRY_COMPARE(text(m_root, "dialogTitle"), QStringLiteral("Update failed"));
        QCOMPARE(text(m_root, "updateFailedText"), QStringLiteral("Something went wrong. You can try again."));
        QCOMPARE(text(m_root, "updateErrorText"), QStringLiteral("Bad state: signature check failed for https://x"));
        const QStringList shown = visibleTexts(find(m_root, "updateDialog"));
        QVERIFY(shown.contains(QStringLiteral("Cancel")));
        QVERIFY(shown.contains(QStringLiteral("Retry")));

        // "Retry" checks again and offers the release anew.
        clickAction(m_root, 1);
        // The scripted offer is still set, so the repeated check ends in the same release.
        QTRY_COMPARE(cubit().phase(), UpdatePhase::Available);
        QVERIFY(!cubit().userInitiated());
        QTRY_COMPARE(text(m_root, "dialogTitle"), QStringLiteral("New Version Available"));
        QVERIFY(dialogs().isOpen());

        // "Cancel" during the download goes back to the same offer and ends the transfer.
        m_service.holdDownload = true;
        clickAction(m_root, 1); // "Update Now"
        QTRY_COMPARE(text(m_root, "updateStatus"), QStringLiteral("Downloading update…"));
        // The one progress report is 1536 of 1048576 bytes: 1.5 KB is rounded to 2, and about 0.15
        // percent to 0.
        QCOMPARE(text(m_root, "updateDetail"), QStringLiteral("2 KB / 1.0 MB · 0%"));
        // filter() matches parts of texts, so a count of one means that no button of another view
        // is left on screen.
        QCOMPARE(visibleTexts(find(m_root, "updateDialog")).filter(QStringLiteral("Cancel")).size(), 1);
        clickAction(m_root, 0);
        QTRY_COMPARE(cubit().phase(), UpdatePhase::Available);
        // The transfer itself was told to stop; the view did not merely change.
        QVERIFY(m_service.lastToken->isCancelled());
        QTRY_COMPARE(text(m_root, "updateOffer"),
                     QStringLiteral("ORVA VPN 1.4.0 is available — you have 1.3.0. Download it now?"));
        QVERIFY(dialogs().isOpen());

        // Back to the failure: its "Cancel" closes the dialog.
        m_service.holdDownload = false;
        // Only the hold was lifted. downloadEnd still carries the error, so this download fails
        // again.
        clickAction(m_root, 1);
        QTRY_COMPARE(text(m_root, "dialogTitle"), QStringLiteral("Update failed"));
        clickAction(m_root, 0);
        QTRY_VERIFY(!dialogs().isOpen());
        QTRY_VERIFY(open.isReady());
    }

    void checkToastOutlivesTheScreen_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::newRow("up to date") << false << QStringLiteral("You're on the latest version")
                                    << int(ToastCenter::Kind::Success);
        QTest::newRow("failed") << true << QStringLiteral("Failed to check for updates")
                                << int(ToastCenter::Kind::Error);
    }

    void checkToastOutlivesTheScreen()
    {
        QFETCH(bool, fails);
        QFETCH(QString, message);
        QFETCH(int, kind);
        // A token used as a gate: cancelling it lets the held check go on. It lives on the stack,
        // and the service's QPointer clears itself when it goes.
        CancelToken gate;
        m_service.holdCheck = &gate;
        m_service.failCheck = fails;
        QSignalSpy shownSpy(&di().get<ToastCenter>(), &ToastCenter::shown);

        // "Check now" in the settings group, then the user leaves the screen before the answer.
        QQuickItem *row = find(m_root, "appUpdateRow");
        QVERIFY(row);
        QMetaObject::invokeMethod(row, "tapped");
        QTRY_COMPARE(cubit().phase(), UpdatePhase::Checking);
        // Deleted on the spot rather than later, so the row that started the check is gone before
        // the answer arrives. The toast must then come from something that outlives the screen.
        delete find(m_root, "group");
        QVERIFY(!find(m_root, "appUpdateRow"));
        gate.cancel();

        QTRY_COMPARE(shownSpy.count(), 1);
        // The signal's second argument is the kind and its third the message.
        QCOMPARE(shownSpy.at(0).at(1).value<ToastCenter::Kind>(), ToastCenter::Kind(kind));
        QCOMPARE(shownSpy.at(0).at(2).toString(), message);
        QTRY_VERIFY(visibleTexts(find(m_root, "appToastOverlay")).contains(message));
        QVERIFY(!dialogs().isOpen());
    }

    void skipClosesAndSettingsGroup()
    {
        QCOMPARE(text(m_root, "appUpdateTrailing"), QStringLiteral("Check now"));
        // The preferences are new and no check has run, hence "Never checked".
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
        // The time after the prefix varies, so a part is searched in the joined text; contains()
        // on the list itself would compare whole entries.
        QVERIFY(visibleTexts(m_root).join(QLatin1Char('\n')).contains(QStringLiteral("Last checked ")));

        QQuickItem *sw = find(m_root, "autoCheckSwitch");
        QVERIFY(sw);
        QVERIFY(sw->property("checked").toBool());
        // Changed in the cubit, not on the switch, to show that the switch follows the stored
        // setting.
        cubit().setAutoCheck(false);
        QTRY_VERIFY(!sw->property("checked").toBool());
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstUpdateScreens)
#include "tst_update_screens.moc"
