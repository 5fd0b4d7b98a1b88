#include "wizard/temperaturepage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>

#include "common/decimal.h"
#include "order/systemtypes.h"
#include "ui/dialogs.h"
#include "ui/named.h"
#include "wizard/dropdowncombo.h"
#include "wizard/flowranges.h"
#include "wizard/pipegroup.h"
#include "wizard/schemepictures.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

namespace {

// Thermometer lengths in mm. The cold-water list never offers the last one.
const QStringList kLengths = {u"60"_s, u"80"_s, u"100"_s, u"120"_s, u"160"_s, u"200"_s};
QStringList ColdLengths() {
    return kLengths.mid(0, kLengths.size() - 1);
}

constexpr int kMaxLitresPerImpulse = 200;  // the arrows stop here
// Every 32-bit value fits, so a stored value is never cut when shown; longer input cannot reach
// the record either, since the reading saturates.
const int kLitresTextLength = int(QString::number(std::numeric_limits<qint32>::min()).size());

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

// Selects the last entry equal to `text`; nothing when there is none or the text is empty.
void SelectText(QComboBox* box, const QString& text) {
    if (text.isEmpty()) {
        box->setCurrentIndex(-1);
    } else {
        SelectLastEqual(box, text);
    }
}

QLabel* WrappedLabel(QLabel* label) {
    label->setWordWrap(true);
    return label;
}

QComboBox* List(QComboBox* box, const QStringList& items, int width) {
    box->addItems(items);
    box->setFixedWidth(width);
    return box;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, bool stretch = true) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    if (stretch) {
        row->addStretch();
    }
    return row;
}

}  // namespace

TTemperaturePage::TTemperaturePage(Dialogs& dialogs, QWidget* parent)
    : TSystemPage("Panel4", parent), dialogs_(dialogs) {
    // Created in visual order, so that Tab follows the layout: the picture with the temperature
    // measurement below it, the heading and the additional channel on the right.
    QWidget* picture = MakePictureArea("picture_GroupBox", "Image6", kSchemePictureSize, 4);
    Picture()->setAlignment(Qt::AlignCenter);
    auto* left = new QVBoxLayout;
    left->addWidget(picture);
    left->addWidget(BuildTemperature());
    GroupBox8->setFixedWidth(picture->sizeHint().width());
    left->addStretch();

    QWidget* heading = MakeHeadingArea();
    heading->setFixedSize(495, 50);

    auto* right = new QVBoxLayout;
    right->addWidget(heading);
    right->addWidget(BuildChannel());
    right->addStretch();

    auto* page = new QHBoxLayout;
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(6);
    page->addLayout(left);
    page->addLayout(right, 1);
    Frame(page, {"BackButton3", "CancelButton3", "NextButton3"});

    Connect();
    // The form starts in the reset state, with the cold-water choice offered.
    ResetPage(-1, QString());
    SetEnabled({Label38, temperature_const_RadioButton, temperature_var_RadioButton}, true);
}

