/*
 * Builds the measurement page: the picture and heading, the flow-sensor group with
 * litres-per-impulse edits for two channels, the pressure-sensor group and the supply and return
 * pipe groups. It then connects their toggles to rule slots that enable, disable, tick or clear
 * the related controls. The rules read the type remembered by ResetPage through TwoChannel and
 * ReturnAllowed, so every call to a rule depends on the last reset. The supply pipe's picks also
 * drive the return pipe.
 */
#include "wizard/measurementpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "order/systemtypes.h"
#include "ui/named.h"
#include "ui/setenabled.h"
#include "wizard/flowranges.h"
#include "wizard/pagelayout.h"
#include "wizard/pipegroup.h"
#include "wizard/schemepictures.h"
#include "wizard/sensorchoice.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxLitres = 100;  // the arrows keep litres per impulse within 0 ... 100

}  // namespace

TMeasurementPage::TMeasurementPage(Dialogs& dialogs, QWidget* parent)
    : TSystemPage("Panel3", parent), dialogs_(dialogs) {
    QWidget* picture = MakePictureArea("GroupBox6", "Image3", kSchemePictureSize, 4);
    QWidget* heading = MakeHeadingArea();
    heading->setMinimumSize(495, 50);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(heading);
    right->addWidget(BuildFlowSensors());
    pressure_ = Named(new QCheckBox(u"Требуется измерение давления"_s, this), "is_p_CheckBox");
    right->addWidget(pressure_);
    right->addWidget(BuildPressure());
    right->addStretch();

    auto* page = new QGridLayout;
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(4);
    page->addWidget(picture, 0, 0, Qt::AlignTop);
    page->addLayout(right, 0, 1);
    page->addWidget(BuildPipes(), 1, 0, 1, 2);
    page->setColumnStretch(1, 1);
    page->setRowStretch(2, 1);
    Frame(page, {"BackButton2", "CancelButton2", "NextButton2", u"<< Назад", u"Далее>>"});

    // The radio-button slots return early on deselection, so each switch of sensor kind runs only
    // the rule of the newly selected button.
    connect(sensors_.elMag, &QRadioButton::toggled, this, &TMeasurementPage::ElMagToggled);
    connect(sensors_.impulse, &QRadioButton::toggled, this, &TMeasurementPage::ImpulseToggled);
    connect(pressure_, &QCheckBox::toggled, this, &TMeasurementPage::PressureToggled);
    connect(supply_sensor_, &QCheckBox::toggled, this, &TMeasurementPage::SensorToggled);
    connect(return_sensor_, &QCheckBox::toggled, this, &TMeasurementPage::SensorToggled);
    connect(own_sensors_, &QCheckBox::toggled, this, &TMeasurementPage::OwnSensorsToggled);

    connect(supply_, &TPipeGroup::diameterPicked, this, &TMeasurementPage::SupplyDiameterPicked);
    connect(supply_, &TPipeGroup::rangePicked, this, &TMeasurementPage::SupplyRangePicked);
    // Runs after every connect, so the checks set by the reset also fire the rules; type 0 holds
    // until the page is reset for a real system.
    ResetPage(0);
}

