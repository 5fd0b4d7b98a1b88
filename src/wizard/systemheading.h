#pragma once

#include <QWidget>

class QLabel;

// The heading of the two per-system pages: "Укажите характеристики системы    :", a line break and
// the caption of the system's type, with the system's number standing in the gap before the colon, widened
// for any number up to 15 with a space on each side. The main window moves it onto whichever of the two pages
// is shown.
class TSystemHeading : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 495;

    explicit TSystemHeading(QWidget* parent = nullptr);

    void Show(int number, const QString& caption);
    // The system number n shown, 0 before any system was entered.
    int Number() const { return number_; }

    QLabel* type_system_Label = nullptr;
    QLabel* n_system_Label = nullptr;

private:
    int number_ = 0;
};
