#pragma once

#include "core/di/registry.h"

#include <QJSEngine>

#include <type_traits>

// The body of every app-wide holder's static create(): QML gets the one instance the registry
// holds, and the engine must never delete it.
//
// Qt 6.4 builds a QML singleton with its default constructor whenever the type has one, and then
// never calls create(): QML would quietly read a second, empty object. So a type handed out here
// must not be default-constructible; take the parent or a real dependency as a required argument.
template <typename T> T *registrySingleton()
{
    static_assert(!std::is_default_constructible_v<T>,
                  "a QML singleton shared with the registry must not be default-constructible");
    T *self = &di().get<T>();
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}
