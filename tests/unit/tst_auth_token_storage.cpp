#include "core/config/preference_keys.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"
#include "core/storage/token_storage.h"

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
        QCOMPARE(**await(ts.readSavedCredentials()), (SavedCredentials{QStringLiteral("me@x.io"), QStringLiteral("pw")}));
    }

    void savedCredentialsNeedBoth()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage ts(store);
        store->entries.insert(TokenStorage::kEmailKey, QStringLiteral("me@x.io"));
        QVERIFY(!await(ts.readSavedCredentials())->has_value());
        store->entries.insert(TokenStorage::kPasswordKey, QString());
        QVERIFY(!await(ts.readSavedCredentials())->has_value());
        QVERIFY(await(ts.clearCredentials()));
        QVERIFY(store->entries.isEmpty());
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
        for (const QString &k : {TokenStorage::kAccessKey, TokenStorage::kRefreshKey, TokenStorage::kEmailKey,
                                 TokenStorage::kPasswordKey, TokenStorage::kLegacyAccessKey, TokenStorage::kLegacyRefreshKey})
            store->entries.insert(k, QStringLiteral("left over"));
        TokenStorage ts(store);
        QVERIFY(await(ts.clearIfFreshInstall(prefs)));
        QCOMPARE(store->entries.isEmpty(), wiped);
        QCOMPARE(store->entries.size(), wiped ? 0 : 6);
        if (wiped) {
            QCOMPARE(store->journal, (QStringList{
                QStringLiteral("remove auth_access_token"), QStringLiteral("remove auth_refresh_token"),
                QStringLiteral("remove saved_email"), QStringLiteral("remove saved_password"),
                QStringLiteral("remove access_token"), QStringLiteral("remove refresh_token")}));
        }
        QCOMPARE(prefs.getBool(PrefKeys::hasRunBefore), std::optional<bool>(true));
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
        QCOMPARE(filePerms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
        QVERIFY(filePerms & QFile::ReadOwner);
        const auto dirPerms = QFileInfo(folder).permissions();
        QCOMPARE(dirPerms & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther), QFile::Permissions());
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
