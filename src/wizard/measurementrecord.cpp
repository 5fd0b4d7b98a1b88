// The measurement page's share of the record operations (reset, show, store) and its checks.

#include <QComboBox>
#include "wizard/measurementpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/decimal.h"
#include "order/systemtypes.h"
#include "ui/dialogs.h"
#include "ui/named.h"
#include "wizard/dropdowncombo.h"
#include "wizard/flowranges.h"
#include "wizard/pagelayout.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

// ---- Reset, show, store ----

void TMeasurementPage::ResetPage(int typeIndex) {
    type_ = std::clamp(typeIndex, 0, kTypeCount - 1);
    const bool two = TwoChannel();

    // The electromagnetic sensors' rule gives the flow sensors their reset state.
    el_mag_dr_RadioButton->setChecked(true);
    ElMagToggled(true);
    SetEnabled({impulse_dr_RadioButton, Label17}, kSystemTypes[type_].impulse_allowed);
    Diam_t_ComboBox->setCurrentIndex(-1);
    diap_1_ComboBox->clear();
    SetEnabled(return_, two);
    SetEnabled(ownLabels2_, two);
    Diam_t_2_ComboBox->setCurrentIndex(-1);
    diap_2_ComboBox->setCurrentIndex(-1);
    HideOwnRanges(true);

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
    SetEnabled(supply_, !impulse);
    SetEnabled(return_, !impulse);
    SetEnabled(ownLabels2_, !impulse);

    // 2. Litres per impulse, for the channels the record has; a longer text read from a file is cut
    // to the edit's length.
    const bool channel1 = impulse && r.litr_impulse_1_on;
    const bool channel2 = impulse && TwoChannel() && r.litr_impulse_2_on;
    litr_impulse_1_Edit->setText(channel1 ? r.litr_impulse_1 : u"0"_s);
    SetEnabled(channel1_, channel1);
    litr_impulse_2_Edit->setText(channel2 ? r.litr_impulse_2 : u"0"_s);
    SetEnabled(channel2_, channel2);

    // 3.-6. The pipes; with impulse meters they stay as the impulse rule left them.
    HideOwnRanges(false);
    if (!impulse) {
        ShowPipe(supplyPipe_, r.diam_t_1, r.diap_1, r.another_diap_1, r.another_diap_min_1,
                 r.another_diap_max_1);
        SetEnabled(supply_, true);
        if (TwoChannel()) {
            ShowPipe(returnPipe_, r.diam_t_2, r.diap_2, r.another_diap_2, r.another_diap_min_2,
                     r.another_diap_max_2);
            SetEnabled(return_, true);
        } else {
            SetEnabled(return_, false);
            Diam_t_2_ComboBox->setCurrentIndex(-1);
            diap_2_ComboBox->setCurrentIndex(-1);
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

// A pipe's lists show a stored choice; its own range shows when the record has one.
void TMeasurementPage::ShowPipe(const Pipe& pipe, qint32 diameter, const QString& range, bool own,
                                const QString& ownMin, const QString& ownMax) {
    SelectLastEqual(pipe.diameter, QString::number(diameter));
    FillRangeList(pipe.diameter, pipe.range, Reverse());
    SelectLastEqual(pipe.range, range);
    if (own) {
        SetVisible(pipe.ownRange, true);
        pipe.ownMin->setText(ownMin);  // a longer text from a file is cut to the edit's length
        pipe.ownMax->setText(ownMax);
    }
}

void TMeasurementPage::HideOwnRanges(bool clear) {
    SetVisible(supplyPipe_.ownRange, false);
    SetVisible(returnPipe_.ownRange, false);
    if (clear) {
        for (QLineEdit* edit : {another_diap_min_1_Edit, another_diap_max_1_Edit, another_diap_min_2_Edit,
                                another_diap_max_2_Edit}) {
            edit->clear();
        }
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
        StorePipe(supplyPipe_, r.diam_t_1, r.diap_1, r.another_diap_1, r.another_diap_min_1,
                  r.another_diap_max_1);
        if (Enabled(Diam_t_2_ComboBox)) {
            StorePipe(returnPipe_, r.diam_t_2, r.diap_2, r.another_diap_2, r.another_diap_min_2,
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

void TMeasurementPage::StorePipe(const Pipe& pipe, qint32& diameter, QString& range, bool& own,
                                 QString& ownMin, QString& ownMax) const {
    diameter = LenientToInt(pipe.diameter->currentText());
    range = pipe.range->currentText();
    if (range == kOtherRange) {
        own = true;
        ownMin = pipe.ownMin->text();
        ownMax = pipe.ownMax->text();
    }
}

// ---- Leaving forward ----

PageCheckResult TMeasurementPage::RunChecks() {
    const auto below = [](const QLineEdit* max, const QLineEdit* min) {
        return LenientToInt(max->text()) < LenientToInt(min->text());
    };
    QLineEdit* min1 = another_diap_min_1_Edit;
    QLineEdit* max1 = another_diap_max_1_Edit;
    QLineEdit* min2 = another_diap_min_2_Edit;
    QLineEdit* max2 = another_diap_max_2_Edit;
    return RunPageChecks(
        dialogs_, this,
        {
            {1, Enabled(litr_impulse_1_Edit), IsMissing(litr_impulse_1_Edit->text()), litr_impulse_1_Edit,
             u"Не указано количество литров на импульс для подающего трубопровода."},
            {2, Enabled(litr_impulse_2_Edit), IsMissing(litr_impulse_2_Edit->text()), litr_impulse_2_Edit,
             u"Не указано количество литров на импульс для обратного трубопровода."},
            {3, Enabled(Diam_t_ComboBox), IsMissing(Diam_t_ComboBox->currentText()), Diam_t_ComboBox,
             u"Не указан диаметр подающего трубопровода."},
            {4, Enabled(Diam_t_2_ComboBox), IsMissing(Diam_t_2_ComboBox->currentText()), Diam_t_2_ComboBox,
             u"Не указан диаметр обратного трубопровода."},
            {3, Enabled(diap_1_ComboBox), IsMissing(diap_1_ComboBox->currentText()), diap_1_ComboBox,
             u"Не выбран диапазон расхода подающего трубопровода."},
            {4, Enabled(diap_2_ComboBox), IsMissing(diap_2_ComboBox->currentText()), diap_2_ComboBox,
             u"Не выбран диапазон расхода обратного трубопровода."},
            {5, Shown(min1), IsMissing(min1->text()), min1,
             u"Не указано минимальное значение диапазона подающего трубопровода."},
            {6, Shown(max1), IsMissing(max1->text()), max1,
             u"Не указано максимальное значение диапазона подающего трубопровода."},
            {7, Shown(min2), IsMissing(min2->text()), min2,
             u"Не указано минимальное значение диапазона обратного трубопровода."},
            {8, Shown(max2), IsMissing(max2->text()), max2,
             u"Не указано максимальное значение диапазона обратного трубопровода."},
            {8, Shown(max2), below(max2, min2), max2,
             u"Максимальное значение диапазона обратного трубопровода меньше минимального."},
            {8, Shown(min1), below(max1, min1), max1,
             u"Максимальное значение диапазона подающего трубопровода меньше минимального."},
        });
}

int TMeasurementPage::SupplyDiameter() const {
    return LenientToInt(Diam_t_ComboBox->currentText());
}

// ---- Control groups ----

// Enabled and shown as far as the page decides: the page itself may be hidden or disabled.
