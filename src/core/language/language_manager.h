#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

class QTranslator;

// Installs the translations of the active language (every ":/i18n/<area>_<lang>.qm") and
// retranslates every shown screen at once. English is the source language and the fallback.
class LanguageManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(LanguageManager)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
public:
    static inline const QStringList supported{QStringLiteral("en"), QStringLiteral("vi"), QStringLiteral("zh")};

    // No default constructor: QML would make a manager of its own instead of asking create().
    explicit LanguageManager(QObject *parent) : QObject(parent) {}
    // The active language's translations leave with their manager.
    ~LanguageManager() override;
    static LanguageManager *create(QQmlEngine *engine, QJSEngine *);

    // "en", "vi" or "zh" for any locale name; the language code alone counts ("zh_TW" → "zh",
    // "en-GB" → "en"); unsupported languages give "en".
    [[nodiscard]] static QString canonical(const QString &localeName);
    // Suffix of the translation files of a canonical language ("zh" → "zh_CN").
    [[nodiscard]] static QString fileSuffix(const QString &language);

    QString language() const { return m_language; }
    // Switches to the language of `localeName`; a no-op when it is already active.
    Q_INVOKABLE void setLanguage(const QString &localeName);
    // The engine whose bindings are re-evaluated on a change (the root's engine registers itself).
    void addEngine(QQmlEngine *engine);
    // Files installed for the active language.
    QStringList installedFiles() const { return m_files; }

Q_SIGNALS:
    void languageChanged();

private:
    void removeTranslators();
    void install(const QString &language);

    QString m_language;
    QList<QTranslator *> m_translators;
    QStringList m_files;
    QList<QPointer<QQmlEngine>> m_engines;
};
