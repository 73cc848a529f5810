/*
 * Checks how LocaleCubit picks the language: a supported stored choice wins, then the first
 * supported entry of the system's list, then English. Each cubit gets the system languages through
 * a callback and its preferences from a temporary file, so the machine's own settings play no
 * part. setLocale stores a choice, and from then on refreshFromSystem no longer changes the
 * language.
 */
#include "core/analytics/analytics_service.h"
#include "core/config/preference_keys.h"
#include "core/language/language_manager.h"
#include "features/auth/auth_validation.h"
#include "features/locale/locale_cubit.h"
#include "platform/preferences.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TstLocale final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Numbers the files p1.ini, p2.ini and so on, so a choice stored by one test cannot reach
    // another.
    int m_n = 0;

    std::shared_ptr<Preferences> prefs(const QString &stored = QString())
    {
        auto p = std::make_shared<Preferences>(m_dir.filePath(QString("p%1.ini").arg(++m_n)));
        // Without a value the key is not written at all, which stands for a first run.
        if (!stored.isEmpty())
            p->setString(PrefKeys::appLocale, stored);
        return p;
    }

    // Shared by all cubits of this class, while preferences are made anew for each test.
    LanguageManager m_languages{nullptr};

private Q_SLOTS:
    void resolvesTheSystemLanguage_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        // The list is in order of preference: unsupported French is skipped and the next entry
        // taken. With no supported entry, as in the next row, English is used.
        QTest::newRow("fr then vi") << QStringList{"fr-FR", "vi-VN"} << "vi";
        QTest::newRow("de, fr") << QStringList{"de-DE", "fr-FR"} << "en";
        // Only the language part counts; script and region are dropped.
        QTest::newRow("traditional chinese") << QStringList{"zh-Hant-TW"} << "zh";
        QTest::newRow("british english") << QStringList{"en-GB", "vi"} << "en";
        QTest::newRow("junk entries") << QStringList{"", "%%", "vi"} << "vi";
    }
    void resolvesTheSystemLanguage()
    {
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        LocaleCubit cubit(prefs(), nullptr, m_languages, [system] { return system; });
        QCOMPARE(cubit.locale(), expected);
        // A language taken from the system is not a choice, so later system changes may still
        // replace it.
        QVERIFY(!cubit.userChose());
    }

    void storedChoiceWinsOverTheSystem()
    {
        QStringList system{"en-US"};
        LocaleCubit cubit(prefs("vi"), nullptr, m_languages, [&system] { return system; });
        QCOMPARE(cubit.locale(), QStringLiteral("vi"));
        QVERIFY(cubit.userChose());
        system = {"zh-CN"};
        // Passes the new list directly; the stored choice has to hold against it.
        cubit.refreshFromSystem(system);
        QCOMPARE(cubit.locale(), QStringLiteral("vi"));
    }

    void unsupportedStoredValueIsIgnored()
    {
        QStringList system{"vi-VN"};
        // "ja" is not offered, so the cubit behaves as if nothing were stored and keeps following
        // the system.
        LocaleCubit cubit(prefs("ja"), nullptr, m_languages, [&system] { return system; });
        QCOMPARE(cubit.locale(), QStringLiteral("vi"));
        QSignalSpy spy(&cubit, &LocaleCubit::stateChanged);
        cubit.refreshFromSystem({"zh-CN"});
        QCOMPARE(cubit.locale(), QStringLiteral("zh"));
        // zh-SG gives "zh" again, which is already set, so no second signal may follow.
        cubit.refreshFromSystem({"zh-SG"});
        QCOMPARE(spy.size(), 1);
    }

    void choosingStoresAndStopsFollowing()
    {
        auto p = prefs();
        AnalyticsService analytics;
        LocaleCubit cubit(p, &analytics, m_languages, [] { return QStringList{"en-US"}; });
        QSignalSpy spy(&cubit, &LocaleCubit::stateChanged);
        // Confirming the language already shown still counts as a choice.
        cubit.setLocale("en");
        QCOMPARE(p->getString(PrefKeys::appLocale), std::optional<QString>("en"));
        QVERIFY(cubit.userChose());
        // The first parameter of the logged event carries the chosen code.
        QCOMPARE(analytics.lastEvent().params.front().second.toString(), QStringLiteral("en"));
        cubit.refreshFromSystem({"vi-VN"});
        QCOMPARE(cubit.locale(), QStringLiteral("en"));

        cubit.setLocale("zh");
        QCOMPARE(cubit.locale(), QStringLiteral("zh"));
        QCOMPARE(cubit.languageName(), QStringLiteral("中文"));
        QCOMPARE(p->getString(PrefKeys::appLocale), std::optional<QString>("zh"));

        // The next run starts in the stored language.
        LocaleCubit next(p, nullptr, m_languages, [] { return QStringList{"en-US"}; });
        // The system list says English, so "zh" can only come from the preferences both cubits
        // share.
        QCOMPARE(next.locale(), QStringLiteral("zh"));
    }

    void switchingTranslatesTheTexts()
    {
        LocaleCubit cubit(prefs(), nullptr, m_languages, [] { return QStringList{"en-US"}; });
        // text() takes no language, so its result shows which translation is active at that
        // moment.
        QCOMPARE(AuthValidation::text(AuthValidationError::emailRequired), QStringLiteral("Email is required"));
        cubit.setLocale("vi");
        QCOMPARE(AuthValidation::text(AuthValidationError::emailRequired), QStringLiteral("Vui lòng nhập email"));
        cubit.setLocale("zh");
        QCOMPARE(AuthValidation::text(AuthValidationError::emailRequired), QStringLiteral("请输入邮箱"));
        cubit.setLocale("en");
        QCOMPARE(AuthValidation::text(AuthValidationError::emailRequired), QStringLiteral("Email is required"));
    }

    void names()
    {
        QCOMPARE(LocaleCubit::nameFor("vi"), QStringLiteral("Tiếng Việt"));
        // A code without a known name is returned unchanged.
        QCOMPARE(LocaleCubit::nameFor("de"), QStringLiteral("de"));
        QCOMPARE(LocaleCubit::supportedOptions().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TstLocale)
#include "tst_locale.moc"
