#pragma once

#include <QWidget>

class QLabel;

// The heading of the two per-system pages: "Укажите характеристики системы    :", a line break and
// the caption of the system's type, with the system's number standing in the gap before the colon,
// widened for any number up to 15 with a space on each side. The two per-system pages share it: it
// moves onto whichever of them is shown (see TSystemPage).
class TSystemHeading : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 495;

    explicit TSystemHeading(QWidget* parent = nullptr);

    void Show(int number, const QString& caption);

private:
    QLabel* type_label_ = nullptr;
    QLabel* number_label_ = nullptr;
};
