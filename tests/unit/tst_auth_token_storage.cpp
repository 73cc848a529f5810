/*
 * Tests how sign-in tokens and remembered credentials are kept, withheld and wiped, and how the
 * user learns that settings cannot be saved. Most tests put a TokenStorage on an in-memory store
 * they also hold, so they can plant entries, make operations fail and read the journal of writes
 * and removals behind its back. Others use the real file store in a temporary folder to check
 * permissions, damaged files and unusable paths. Two kinds of outcome are kept apart throughout: a
 * store error, and a successful read that finds nothing. Start-up rules depend on order: origins
 * are set before foreign tokens are dropped, and the first-run flag is recorded only after a
 * complete wipe.
 */
#include "core/config/preference_keys.h"
#include "core/storage/token_storage.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "platform/secure_store_memory.h"
#include "shared/settings_save_notice.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TstAuthTokenStorage final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokens()
    {
        // The test shares ownership of the store with TokenStorage, so it can look at the raw
        // entries after each call.
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage ts(store);
        QVERIFY(!await(ts.hasToken()));
        QVERIFY(await(ts.saveTokens(QStringLiteral("a1"), QStringLiteral("r1"))));
        QVERIFY(await(ts.hasToken()));
        // Without a refresh token the stored one stays.
        QVERIFY(await(ts.saveTokens(QStringLiteral("a2"))));
        // Two dereferences are needed: the outer result says whether the store answered, the inner
        // optional whether there is an entry.
        QCOMPARE(**await(ts.readAccess()), QStringLiteral("a2"));
        QCOMPARE(**await(ts.readRefresh()), QStringLiteral("r1"));
        // This stores an empty access token, so hasToken has to judge the content and not just the
        // presence of the key.
        QVERIFY(await(ts.saveTokens(QString())));
        QVERIFY(!await(ts.hasToken())); // an empty token is no token

        QVERIFY(await(ts.saveCredentials(QStringLiteral("me@x.io"), QStringLiteral("pw"))));
        QVERIFY(await(ts.clearTokens()));
        // The raw entries are checked because hasToken was already false before the clearing and
        // would prove nothing here.
        QVERIFY(!store->entries.contains(TokenStorage::kAccessKey));
        QVERIFY(!store->entries.contains(TokenStorage::kRefreshKey));
        // clear leaves the remembered credentials alone.
        QCOMPARE(**await(ts.readSavedCredentials()),
                 (SavedCredentials{QStringLiteral("me@x.io"), QStringLiteral("pw")}));
    }

    // Tokens stay only with the origin that issued them; those stored before origins were
    // recorded count as the configured default address's.
    void tokensOfAnotherOriginAreDropped_data()
    {
        // Each row gives the origin stored with the tokens, the one in use now, and the one
        // assumed when none was stored. In the last row nothing is recorded, so the tokens count
        // as those of the production address; the local address is in use, and they are dropped.
        QTest::addColumn<QString>("recorded"); // "<none>": stored before origins were recorded
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("unrecorded");
        QTest::addColumn<bool>("dropped");
        // Origins are compared as scheme, host and explicit port, so the default port is written
        // out.
        const QString prod = QStringLiteral("https://api.example.com:443");
        const QString local = QStringLiteral("http://127.0.0.1:5000");
        QTest::newRow("same origin") << prod << prod << prod << false;
        QTest::newRow("another origin") << prod << local << prod << true;
        // The same host on port 5001 instead of 5000 is already another origin.
        QTest::newRow("another port") << QStringLiteral("http://127.0.0.1:5001") << local << prod << true;
        QTest::newRow("unrecorded, default address") << "<none>" << prod << prod << false;
        QTest::newRow("unrecorded, override in force") << "<none>" << local << prod << true;
    }

    void tokensOfAnotherOriginAreDropped()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, current);
        QFETCH(QString, unrecorded);
        QFETCH(bool, dropped);
        auto store = std::make_shared<InMemorySecureStore>();
        // The entries are planted directly, because saveTokens would record an origin of its own
        // and spoil the unrecorded rows.
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        store->entries.insert(TokenStorage::kRefreshKey, QStringLiteral("r"));
        if (recorded != QLatin1String("<none>"))
            store->entries.insert(TokenStorage::kOriginKey, recorded);
        TokenStorage ts(store);
        ts.setOrigins(current, unrecorded);
        const auto result = await(ts.dropTokensOfOtherOrigin());
        // First that the store answered, then the value inside: whether anything was dropped. A
        // false value is a normal outcome, not a failure.
        QVERIFY(result);
        QCOMPARE(*result, dropped);
        QCOMPARE(await(ts.hasToken()), !dropped);
        // The refresh token has to go together with the access token, since it could otherwise
        // still be sent to the wrong server.
        QCOMPARE(store->entries.contains(TokenStorage::kRefreshKey), !dropped);
    }

    void newTokensRecordTheirOrigin()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage ts(store);
        // The origin is reduced to a comparable form: scheme and host in lower case, the path cut
        // off, the port added. Without this, a mere difference in spelling would count as another
        // origin and sign the user out.
        ts.setOrigins(TokenStorage::originOf(QStringLiteral("HTTPS://Api.Example.com/api/v1")), QString());
        QCOMPARE(ts.origin(), QStringLiteral("https://api.example.com:443"));
        QVERIFY(await(ts.saveTokens(QStringLiteral("a"), QStringLiteral("r"))));
        // The record goes first, so no token is ever stored without it.
        QCOMPARE(store->journal.value(0), QStringLiteral("write ") + TokenStorage::kOriginKey);
        QCOMPARE(store->entries.value(TokenStorage::kOriginKey), QStringLiteral("https://api.example.com:443"));
        QVERIFY(await(ts.clearTokens()));
        // The record goes with the tokens, so it cannot be taken for the origin of later ones.
        QVERIFY(!store->entries.contains(TokenStorage::kOriginKey));
        QCOMPARE(TokenStorage::originOf(QStringLiteral("http://localhost")), QStringLiteral("http://localhost:80"));
        // A scheme other than http or https yields an empty origin.
        QCOMPARE(TokenStorage::originOf(QStringLiteral("ftp://x")), QString());
    }

    // Tokens of another origin that cannot be deleted are still never handed out.
    void undeletableForeignTokensAreWithheld()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        store->entries.insert(TokenStorage::kOriginKey, QStringLiteral("https://api.example.com:443"));
        TokenStorage ts(store);
        ts.setOrigins(QStringLiteral("http://127.0.0.1:5000"), QStringLiteral("https://api.example.com:443"));
        // Setting the origins alone withholds nothing; the token is still handed out until the
        // drop has been tried.
        QVERIFY(await(ts.hasToken()));
        store->setFailing(true);
        // This is a store error, not the answer "nothing dropped".
        QVERIFY(!await(ts.dropTokensOfOtherOrigin()));
        store->setFailing(false);
        // The store works again and the foreign token is still in it. The empty reads that follow
        // therefore come from what the failed drop left behind in this TokenStorage, not from the
        // store.
        QVERIFY(store->entries.contains(TokenStorage::kAccessKey));
        QVERIFY(!await(ts.hasToken()));
        QVERIFY(!await(ts.readAccess())->has_value());
        QVERIFY(!await(ts.readRefresh())->has_value());
        // A new sign-in of this origin is read again.
        QVERIFY(await(ts.saveTokens(QStringLiteral("b"))));
        QCOMPARE(**await(ts.readAccess()), QStringLiteral("b"));
    }

    void savedCredentialsNeedTheEmail()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage ts(store);
        // A password without an email is of no use, so it reads as no credentials at all, and an
        // empty email counts the same. The reverse is allowed: an email alone comes back with an
        // empty password.
        store->entries.insert(TokenStorage::kPasswordKey, QStringLiteral("pw"));
        QVERIFY(!await(ts.readSavedCredentials())->has_value());
        store->entries.insert(TokenStorage::kEmailKey, QString());
        QVERIFY(!await(ts.readSavedCredentials())->has_value());
        store->entries.insert(TokenStorage::kEmailKey, QStringLiteral("me@x.io"));
        store->entries.remove(TokenStorage::kPasswordKey);
        QCOMPARE(**await(ts.readSavedCredentials()), (SavedCredentials{QStringLiteral("me@x.io"), QString()}));
        QVERIFY(await(ts.clearCredentials()));
        QVERIFY(store->entries.isEmpty());
    }

    // Where no system secret store answers, the password is never written to our own file, and
    // one that an earlier version left there goes at the next read.
    void passwordOnlyInASecretStore()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        // Makes the memory store report that it is no system secret store, as the plain file store
        // would.
        store->secretStore = false;
        store->entries.insert(TokenStorage::kPasswordKey, QStringLiteral("old plain"));
        TokenStorage ts(store);
        // The save still succeeds: the email is kept, the new password is left out, and the old
        // one is deleted on the way.
        QVERIFY(await(ts.saveCredentials(QStringLiteral("me@x.io"), QStringLiteral("pw"))));
        QCOMPARE(store->entries.value(TokenStorage::kEmailKey), QStringLiteral("me@x.io"));
        QVERIFY(!store->entries.contains(TokenStorage::kPasswordKey));
        // The journal is checked too, because a password written and then removed would leave no
        // trace in the entries.
        QVERIFY(!store->journal.contains(QStringLiteral("write saved_password")));
        // Planted again, since the save above already removed it and the read path needs its own
        // check.
        store->entries.insert(TokenStorage::kPasswordKey, QStringLiteral("old plain"));
        // The old password is not handed out even by the read that deletes it.
        QCOMPARE(**await(ts.readSavedCredentials()), (SavedCredentials{QStringLiteral("me@x.io"), QString()}));
        QVERIFY(!store->entries.contains(TokenStorage::kPasswordKey));
    }

    // The real file store: no password in the file, and a damaged file kept aside is deleted when
    // the session ends (sign-out and account deletion clear the tokens).
    void fileStoreKeepsNoPasswordAndDropsTheDamagedFile()
    {
        QTemporaryDir dir;
        auto store = std::make_shared<FileSecureStore>(dir.filePath(QStringLiteral("secure")));
        TokenStorage ts(store);
        QVERIFY(await(ts.saveCredentials(QStringLiteral("me@x.io"), QStringLiteral("s3cret-pw"))));
        QFile f(store->filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The raw bytes are searched, so the password would be found wherever in the file it
        // stood.
        QVERIFY(!f.readAll().contains("s3cret-pw"));
        f.close();

        // Opening for writing empties the file, so the damaged text is its whole content.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{damaged");
        f.close();
        // The write cannot parse the file, so it moves it aside and starts a new one. The copy may
        // still hold old tokens, which is why clearTokens has to delete it as well.
        QVERIFY(await(ts.saveTokens(QStringLiteral("a"), QStringLiteral("r"))));
        QVERIFY(QFile::exists(store->damagedFilePath()));
        QVERIFY(await(ts.clearTokens()));
        QVERIFY(!QFile::exists(store->damagedFilePath()));
    }

    void storeErrors()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage ts(store);
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        store->setFailing(true);
        // Start-up, the gate and the router treat an unreadable store as signed out.
        QVERIFY(!await(ts.hasToken()));
        // Everything else reports the error to its caller.
        QVERIFY(!await(ts.readAccess()));
        QVERIFY(!await(ts.saveTokens(QStringLiteral("b"), QStringLiteral("r"))));
        QVERIFY(!await(ts.clearTokens()));
        QVERIFY(!await(ts.readSavedCredentials()));
        store->setFailing(false);
        // The failed save and the failed clearing left the stored token as it was.
        QCOMPARE(store->entries.value(TokenStorage::kAccessKey), QStringLiteral("a"));
    }

    // The secure store can outlive the preferences, for example when the app is removed and
    // installed again. A wipe therefore needs both signs of a first start: no run flag and no
    // other preference. The flag alone is not enough, since an older version that never set it
    // would lose its sign-in on update.
    void freshInstallWipe_data()
    {
        QTest::addColumn<bool>("hasRunBefore");
        QTest::addColumn<bool>("otherPrefs");
        QTest::addColumn<bool>("wiped");
        QTest::newRow("first start, empty preferences") << false << false << true;
        QTest::newRow("update from an older version") << false << true << false;
        QTest::newRow("ran before") << true << false << false;
    }
    void freshInstallWipe()
    {
        QFETCH(bool, hasRunBefore);
        QFETCH(bool, otherPrefs);
        QFETCH(bool, wiped);
        QTemporaryDir dir;
        Preferences prefs(dir.filePath(QStringLiteral("p.ini")));
        if (hasRunBefore)
            prefs.setBool(PrefKeys::hasRunBefore, true);
        if (otherPrefs)
            prefs.setString(PrefKeys::appLocale, QStringLiteral("vi"));
        auto store = std::make_shared<InMemorySecureStore>();
        // Six entries are planted, the legacy names among them. The origin is not, yet the wipe
        // asks for its removal too.
        for (const QString &k :
             {TokenStorage::kAccessKey, TokenStorage::kRefreshKey, TokenStorage::kEmailKey, TokenStorage::kPasswordKey,
              TokenStorage::kLegacyAccessKey, TokenStorage::kLegacyRefreshKey})
            store->entries.insert(k, QStringLiteral("left over"));
        TokenStorage ts(store);
        QVERIFY(await(ts.clearIfFreshInstall(prefs)));
        QCOMPARE(store->entries.isEmpty(), wiped);
        // The count catches a partial wipe, which the check for emptiness would let pass in the
        // rows that keep everything.
        QCOMPARE(store->entries.size(), wiped ? 0 : 6);
        // The exact order is part of the check. Leftovers are discarded first, and the origin goes
        // after both current tokens, so a wipe that stops halfway leaves no token stripped of its
        // record.
        if (wiped) {
            QCOMPARE(
                store->journal,
                (QStringList{QStringLiteral("discard leftovers"), QStringLiteral("remove auth_access_token"),
                             QStringLiteral("remove auth_refresh_token"), QStringLiteral("remove auth_token_origin"),
                             QStringLiteral("remove saved_email"), QStringLiteral("remove saved_password"),
                             QStringLiteral("remove access_token"), QStringLiteral("remove refresh_token")}));
        }
        // The flag is set in all three cases, so the next start is no longer taken for the first.
        QCOMPARE(prefs.getBool(PrefKeys::hasRunBefore), std::optional<bool>(true));
    }

    // Only a preferences file that does not exist means a new installation; one that is there but
    // cannot be read keeps the sign-in and the remembered details.
    void unreadablePreferencesKeepTheSecureStore_data()
    {
        // A null array and an empty one are different here: QByteArray("") is empty but not null
        // and makes an empty file, while QByteArray() is null and makes a folder.
        QTest::addColumn<QByteArray>("content"); // null: a folder in the file's place
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("junk") << QByteArray("\x01\x02[[[=\n==]]\xff\xfe");
        QTest::newRow("NUL bytes") << QByteArray(64, '\0');
        QTest::newRow("folder") << QByteArray();
    }
    void unreadablePreferencesKeepTheSecureStore()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        if (content.isNull()) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is flushed and closed when the block ends, before Preferences opens the
            // same path.
            f.write(content);
        }
        auto store = std::make_shared<InMemorySecureStore>();
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        store->entries.insert(TokenStorage::kEmailKey, QStringLiteral("me@x.io"));
        TokenStorage ts(store);
        // Two starts are played through, because the first one may try to write the run flag.
        // Whatever it does to the unreadable file, the second start must not take the result for a
        // new installation.
        for (int start = 0; start < 2; ++start) {
            Preferences prefs(path);
            QVERIFY(await(ts.clearIfFreshInstall(prefs)));
            QCOMPARE(store->entries.size(), 2);
        }
        // The start must not replace a folder with a file or the other way round.
        QCOMPARE(QFileInfo(path).isDir(), content.isNull());
    }

    void failedWipeIsTriedAgain()
    {
        QTemporaryDir dir;
        Preferences prefs(dir.filePath(QStringLiteral("p.ini")));
        auto store = std::make_shared<InMemorySecureStore>();
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("x"));
        // Only the next store operation fails, so the second attempt can succeed.
        store->failNext();
        TokenStorage ts(store);
        QVERIFY(!await(ts.clearIfFreshInstall(prefs)));
        // The flag stays unset after a failed wipe. If it were set, the next start would skip the
        // wipe and keep a former installation's token as its own.
        QVERIFY(!prefs.contains(PrefKeys::hasRunBefore));
        QVERIFY(await(ts.clearIfFreshInstall(prefs)));
        QVERIFY(store->entries.isEmpty());
    }

    void fileStoreIsUserOnly()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("secure"));
        FileSecureStore store(folder);
        // A key that was never stored, here even before the file exists, is a successful read
        // without a value.
        QVERIFY(!(await(store.read(QStringLiteral("k"))))->has_value());
        QVERIFY(await(store.write(QStringLiteral("k"), QStringLiteral("v"))));
        QCOMPARE(**await(store.read(QStringLiteral("k"))), QStringLiteral("v"));
        const auto filePerms = QFileInfo(store.filePath()).permissions();
        // Masking with the group and other bits must leave nothing, whatever the owner's bits are.
        QCOMPARE(filePerms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QVERIFY(filePerms & QFile::ReadOwner);
        // On a folder the execute bit is the right to enter it, so it is checked for group and
        // others as well.
        const auto dirPerms = QFileInfo(folder).permissions();
        QCOMPARE(dirPerms & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
        QVERIFY(await(store.remove(QStringLiteral("k"))));
        // Removing a key that does not exist succeeds, so callers can clear without looking first.
        QVERIFY(await(store.remove(QStringLiteral("never there"))));
        QVERIFY(!(await(store.read(QStringLiteral("k"))))->has_value());

        // A damaged file reads as an error; the next write keeps it aside and starts anew.
        QFile f(store.filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{not json");
        f.close();
        // A damaged file must not read as empty, or the caller would take the user for signed out
        // with no error to report.
        QVERIFY(!await(store.read(QStringLiteral("k"))));
        QVERIFY(await(store.write(QStringLiteral("k"), QStringLiteral("v2"))));
        QCOMPARE(**await(store.read(QStringLiteral("k"))), QStringLiteral("v2"));
        QVERIFY(QFile::exists(store.filePath() + QStringLiteral(".damaged")));
    }

    // Settings files the client may not read or replace: the user is told once, in the app, that
    // settings can't be saved; usable ones say nothing.
    void unsavableSettingsAreToldOnce_data()
    {
        // The text is matched by its parts, so "prefs folder+creds folder" triggers both kinds of
        // damage in one row and shows that two broken stores still give one notice.
        QTest::addColumn<QString>("broken"); // what is wrong, and with which store
        QTest::addColumn<bool>("told");
        QTest::newRow("both usable") << "" << false;
        QTest::newRow("preferences: a folder in the file's place") << "prefs folder" << true;
        QTest::newRow("preferences: the folder cannot be made") << "prefs parent is a file" << true;
        QTest::newRow("preferences: read-only file") << "prefs read-only" << true;
        QTest::newRow("preferences: unreadable file") << "prefs unreadable" << true;
        QTest::newRow("credentials: a folder in the file's place") << "creds folder" << true;
        QTest::newRow("credentials: the folder is a file") << "creds parent is a file" << true;
        QTest::newRow("credentials: read-only file") << "creds read-only" << true;
        QTest::newRow("both") << "prefs folder+creds folder" << true;
    }
    void unsavableSettingsAreToldOnce()
    {
        QFETCH(QString, broken);
        QFETCH(bool, told);
        // The superuser can read and write files whatever their mode, so these rows would find
        // nothing broken.
        if (broken.contains(QLatin1String("read-only")) || broken.contains(QLatin1String("unreadable"))) {
            if (::geteuid() == 0)
                QSKIP("file modes do not bind the administrator");
        }
        QTemporaryDir dir;
        const QString prefsPath = dir.filePath(QStringLiteral("config/p.ini"));
        const QString secure = dir.filePath(QStringLiteral("secure"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("config"))));
        {
            // Both stores are first written in working order, so that the file modes have files to
            // act on. The block ends before any damage is done, which makes QSettings write its
            // file out.
            FileSecureStore seed(secure);
            QVERIFY(await(seed.write(QStringLiteral("k"), QStringLiteral("v"))));
            QSettings ini(prefsPath, QSettings::IniFormat);
            ini.setValue(QStringLiteral("a"), 1);
        }
        if (broken.contains(QLatin1String("prefs folder"))) {
            QVERIFY(QFile::remove(prefsPath));
            QVERIFY(QDir().mkdir(prefsPath));
        }
        if (broken.contains(QLatin1String("prefs parent is a file"))) {
            QVERIFY(QDir(dir.filePath(QStringLiteral("config"))).removeRecursively());
            QFile f(dir.filePath(QStringLiteral("config")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (broken.contains(QLatin1String("prefs read-only")))
            QVERIFY(QFile::setPermissions(prefsPath, QFileDevice::ReadOwner));
        if (broken.contains(QLatin1String("prefs unreadable")))
            QVERIFY(QFile::setPermissions(prefsPath, QFileDevice::WriteOwner));
        // Created before the damage because its filePath tells where to do it.
        FileSecureStore store(secure);
        if (broken.contains(QLatin1String("creds folder"))) {
            QVERIFY(QFile::remove(store.filePath()));
            QVERIFY(QDir().mkdir(store.filePath()));
        }
        if (broken.contains(QLatin1String("creds parent is a file"))) {
            QVERIFY(QDir(secure).removeRecursively());
            QFile f(secure);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (broken.contains(QLatin1String("creds read-only")))
            QVERIFY(QFile::setPermissions(store.filePath(), QFileDevice::ReadOwner));

        // Opened only now, so that it meets the damaged path from the start, as at a real launch.
        Preferences prefs(prefsPath);
        ToastCenter toasts(nullptr);
        // The notice knows nothing of toasts; it calls this function, and its own state decides
        // how often.
        SettingsSaveNotice notice([&toasts](const QString &message, const QString &detail) {
            toasts.show(ToastCenter::Kind::Warning, message, detail);
        });
        // The warning is required as well as silenced: the test fails if it does not appear.
        if (told)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read or written")));
        // Checks both stores at once, before the user has changed anything.
        await(notice.watch(prefs, store));
        QCOMPARE(toasts.toasts().size(), told ? 1 : 0);
        if (told) {
            const QVariantMap toast = toasts.toasts().first().toMap();
            QCOMPARE(toast.value(QStringLiteral("message")).toString(), QStringLiteral("Settings can't be saved"));
            QCOMPARE(toast.value(QStringLiteral("kind")).toInt(), int(ToastCenter::Kind::Warning));
        }
        // Once per run, whatever fails later.
        notice.report();
        prefs.setInt(QStringLiteral("b"), 2);
        prefs.sync();
        QCOMPARE(toasts.toasts().size(), 1);
        QVERIFY(notice.reported());
        // Gives the owner normal access again before the temporary folder is deleted. The results
        // are not checked, because in some rows these paths no longer exist.
        QFile::setPermissions(prefsPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(store.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A store that could be saved at start and cannot any more (its folder gone, a file in its
    // place) tells the user at the failed save.
    void preferencesThatFailLaterAreToldToo()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(folder));
        Preferences prefs(folder + QStringLiteral("/p.ini"));
        // The file does not exist yet; a folder that can be written to is enough.
        QVERIFY(prefs.canSave());
        int shown = 0;
        SettingsSaveNotice notice([&shown](const QString &, const QString &) { ++shown; });
        // The credential store lives until the end of this statement, and await finishes within
        // it. The later failures come from the preferences alone.
        await(notice.watch(prefs, *std::make_shared<InMemorySecureStore>()));
        QCOMPARE(shown, 0);
        QVERIFY(QDir(folder).removeRecursively());
        // A plain file under the folder's name keeps the folder from being made again, so the next
        // save has to fail.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        prefs.setString(QStringLiteral("k"), QStringLiteral("v"));
        // The failure is looked for after the sync, which carries the change to disk.
        prefs.sync();
        QVERIFY(!prefs.canSave());
        QCOMPARE(shown, 1);
        // A second failed save stays silent, since the notice has already been given.
        prefs.setString(QStringLiteral("k"), QStringLiteral("w"));
        prefs.sync();
        QCOMPARE(shown, 1);
    }
};

// Runs without a graphical session; the toasts are checked as data and never drawn.
QTEST_GUILESS_MAIN(TstAuthTokenStorage)
#include "tst_auth_token_storage.moc"