QGroupBox* TTemperaturePage::BuildTemperature() {
    GroupBox8 = Named(new QGroupBox(u"Измерение температуры"_s, this), "GroupBox8");
    length_term_Label =
        WrappedLabel(Named(new QLabel(u"Длина подключаемых термопреобразователей сопротивления"_s, GroupBox8),
                           "length_term_Label"));
    length_term_ComboBox = List(Named(new QComboBox(GroupBox8), "length_term_ComboBox"), kLengths, 60);
    length_term_unit_Label = Named(new QLabel(u"мм"_s, GroupBox8), "length_term_unit_Label");
    Label38 = WrappedLabel(
        Named(new QLabel(u"Температура холодной воды используемая в вычислениях"_s, GroupBox8), "Label38"));
    temperature_const_RadioButton =
        Named(new QRadioButton(u"константа"_s, GroupBox8), "temperature_const_RadioButton");
    temperature_var_RadioButton =
        Named(new QRadioButton(u"измеренное значение"_s, GroupBox8), "temperature_var_RadioButton");
    Label21 = WrappedLabel(Named(
        new QLabel(u"Длина подключаемых термопреобразователей сопротивления для холодной воды"_s, GroupBox8),
        "Label21"));
    length_term_cold_ComboBox = List(Named(new QComboBox(GroupBox8), "length_term_cold_ComboBox"), {}, 60);
    Label35 = Named(new QLabel(u"мм"_s, GroupBox8), "Label35");

    auto* cold = new QButtonGroup(this);
    cold->addButton(temperature_const_RadioButton);
    cold->addButton(temperature_var_RadioButton);

    auto* layout = new QVBoxLayout(GroupBox8);
    layout->setSpacing(3);
    auto* length = Row({length_term_Label, length_term_ComboBox, length_term_unit_Label}, false);
    length->setStretch(0, 1);
    layout->addLayout(length);
    layout->addWidget(Label38);
    layout->addLayout(Row({temperature_const_RadioButton, temperature_var_RadioButton}));
    auto* coldLength = Row({Label21, length_term_cold_ComboBox, Label35}, false);
    coldLength->setStretch(0, 1);
    layout->addLayout(coldLength);
    return GroupBox8;
}

QGroupBox* TTemperaturePage::BuildChannel() {
    GroupBox19 = Named(new QGroupBox(this), "GroupBox19");
    dop_channel_CheckBox =
        Named(new QCheckBox(u"Требуется дополнительный канал расхода(например подпитка):"_s, GroupBox19),
              "dop_channel_CheckBox");
    dop_channel_GroupBox = Named(new QGroupBox(GroupBox19), "dop_channel_GroupBox");
    dop_channel_GroupBox->setFlat(true);

    kind_dop_channel_1_RadioButton =
        Named(new QRadioButton(u"Подпитка"_s, dop_channel_GroupBox), "kind_dop_channel_1_RadioButton");
    kind_dop_channel_2_RadioButton =
        Named(new QRadioButton(u"ГВС"_s, dop_channel_GroupBox), "kind_dop_channel_2_RadioButton");
    kind_dop_channel_3_RadioButton =
        Named(new QRadioButton(u"Расход"_s, dop_channel_GroupBox), "kind_dop_channel_3_RadioButton");
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* radio :
         {kind_dop_channel_1_RadioButton, kind_dop_channel_2_RadioButton, kind_dop_channel_3_RadioButton}) {
        kinds->addButton(radio);
    }

    GroupBox21 = Named(new QGroupBox(u"Измерение расхода"_s, dop_channel_GroupBox), "GroupBox21");
    mass_RadioButton = Named(new QRadioButton(u"масса(тонны)"_s, GroupBox21), "mass_RadioButton");
    volume_RadioButton = Named(new QRadioButton(u"объем (м3)"_s, GroupBox21), "volume_RadioButton");
    auto* measures = new QButtonGroup(this);
    measures->addButton(mass_RadioButton);
    measures->addButton(volume_RadioButton);
    GroupBox22 = Named(new QGroupBox(u"Измерение температуры"_s, GroupBox21), "GroupBox22");
    Label82 = WrappedLabel(Named(
        new QLabel(u"Длина подключаемых термопреобразователей сопротивления"_s, GroupBox22), "Label82"));
    length_term_dop_ComboBox =
        List(Named(new QComboBox(GroupBox22), "length_term_dop_ComboBox"), kLengths, 60);
    Label81 = Named(new QLabel(u"мм"_s, GroupBox22), "Label81");
    auto* thermometer = new QHBoxLayout(GroupBox22);
    thermometer->setContentsMargins(6, 2, 6, 4);
    thermometer->addWidget(Label82, 1);
    thermometer->addWidget(length_term_dop_ComboBox);
    thermometer->addWidget(Label81);
    auto* massChoice = new QVBoxLayout;
    massChoice->addWidget(mass_RadioButton);
    massChoice->addWidget(volume_RadioButton);
    auto* flow = new QHBoxLayout(GroupBox21);
    flow->setContentsMargins(6, 2, 6, 4);
    flow->addLayout(massChoice);
    flow->addWidget(GroupBox22, 1);

    auto* channel = new QVBoxLayout(dop_channel_GroupBox);
    channel->setContentsMargins(0, 0, 0, 0);
    channel->setSpacing(3);
    channel->addLayout(Row(
        {kind_dop_channel_1_RadioButton, kind_dop_channel_2_RadioButton, kind_dop_channel_3_RadioButton}));
    channel->addWidget(GroupBox21);
    channel->addWidget(BuildSensors());

    auto* layout = new QVBoxLayout(GroupBox19);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addWidget(dop_channel_CheckBox);
    layout->addWidget(dop_channel_GroupBox);
    return GroupBox19;
}

