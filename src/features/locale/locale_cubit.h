#pragma once

#include "core/di/qml_singleton.h"
#include "core/state/state_holder.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <memory>

class AnalyticsService;
class LanguageManager;
class Preferences;

// The active language ("en", "vi" or "zh"). It follows the system's languages until the user picks
// one; the pick is kept under "app_locale" and wins in this and later runs.
class LocaleCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(LocaleCubit)
    Q_PROPERTY(QString locale READ locale NOTIFY stateChanged)
    Q_PROPERTY(QString languageName READ languageName NOTIFY stateChanged)
    Q_PROPERTY(bool userChose READ userChose NOTIFY stateChanged)
    Q_PROPERTY(QVariantList supportedOptions READ supportedOptionsForQml CONSTANT)
public:
    // QML asks for the instance the registry holds; it never makes another.
    static LocaleCubit *create(QQmlEngine *, QJSEngine *) { return registrySingleton<LocaleCubit>(); }

    struct Option {
        QString code;
        QString name;
    };

    // `systemLanguages` stands in for the system's list when one is given (tests).
    LocaleCubit(std::shared_ptr<Preferences> preferences, AnalyticsService *analytics, LanguageManager &languages,
                std::function<QStringList()> systemLanguages = {}, QObject *parent = nullptr);

    static const QList<Option> &supportedOptions();
    // The first entry of `locales` whose language is supported; "en" when none is. An empty list
    // stands for the system's current one.
    static QString resolveSystemLocale(const QStringList &locales, const std::function<QStringList()> &system = {});
    // "English", "Tiếng Việt", "中文"; any other code as itself.
    Q_INVOKABLE static QString nameFor(const QString &code);
    // The canonical language code of a locale name ("zh-Hant-TW" → "zh"), or empty.
    static QString languageCodeOf(const QString &localeName);

    QString locale() const { return m_state.get(); }
    QString languageName() const { return nameFor(locale()); }
    bool userChose() const { return m_userChose; }
    QVariantList supportedOptionsForQml() const;

    Q_INVOKABLE void refreshFromSystem(const QStringList &locales = {});
    QCoro::Task<void> setLocaleAsync(QString code);
    Q_INVOKABLE void setLocale(const QString &code);
    void close() { m_closed = true; }

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(QString code);
    static bool isSupported(const QString &code);

    std::shared_ptr<Preferences> m_preferences;
    AnalyticsService *m_analytics;
    LanguageManager &m_languages;
    std::function<QStringList()> m_systemLanguages;
    StateHolder<QString> m_state;
    bool m_userChose = false;
    bool m_closed = false;
};
