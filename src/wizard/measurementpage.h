#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "order/order.h"
#include "order/systemtypes.h"
#include "wizard/sensorchoice.h"
#include "wizard/systempage.h"
#include "wizard/walkdialogs.h"

// The maximum pressures offered, and the one a page starts with.
inline const QStringList kPressures = {QStringLiteral("2.5"), QStringLiteral("4"),  QStringLiteral("6"),
                                       QStringLiteral("10"),  QStringLiteral("16"), QStringLiteral("25")};
inline const QString kDefaultPressure = QStringLiteral("16");

class Dialogs;
class QCheckBox;
class QComboBox;
class QGroupBox;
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

    // The type the page was last reset for.
    int TypeIndex() const { return type_; }

private:
    QGroupBox* BuildFlowSensors();
    QGroupBox* BuildPressure();
    QGroupBox* BuildPipes();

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

    Dialogs& dialogs_;
    int type_ = 0;

    // Flow sensors: electromagnetic ones, or impulse meters of other makers with the litres per
    // impulse of each flow channel.
    TSensorChoice sensors_{};
    QLineEdit* litres1_ = nullptr;
    QLineEdit* litres2_ = nullptr;
    std::vector<QWidget*> litres_labels_;        // the litres' heading over the channels
    std::vector<QWidget*> channel1_, channel2_;  // litres per impulse: edit, arrows, label

    // Pressure sensors: delivered on the supply and return pipes, or the customer's own with their
    // output signal.
    QCheckBox* pressure_ = nullptr;
    QComboBox* max_pressure_ = nullptr;
    std::vector<QWidget*> pressure_labels_;
    QCheckBox* supply_sensor_ = nullptr;
    QCheckBox* return_sensor_ = nullptr;
    QCheckBox* own_sensors_ = nullptr;
    std::array<QRadioButton*, 3> signal_{};  // 4-20, 0-5 and 0-20 mA

    TPipeGroup* supply_ = nullptr;
    TPipeGroup* return_ = nullptr;
};
