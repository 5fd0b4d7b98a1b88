#include "wizard/measurementpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/decimal.h"
#include "common/dialogs.h"
#include "common/named.h"
#include "order/systemtypes.h"
#include "wizard/dropdowncombo.h"
#include "wizard/flowranges.h"
#include "wizard/pagelayout.h"
#include "wizard/schemepictures.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxLitres = 100;  // the arrows keep litres per impulse within 0 ... 100

// The members one pipe's controls go into, and their names in the same order.
struct PipeMembers {
    QGroupBox*& group;
    QLabel*& diamLabel;
    TDropDownComboBox*& diam;
    QLabel *&mm, *&standard, *&range, *&flow, *&min, *&max;
    TDropDownComboBox*& list;
    QLabel *&own, *&ownUnit, *&ownMinLabel;
    QLineEdit*& ownMin;
    QLabel*& ownMaxLabel;
    QLineEdit*& ownMax;
};
using PipeNames = std::array<const char*, 16>;
// clang-format off
const PipeNames kSupplyNames = {
    "t_1_GroupBox", "Label54", "Diam_t_ComboBox", "Label55", "Label40", "Label56", "Label57", "Label62",
    "Label63", "diap_1_ComboBox", "Label39", "Label76", "Label58", "another_diap_min_1_Edit", "Label69",
    "another_diap_max_1_Edit"};
const PipeNames kReturnNames = {
    "t_2_GroupBox", "Label20", "Diam_t_2_ComboBox", "Label32", "Label155", "Label33", "Label41", "Label42",
    "Label43", "diap_2_ComboBox", "Label77", "Label78", "Label74", "another_diap_min_2_Edit", "Label75",
    "another_diap_max_2_Edit"};
// clang-format on

