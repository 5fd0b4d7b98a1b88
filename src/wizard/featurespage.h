#pragma once

#include <array>

#include "order/order.h"
#include "wizard/extraspage.h"

class QCheckBox;

// "Panel5": the additional features of the heat meter. The page only holds them; the order takes
// them with Collect when it is written or previewed.
class TFeaturesPage : public TExtrasPage {
    Q_OBJECT

public:
    explicit TFeaturesPage(QWidget* parent = nullptr);

    void Collect(TExtras& extras) const;
    void Show(const TExtras& extras);
    void Clear();
    // Whether the air temperature is to be measured.
    bool AirTemperature() const;

private:
    // CheckBox1 air temperature, CheckBox2 printer, CheckBox3 modem.
    std::array<QCheckBox*, 3> feature_boxes_{};
};
