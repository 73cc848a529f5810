#include "core/config/preference_keys.h"
#include "core/storage/token_storage.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstAuthTokenStorage final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokens()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage ts(store);
        QVERIFY(!await(ts.hasToken()));
        QVERIFY(await(ts.saveTokens(QStringLiteral("a1"), QStringLiteral("r1"))));
        QVERIFY(await(ts.hasToken()));
        // Without a refresh token the stored one stays.
        QVERIFY(await(ts.saveTokens(QStringLiteral("a2"))));
        QCOMPARE(**await(ts.readAccess()), QStringLiteral("a2"));
        QCOMPARE(**await(ts.readRefresh()), QStringLiteral("r1"));
        QVERIFY(await(ts.saveTokens(QString())));
        QVERIFY(!await(ts.hasToken())); // an empty token is no token

        QVERIFY(await(ts.saveCredentials(QStringLiteral("me@x.io"), QStringLiteral("pw"))));
        QVERIFY(await(ts.clearTokens()));
        QVERIFY(!store->entries.contains(TokenStorage::kAccessKey));
        QVERIFY(!store->entries.contains(TokenStorage::kRefreshKey));
        // clear leaves the remembered credentials alone.
        QCOMPARE(**await(ts.readSavedCredentials()),
                 (SavedCredentials{QStringLiteral("me@x.io"), QStringLiteral("pw")}));
    }

    void savedCredentialsNeedTheEmail()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage ts(store);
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
        store->secretStore = false;
        store->entries.insert(TokenStorage::kPasswordKey, QStringLiteral("old plain"));
        TokenStorage ts(store);
        QVERIFY(await(ts.saveCredentials(QStringLiteral("me@x.io"), QStringLiteral("pw"))));
        QCOMPARE(store->entries.value(TokenStorage::kEmailKey), QStringLiteral("me@x.io"));
        QVERIFY(!store->entries.contains(TokenStorage::kPasswordKey));
        QVERIFY(!store->journal.contains(QStringLiteral("write saved_password")));
        store->entries.insert(TokenStorage::kPasswordKey, QStringLiteral("old plain"));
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
        QVERIFY(!f.readAll().contains("s3cret-pw"));
        f.close();

        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{damaged");
        f.close();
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
        QCOMPARE(store->entries.value(TokenStorage::kAccessKey), QStringLiteral("a"));
    }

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
        for (const QString &k :
             {TokenStorage::kAccessKey, TokenStorage::kRefreshKey, TokenStorage::kEmailKey, TokenStorage::kPasswordKey,
              TokenStorage::kLegacyAccessKey, TokenStorage::kLegacyRefreshKey})
            store->entries.insert(k, QStringLiteral("left over"));
        TokenStorage ts(store);
        QVERIFY(await(ts.clearIfFreshInstall(prefs)));
        QCOMPARE(store->entries.isEmpty(), wiped);
        QCOMPARE(store->entries.size(), wiped ? 0 : 6);
        if (wiped) {
            QCOMPARE(store->journal,
                     (QStringList{QStringLiteral("discard leftovers"), QStringLiteral("remove auth_access_token"),
                                  QStringLiteral("remove auth_refresh_token"), QStringLiteral("remove saved_email"),
                                  QStringLiteral("remove saved_password"), QStringLiteral("remove access_token"),
                                  QStringLiteral("remove refresh_token")}));
        }
        QCOMPARE(prefs.getBool(PrefKeys::hasRunBefore), std::optional<bool>(true));
    }

    // Only a preferences file that does not exist means a new installation; one that is there but
    // cannot be read keeps the sign-in and the remembered details.
    void unreadablePreferencesKeepTheSecureStore_data()
    {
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
            f.write(content);
        }
        auto store = std::make_shared<InMemorySecureStore>();
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        store->entries.insert(TokenStorage::kEmailKey, QStringLiteral("me@x.io"));
        TokenStorage ts(store);
        for (int start = 0; start < 2; ++start) {
            Preferences prefs(path);
            QVERIFY(await(ts.clearIfFreshInstall(prefs)));
            QCOMPARE(store->entries.size(), 2);
        }
        QCOMPARE(QFileInfo(path).isDir(), content.isNull());
    }

    void failedWipeIsTriedAgain()
    {
        QTemporaryDir dir;
        Preferences prefs(dir.filePath(QStringLiteral("p.ini")));
        auto store = std::make_shared<InMemorySecureStore>();
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("x"));
        store->failNext();
        TokenStorage ts(store);
        QVERIFY(!await(ts.clearIfFreshInstall(prefs)));
        QVERIFY(!prefs.contains(PrefKeys::hasRunBefore));
        QVERIFY(await(ts.clearIfFreshInstall(prefs)));
        QVERIFY(store->entries.isEmpty());
    }

    void fileStoreIsUserOnly()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("secure"));
        FileSecureStore store(folder);
        QVERIFY(!(await(store.read(QStringLiteral("k"))))->has_value());
        QVERIFY(await(store.write(QStringLiteral("k"), QStringLiteral("v"))));
        QCOMPARE(**await(store.read(QStringLiteral("k"))), QStringLiteral("v"));
        const auto filePerms = QFileInfo(store.filePath()).permissions();
        QCOMPARE(filePerms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QVERIFY(filePerms & QFile::ReadOwner);
        const auto dirPerms = QFileInfo(folder).permissions();
        QCOMPARE(dirPerms & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
        QVERIFY(await(store.remove(QStringLiteral("k"))));
        QVERIFY(await(store.remove(QStringLiteral("never there"))));
        QVERIFY(!(await(store.read(QStringLiteral("k"))))->has_value());

        // A damaged file reads as an error; the next write keeps it aside and starts anew.
        QFile f(store.filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{not json");
        f.close();
        QVERIFY(!await(store.read(QStringLiteral("k"))));
        QVERIFY(await(store.write(QStringLiteral("k"), QStringLiteral("v2"))));
        QCOMPARE(**await(store.read(QStringLiteral("k"))), QStringLiteral("v2"));
        QVERIFY(QFile::exists(store.filePath() + QStringLiteral(".damaged")));
    }
};

QTEST_GUILESS_MAIN(TstAuthTokenStorage)
#include "tst_auth_token_storage.moc"
