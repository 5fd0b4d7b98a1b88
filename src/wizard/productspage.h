#pragma once

#include <QWidget>
#include <array>

#include "order/order.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;

// "Panel6": the additional products with their quantities. The edits take any text; the arrows step
// the number in them within the product's limits.
class TProductsPage : public QWidget {
    Q_OBJECT

public:
    explicit TProductsPage(QWidget* parent = nullptr);

    void Collect(TExtras& extras) const;
    void Show(const TExtras& extras);
    void Clear();

    // An arrow of product `product` (0-based) was clicked: the step, and for the portable archiver
    // the interface unit and the polling software that come with it.
    void UpDownClick(int product, bool up);

    // Leaving the features page forward: a single thermometer is needed for the air temperature and
    // nothing without it.
    void ApplyAirTemperatureRule(bool airTemperature);

    // The highest quantity the arrows reach for the product (0-based).
    static int ArrowMaximum(int product);

    QLabel* Label80 = nullptr;
    QGroupBox* GroupBox16 = nullptr;
    QLabel* Image5 = nullptr;  // shows the features page's picture
    QGroupBox* GroupBox17 = nullptr;
    std::array<QLabel*, kProductCount> product_labels{};    // Label50 ... Label111
    std::array<QLineEdit*, kProductCount> product_edits{};  // Edit1 ... Edit11
    std::array<TUpDown*, kProductCount> product_arrows{};   // UpDown12 ... UpDown22
    QPushButton* BackButton5 = nullptr;
    QPushButton* CancelButton5 = nullptr;
    QPushButton* NextButton5 = nullptr;
};