QGroupBox* TMeasurementPage::BuildFlowSensors() {
    sensors_ = MakeSensorChoice(
        {"d_r_GroupBox", "el_mag_dr_RadioButton", "impulse_dr_RadioButton", "Label17", "Label44"}, this);
    QGroupBox* g = sensors_.box;
    auto* eachChannel = Named(new QLabel(u"на каждый канал расхода"_s, g), "Label46");
    auto* first = Named(new QLabel(u"первый"_s, g), "Label47");
    litres1_ = Named(new QLineEdit(u"0"_s, g), "litr_impulse_1_Edit");
    auto* arrows1 = Named(new TUpDown(g), "for_litr_impulse_1_UpDown");
    auto* second = Named(new QLabel(u"второй"_s, g), "Label48");
    litres2_ = Named(new QLineEdit(u"0"_s, g), "litr_impulse_2_Edit");
    auto* arrows2 = Named(new TUpDown(g), "for_litr_impulse_2_UpDown");
    // Both channels get the same edit length, width and attached arrows; the channel number
    // matters only for which edit the arrows step.
    for (auto [arrows, edit] : {std::pair{arrows1, litres1_}, std::pair{arrows2, litres2_}}) {
        edit->setMaxLength(kImpulseTextCapacity);
        edit->setFixedWidth(48);
        arrows->AttachTo(edit);
        // The edit is copied into an init-capture so the lambda keeps the pointer itself rather
        // than the loop's structured binding; StepText keeps the value within 0 ... kMaxLitres.
        connect(arrows, &TUpDown::clicked, this,
                [edit = edit](bool up) { StepText(edit, up, kMaxLitres, WriteBack::Always); });
    }
    // These groups exist so the rules can switch a whole channel, with its edit, arrows and label,
    // in one SetEnabled call.
    litres_labels_ = {sensors_.litres, eachChannel};
    channel1_ = {litres1_, arrows1, first};
    channel2_ = {litres2_, arrows2, second};

    auto* layout = Compact(new QVBoxLayout(g));
    layout->addWidget(sensors_.elMag);
    layout->addLayout(Row({sensors_.impulse, sensors_.makers}));
    layout->addWidget(sensors_.litres);
    auto* channels = Row({eachChannel, first, litres1_, arrows1, second, litres2_, arrows2});
    channels->insertSpacing(1, 12);  // before "первый"
    // Index 5 accounts for the spacing already inserted at 1: "второй" moved from position 4 to 5.
    channels->insertSpacing(5, 16);  // before "второй"
    layout->addLayout(channels);
    return g;
}

QGroupBox* TMeasurementPage::BuildPressure() {
    auto* g = Named(new QGroupBox(u"Датчики давления"_s, this), "p_GroupBox");
    auto* maximum = Named(new QLabel(u"Максимальное значение измеряемого давления"_s, g), "Label18");
    max_pressure_ = Named(new QComboBox(g), "max_p_ComboBox");
    max_pressure_->addItems(kPressures);
    auto* unit = Named(new QLabel(u"атм."_s, g), "Label45");
    auto* delivered =
        Named(new QLabel(u"Включить в поставку датчик давления, устанавливаемый "_s, g), "Label12");
    supply_sensor_ = Named(new QCheckBox(u"на подающей трубе"_s, g), "d_p_on_1_CheckBox");
    return_sensor_ = Named(new QCheckBox(u"на обратной трубе"_s, g), "d_p_on_2_CheckBox");
    own_sensors_ =
        Named(new QCheckBox(u"Датчики давления уже есть у Вас в наличии"_s, g), "d_p_own_CheckBox");
    auto* signal = Named(new QGroupBox(u"Выходной сигнал датчиков давления, имеющихся у Вас в наличии "_s, g),
                         "p_diap_GroupBox9");
    signal_ = {Named(new QRadioButton(u"диапазон 4-20 мА"_s, signal), "d_p_diap_1_RadioButton"),
               Named(new QRadioButton(u"диапазон 0-5 мА"_s, signal), "d_p_diap_2_RadioButton"),
               Named(new QRadioButton(u"диапазон 0-20 мА"_s, signal), "d_p_diap_3_RadioButton")};
    signal->setLayout(Compact(Row({signal_[0], signal_[1], signal_[2]}, 16)));
    // The labels are kept so they can be greyed together with the pressure controls.
    pressure_labels_ = {delivered, maximum, unit};

    auto* layout = Compact(new QVBoxLayout(g));
    layout->addLayout(Row({maximum, max_pressure_, unit}));
    layout->addWidget(delivered);
    auto* sensors = Row({supply_sensor_, return_sensor_}, 24);
    sensors->insertSpacing(0, 20);
    layout->addLayout(sensors);
    layout->addWidget(own_sensors_);
    layout->addWidget(signal);
    return g;
}

