#pragma once

#include <QComboBox>

// Selects the last entry equal to `text` (exact comparison); none when no entry is equal.
inline void SelectLastEqual(QComboBox* box, const QString& text) {
    int index = box->count() - 1;
    while (index >= 0 && box->itemText(index) != text) {
        --index;
    }
    box->setCurrentIndex(index);
}

// A drop-down list that tells when the user is about to open it, before the list drops down.
class TDropDownComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override {
        Q_EMIT aboutToDropDown();
        QComboBox::showPopup();
    }

Q_SIGNALS:
    void aboutToDropDown();
};
