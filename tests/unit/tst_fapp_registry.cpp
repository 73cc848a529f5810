/*
 * Compares the application's shared registry with the table kept as comments in
 * register_dependencies.cpp. readTable() parses that source file, and its totals per lifetime must
 * equal what registerDependencies() puts into di(). The remaining tests run the startup, consent
 * and premium callbacks, which take their services from the same registry, so a test can swap a
 * service by registering its own before first use. Because the registry is shared, fill() empties
 * it first and cleanup() empties it after each test.
 */
#include "analytics_service.h"
#include "app_callbacks.h"
#include "consent_storage.h"
#include "node_storage.h"
#include "preference_keys.h"
#include "preferences.h"
#include "register_dependencies.h"
#include "registry.h"
#include "registry_callbacks.h"
#include "secure_store_memory.h"
#include "startup_gate.h"
#include "test_util.h"
#include "token_storage.h"

#include <QFile>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A secure store that counts reads and can be told to fail.
class CountingStore final : public SecureStore {
public:
    int reads = 0;
    bool failing = false;
    QHash<QString, QString> entries;
    QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) override
    {
        // Counted before the failure check, so a read that fails is counted too.
        ++reads;
        if (failing)
            co_return std::unexpected(SecureStoreError{QStringLiteral("locked")});
        // A missing key is a successful read without a value, which is different from the error
        // returned above.
        co_return entries.contains(key) ? std::optional<QString>(entries.value(key)) : std::nullopt;
    }
    QCoro::Task<StoreResult<void>> write(QString key, QString value) override
    {
        entries.insert(key, value);
        co_return StoreResult<void>{};
    }
    QCoro::Task<StoreResult<void>> remove(QString key) override
    {
        entries.remove(key);
        co_return StoreResult<void>{};
    }
};

struct TableRow {
    int number = 0;
    QString lifetime; // "ready instance", "lazy", "factory"
    bool registered = false;
};

// The registration table as written in register_dependencies.cpp: each "// [N] type | lifetime |"
// row, and whether a registration line follows it.
QList<TableRow> readTable()
{
    // The path comes from the build, so the source tree must be present when the test runs.
    QFile file(QStringLiteral(ORVA_SOURCE_DIR "/src/core/di/register_dependencies.cpp"));
    // An unreadable file gives an empty list; the row count in tableHoldsEveryRow then fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The layout must match to the space, as in "// [3] Name | lazy |", which yields 3 and "lazy".
    // A row written differently is not seen and shows up as a wrong count.
    static const QRegularExpression row(QStringLiteral(R"(^\s*// \[(\d+)\] [^|]+\| (ready instance|lazy|factory) \|)"));
    QList<TableRow> out;
    for (int i = 0; i < lines.size(); ++i) {
        const auto m = row.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        TableRow r{m.captured(1).toInt(), m.captured(2), false};
        // The registration has to start on the very next line; with a blank line or a comment in
        // between, the row counts as not registered. The bound covers a row on the last line.
        r.registered = i + 1 < lines.size() && lines.at(i + 1).trimmed().startsWith(QStringLiteral("r.register"));
        out.append(r);
    }
    return out;
}
} // namespace

class TstFappRegistry final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::shared_ptr<Preferences> m_prefs;

    void fill()
    {
        di().reset();
        // A new random file name for each call keeps consent stored by one test from being found
        // by the next.
        m_prefs = std::make_shared<Preferences>(m_dir.filePath(QStringLiteral("p%1.ini").arg(QRandomGenerator::global()->generate())));
        registerDependencies(std::make_shared<AppVersion>(AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("1.0.0"),
                                                                     QStringLiteral("x")}),
                             m_prefs);
    }

