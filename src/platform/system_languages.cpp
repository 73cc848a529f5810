/*
 * Caches the system's UI languages and reads them again when the application object gets a
 * LocaleChange event, so listeners hear only of real differences.
 */
#include "platform/system_languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

SystemLanguages::SystemLanguages(QObject *parent) : QObject(parent), m_languages(QLocale::system().uiLanguages())
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void SystemLanguages::refresh()
{
    const QStringList now = QLocale::system().uiLanguages();
    if (now == m_languages)
        return;
    // Stored before the signal, so a slot that calls languages() gets the new list.
    m_languages = now;
    Q_EMIT languagesChanged();
}

bool SystemLanguages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        refresh();
    return QObject::eventFilter(watched, event);
}
