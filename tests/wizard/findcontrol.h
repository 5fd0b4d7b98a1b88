#pragma once

#include <QLatin1StringView>
#include <QWidget>

// A page's control by its name; a missing one ends the test run at once.
template <typename T = QWidget>
T* FindControl(const QWidget& page, const char* name) {
    T* control = page.findChild<T*>(QLatin1StringView(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}
