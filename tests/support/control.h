#pragma once

#include <QObject>
#include <QString>

// The one control of a page with this name, found as the user knows it; none or more than one ends
// the test with the name.
template <typename T = QWidget>
T* Control(const QObject& page, const QString& name) {
    const QList<T*> found = page.findChildren<T*>(name);
    if (found.size() != 1) {
        qFatal("%lld controls named %s", static_cast<long long>(found.size()), qPrintable(name));
    }
    return found.constFirst();
}

template <typename T = QWidget>
T* Control(const QObject& page, const char* name) {
    return Control<T>(page, QString::fromLatin1(name));
}
