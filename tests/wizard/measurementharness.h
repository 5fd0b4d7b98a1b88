/*
 * Builds one measurement page per test around a FakeDialogs, and gives the tests named pointers to
 * its controls and questions about their state. The Page constructor resets the page to the type
 * code it is given. The grouped checks compare sets of controls, labels included, against one
 * expected enabled state. Stored reads back the record the page would write, so a test can drive
 * controls and then check the stored fields.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "control.h"
#include "fakedialogs.h"
#include "order/systemtypes.h"
#include "pick.h"
#include "wizard/dropdowncombo.h"
#include "wizard/measurementpage.h"
#include "wizard/updown.h"

// A measurement page of its own, with a scripted Dialogs, and what the tests ask of it.

inline const QString kOther = QStringLiteral("другой");

// Searches kSystemTypes linearly by code with qstrcmp; an unknown code ends the whole run through
// qFatal instead of returning an index.
inline int TypeIndex(const char* code) {
    for (int i = 0; i < kTypeCount; ++i) {
        if (qstrcmp(kSystemTypes[i].code, code) == 0) {
            return i;
        }
    }
    qFatal("unknown type %s", code);
}

// Members are constructed in declaration order, so dialogs must stay above page, which is built
// from it; the control pointers below come after both.
struct Page {
    FakeDialogs dialogs;
    TMeasurementPage page{dialogs};

    // The body runs only after every member has been initialized, so the control pointers are
    // taken from the page before ResetPage sets it to the requested type.
    explicit Page(const char* type) { page.ResetPage(TypeIndex(type)); }

    template <typename T = QWidget>
    T* Find(const char* name) const {
        return Control<T>(page, name);
    }

    // Flow sensors.
    QRadioButton* const el_mag_dr_RadioButton = Find<QRadioButton>("el_mag_dr_RadioButton");
    QRadioButton* const impulse_dr_RadioButton = Find<QRadioButton>("impulse_dr_RadioButton");
    QLineEdit* const litr_impulse_1_Edit = Find<QLineEdit>("litr_impulse_1_Edit");
    TUpDown* const for_litr_impulse_1_UpDown = Find<TUpDown>("for_litr_impulse_1_UpDown");
    QLineEdit* const litr_impulse_2_Edit = Find<QLineEdit>("litr_impulse_2_Edit");

    // Pressure sensors.
    QCheckBox* const is_p_CheckBox = Find<QCheckBox>("is_p_CheckBox");
    QComboBox* const max_p_ComboBox = Find<QComboBox>("max_p_ComboBox");
    QCheckBox* const d_p_on_1_CheckBox = Find<QCheckBox>("d_p_on_1_CheckBox");
    QCheckBox* const d_p_on_2_CheckBox = Find<QCheckBox>("d_p_on_2_CheckBox");
    QCheckBox* const d_p_own_CheckBox = Find<QCheckBox>("d_p_own_CheckBox");
    QRadioButton* const d_p_diap_1_RadioButton = Find<QRadioButton>("d_p_diap_1_RadioButton");
    QRadioButton* const d_p_diap_2_RadioButton = Find<QRadioButton>("d_p_diap_2_RadioButton");
    QRadioButton* const d_p_diap_3_RadioButton = Find<QRadioButton>("d_p_diap_3_RadioButton");

    // The pipes' controls.
    TDropDownComboBox* const Diam_t_ComboBox = Find<TDropDownComboBox>("Diam_t_ComboBox");
    TDropDownComboBox* const diap_1_ComboBox = Find<TDropDownComboBox>("diap_1_ComboBox");
    QLineEdit* const another_diap_min_1_Edit = Find<QLineEdit>("another_diap_min_1_Edit");
    QLineEdit* const another_diap_max_1_Edit = Find<QLineEdit>("another_diap_max_1_Edit");
    TDropDownComboBox* const Diam_t_2_ComboBox = Find<TDropDownComboBox>("Diam_t_2_ComboBox");
    TDropDownComboBox* const diap_2_ComboBox = Find<TDropDownComboBox>("diap_2_ComboBox");
    QLineEdit* const another_diap_min_2_Edit = Find<QLineEdit>("another_diap_min_2_Edit");
    QLineEdit* const another_diap_max_2_Edit = Find<QLineEdit>("another_diap_max_2_Edit");

    // Both checks are relative to the page: a control counts as enabled or shown when it would be
    // so once the page is, so they hold while the page itself is never shown.
    bool Enabled(const QWidget* w) const { return w->isEnabledTo(&page); }
    bool Shown(const QWidget* w) const { return w->isVisibleTo(&page); }
    // Both the edit and its label must be shown for the field to count as shown.
    bool OwnSupplyShown() const { return Shown(another_diap_min_1_Edit) && Shown(Find("Label39")); }
    bool OwnReturnShown() const { return Shown(another_diap_max_2_Edit) && Shown(Find("Label77")); }
    // True only if every named control's enabled state equals on, so passing false checks that all
    // are disabled; an empty list gives true.
    bool AllEnabled(std::initializer_list<const char*> names, bool on) const {
        return std::all_of(names.begin(), names.end(),
                           [&](const char* name) { return Enabled(Find(name)) == on; });
    }
    bool SupplyEnabled(bool on) const {
        return AllEnabled({"Diam_t_ComboBox", "diap_1_ComboBox", "Label54", "Label55", "Label40", "Label56",
                           "Label57", "Label62", "Label63"},
                          on);
    }
    bool ReturnEnabled(bool on) const {
        return AllEnabled({"Diam_t_2_ComboBox", "diap_2_ComboBox", "Label20", "Label32", "Label155",
                           "Label33", "Label41", "Label42", "Label43"},
                          on);
    }
    bool Channel1Enabled(bool on) const {
        return AllEnabled({"litr_impulse_1_Edit", "for_litr_impulse_1_UpDown", "Label47"}, on);
    }
    bool Channel2Enabled(bool on) const {
        return AllEnabled({"litr_impulse_2_Edit", "for_litr_impulse_2_UpDown", "Label48"}, on);
    }
    bool SignalRadiosEnabled(bool on) const {
        return AllEnabled({"d_p_diap_1_RadioButton", "d_p_diap_2_RadioButton", "d_p_diap_3_RadioButton"}, on);
    }
    // StoreInto fills a default-constructed record, so any field it does not write keeps its
    // default value.
    TSystemParams Stored() const {
        TSystemParams r;
        page.StoreInto(r);
        return r;
    }
};
