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
#include "wizard/dropdowncombo.h"
#include "wizard/flowranges.h"
#include "wizard/pagelayout.h"
#include "wizard/pipegroup.h"
#include "wizard/schemepictures.h"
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
    BuildFlowSensors(this);
    right->addWidget(d_r_GroupBox);
    is_p_CheckBox = Named(new QCheckBox(u"Требуется измерение давления"_s, this), "is_p_CheckBox");
    right->addWidget(is_p_CheckBox);
    BuildPressure(this);
    right->addWidget(p_GroupBox);
    right->addStretch();

    BuildPipes(this);

    auto* page = new QGridLayout;
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(4);
    page->addWidget(picture, 0, 0, Qt::AlignTop);
    page->addLayout(right, 0, 1);
    page->addWidget(GroupBox10, 1, 0, 1, 2);
    page->setColumnStretch(1, 1);
    page->setRowStretch(2, 1);
    Frame(page, {"BackButton2", "CancelButton2", "NextButton2", u"<< Назад", u"Далее>>"});

    connect(el_mag_dr_RadioButton, &QRadioButton::toggled, this, &TMeasurementPage::ElMagToggled);
    connect(impulse_dr_RadioButton, &QRadioButton::toggled, this, &TMeasurementPage::ImpulseToggled);
    for (auto [arrows, edit] : {std::pair{for_litr_impulse_1_UpDown, litr_impulse_1_Edit},
                                std::pair{for_litr_impulse_2_UpDown, litr_impulse_2_Edit}}) {
        arrows->AttachTo(edit);
        connect(arrows, &TUpDown::clicked, this,
                [edit = edit](bool up) { StepText(edit, up, kMaxLitres, WriteBack::Always); });
    }
    connect(is_p_CheckBox, &QCheckBox::toggled, this, &TMeasurementPage::PressureToggled);
    connect(d_p_on_1_CheckBox, &QCheckBox::toggled, this, &TMeasurementPage::SensorToggled);
    connect(d_p_on_2_CheckBox, &QCheckBox::toggled, this, &TMeasurementPage::SensorToggled);
    connect(d_p_own_CheckBox, &QCheckBox::toggled, this, &TMeasurementPage::OwnSensorsToggled);

    connect(supply_, &TPipeGroup::diameterPicked, this, &TMeasurementPage::SupplyDiameterPicked);
    connect(supply_, &TPipeGroup::rangePicked, this, &TMeasurementPage::SupplyRangePicked);

    channel1_ = {litr_impulse_1_Edit, for_litr_impulse_1_UpDown, Label47};
    channel2_ = {litr_impulse_2_Edit, for_litr_impulse_2_UpDown, Label48};
    signal_ = {d_p_diap_1_RadioButton, d_p_diap_2_RadioButton, d_p_diap_3_RadioButton};
    ResetPage(0);
}

void TMeasurementPage::BuildFlowSensors(QWidget* parent) {
    d_r_GroupBox = Named(new QGroupBox(u"Подключаемые датчики расхода"_s, parent), "d_r_GroupBox");
    QGroupBox* g = d_r_GroupBox;
    el_mag_dr_RadioButton = Named(new QRadioButton(u"Используются электромагнитные датчики расхода"_s, g),
                                  "el_mag_dr_RadioButton");
    impulse_dr_RadioButton = Named(new QRadioButton(u"Используются импульсные расходомеры сторонних"_s, g),
                                   "impulse_dr_RadioButton");
    Make(Label17, "Label17", u"производителей"_s, g);
    Make(Label44, "Label44", u"Нормированное количество литров на один импульс"_s, g);
    Make(Label46, "Label46", u"на каждый канал расхода"_s, g);
    Make(Label47, "Label47", u"первый"_s, g);
    litr_impulse_1_Edit = Named(new QLineEdit(u"0"_s, g), "litr_impulse_1_Edit");
    for_litr_impulse_1_UpDown = Named(new TUpDown(g), "for_litr_impulse_1_UpDown");
    Make(Label48, "Label48", u"второй"_s, g);
    litr_impulse_2_Edit = Named(new QLineEdit(u"0"_s, g), "litr_impulse_2_Edit");
    for_litr_impulse_2_UpDown = Named(new TUpDown(g), "for_litr_impulse_2_UpDown");
    for (QLineEdit* edit : {litr_impulse_1_Edit, litr_impulse_2_Edit}) {
        edit->setMaxLength(kImpulseTextCapacity);
        edit->setFixedWidth(48);
    }

    auto* layout = Compact(new QVBoxLayout(g));
    layout->addWidget(el_mag_dr_RadioButton);
    layout->addLayout(Row({impulse_dr_RadioButton, Label17}));
    layout->addWidget(Label44);
    auto* channels = Row({Label46, Label47, litr_impulse_1_Edit, for_litr_impulse_1_UpDown, Label48,
                          litr_impulse_2_Edit, for_litr_impulse_2_UpDown});
    channels->insertSpacing(1, 12);  // before "первый"
    channels->insertSpacing(5, 16);  // before "второй"
    layout->addLayout(channels);
}