private Q_SLOTS:
    // Qt Test calls this after each test function, even a failed one.
    void cleanup() { di().reset(); }

    void tableHoldsEveryRow()
    {
        const QList<TableRow> rows = readTable();
        // The total equals the three lifetimes checked below: 2 + 61 + 11 = 74. A new row changes
        // both.
        QCOMPARE(rows.size(), 74);
        int ready = 0, lazy = 0, factory = 0;
        for (int i = 0; i < rows.size(); ++i) {
            // Numbers must run from 1 without gaps, repeats or swaps: the row at index 0 is [1].
            QCOMPARE(rows.at(i).number, i + 1);
            ready += rows.at(i).lifetime == QLatin1String("ready instance");
            lazy += rows.at(i).lifetime == QLatin1String("lazy");
            factory += rows.at(i).lifetime == QLatin1String("factory");
        }
        QCOMPARE(ready, 2);
        QCOMPARE(lazy, 61);
        QCOMPARE(factory, 11);
    }

    // What is registered matches the table's lifetimes for the rows filled so far.
    void registrationsFollowTheTable()
    {
        fill();
        int ready = 0, lazy = 0, factory = 0;
        for (const TableRow &r : readTable()) {
            if (!r.registered)
                continue;
            ready += r.lifetime == QLatin1String("ready instance");
            lazy += r.lifetime == QLatin1String("lazy");
            factory += r.lifetime == QLatin1String("factory");
        }
        // A registration without its table row directly above raises the registry's count but not
        // the table's, and fails here.
        QCOMPARE(di().count(Registry::Lifetime::Ready), ready);
        QCOMPARE(di().count(Registry::Lifetime::Lazy), lazy);
        QCOMPARE(di().count(Registry::Lifetime::Factory), factory);
        QVERIFY(ready >= 2);
    }

    void foundationLifetimes()
    {
        fill();
        QCOMPARE(&di().get<Preferences>(), m_prefs.get());
        QCOMPARE(di().get<AppVersion>().appName, QStringLiteral("ORVA VPN"));
        // This must stand before the first get(), which makes the lazy instance.
        QVERIFY(!di().isMade<ConsentStorage>()); // nothing is made by filling the registry
        QCOMPARE(&di().get<ConsentStorage>(), &di().get<ConsentStorage>());
        QCOMPARE(&di().get<AnalyticsService>(), &di().get<AnalyticsService>());
        QCOMPARE(&di().get<StartupGate>(), &di().get<StartupGate>());

        // QML's singleton is the registry's instance, never a second one.
        QCOMPARE(StartupGate::create(nullptr, nullptr), &di().get<StartupGate>());
    }

    void waitConditionReadsTheStoreOnlyWithConsent()
    {
        fill();
        auto store = std::make_shared<CountingStore>();
        // Takes the place of the registration made by fill(). The lambda holds a share of the
        // store, so the test and TokenStorage work on the same object and its counter can be read
        // here.
        di().registerLazy<TokenStorage>([store] { return std::make_shared<TokenStorage>(store); });

        QCOMPARE(await(RegistryCallbacks::startupWaitCondition()), false);
        QCOMPARE(store->reads, 0);

        di().get<ConsentStorage>().accept();
        QCOMPARE(await(RegistryCallbacks::startupWaitCondition()), false); // no token
        // Proves that this time the answer was false for want of a token, after a look into the
        // store, and not for want of consent.
        QVERIFY(store->reads > 0);

        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        QCOMPARE(await(RegistryCallbacks::startupWaitCondition()), true);

        // A failing secure store counts as no token.
        store->failing = true;
        // The token is still in the store, so only the failing read can make this false.
        QCOMPARE(await(AppCallbacks::hasStoredToken()), false);
        QCOMPARE(await(RegistryCallbacks::startupWaitCondition()), false);
    }

    void consentIsStoredAndKept()
    {
        fill();
        QVERIFY(!AppCallbacks::consentGiven());
        m_prefs->setString(PrefKeys::consentAccepted, QStringLiteral("yes")); // wrong type: not given
        QVERIFY(!AppCallbacks::consentGiven());
        di().get<ConsentStorage>().accept();
        QVERIFY(AppCallbacks::consentGiven());
        QCOMPARE(m_prefs->getBool(PrefKeys::consentAccepted), std::optional<bool>(true));
    }

    void premiumChangeDropsTheNodeCache()
    {
        // Only the node store: the callback skips targets that are not registered.
        di().reset();
        m_prefs = std::make_shared<Preferences>(m_dir.filePath(QStringLiteral("premium.ini")));
        di().registerLazy<NodeStorage>([this] { return std::make_shared<NodeStorage>(m_prefs); });
        // Saving empty lists still writes the key, which gives the callback something to remove.
        di().get<NodeStorage>().saveNodeCache({}, {});
        QVERIFY(m_prefs->contains(PrefKeys::nodeCache));
        await(RegistryCallbacks::onPremiumChanged(false));
        QVERIFY(!m_prefs->contains(PrefKeys::nodeCache));
    }
};

QTEST_MAIN(TstFappRegistry)
#include "tst_fapp_registry.moc"