QGroupBox* BuildPipe(QWidget* parent, const QString& title, const PipeMembers& m, const PipeNames& n) {
    QGroupBox* g = Make(m.group, n[0], title, parent);
    QLabel* diamLabel = Make(m.diamLabel, n[1], u"диаметр трубопровода"_s, g);
    TDropDownComboBox* diam = Make(m.diam, n[2], g);
    diam->addItems(DiameterItems());
    diam->setMinimumContentsLength(3);
    QLabel* mm = Make(m.mm, n[3], u"мм"_s, g);
    auto* words = new QVBoxLayout;
    words->setSpacing(0);
    words->addWidget(Make(m.standard, n[4], u"стандартный"_s, g));
    words->addWidget(Make(m.range, n[5], u"диапазон изменения"_s, g));
    words->addWidget(Make(m.flow, n[6], u"расхода (м3/час)"_s, g));
    // "min" and "max" stand above the two numbers of the range rows.
    auto* ends = new QHBoxLayout;
    ends->setSpacing(0);
    ends->addSpacing(30);
    ends->addWidget(Make(m.min, n[7], u"min"_s, g));
    ends->addSpacing(24);
    ends->addWidget(Make(m.max, n[8], u"max"_s, g));
    ends->addStretch();
    TDropDownComboBox* list = Make(m.list, n[9], g);
    list->setMinimumContentsLength(15);
    const std::array<QWidget*, 6> own = {
        Make(m.own, n[10], u"другой диапазон"_s, g), Make(m.ownUnit, n[11], u"(м3/час)"_s, g),
        Make(m.ownMinLabel, n[12], u"min"_s, g),     Make(m.ownMin, n[13], g),
        Make(m.ownMaxLabel, n[14], u"max"_s, g),     Make(m.ownMax, n[15], g)};
    for (QLineEdit* edit : {m.ownMin, m.ownMax}) {
        edit->setMaxLength(kShortTextCapacity);  // the record keeps three characters
        edit->setFixedWidth(44);
    }
    KeepPlaceWhenHidden(own);

    auto* grid = Compact(new QGridLayout(g));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(diamLabel, 0, 0);
    grid->addLayout(Row({diam, mm}), 0, 1);
    grid->addLayout(words, 1, 0, 2, 1);
    grid->addLayout(ends, 1, 1, Qt::AlignBottom);
    grid->addWidget(list, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addLayout(Row({own[0], own[1]}), 3, 0);
    grid->addLayout(Row({own[2], own[3], own[4], own[5]}), 3, 1);
    grid->setColumnStretch(1, 1);
    return g;
}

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

    connect(Diam_t_ComboBox, &QComboBox::activated, this, [this] { SupplyDiameterPicked(); });
    connect(diap_1_ComboBox, &QComboBox::activated, this, [this] { SupplyRangePicked(); });
    connect(Diam_t_2_ComboBox, &QComboBox::activated, this, [this] { ReturnDiameterPicked(); });
    connect(diap_2_ComboBox, &QComboBox::activated, this, [this] { ReturnRangePicked(); });
    connect(diap_1_ComboBox, &TDropDownComboBox::aboutToDropDown, this,
            [this] { RangeAboutToDropDown(Diam_t_ComboBox); });
    connect(diap_2_ComboBox, &TDropDownComboBox::aboutToDropDown, this,
            [this] { RangeAboutToDropDown(Diam_t_2_ComboBox); });

    supply_ = {Diam_t_ComboBox, diap_1_ComboBox, Label54, Label55, Label40,
               Label56,         Label57,         Label62, Label63};
    return_ = {Diam_t_2_ComboBox, diap_2_ComboBox, Label20, Label32, Label155,
               Label33,           Label41,         Label42, Label43};
    supplyPipe_ = {Diam_t_ComboBox,
                   diap_1_ComboBox,
                   another_diap_min_1_Edit,
                   another_diap_max_1_Edit,
                   {Label39, Label76, Label58, Label69, another_diap_min_1_Edit, another_diap_max_1_Edit}};
    returnPipe_ = {Diam_t_2_ComboBox,
                   diap_2_ComboBox,
                   another_diap_min_2_Edit,
                   another_diap_max_2_Edit,
                   {Label77, Label78, Label74, Label75, another_diap_min_2_Edit, another_diap_max_2_Edit}};
    ownLabels2_ = {Label77, Label78, Label74, Label75};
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
    auto* layout = new QHBoxLayout(GroupBox10);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(BuildPipe(GroupBox10, u"Подающий трубопровод"_s,
                                {t_1_GroupBox, Label54, Diam_t_ComboBox, Label55, Label40, Label56, Label57,
                                 Label62, Label63, diap_1_ComboBox, Label39, Label76, Label58,
                                 another_diap_min_1_Edit, Label69, another_diap_max_1_Edit},
                                kSupplyNames));
    layout->addWidget(BuildPipe(GroupBox10, u"Обратный трубопровод"_s,
                                {t_2_GroupBox, Label20, Diam_t_2_ComboBox, Label32, Label155, Label33,
                                 Label41, Label42, Label43, diap_2_ComboBox, Label77, Label78, Label74,
                                 another_diap_min_2_Edit, Label75, another_diap_max_2_Edit},
                                kReturnNames));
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
    SetEnabled(supply_, true);
    if (TwoChannel()) {
        SetEnabled(return_, true);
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
    SetEnabled(supply_, false);
    SetEnabled(return_, false);
    for (QComboBox* box : {Diam_t_ComboBox, diap_1_ComboBox, Diam_t_2_ComboBox, diap_2_ComboBox}) {
        box->setCurrentIndex(-1);
    }
    HideOwnRanges(true);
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
    FillRangeList(Diam_t_ComboBox, diap_1_ComboBox, Reverse());
    if (TwoChannel()) {
        Diam_t_2_ComboBox->setCurrentIndex(Diam_t_ComboBox->currentIndex());
        FillRangeList(Diam_t_2_ComboBox, diap_2_ComboBox, Reverse());
        diap_2_ComboBox->setCurrentIndex(diap_1_ComboBox->currentIndex());
    }
    const bool other = diap_1_ComboBox->currentText() == kOtherRange;
    SetVisible(supplyPipe_.ownRange, other);
    SetVisible(returnPipe_.ownRange, other);
}

void TMeasurementPage::SupplyRangePicked() {
    // With equal diameters the return pipe follows the supply pipe's range.
    const bool sameDiameter = Diam_t_ComboBox->currentText() == Diam_t_2_ComboBox->currentText();
    if (diap_1_ComboBox->currentText() == kOtherRange) {
        SetVisible(supplyPipe_.ownRange, true);
        if (TwoChannel() && sameDiameter) {
            SetVisible(returnPipe_.ownRange, true);
        }
    } else {
        SetVisible(supplyPipe_.ownRange, false);
        if (sameDiameter) {
            SetVisible(returnPipe_.ownRange, false);
        }
    }
    if (TwoChannel() && sameDiameter) {
        diap_2_ComboBox->setCurrentIndex(diap_1_ComboBox->currentIndex());
    }
}

void TMeasurementPage::ReturnDiameterPicked() {
    FillRangeList(Diam_t_2_ComboBox, diap_2_ComboBox, Reverse());
    ReturnRangePicked();
}

void TMeasurementPage::ReturnRangePicked() {
    SetVisible(returnPipe_.ownRange, diap_2_ComboBox->currentText() == kOtherRange);
}

void TMeasurementPage::RangeAboutToDropDown(const QComboBox* diameterList) {
    if (diameterList->currentText().isEmpty()) {
        ShowMessage(dialogs_, this, QCoreApplication::applicationName(), u"Укажите диаметр трубопровода"_s);
    }
}

bool TMeasurementPage::Enabled(const QWidget* widget) const {
    return widget->isEnabledTo(this);
}

bool TMeasurementPage::Shown(const QWidget* widget) const {
    return widget->isVisibleTo(this);
}

void TMeasurementPage::SetEnabled(const std::vector<QWidget*>& widgets, bool on) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(on);
    }
}

void TMeasurementPage::SetVisible(const std::vector<QWidget*>& widgets, bool on) {
    for (QWidget* widget : widgets) {
        widget->setVisible(on);
    }
}
