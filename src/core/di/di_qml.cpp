/*
 * Turns class names given by QML into registry objects and marks each non-null result as
 * C++-owned, so that the JavaScript garbage collector never deletes it.
 */
#include "core/di/di_qml.h"

#include "core/utils/logging.h"
#include "core/di/registry.h"

QObject *DiQml::get(const QString &className) const
{
    // A null result goes back to QML without a log line, whereas create() logs a warning.
    QObject *object = di().getByName(className);
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

QObject *DiQml::create(const QString &className, QObject *parent) const
{
    if (!parent) {
        // A holder without an owner would never close; refuse rather than leak it.
        qCWarning(lcApp) << "Di.create" << className << "needs an owner";
        return nullptr;
    }
    QObject *object = di().createByName(className, parent);
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    else
        qCWarning(lcApp) << "Di.create: no factory for" << className;
    return object;
}

bool DiQml::has(const QString &className) const
{
    return di().hasName(className);
}