QGroupBox* TTemperaturePage::BuildSensors() {
    GroupBox23 = Named(new QGroupBox(u"Подключаемые датчики расхода"_s, dop_channel_GroupBox), "GroupBox23");
    el_mag_d_r_dop_RadioButton =
        Named(new QRadioButton(u"Используются электромагнитные датчики расхода"_s, GroupBox23),
              "el_mag_d_r_dop_RadioButton");
    impulse_d_r_dop_RadioButton =
        Named(new QRadioButton(u"Используются импульсные расходомеры сторонних"_s, GroupBox23),
              "impulse_d_r_dop_RadioButton");
    impulse_maker_Label = Named(new QLabel(u"производителей"_s, GroupBox23), "impulse_maker_Label");
    auto* sensors = new QButtonGroup(this);
    sensors->addButton(el_mag_d_r_dop_RadioButton);
    sensors->addButton(impulse_d_r_dop_RadioButton);
    Label83 = Named(new QLabel(u"Нормированное количество литров на один импульс"_s, GroupBox23), "Label83");
    litr_impulse_dop_Edit = Named(new QLineEdit(GroupBox23), "litr_impulse_dop_Edit");
    litr_impulse_dop_Edit->setMaxLength(kLitresTextLength);
    litr_impulse_dop_Edit->setFixedWidth(60);
    litr_impulse_dop_UpDown = Named(new TUpDown(GroupBox23), "litr_impulse_dop_UpDown");
    litr_impulse_dop_UpDown->AttachTo(litr_impulse_dop_Edit);

    auto* litres = Row({Label83, litr_impulse_dop_Edit, litr_impulse_dop_UpDown});
    litres->setSpacing(2);
    auto* layout = new QVBoxLayout(GroupBox23);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(el_mag_d_r_dop_RadioButton);
    layout->addWidget(impulse_d_r_dop_RadioButton);
    // The second line of the impulse choice, under the radio's text.
    impulse_maker_Label->setIndent(
        impulse_d_r_dop_RadioButton->sizeHint().width() -
        impulse_d_r_dop_RadioButton->fontMetrics().horizontalAdvance(impulse_d_r_dop_RadioButton->text()));
    layout->addWidget(impulse_maker_Label);
    layout->addLayout(litres);
    pipe_ = new TPipeGroup(PipeRole::Channel, dialogs_, GroupBox23);
    layout->addWidget(pipe_);
    return GroupBox23;
}

void TTemperaturePage::Connect() {
    const auto onSelected = [this](QRadioButton* radio, auto rule) {
        connect(radio, &QRadioButton::toggled, this, [rule](bool on) {
            if (on) {
                rule();
            }
        });
    };
    onSelected(temperature_const_RadioButton, [this] { SetColdChoice(false); });
    onSelected(temperature_var_RadioButton, [this] { SetColdChoice(true); });
    connect(dop_channel_CheckBox, &QCheckBox::toggled, dop_channel_GroupBox, &QWidget::setVisible);
    onSelected(kind_dop_channel_1_RadioButton, [this] {
        mass_RadioButton->setChecked(true);
        SetThermometerDopEnabled(true);
    });
    for (QRadioButton* radio : {kind_dop_channel_2_RadioButton, kind_dop_channel_3_RadioButton}) {
        onSelected(radio, [this] {
            volume_RadioButton->setChecked(true);
            SetThermometerDopEnabled(false);
        });
    }
    onSelected(mass_RadioButton, [this] { SetThermometerDopEnabled(true); });
    onSelected(volume_RadioButton, [this] { SetThermometerDopEnabled(false); });
    onSelected(impulse_d_r_dop_RadioButton, [this] { SetImpulseDop(true); });
    onSelected(el_mag_d_r_dop_RadioButton, [this] { SetImpulseDop(false); });
    connect(litr_impulse_dop_UpDown, &TUpDown::clicked, this, [this](bool up) {
        StepText(litr_impulse_dop_Edit, up, kMaxLitresPerImpulse, WriteBack::Always);
    });
}

