#pragma once

#include <QAnyStringView>
#include <QObject>

// Gives a new control the name it is known by in code, so that tests find it as the forms name it:
// Named(new QLabel(text, parent), "Label1"). A name made at run time is passed as a QString.
template <typename T>
T* Named(T* object, QAnyStringView name) {
    object->setObjectName(name);
    return object;
}
