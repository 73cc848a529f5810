#include "platform/system_languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

SystemLanguages::SystemLanguages() : m_languages(QLocale::system().uiLanguages())
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

SystemLanguages &SystemLanguages::instance()
{
    static SystemLanguages *languages = new SystemLanguages();
    return *languages;
}

SystemLanguages *SystemLanguages::create(QQmlEngine *, QJSEngine *)
{
    SystemLanguages *s = &instance();
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

void SystemLanguages::refresh()
{
    const QStringList now = QLocale::system().uiLanguages();
    if (now == m_languages)
        return;
    m_languages = now;
    Q_EMIT languagesChanged();
}

void SystemLanguages::setForTesting(const QStringList &languages)
{
    if (languages == m_languages)
        return;
    m_languages = languages;
    Q_EMIT languagesChanged();
}

bool SystemLanguages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        refresh();
    return QObject::eventFilter(watched, event);
}
