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
    el_mag_dr_RadioButton->setChecked(true);
    ElMagToggled(true);
    SetEnabled({impulse_dr_RadioButton, Label17}, kSystemTypes[type_].impulse_allowed);
    for (TPipeGroup* pipe : {supply_, return_}) {
        pipe->SetReverse(Reverse());
    }
    supply_->Reset(true);
    return_->Reset();
    return_->SetListsEnabled(two);
    return_->SetOwnLabelsEnabled(two);

    is_p_CheckBox->setChecked(false);
    max_p_ComboBox->setCurrentIndex(max_p_ComboBox->findText(kDefaultPressure));
    SetEnabled({max_p_ComboBox, Label12, Label18, Label45}, false);
    d_p_on_1_CheckBox->setChecked(true);
    d_p_on_2_CheckBox->setChecked(two);
    d_p_own_CheckBox->setChecked(false);
    SetEnabled({d_p_on_1_CheckBox, d_p_on_2_CheckBox, d_p_own_CheckBox}, false);
    d_p_diap_1_RadioButton->setChecked(true);
    SetEnabled(signal_, false);
}

void TMeasurementPage::ShowRecord(const TSystemParams& r) {
    // What the page offers follows the system's type, whatever flags a record read from a file
    // carries, so that storing the page again always gives a consistent record.
    const bool impulse = r.impulse_dr && kSystemTypes[type_].impulse_allowed;

    // 1. Flow sensors.
    if (impulse) {
        impulse_dr_RadioButton->setChecked(true);
    } else {
        el_mag_dr_RadioButton->setChecked(true);
    }
    supply_->SetListsEnabled(!impulse);
    return_->SetListsEnabled(!impulse);
    return_->SetOwnLabelsEnabled(!impulse);

    // 2. Litres per impulse, for the channels the record has; a longer text read from a file is cut
    // to the edit's length.
    const bool channel1 = impulse && r.litr_impulse_1_on;
    const bool channel2 = impulse && TwoChannel() && r.litr_impulse_2_on;
    litr_impulse_1_Edit->setText(channel1 ? r.litr_impulse_1 : u"0"_s);
    SetEnabled(channel1_, channel1);
    litr_impulse_2_Edit->setText(channel2 ? r.litr_impulse_2 : u"0"_s);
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
    is_p_CheckBox->setChecked(true);
    // A pressure that is not in the list (empty, or from a file) shows the default one.
    SelectLastEqual(max_p_ComboBox, kPressures.contains(r.max_p) ? r.max_p : kDefaultPressure);
    max_p_ComboBox->setEnabled(true);
    d_p_own_CheckBox->setEnabled(false);
    d_p_on_1_CheckBox->setChecked(r.d_p_on_1);
    d_p_on_1_CheckBox->setEnabled(true);
    d_p_on_2_CheckBox->setEnabled(false);
    SetEnabled({Label12, Label18, Label45}, true);
    if (ReturnAllowed()) {
        d_p_on_2_CheckBox->setChecked(r.d_p_on_2);
        d_p_on_2_CheckBox->setEnabled(true);
    }
    // The customer's own sensors exclude delivered ones.
    const bool delivered = d_p_on_1_CheckBox->isChecked() || d_p_on_2_CheckBox->isChecked();
    if (delivered) {
        d_p_own_CheckBox->setEnabled(false);
    }
    d_p_own_CheckBox->setChecked(r.d_p_own && !delivered);
    if (d_p_own_CheckBox->isChecked()) {
        SetEnabled(signal_, true);
    }
    const std::array<QRadioButton*, 3> signal = {d_p_diap_1_RadioButton, d_p_diap_2_RadioButton,
                                                 d_p_diap_3_RadioButton};
    if (r.d_p_diap >= 1 && r.d_p_diap <= 3) {
        signal[r.d_p_diap - 1]->setChecked(true);
    }
}

void TMeasurementPage::StoreInto(TSystemParams& r) const {
    const TSystemType& type = kSystemTypes[type_];
    r.filled = true;
    r.impulse_dr = !el_mag_dr_RadioButton->isChecked();
    if (Enabled(litr_impulse_1_Edit)) {
        r.litr_impulse_1_on = true;
        r.litr_impulse_1 = litr_impulse_1_Edit->text();
    }
    if (Enabled(litr_impulse_2_Edit)) {
        r.litr_impulse_2_on = true;
        r.litr_impulse_2 = litr_impulse_2_Edit->text();
    }
    r.one_channel = type.one_channel;
    r.t_cold_used = type.t_cold_used;
    r.t_2_without_d_r = type.t_2_without_d_r;
    if (el_mag_dr_RadioButton->isChecked()) {
        supply_->Store(r.diam_t_1, r.diap_1, r.another_diap_1, r.another_diap_min_1, r.another_diap_max_1);
        if (return_->Offered(this)) {
            return_->Store(r.diam_t_2, r.diap_2, r.another_diap_2, r.another_diap_min_2,
                           r.another_diap_max_2);
        } else {
            r.one_channel = true;
        }
    }
    r.is_p = is_p_CheckBox->isChecked();
    r.max_p = max_p_ComboBox->currentText();
    r.d_p_on_1 = d_p_on_1_CheckBox->isChecked();
    r.d_p_on_2 = d_p_on_2_CheckBox->isChecked();
    r.d_p_own = d_p_own_CheckBox->isChecked();
    r.d_p_diap = d_p_diap_1_RadioButton->isChecked()   ? 1
                 : d_p_diap_2_RadioButton->isChecked() ? 2
                 : d_p_diap_3_RadioButton->isChecked() ? 3
                                                       : 0;
}

// ---- Leaving forward ----

PageCheckResult TMeasurementPage::RunChecks() {
    const TPipeChecks supply = supply_->Checks(this);
    const TPipeChecks back = return_->Checks(this);
    return RunPageChecks(
        dialogs_, this,
        {
            {1, Enabled(litr_impulse_1_Edit), IsMissing(litr_impulse_1_Edit->text()), litr_impulse_1_Edit,
             u"Не указано количество литров на импульс для подающего трубопровода."},
            {2, Enabled(litr_impulse_2_Edit), IsMissing(litr_impulse_2_Edit->text()), litr_impulse_2_Edit,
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