void TTemperaturePage::SetColdChoice(bool measured, const QString* own) {
    SetEnabled({Label21, length_term_cold_ComboBox, Label35}, measured);
    if (measured) {
        FillColdList(own);
    } else {
        length_term_cold_ComboBox->clear();
    }
}

void TTemperaturePage::SetThermometerDopEnabled(bool enabled) {
    SetEnabled({Label82, length_term_dop_ComboBox, Label81}, enabled);
}

void TTemperaturePage::SetImpulseDop(bool impulse) {
    litr_impulse_dop_Edit->setText(u"0"_s);
    SetEnabled({Label83, litr_impulse_dop_Edit, litr_impulse_dop_UpDown}, impulse);
    pipe_->setVisible(!impulse);
}

void TTemperaturePage::FillColdList(const QString* own) {
    length_term_cold_ComboBox->clear();
    if (!earlier_cold_length_.isEmpty()) {
        // A later system reuses the earlier systems' length; a stored system keeps its own.
        length_term_cold_ComboBox->addItem(own != nullptr ? *own : earlier_cold_length_);
        length_term_cold_ComboBox->setCurrentIndex(0);
    } else {
        length_term_cold_ComboBox->addItems(ColdLengths());
        SelectText(length_term_cold_ComboBox, own != nullptr ? *own : QString());
    }
}

void TTemperaturePage::ResetPage(int typeIndex, const QString& earlierColdLength) {
    earlier_cold_length_ = earlierColdLength;
    const bool coldUsed = typeIndex >= 0 && typeIndex < kTypeCount && kSystemTypes[typeIndex].t_cold_used;

    length_term_ComboBox->setCurrentIndex(0);
    SetEnabled({Label38, temperature_const_RadioButton, temperature_var_RadioButton}, coldUsed);
    temperature_const_RadioButton->setChecked(true);
    SetColdChoice(false);

    dop_channel_CheckBox->setChecked(false);
    dop_channel_GroupBox->hide();

    kind_dop_channel_3_RadioButton->setChecked(true);
    volume_RadioButton->setChecked(true);
    SetThermometerDopEnabled(false);
    length_term_dop_ComboBox->setCurrentIndex(0);

    el_mag_d_r_dop_RadioButton->setChecked(true);
    SetImpulseDop(false);
    pipe_->Reset();
}

