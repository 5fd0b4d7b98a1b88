#pragma once

#include <array>

#include "order/order.h"
#include "wizard/extraspage.h"

class QLineEdit;

// "Panel6": the additional products with their quantities. The edits take any text; the arrows step
// the number in them within the product's limits.
class TProductsPage : public TExtrasPage {
    Q_OBJECT

public:
    explicit TProductsPage(QWidget* parent = nullptr);

    void Collect(TExtras& extras) const;
    void Show(const TExtras& extras);
    void Clear();

    // Leaving the features page forward: a single thermometer is needed for the air temperature and
    // nothing without it.
    void ApplyAirTemperatureRule(bool airTemperature);

private:
    // An arrow of product `product` (0-based) was clicked: the step, and for the portable archiver
    // the interface unit and the polling software that come with it.
    void UpDownClick(int product, bool up);

    std::array<QLineEdit*, kProductCount> product_edits_{};  // Edit1 ... Edit11
};
