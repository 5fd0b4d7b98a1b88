#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "order/order.h"
#include "order/systemtypes.h"
#include "wizard/dropdowncombo.h"
#include "wizard/systempage.h"
#include "wizard/updown.h"
#include "wizard/walkdialogs.h"

// The maximum pressures offered, and the one a page starts with.
inline const QStringList kPressures = {QStringLiteral("2.5"), QStringLiteral("4"),  QStringLiteral("6"),
                                       QStringLiteral("10"),  QStringLiteral("16"), QStringLiteral("25")};
inline const QString kDefaultPressure = QStringLiteral("16");

class Dialogs;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TPipeGroup;

// The first page of every system of the order: how flow is measured (electromagnetic sensors or
// impulse meters of other makers), the supply and return pipes with their flow ranges, and the
// pressure sensors. Its controls serve all systems in turn; the main window resets them for the
// current system's type, shows the system's record and stores them back.
class TMeasurementPage : public TSystemPage {
    Q_OBJECT

public:
    explicit TMeasurementPage(Dialogs& dialogs, QWidget* parent = nullptr);

    // Puts the controls into their default state for a system of kSystemTypes[typeIndex] and
    // remembers that type for every rule of the page.
    void ResetPage(int typeIndex);
    // Sets the controls from a stored record (called after ResetPage, only for filled records).
    void ShowRecord(const TSystemParams& r);
    // Stores the controls into a record that was just reset: the flow sensors, the pipes, the
    // pressure sensors, and the type flags of the remembered type.
    void StoreInto(TSystemParams& r) const;
    // The checks made when the page is left forward; the first failure asks "Ошибка".
    PageCheckResult RunChecks();
    // The supply pipe's diameter in mm, 0 when none is chosen.
    int SupplyDiameter() const;

    int TypeIndex() const { return type_; }

    // Flow sensors.
    QGroupBox* d_r_GroupBox = nullptr;
    QRadioButton* el_mag_dr_RadioButton = nullptr;
    QRadioButton* impulse_dr_RadioButton = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* Label46 = nullptr;
    QLabel* Label47 = nullptr;
    QLineEdit* litr_impulse_1_Edit = nullptr;
    TUpDown* for_litr_impulse_1_UpDown = nullptr;
    QLabel* Label48 = nullptr;
    QLineEdit* litr_impulse_2_Edit = nullptr;
    TUpDown* for_litr_impulse_2_UpDown = nullptr;

    // Pressure sensors.
    QCheckBox* is_p_CheckBox = nullptr;
    QGroupBox* p_GroupBox = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* max_p_ComboBox = nullptr;
    QLabel* Label45 = nullptr;
    QLabel* Label12 = nullptr;
    QCheckBox* d_p_on_1_CheckBox = nullptr;
    QCheckBox* d_p_on_2_CheckBox = nullptr;
    QCheckBox* d_p_own_CheckBox = nullptr;
    QGroupBox* p_diap_GroupBox9 = nullptr;
    QRadioButton* d_p_diap_1_RadioButton = nullptr;
    QRadioButton* d_p_diap_2_RadioButton = nullptr;
    QRadioButton* d_p_diap_3_RadioButton = nullptr;

    // The pipes.
    QGroupBox* GroupBox10 = nullptr;

private:
    void BuildFlowSensors(QWidget* parent);
    void BuildPressure(QWidget* parent);
    void BuildPipes(QWidget* parent);

    bool TwoChannel() const { return !kSystemTypes[type_].one_channel; }
    // A pressure sensor may sit on the return pipe.
    bool ReturnAllowed() const { return TwoChannel() || kSystemTypes[type_].t_2_without_d_r; }
    // The range lists leave out Д0 and Д1.
    bool Reverse() const { return !kSystemTypes[type_].low_ranges; }

    // Control rules.
    void ElMagToggled(bool on);
    void ImpulseToggled(bool on);
    void PressureToggled(bool on);
    void SensorToggled(bool ticked);
    void OwnSensorsToggled(bool ticked);

    // The return pipe follows the supply pipe's choices.
    void SupplyDiameterPicked();
    void SupplyRangePicked();

    // Enabled as far as the page decides: the page itself may be hidden or disabled.
    bool Enabled(const QWidget* widget) const;

    static void SetEnabled(const std::vector<QWidget*>& widgets, bool on);

    Dialogs& dialogs_;
    int type_ = 0;
    TPipeGroup* supply_ = nullptr;
    TPipeGroup* return_ = nullptr;
    // Controls that the rules enable or disable together.
    std::vector<QWidget*> channel1_, channel2_;  // litres per impulse: edit, arrows, label
    std::vector<QWidget*> signal_;               // the output signal radios
};
