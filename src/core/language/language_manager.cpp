/*
 * Keeps the application's translators in step with one active language. A locale name is reduced
 * to a supported code, the old translators are removed, the matching files under ":/i18n" are
 * loaded, and then the default locale, the registered engines and the languageChanged listeners
 * follow. The translator list owns its objects, so switching and destruction both go through the
 * same removal step.
 */
#include "core/language/language_manager.h"

#include "base/logging.h"
#include "core/di/qml_singleton.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

LanguageManager::~LanguageManager()
{
    removeTranslators();
}

LanguageManager *LanguageManager::create(QQmlEngine *engine, QJSEngine *)
{
    LanguageManager *m = registrySingleton<LanguageManager>();
    m->addEngine(engine);
    return m;
}

QString LanguageManager::canonical(const QString &localeName)
{
    QString code = localeName.trimmed().toLower();
    // Cutting at the first separator handles full system names: "en_US.UTF-8" becomes "en". An
    // empty name is not in the list and so gives "en".
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (cut >= 0)
        code = code.left(cut);
    return supported.contains(code) ? code : QStringLiteral("en");
}

QString LanguageManager::fileSuffix(const QString &language)
{
    return language == QLatin1String("zh") ? QStringLiteral("zh_CN") : language;
}

void LanguageManager::addEngine(QQmlEngine *engine)
{
    if (!engine)
        return;
    for (const auto &e : m_engines)
        if (e == engine)
            return;
    m_engines.append(engine);
}

void LanguageManager::setLanguage(const QString &localeName)
{
    const QString language = canonical(localeName);
    // m_language starts empty, which canonical() never returns, so the first call installs files
    // even for "en".
    if (language == m_language)
        return;
    install(language);
    m_language = language;
    QLocale::setDefault(QLocale(language == QLatin1String("zh") ? QStringLiteral("zh_CN") : language));
    // Bindings are re-evaluated only after the new translators are in place, or they would fetch
    // the old texts again. Engines destroyed meanwhile read as null here.
    for (const auto &engine : m_engines)
        if (engine)
            engine->retranslate();
    Q_EMIT languageChanged();
}

void LanguageManager::removeTranslators()
{
    // A translator also leaves the application when deleted; the manager may outlive the application.
    for (QTranslator *t : std::as_const(m_translators)) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_translators.clear();
    m_files.clear();
}

void LanguageManager::install(const QString &language)
{
    removeTranslators();

    const QString suffix = QLatin1Char('_') + fileSuffix(language) + QStringLiteral(".qm");
    const QDir dir(QStringLiteral(":/i18n"));
    // Qt searches the translator installed last first, so sorting by name keeps the precedence
    // between files fixed.
    for (const QString &file : dir.entryList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name)) {
        // "*_vi.qm" must not pick up a file of another language whose name merely ends alike.
        auto *t = new QTranslator();
        if (t->load(dir.filePath(file))) {
            QCoreApplication::installTranslator(t);
            m_translators.append(t);
            m_files.append(file);
        } else {
            qCWarning(lcApp) << "Translation" << file << "could not be loaded";
            delete t;
        }
    }
    qCInfo(lcApp) << "Language" << language << "with" << m_files.size() << "translation files";
}
