#pragma once

#include <QLatin1StringView>
#include <QObject>

// Gives a new control the name it is known by in code, so that tests find it as the forms name it.
template <typename T>
T* Named(T* object, const char* name) {
    object->setObjectName(QLatin1StringView(name));
    return object;
}
