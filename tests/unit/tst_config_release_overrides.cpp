#include "core/config/env_config.h"
#include "platform/core_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

// Built with the configuration reader and the core folder compiled as in a release build (without
// the developer option): the environment can neither redirect the service nor choose the core.
class TestConfigReleaseOverrides final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void environmentOverridesAreIgnored()
    {
#ifdef ORVA_DEV_OVERRIDES
        QFAIL("this test must be built without the developer option");
#endif
        qputenv("ORVA_API_BASE_URL", "http://127.0.0.1:1/api");
        qputenv("ORVA_CORE_DIR", QDir::tempPath().toUtf8());
        const EnvConfig config = EnvConfig::fromText("API_BASE_URL=https://configured.example/api\n", nullptr);
        QCOMPARE(config.apiBaseUrl(), QStringLiteral("https://configured.example/api"));
        QCOMPARE(config.coreDirOverride(), QString());
        QCOMPARE(defaultApplicationFolder(), QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(TestConfigReleaseOverrides)
#include "tst_config_release_overrides.moc"
