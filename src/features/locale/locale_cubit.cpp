/*
 * Keeps the active language code and passes each change to the translations before telling
 * listeners. The constructor starts from a supported stored choice, otherwise from the system's
 * languages. Later system changes come in through refreshFromSystem and count only until a choice
 * exists, while setLocaleAsync records a choice and stores it. Both paths end in emitState, which
 * publishes the new code.
 */
#include "features/locale/locale_cubit.h"

#include "core/analytics/analytics_service.h"
#include "core/config/preference_keys.h"
#include "core/language/language_manager.h"
#include "core/utils/guarded_task.h"
#include "platform/preferences.h"

#include <QLocale>

LocaleCubit::LocaleCubit(std::shared_ptr<Preferences> preferences, AnalyticsService *analytics,
                         LanguageManager &languages, std::function<QStringList()> systemLanguages, QObject *parent)
    : QObject(parent), m_preferences(std::move(preferences)), m_analytics(analytics), m_languages(languages),
      m_systemLanguages(std::move(systemLanguages))
{
    const auto stored = m_preferences ? m_preferences->getString(PrefKeys::appLocale) : std::nullopt;
    // A stored code that is no longer supported is ignored, and m_userChose stays false, so the
    // language goes on following the system.
    if (stored && isSupported(*stored)) {
        m_userChose = true;
        emitState(*stored);
    } else {
        emitState(resolveSystemLocale({}, m_systemLanguages));
    }
}

const QList<LocaleCubit::Option> &LocaleCubit::supportedOptions()
{
    static const QList<Option> options{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("zh"), QStringLiteral("中文")},
    };
    return options;
}

bool LocaleCubit::isSupported(const QString &code)
{
    for (const Option &o : supportedOptions())
        if (o.code == code)
            return true;
    return false;
}

QString LocaleCubit::languageCodeOf(const QString &localeName)
{
    const QString name = localeName.trimmed();
    if (name.isEmpty())
        return QString();
    const QLocale locale(name);
    // QLocale falls back to the C locale for a name it cannot parse, so that result means "no
    // language" here.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QString();
    return QLocale::languageToCode(locale.language());
}

QString LocaleCubit::resolveSystemLocale(const QStringList &locales, const std::function<QStringList()> &system)
{
    QStringList list = locales;
    if (list.isEmpty())
        list = system ? system() : QLocale::system().uiLanguages();
    // Order decides: {"fr-FR", "vi-VN", "en-US"} gives "vi", since "fr" is not supported and "vi"
    // comes before "en". An unreadable name yields an empty code, which is never supported, and is
    // skipped.
    for (const QString &name : std::as_const(list)) {
        const QString code = languageCodeOf(name);
        if (isSupported(code))
            return code;
    }
    return QStringLiteral("en");
}

QString LocaleCubit::nameFor(const QString &code)
{
    for (const Option &o : supportedOptions())
        if (o.code == code)
            return o.name;
    return code;
}

QVariantList LocaleCubit::supportedOptionsForQml() const
{
    QVariantList out;
    for (const Option &o : supportedOptions())
        out.append(QVariantMap{{QStringLiteral("code"), o.code}, {QStringLiteral("name"), o.name}});
    return out;
}

void LocaleCubit::emitState(QString code)
{
    // When publish reports no change, neither the translations nor the listeners are touched.
    if (!m_state.publish(std::move(code)))
        return;
    // The translations follow at once, also for texts made outside the views (tray, toasts).
    m_languages.setLanguage(m_state.get());
    Q_EMIT stateChanged();
}

void LocaleCubit::refreshFromSystem(const QStringList &locales)
{
    if (m_userChose)
        return;
    const QString resolved = resolveSystemLocale(locales, m_systemLanguages);
    if (m_closed)
        return;
    emitState(resolved);
}

QCoro::Task<void> LocaleCubit::setLocaleAsync(QString code)
{
    // Codes from the picker are the supported ones; anything else is read as its language.
    QString language = isSupported(code) ? code : languageCodeOf(code);
    if (!isSupported(language))
        co_return;
    const bool wasChosen = m_userChose;
    // Set before emitState, so that a stateChanged handler already reads userChose as true.
    m_userChose = true;
    if (m_preferences) {
        m_preferences->setString(PrefKeys::appLocale, language);
        m_preferences->sync();
    }
    // After close() the choice is still stored and logged, but the state no longer moves.
    if (!m_closed) {
        const bool changed = m_state.get() != language;
        emitState(language);
        // Picking "en" while the system already gave "en" leaves the code unchanged, so emitState
        // is silent although userChose went from false to true. Picking it again changes nothing
        // and emits nothing.
        if (!changed && !wasChosen)
            Q_EMIT stateChanged(); // userChose flipped
    }
    if (m_analytics)
        m_analytics->logChangeLanguage(language);
    co_return;
}

void LocaleCubit::setLocale(const QString &code)
{
    guardedTask(setLocaleAsync(code), "Changing the language");
}
