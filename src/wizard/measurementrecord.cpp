// The measurement page's share of the record operations (reset, show, store) and its checks.

#include "wizard/measurementpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "common/decimal.h"
#include "ui/setenabled.h"
#include "wizard/dropdowncombo.h"
#include "wizard/pipegroup.h"

using namespace Qt::StringLiterals;

namespace {

// The stored choice of a pipe; the record's own-range flag, not its range text, shows the own range.
void ShowPipe(TPipeGroup& pipe, qint32 diameter, const QString& range, bool own, const QString& ownMin,
              const QString& ownMax) {
    pipe.ShowChoice(diameter, range);
    if (own) {
        pipe.ShowOwnRange(true);
        pipe.SetOwnRange(ownMin, ownMax);
    }
}

}  // namespace

// ---- Reset, show, store ----

void TMeasurementPage::ResetPage(int typeIndex) {
    type_ = std::clamp(typeIndex, 0, kTypeCount - 1);
    const bool two = TwoChannel();

    // The electromagnetic sensors' rule gives the flow sensors their reset state.
    sensors_.elMag->setChecked(true);
    ElMagToggled(true);
    SetEnabled({sensors_.impulse, sensors_.makers}, kSystemTypes[type_].impulse_allowed);
    for (TPipeGroup* pipe : {supply_, return_}) {
        pipe->SetReverse(Reverse());
    }
    supply_->Reset(true);
    return_->Reset();
    return_->SetListsEnabled(two);
    return_->SetOwnLabelsEnabled(two);

    pressure_->setChecked(false);
    max_pressure_->setCurrentIndex(max_pressure_->findText(kDefaultPressure));
    max_pressure_->setEnabled(false);
    SetEnabled(pressure_labels_, false);
    supply_sensor_->setChecked(true);
    return_sensor_->setChecked(two);
    own_sensors_->setChecked(false);
    SetEnabled({supply_sensor_, return_sensor_, own_sensors_}, false);
    signal_[0]->setChecked(true);
    SetEnabled(signal_, false);
}

void TMeasurementPage::ShowRecord(const TSystemParams& r) {
    // What the page offers follows the system's type, whatever flags a record read from a file
    // carries, so that storing the page again always gives a consistent record.
    const bool impulse = r.impulse_dr && kSystemTypes[type_].impulse_allowed;

    // 1. Flow sensors.
    if (impulse) {
        sensors_.impulse->setChecked(true);
    } else {
        sensors_.elMag->setChecked(true);
    }
    supply_->SetListsEnabled(!impulse);
    return_->SetListsEnabled(!impulse);
    return_->SetOwnLabelsEnabled(!impulse);

    // 2. Litres per impulse, for the channels the record has; a longer text read from a file is cut
    // to the edit's length.
    const bool channel1 = impulse && r.litr_impulse_1_on;
    const bool channel2 = impulse && TwoChannel() && r.litr_impulse_2_on;
    litres1_->setText(channel1 ? r.litr_impulse_1 : u"0"_s);
    SetEnabled(channel1_, channel1);
    litres2_->setText(channel2 ? r.litr_impulse_2 : u"0"_s);
    SetEnabled(channel2_, channel2);

    // 3.-6. The pipes; with impulse meters they stay as the impulse rule left them.
    supply_->ShowOwnRange(false);
    return_->ShowOwnRange(false);
    if (!impulse) {
        ShowPipe(*supply_, r.diam_t_1, r.diap_1, r.another_diap_1, r.another_diap_min_1,
                 r.another_diap_max_1);
        supply_->SetListsEnabled(true);
        if (TwoChannel()) {
            ShowPipe(*return_, r.diam_t_2, r.diap_2, r.another_diap_2, r.another_diap_min_2,
                     r.another_diap_max_2);
            return_->SetListsEnabled(true);
        } else {
            return_->SetListsEnabled(false);
            return_->ClearChoice();
        }
    }

    // 7. Pressure sensors; without pressure they keep their reset state.
    if (!r.is_p) {
        return;
    }
    pressure_->setChecked(true);
    // A pressure that is not in the list (empty, or from a file) shows the default one.
    SelectLastEqual(max_pressure_, kPressures.contains(r.max_p) ? r.max_p : kDefaultPressure);
    max_pressure_->setEnabled(true);
    own_sensors_->setEnabled(false);
    supply_sensor_->setChecked(r.d_p_on_1);
    supply_sensor_->setEnabled(true);
    return_sensor_->setEnabled(false);
    SetEnabled(pressure_labels_, true);
    if (ReturnAllowed()) {
        return_sensor_->setChecked(r.d_p_on_2);
        return_sensor_->setEnabled(true);
    }
    // The customer's own sensors exclude delivered ones.
    const bool delivered = supply_sensor_->isChecked() || return_sensor_->isChecked();
    if (delivered) {
        own_sensors_->setEnabled(false);
    }
    own_sensors_->setChecked(r.d_p_own && !delivered);
    if (own_sensors_->isChecked()) {
        SetEnabled(signal_, true);
    }
    if (r.d_p_diap >= 1 && r.d_p_diap <= 3) {
        signal_[r.d_p_diap - 1]->setChecked(true);
    }
}

void TMeasurementPage::StoreInto(TSystemParams& r) const {
    const TSystemType& type = kSystemTypes[type_];
    r.filled = true;
    r.impulse_dr = !sensors_.elMag->isChecked();
    if (Enabled(litres1_)) {
        r.litr_impulse_1_on = true;
        r.litr_impulse_1 = litres1_->text();
    }
    if (Enabled(litres2_)) {
        r.litr_impulse_2_on = true;
        r.litr_impulse_2 = litres2_->text();
    }
    r.one_channel = type.one_channel;
    r.t_cold_used = type.t_cold_used;
    r.t_2_without_d_r = type.t_2_without_d_r;
    if (sensors_.elMag->isChecked()) {
        supply_->Store(r.diam_t_1, r.diap_1, r.another_diap_1, r.another_diap_min_1, r.another_diap_max_1);
        if (return_->Offered(this)) {
            return_->Store(r.diam_t_2, r.diap_2, r.another_diap_2, r.another_diap_min_2,
                           r.another_diap_max_2);
        } else {
            r.one_channel = true;
        }
    }
    r.is_p = pressure_->isChecked();
    r.max_p = max_pressure_->currentText();
    r.d_p_on_1 = supply_sensor_->isChecked();
    r.d_p_on_2 = return_sensor_->isChecked();
    r.d_p_own = own_sensors_->isChecked();
    r.d_p_diap = signal_[0]->isChecked() ? 1 : signal_[1]->isChecked() ? 2 : signal_[2]->isChecked() ? 3 : 0;
}

// ---- Leaving forward ----

PageCheckResult TMeasurementPage::RunChecks() {
    const TPipeChecks supply = supply_->Checks(this);
    const TPipeChecks back = return_->Checks(this);
    return RunPageChecks(dialogs_, this,
                         {
                             {1, Enabled(litres1_), IsMissing(litres1_->text()), litres1_,
                              u"Не указано количество литров на импульс для подающего трубопровода."},
                             {2, Enabled(litres2_), IsMissing(litres2_->text()), litres2_,
                              u"Не указано количество литров на импульс для обратного трубопровода."},
                             supply.diameter,
                             back.diameter,
                             supply.range,
                             back.range,
                             supply.ownMin,
                             supply.ownMax,
                             back.ownMin,
                             back.ownMax,
                             back.reversed,
                             supply.reversed,
                         });
}

int TMeasurementPage::SupplyDiameter() const {
    return LenientToInt(supply_->DiameterText());
}
