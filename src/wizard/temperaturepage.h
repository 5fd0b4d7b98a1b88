#pragma once

#include <QString>
#include <QWidget>

#include "order/order.h"
#include "wizard/systempage.h"
#include "wizard/walkdialogs.h"

class Dialogs;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TPipeGroup;
class TUpDown;

// The second page of every system: thermometer lengths, the cold-water temperature and the
// optional additional flow channel. Its controls are shared by all systems; the main window resets
// them, shows a stored record in them and stores them back.
class TTemperaturePage : public TSystemPage {
    Q_OBJECT

public:
    explicit TTemperaturePage(Dialogs& dialogs, QWidget* parent = nullptr);

    // Defaults for a system of kSystemTypes[typeIndex]. `earlierColdLength` is the cold-water
    // thermometer length of the systems before this one (EarlierColdLength); it is kept for filling
    // the cold-water list while this system is shown.
    void ResetPage(int typeIndex, const QString& earlierColdLength);
    // Shows a stored (filled) record; called after ResetPage.
    void ShowRecord(const TSystemParams& r);
    // Stores this page's fields into a record the caller has reset.
    void StoreInto(TSystemParams& r) const;
    // The checks made when the page is left forward: codes 15, 9 ... 14.
    PageCheckResult RunChecks();
    // Proposes the thermometer length from the supply pipe's diameter: the first length at least as
    // large as the diameter, when the diameter is not below the length shown.
    void ProposeLength(int supplyDiameter);

    QGroupBox* GroupBox8 = nullptr;
    QLabel* length_term_Label = nullptr;
    QComboBox* length_term_ComboBox = nullptr;
    QLabel* length_term_unit_Label = nullptr;
    QLabel* Label38 = nullptr;
    QRadioButton* temperature_const_RadioButton = nullptr;
    QRadioButton* temperature_var_RadioButton = nullptr;
    QLabel* Label21 = nullptr;
    QComboBox* length_term_cold_ComboBox = nullptr;
    QLabel* Label35 = nullptr;

    QGroupBox* GroupBox19 = nullptr;
    QCheckBox* dop_channel_CheckBox = nullptr;
    QGroupBox* dop_channel_GroupBox = nullptr;
    QRadioButton* kind_dop_channel_1_RadioButton = nullptr;  // "Подпитка"
    QRadioButton* kind_dop_channel_2_RadioButton = nullptr;  // "ГВС"
    QRadioButton* kind_dop_channel_3_RadioButton = nullptr;  // "Расход"
    QGroupBox* GroupBox21 = nullptr;
    QRadioButton* mass_RadioButton = nullptr;
    QRadioButton* volume_RadioButton = nullptr;
    QGroupBox* GroupBox22 = nullptr;
    QLabel* Label82 = nullptr;
    QComboBox* length_term_dop_ComboBox = nullptr;
    QLabel* Label81 = nullptr;
    QGroupBox* GroupBox23 = nullptr;
    QRadioButton* el_mag_d_r_dop_RadioButton = nullptr;
    QRadioButton* impulse_d_r_dop_RadioButton = nullptr;
    QLabel* impulse_maker_Label = nullptr;  // "производителей", the second line of the impulse choice
    QLabel* Label83 = nullptr;
    QLineEdit* litr_impulse_dop_Edit = nullptr;
    TUpDown* litr_impulse_dop_UpDown = nullptr;

private:
    QGroupBox* BuildTemperature();
    QGroupBox* BuildChannel();
    QGroupBox* BuildSensors();
    void Connect();

    // The control rules; code that changes a choice runs them as the user's click does.
    void SetColdChoice(bool measured, const QString* own = nullptr);
    void SetThermometerDopEnabled(bool enabled);
    void SetImpulseDop(bool impulse);

    // The cold-water list: the earlier systems' length alone and selected (a shown record offers
    // its `own` instead), or the lengths to choose from with `own`, when given, selected.
    void FillColdList(const QString* own);
    bool ChannelShown() const;

    Dialogs& dialogs_;
    QString earlier_cold_length_;
    TPipeGroup* pipe_ = nullptr;  // the additional channel's pipe
};

// The cold-water thermometer length of the last of the systems before system n (1-based) that has
// one; empty when none has.
QString EarlierColdLength(const TOrder& order, int n);
