#pragma once

#include <QComboBox>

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
