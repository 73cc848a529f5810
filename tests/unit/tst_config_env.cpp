/*
 * Checks how the configuration is parsed from text and which API base address wins.
 * EnvConfig::fromText takes the asset text and an optional Preferences store; a valid stored
 * override or environment variable takes precedence over the asset's address, and a refused one
 * leaves the asset's in force. The tests build their stores as INI files in one temporary
 * directory, so file names keep them apart. Configurations receive a plain pointer to the store,
 * which the test owns and keeps alive while they are in use.
 */
#include "core/config/env_config.h"
#include "core/config/preference_keys.h"
#include "platform/preferences.h"

#include <QTemporaryDir>
#include <QTest>

// The temporary directory belongs to the test object and is deleted with it. It is shared by all
// tests and rows of a run, so two tests using the same file name would see each other's values.
class TstConfigEnv final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The caller owns the store and passes get() to the configuration. The store is empty only if
    // its name has not been used before in this run, since the same name opens the same file.
    std::unique_ptr<Preferences> freshPreferences(const QString &name)
    {
        return std::make_unique<Preferences>(m_dir.filePath(name + QStringLiteral(".ini")));
    }

private Q_SLOTS:
    void parse()
    {
        // Receives the numbers of lines that could not be read, counted from 1.
        QList<int> bad;
        const auto values = EnvConfig::parseAsset("# comment\n"
                                                  "API_BASE_URL = https://x.test/api/v1 \n"
                                                  "\n"
                                                  "no equals sign here\n"
                                                  "=value without key\n"
                                                  "CLASH_API_SECRET=\"s=cret\"\r\n"
                                                  "EMPTY=\n",
                                                  &bad);
        QCOMPARE(values.value(QStringLiteral("API_BASE_URL")), QStringLiteral("https://x.test/api/v1"));
        // The line is split at its first equals sign, so the second stays in the value. The
        // surrounding quotes and the carriage return are removed.
        QCOMPARE(values.value(QStringLiteral("CLASH_API_SECRET")), QStringLiteral("s=cret"));
        // value() also returns an empty string for a missing key, so contains() is what proves
        // that a key with nothing after the equals sign is kept.
        QVERIFY(values.contains(QStringLiteral("EMPTY")));
        QCOMPARE(values.value(QStringLiteral("EMPTY")), QString());
        QCOMPARE(values.size(), 3);
        QCOMPARE(bad, (QList<int>{4, 5}));
    }

    // Reads the asset compiled into the program, so the test fails if the resource is not linked
    // in or its address is unusable.
    void shippedAssetIsInTheResources()
    {
        const auto values = EnvConfig::readBuiltInAsset();
        QVERIFY(values.contains(QStringLiteral("API_BASE_URL")));
        QVERIFY(EnvConfig::isValidApiBaseUrl(values.value(QStringLiteral("API_BASE_URL"))));
        // Holds for a key that is left empty as well as for one that is absent.
        QCOMPARE(values.value(QStringLiteral("GOOGLE_DESKTOP_CLIENT_ID")), QString());
    }

    void defaultsWithoutAsset()
    {
        // Nothing loaded (as after a missing asset): every key takes its default.
        const EnvConfig config;
        QCOMPARE(config.clashApiBaseUrl(), QStringLiteral("http://127.0.0.1:9090"));
        QCOMPARE(config.clashApiSecret(), QString());
        // The addresses are checked by scheme and ending, so the host can change without touching
        // this test.
        QVERIFY(config.apiBaseUrl().startsWith(QStringLiteral("https://")));
        QVERIFY(config.apiBaseUrl().endsWith(QStringLiteral("/api/v1")));
        QVERIFY(config.privacyPolicyUrl().endsWith(QStringLiteral("/privacy")));
        QVERIFY(config.termsOfUseUrl().endsWith(QStringLiteral("/terms")));
        QVERIFY(config.faqUrl().endsWith(QStringLiteral("/faq")));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Outer blanks are tolerated, while the rows further down refuse a blank or tab inside the
        // address.
        QTest::newRow("https with blanks") << " https://api.example.org/api/v1 " << true;
        QTest::newRow("local http with port") << "http://127.0.0.1:8080" << true;
        QTest::newRow("localhost") << "http://localhost:3000/api" << true;
        QTest::newRow("ftp") << "ftp://files.example.org" << false;
        // The scheme alone is not enough; an absolute address needs a host too.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("no scheme") << "api.example.org/api/v1" << false;
        QTest::newRow("blank inside") << "https://api.exa mple.org" << false;
        QTest::newRow("tab inside") << "https://api.example.org/\tv1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        // An absolute URL with a scheme other than http or https is refused.
        QTest::newRow("file") << "file:///etc/passwd" << false;
    }

    void validation()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(EnvConfig::isValidApiBaseUrl(text), valid);
    }

    // Follows one override through setting, refusal, reload and removal. The steps build on each
    // other: the refusal is checked against the value set before it, and the reload reads what
    // that first step stored.
    void overrideLifecycle()
    {
        auto prefs = freshPreferences(QStringLiteral("override"));
        EnvConfig config = EnvConfig::fromText("API_BASE_URL=https://asset.example.org/api/v1\n", prefs.get());
        QCOMPARE(config.apiBaseUrl(), QStringLiteral("https://asset.example.org/api/v1"));

        // Stored without blanks, in force at once and persisted.
        QVERIFY(config.setOverrideApiBaseUrl(QStringLiteral("  https://dev.example.org/api/v1 ")));
        QCOMPARE(config.apiBaseUrl(), QStringLiteral("https://dev.example.org/api/v1"));
        QCOMPARE(prefs->getString(PrefKeys::debugApiBaseUrl), QStringLiteral("https://dev.example.org/api/v1"));

        // A refused value changes nothing and names the argument and the value as passed.
        const auto refused = config.setOverrideApiBaseUrl(QStringLiteral(" ftp://x.org "));
        QVERIFY(!refused);
        QCOMPARE(refused.error().kind, EnvConfigError::Kind::InvalidArgument);
        QCOMPARE(refused.error().argumentName, QStringLiteral("url"));
        QCOMPARE(refused.error().message, QStringLiteral("Not an absolute http(s) URL"));
        QCOMPARE(refused.error().invalidValue, QStringLiteral(" ftp://x.org "));
        QCOMPARE(config.apiBaseUrl(), QStringLiteral("https://dev.example.org/api/v1"));

        // The next start picks the stored override up.
        config = EnvConfig::fromText("API_BASE_URL=https://asset.example.org/api/v1\n", prefs.get());
        QCOMPARE(config.apiBaseUrl(), QStringLiteral("https://dev.example.org/api/v1"));

        // Removing the override deletes the key from the store and brings the asset's address back
        // at once, without a reload.
        QVERIFY(config.clearOverrideApiBaseUrl());
        QVERIFY(!prefs->contains(PrefKeys::debugApiBaseUrl));
        QCOMPARE(config.apiBaseUrl(), QStringLiteral("https://asset.example.org/api/v1"));
    }

    void badStoredValuesAreIgnored_data()
    {
        // The column holds QVariant so that a row can store something other than a string, such as
        // the number 42.
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("invalid url") << QVariant(QStringLiteral("not a url"));
        QTest::newRow("wrong type") << QVariant(42);
        // The developer menu's rule holds for a stored value too: no token in clear text over a network.
        QTest::newRow("plain http elsewhere") << QVariant(QStringLiteral("http://192.0.2.2:33865"));
        QTest::newRow("plain http by name") << QVariant(QStringLiteral("http://api.example.org/api/v1"));
    }

    // The developer environment's address follows the same rule as a stored one.
    void overridesFollowOneRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("taken");
        QTest::newRow("https") << "https://dev.example.org/api" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:5000/api" << true;
        QTest::newRow("http localhost") << "http://localhost:5000" << true;
        QTest::newRow("http elsewhere") << "http://192.0.2.2:33865" << false;
        QTest::newRow("no scheme") << "192.0.2.2:33865" << false;
    }

    // Feeds the same address in by two routes, first as a stored override and then as an
    // environment variable, and expects the same verdict from both.
    void overridesFollowOneRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, taken);
        const QString asset = QStringLiteral("https://asset.example.org/api/v1");
        const QString expected = taken ? url : asset;
        {
            // All rows share this file, and each overwrites the one key it reads.
            auto prefs = freshPreferences(QStringLiteral("rule"));
            // Written straight to the store, because setOverrideApiBaseUrl would refuse the bad
            // rows before they could be loaded.
            prefs->setString(PrefKeys::debugApiBaseUrl, url);
            // Has to be announced before the configuration is built, since the warning comes
            // during loading. Qt Test also fails the row if an announced message never arrives, so
            // this checks that the warning is given.
            if (!taken)
                QTest::ignoreMessage(QtWarningMsg, "Stored API base-URL override is not valid; ignored");
            const EnvConfig config = EnvConfig::fromText("API_BASE_URL=" + asset.toUtf8() + "\n", prefs.get());
            QCOMPARE(config.apiBaseUrl(), expected);
        }
        // Test builds honour the developer environment.
        qputenv("ORVA_API_BASE_URL", url.toUtf8());
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, "Ignoring ORVA_API_BASE_URL: not an absolute http(s) URL");
        // Without a store, the environment variable is the only possible source of an override
        // here.
        const EnvConfig config = EnvConfig::fromText("API_BASE_URL=" + asset.toUtf8() + "\n", nullptr);
        // Cleared before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the variable set for later tests.
        qunsetenv("ORVA_API_BASE_URL");
        QCOMPARE(config.apiBaseUrl(), expected);
    }

    void badStoredValuesAreIgnored()
    {
        QFETCH(QVariant, stored);
        const QString path = m_dir.filePath(QStringLiteral("bad.ini"));
        {
            // Writes through QSettings so that a value of any type can be stored. The inner block
            // ends its life, which flushes the file before Preferences opens it.
            QSettings raw(path, QSettings::IniFormat);
            raw.setValue(PrefKeys::debugApiBaseUrl, stored);
        }
        Preferences prefs(path);
        const EnvConfig config = EnvConfig::fromText("API_BASE_URL=https://asset.example.org/api/v1\n", &prefs);
        QCOMPARE(config.apiBaseUrl(), QStringLiteral("https://asset.example.org/api/v1"));
        QVERIFY(prefs.contains(PrefKeys::debugApiBaseUrl)); // left where it was
    }

    // A null store is allowed for reading the configuration, but both setting and clearing an
    // override must then report failure.
    void withoutPreferencesNothingPersists()
    {
        EnvConfig config = EnvConfig::fromText("", nullptr);
        const auto set = config.setOverrideApiBaseUrl(QStringLiteral("https://x.org"));
        QVERIFY(!set);
        QCOMPARE(set.error().kind, EnvConfigError::Kind::NoPreferences);
        // The failed call must not leave the address in force in memory either.
        QVERIFY(!config.overrideApiBaseUrl());
        QVERIFY(!config.clearOverrideApiBaseUrl());
        // An invalid url is refused for what it is, before the missing store is noticed.
        QCOMPARE(config.setOverrideApiBaseUrl(QStringLiteral("x")).error().kind, EnvConfigError::Kind::InvalidArgument);
    }

    void configurationsAreIndependent()
    {
        // Each configuration keeps its own values and its own override store.
        auto first = freshPreferences(QStringLiteral("first"));
        auto second = freshPreferences(QStringLiteral("second"));
        // Stored before the second configuration is built, so that it is there to be picked up on
        // loading.
        second->setString(PrefKeys::debugApiBaseUrl, QStringLiteral("https://other.example.org"));
        EnvConfig one = EnvConfig::fromText("CLASH_API_SECRET=one\n", first.get());
        // The third argument makes this one a Dev configuration; the first leaves it out and is
        // expected to be Prod.
        const EnvConfig two = EnvConfig::fromText("CLASH_API_SECRET=two\n", second.get(), AppEnv::Dev);
        QCOMPARE(one.clashApiSecret(), QStringLiteral("one"));
        QCOMPARE(two.clashApiSecret(), QStringLiteral("two"));
        QVERIFY(!one.overrideApiBaseUrl());
        QCOMPARE(two.overrideApiBaseUrl(), QStringLiteral("https://other.example.org"));
        QVERIFY(one.isProd());
        QVERIFY(!two.isProd());
        // Changes the first configuration after both exist. The two checks that follow would fail
        // if the override or the store were shared between them.
        QVERIFY(one.setOverrideApiBaseUrl(QStringLiteral("https://mine.example.org")));
        QCOMPARE(two.apiBaseUrl(), QStringLiteral("https://other.example.org"));
        QCOMPARE(second->getString(PrefKeys::debugApiBaseUrl), QStringLiteral("https://other.example.org"));
    }
};

// Supplies main() with an application object and runs the slots in the order in which they are
// declared.
QTEST_MAIN(TstConfigEnv)
#include "tst_config_env.moc"