QGroupBox* TMeasurementPage::BuildPipes() {
    auto* pipes = Named(new QGroupBox(this), "GroupBox10");
    supply_ = new TPipeGroup(PipeRole::Supply, dialogs_, pipes);
    return_ = new TPipeGroup(PipeRole::Return, dialogs_, pipes);
    auto* layout = new QHBoxLayout(pipes);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(supply_);
    layout->addWidget(return_);
    return pipes;
}

// ---- Control rules ----

// Radio rules run when the button becomes selected.
void TMeasurementPage::ElMagToggled(bool on) {
    if (!on) {
        return;
    }
    // Electromagnetic sensors reset both litres to "0" and disable the channels; RunChecks and
    // StoreInto look only at enabled edits, so the litres then drop out of both.
    litres1_->setText(u"0"_s);
    litres2_->setText(u"0"_s);
    SetEnabled(channel1_, false);
    SetEnabled(channel2_, false);
    SetEnabled(litres_labels_, false);
    supply_->SetListsEnabled(true);
    // One-channel types leave the return lists in whatever state they had; ResetPage disables them
    // for such types.
    if (TwoChannel()) {
        return_->SetListsEnabled(true);
    }
}

void TMeasurementPage::ImpulseToggled(bool on) {
    if (!on) {
        return;
    }
    SetEnabled(litres_labels_, true);
    SetEnabled(channel1_, true);
    // The second channel is offered only to two-channel types.
    if (TwoChannel()) {
        SetEnabled(channel2_, true);
    }
    for (TPipeGroup* pipe : {supply_, return_}) {
        pipe->SetListsEnabled(false);
        // With impulse meters the pipe lists are disabled and reset, so no diameter or range is
        // left over from the electromagnetic choice.
        pipe->Reset();
    }
}

void TMeasurementPage::PressureToggled(bool on) {
    SetEnabled({max_pressure_, supply_sensor_}, on);
    SetEnabled(pressure_labels_, on);
    return_sensor_->setEnabled(on && ReturnAllowed());
    // Each setChecked here fires SensorToggled, and clearing both boxes makes that rule enable the
    // customer's own sensors.
    supply_sensor_->setChecked(on);
    return_sensor_->setChecked(on && ReturnAllowed());
    // This runs after the setChecked calls so that it overrides SensorToggled: when pressure is
    // switched off, the own-sensors box ends disabled.
    own_sensors_->setEnabled(false);
}

void TMeasurementPage::SensorToggled(bool ticked) {
    // Ticking a delivered sensor clears and disables the own-sensors box and greys the signal
    // choice, because own sensors exclude delivered ones.
    if (ticked) {
        own_sensors_->setEnabled(false);
        own_sensors_->setChecked(false);
        SetEnabled(signal_, false);
    }
    // The own-sensors box becomes available again only once neither delivered sensor is ticked.
    if (!supply_sensor_->isChecked() && !return_sensor_->isChecked()) {
        own_sensors_->setEnabled(true);
    }
}

void TMeasurementPage::OwnSensorsToggled(bool ticked) {
    // The output-signal choice applies only to the customer's own sensors.
    SetEnabled(signal_, ticked);
}

// ---- The pipe lists ----

void TMeasurementPage::SupplyDiameterPicked() {
    // One-channel types have no return pipe to follow, so a supply pick leaves the return group
    // untouched.
    if (TwoChannel()) {
        return_->FollowDiameter(*supply_);
        return_->FollowRange(*supply_);
    }
}

void TMeasurementPage::SupplyRangePicked() {
    // With equal diameters the return pipe follows the supply pipe's range.
    if (TwoChannel() && supply_->DiameterText() == return_->DiameterText()) {
        return_->FollowRange(*supply_);
    }
}

bool TMeasurementPage::Enabled(const QWidget* widget) const {
    // StoreInto and RunChecks use this to decide which edits count, so their decision depends on
    // the rules' state rather than on whether the page is currently shown.
    return widget->isEnabledTo(this);
}
