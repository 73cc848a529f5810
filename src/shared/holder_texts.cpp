/*
 * Watches the application object's events and turns its LanguageChange into languageChanged(),
 * without consuming the event.
 */
#include "shared/holder_texts.h"

#include <QCoreApplication>
#include <QEvent>

LanguageChangeRelay::LanguageChangeRelay(QObject *holder) : QObject(holder)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool LanguageChangeRelay::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees other objects' events too, so the receiver is checked as
    // well.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT languageChanged();
    return QObject::eventFilter(watched, event);
}