void TMeasurementPage::BuildPressure(QWidget* parent) {
    p_GroupBox = Named(new QGroupBox(u"Датчики давления"_s, parent), "p_GroupBox");
    QGroupBox* g = p_GroupBox;
    Make(Label18, "Label18", u"Максимальное значение измеряемого давления"_s, g);
    max_p_ComboBox = Named(new QComboBox(g), "max_p_ComboBox");
    max_p_ComboBox->addItems(kPressures);
    Make(Label45, "Label45", u"атм."_s, g);
    Make(Label12, "Label12", u"Включить в поставку датчик давления, устанавливаемый "_s, g);
    d_p_on_1_CheckBox = Named(new QCheckBox(u"на подающей трубе"_s, g), "d_p_on_1_CheckBox");
    d_p_on_2_CheckBox = Named(new QCheckBox(u"на обратной трубе"_s, g), "d_p_on_2_CheckBox");
    d_p_own_CheckBox =
        Named(new QCheckBox(u"Датчики давления уже есть у Вас в наличии"_s, g), "d_p_own_CheckBox");
    p_diap_GroupBox9 =
        Named(new QGroupBox(u"Выходной сигнал датчиков давления, имеющихся у Вас в наличии "_s, g),
              "p_diap_GroupBox9");
    d_p_diap_1_RadioButton =
        Named(new QRadioButton(u"диапазон 4-20 мА"_s, p_diap_GroupBox9), "d_p_diap_1_RadioButton");
    d_p_diap_2_RadioButton =
        Named(new QRadioButton(u"диапазон 0-5 мА"_s, p_diap_GroupBox9), "d_p_diap_2_RadioButton");
    d_p_diap_3_RadioButton =
        Named(new QRadioButton(u"диапазон 0-20 мА"_s, p_diap_GroupBox9), "d_p_diap_3_RadioButton");
    auto* signalLayout =
        Compact(Row({d_p_diap_1_RadioButton, d_p_diap_2_RadioButton, d_p_diap_3_RadioButton}, 16));
    p_diap_GroupBox9->setLayout(signalLayout);

    auto* layout = Compact(new QVBoxLayout(g));
    layout->addLayout(Row({Label18, max_p_ComboBox, Label45}));
    layout->addWidget(Label12);
    auto* sensors = Row({d_p_on_1_CheckBox, d_p_on_2_CheckBox}, 24);
    sensors->insertSpacing(0, 20);
    layout->addLayout(sensors);
    layout->addWidget(d_p_own_CheckBox);
    layout->addWidget(p_diap_GroupBox9);
}

void TMeasurementPage::BuildPipes(QWidget* parent) {
    GroupBox10 = Named(new QGroupBox(parent), "GroupBox10");
    supply_ = new TPipeGroup(PipeRole::Supply, dialogs_, GroupBox10);
    return_ = new TPipeGroup(PipeRole::Return, dialogs_, GroupBox10);
    auto* layout = new QHBoxLayout(GroupBox10);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(supply_);
    layout->addWidget(return_);
}

// ---- Control rules ----

// Radio rules run when the button becomes selected.
void TMeasurementPage::ElMagToggled(bool on) {
    if (!on) {
        return;
    }
    litr_impulse_1_Edit->setText(u"0"_s);
    litr_impulse_2_Edit->setText(u"0"_s);
    SetEnabled(channel1_, false);
    SetEnabled(channel2_, false);
    SetEnabled({Label44, Label46}, false);
    supply_->SetListsEnabled(true);
    if (TwoChannel()) {
        return_->SetListsEnabled(true);
    }
}

void TMeasurementPage::ImpulseToggled(bool on) {
    if (!on) {
        return;
    }
    SetEnabled({Label44, Label46}, true);
    SetEnabled(channel1_, true);
    if (TwoChannel()) {
        SetEnabled(channel2_, true);
    }
    for (TPipeGroup* pipe : {supply_, return_}) {
        pipe->SetListsEnabled(false);
        pipe->Reset();
    }
}

void TMeasurementPage::PressureToggled(bool on) {
    SetEnabled({max_p_ComboBox, d_p_on_1_CheckBox, Label12, Label18, Label45}, on);
    d_p_on_2_CheckBox->setEnabled(on && ReturnAllowed());
    d_p_on_1_CheckBox->setChecked(on);
    d_p_on_2_CheckBox->setChecked(on && ReturnAllowed());
    d_p_own_CheckBox->setEnabled(false);
}

void TMeasurementPage::SensorToggled(bool ticked) {
    if (ticked) {
        d_p_own_CheckBox->setEnabled(false);
        d_p_own_CheckBox->setChecked(false);
        SetEnabled(signal_, false);
    }
    if (!d_p_on_1_CheckBox->isChecked() && !d_p_on_2_CheckBox->isChecked()) {
        d_p_own_CheckBox->setEnabled(true);
    }
}

void TMeasurementPage::OwnSensorsToggled(bool ticked) {
    SetEnabled(signal_, ticked);
}

// ---- The pipe lists ----

void TMeasurementPage::SupplyDiameterPicked() {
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
    return widget->isEnabledTo(this);
}

void TMeasurementPage::SetEnabled(const std::vector<QWidget*>& widgets, bool on) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(on);
    }
}
