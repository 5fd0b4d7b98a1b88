#pragma once

#include <QComboBox>
#include <QTest>

// The user picks an entry: the list changes, then reports the choice, so the list's change rule runs.
inline void Pick(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}
