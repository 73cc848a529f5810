#pragma once

#include "core/di/registry.h"

#include <QJSEngine>

// The body of every app-wide holder's static create(): QML gets the one instance the registry
// holds, and the engine must never delete it.
template <typename T> T *registrySingleton()
{
    T *self = &di().get<T>();
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}
