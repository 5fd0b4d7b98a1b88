#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "fakedialogs.h"
#include "order/systemtypes.h"
#include "pick.h"
#include "wizard/measurementpage.h"

// A measurement page of its own, with a scripted Dialogs, and what the tests ask of it.

inline const QString kOther = QStringLiteral("другой");

inline int TypeIndex(const char* code) {
    for (int i = 0; i < kTypeCount; ++i) {
        if (qstrcmp(kSystemTypes[i].code, code) == 0) {
            return i;
        }
    }
    qFatal("unknown type %s", code);
}

struct Page {
    FakeDialogs dialogs;
    TMeasurementPage page{dialogs};

    explicit Page(const char* type) { page.ResetPage(TypeIndex(type)); }

    bool Enabled(const QWidget* w) const { return w->isEnabledTo(&page); }
    bool Shown(const QWidget* w) const { return w->isVisibleTo(&page); }
    bool OwnSupplyShown() const { return Shown(page.another_diap_min_1_Edit) && Shown(page.Label39); }
    bool OwnReturnShown() const { return Shown(page.another_diap_max_2_Edit) && Shown(page.Label77); }
    bool AllEnabled(std::initializer_list<const QWidget*> widgets, bool on) const {
        return std::all_of(widgets.begin(), widgets.end(),
                           [&](const QWidget* w) { return Enabled(w) == on; });
    }
    bool SupplyEnabled(bool on) const {
        const TMeasurementPage& p = page;
        return AllEnabled({p.Diam_t_ComboBox, p.diap_1_ComboBox, p.Label54, p.Label55, p.Label40, p.Label56,
                           p.Label57, p.Label62, p.Label63},
                          on);
    }
    bool ReturnEnabled(bool on) const {
        const TMeasurementPage& p = page;
        return AllEnabled({p.Diam_t_2_ComboBox, p.diap_2_ComboBox, p.Label20, p.Label32, p.Label155,
                           p.Label33, p.Label41, p.Label42, p.Label43},
                          on);
    }
    bool Channel1Enabled(bool on) const {
        return AllEnabled({page.litr_impulse_1_Edit, page.for_litr_impulse_1_UpDown, page.Label47}, on);
    }
    bool Channel2Enabled(bool on) const {
        return AllEnabled({page.litr_impulse_2_Edit, page.for_litr_impulse_2_UpDown, page.Label48}, on);
    }
    bool SignalRadiosEnabled(bool on) const {
        return AllEnabled(
            {page.d_p_diap_1_RadioButton, page.d_p_diap_2_RadioButton, page.d_p_diap_3_RadioButton}, on);
    }
    TSystemParams Stored() const {
        TSystemParams r;
        page.StoreInto(r);
        return r;
    }
};