void TTemperaturePage::ShowRecord(const TSystemParams& r) {
    SelectText(length_term_ComboBox, r.length_term);
    SetEnabled({Label38, temperature_const_RadioButton, temperature_var_RadioButton}, r.t_cold_used);
    (r.temperature_const ? temperature_const_RadioButton : temperature_var_RadioButton)->setChecked(true);
    SetColdChoice(!r.temperature_const, &r.length_term_cold);

    dop_channel_CheckBox->setChecked(r.dop_channel);
    if (!r.dop_channel) {
        return;  // the channel's controls keep their defaults
    }
    const std::array<QRadioButton*, 3> kinds = {
        kind_dop_channel_1_RadioButton, kind_dop_channel_2_RadioButton, kind_dop_channel_3_RadioButton};
    if (r.kind_dop_channel >= 1 && r.kind_dop_channel <= 3) {
        kinds[r.kind_dop_channel - 1]->setChecked(true);
    }
    (r.mass ? mass_RadioButton : volume_RadioButton)->setChecked(true);
    SetThermometerDopEnabled(r.mass);
    if (r.mass) {
        SelectText(length_term_dop_ComboBox, r.length_term_dop);
    }

    (r.impulse_d_r_dop ? impulse_d_r_dop_RadioButton : el_mag_d_r_dop_RadioButton)->setChecked(true);
    SetImpulseDop(r.impulse_d_r_dop);
    if (r.impulse_d_r_dop) {
        litr_impulse_dop_Edit->setText(QString::number(r.litr_impulse_dop));
        return;
    }
    // The record's own-range flag chooses "другой"; the chosen text shows the own range.
    pipe_->ShowChoice(r.diam_t_dop, r.another_diap_dop ? kOtherRange : r.diap_p_dop);
    if (r.another_diap_dop) {
        pipe_->SetOwnRange(r.another_diap_min_dop, r.another_diap_max_dop);
    }
    pipe_->ShowOwnRange(pipe_->OtherChosen());
}

void TTemperaturePage::StoreInto(TSystemParams& r) const {
    r.length_term = length_term_ComboBox->currentText();
    r.temperature_const = temperature_const_RadioButton->isChecked();
    if (!r.temperature_const) {
        r.length_term_cold = length_term_cold_ComboBox->currentText();
    }
    r.dop_channel = dop_channel_CheckBox->isChecked();
    if (!r.dop_channel) {
        return;
    }
    r.kind_dop_channel = kind_dop_channel_1_RadioButton->isChecked()   ? 1
                         : kind_dop_channel_2_RadioButton->isChecked() ? 2
                         : kind_dop_channel_3_RadioButton->isChecked() ? 3
                                                                       : 0;
    r.mass = mass_RadioButton->isChecked();
    if (r.mass) {
        r.length_term_dop = length_term_dop_ComboBox->currentText();
    }
    r.impulse_d_r_dop = impulse_d_r_dop_RadioButton->isChecked();
    if (r.impulse_d_r_dop) {
        r.litr_impulse_dop = LenientToInt(litr_impulse_dop_Edit->text());
        return;
    }
    pipe_->Store(r.diam_t_dop, r.diap_p_dop, r.another_diap_dop, r.another_diap_min_dop,
                 r.another_diap_max_dop);
}

bool TTemperaturePage::ChannelShown() const {
    return !dop_channel_GroupBox->isHidden();
}

PageCheckResult TTemperaturePage::RunChecks() {
    const TPipeChecks pipe = pipe_->Checks(this);
    return RunPageChecks(
        dialogs_, this,
        {
            {15, length_term_cold_ComboBox->isEnabled(), IsMissing(length_term_cold_ComboBox->currentText()),
             length_term_cold_ComboBox, u"Не выбрана длина термометра холодной воды."},
            {9, ChannelShown() && litr_impulse_dop_Edit->isEnabled(),
             IsMissing(litr_impulse_dop_Edit->text()), litr_impulse_dop_Edit,
             u"Не указано количество литров на импульс для дополнительного канала."},
            pipe.diameter,
            pipe.range,
            pipe.ownMin,
            pipe.ownMax,
            pipe.reversed,
        });
}

void TTemperaturePage::ProposeLength(int supplyDiameter) {
    if (supplyDiameter < LenientToInt(length_term_ComboBox->currentText())) {
        return;
    }
    for (int i = 0; i < length_term_ComboBox->count(); ++i) {
        if (LenientToInt(length_term_ComboBox->itemText(i)) >= supplyDiameter) {
            length_term_ComboBox->setCurrentIndex(i);
            return;
        }
    }
}

QString EarlierColdLength(const TOrder& order, int n) {
    QString length;
    const int end = std::clamp(n - 1, 0, kMaxSystems);
    for (int i = 0; i < end; ++i) {
        if (!order.systems[i].length_term_cold.isEmpty()) {
            length = order.systems[i].length_term_cold;
        }
    }
    return length;
}
