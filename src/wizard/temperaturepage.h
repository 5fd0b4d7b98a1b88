#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "order/order.h"
#include "wizard/sensorchoice.h"
#include "wizard/systempage.h"
#include "wizard/walkdialogs.h"

class Dialogs;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TPipeGroup;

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

    // Temperature measurement: the thermometers' length, and the cold-water temperature, a constant
    // or measured with thermometers of their own length.
    QComboBox* length_ = nullptr;
    QRadioButton* constant_cold_ = nullptr;
    QRadioButton* measured_cold_ = nullptr;
    std::vector<QWidget*> cold_choice_;  // the two radios with their label
    QComboBox* cold_length_ = nullptr;
    std::vector<QWidget*> cold_length_row_;

    // The additional flow channel, shown while ticked: its kind ("Подпитка", "ГВС", "Расход"), mass or
    // volume (mass with its thermometers' length), and its sensor: an electromagnetic one with its
    // pipe, or an impulse meter with its litres per impulse.
    QCheckBox* channel_ticked_ = nullptr;
    QGroupBox* channel_ = nullptr;
    std::array<QRadioButton*, 3> kinds_{};
    QRadioButton* mass_ = nullptr;
    QRadioButton* volume_ = nullptr;
    QComboBox* channel_length_ = nullptr;
    std::vector<QWidget*> channel_length_row_;
    TSensorChoice sensors_{};
    QLineEdit* litres_ = nullptr;
    std::vector<QWidget*> litres_row_;  // label, edit, arrows
    TPipeGroup* pipe_ = nullptr;
};

// The cold-water thermometer length of the last of the systems before system n (1-based) that has
// one; empty when none has.
QString EarlierColdLength(const TOrder& order, int n);
