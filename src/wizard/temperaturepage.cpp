/*
 * Builds the second page of every system in three groups: temperature measurement, the additional
 * channel, and the channel's sensor. Connect wires the radios so that selecting one runs a rule
 * that enables, fills or hides the controls depending on it. The main window drives the page once
 * per system. ResetPage sets every control to its default and keeps the earlier systems'
 * cold-water length. ShowRecord replays a stored record through the same rules, StoreInto reads
 * the controls back, and RunChecks reports missing entries. EarlierColdLength scans the order for
 * that earlier length.
 */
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
#include "ui/setenabled.h"
#include "wizard/dropdowncombo.h"
#include "wizard/flowranges.h"
#include "wizard/pipegroup.h"
#include "wizard/schemepictures.h"
#include "wizard/sensorchoice.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

namespace {

// Thermometer lengths in mm. The cold-water list never offers the last one.
const QStringList kLengths = {u"60"_s, u"80"_s, u"100"_s, u"120"_s, u"160"_s, u"200"_s};
// Drops the last entry of kLengths, leaving the five lengths "60" through "160".
QStringList ColdLengths() {
    return kLengths.mid(0, kLengths.size() - 1);
}

constexpr int kMaxLitresPerImpulse = 200;  // the arrows stop here
// Every 32-bit value fits, so a stored value is never cut when shown; longer input cannot reach
// the record either, since the reading saturates.
const int kLitresTextLength = int(QString::number(std::numeric_limits<qint32>::min()).size());

// Selects the last entry equal to `text`; nothing when there is none or the text is empty.
void SelectText(QComboBox* box, const QString& text) {
    // Index -1 leaves the box showing no selection, so currentText is empty.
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

// Items are appended to whatever the box already holds. Passing an empty list gives an empty box
// at the fixed width.
QComboBox* List(QComboBox* box, const QStringList& items, int width) {
    box->addItems(items);
    box->setFixedWidth(width);
    return box;
}

// The trailing stretch pushes the widgets to the left. Callers pass false when the label should
// take the spare width through setStretch instead.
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
    QGroupBox* temperature = BuildTemperature();
    left->addWidget(temperature);
    // The temperature group is held to the picture's width so that both stack as one column of
    // equal width.
    temperature->setFixedWidth(picture->sizeHint().width());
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

    // Connections come before the reset, so the radio changes the reset makes run the same rules
    // as clicks.
    Connect();
    // The form starts in the reset state, with the cold-water choice offered.
    ResetPage(-1, QString());
    SetEnabled(cold_choice_, true);
}

QGroupBox* TTemperaturePage::BuildTemperature() {
    auto* g = Named(new QGroupBox(u"Измерение температуры"_s, this), "GroupBox8");
    auto* lengthLabel = WrappedLabel(Named(
        new QLabel(u"Длина подключаемых термопреобразователей сопротивления"_s, g), "length_term_Label"));
    length_ = List(Named(new QComboBox(g), "length_term_ComboBox"), kLengths, 60);
    auto* lengthUnit = Named(new QLabel(u"мм"_s, g), "length_term_unit_Label");
    auto* coldLabel = WrappedLabel(
        Named(new QLabel(u"Температура холодной воды используемая в вычислениях"_s, g), "Label38"));
    constant_cold_ = Named(new QRadioButton(u"константа"_s, g), "temperature_const_RadioButton");
    measured_cold_ = Named(new QRadioButton(u"измеренное значение"_s, g), "temperature_var_RadioButton");
    auto* coldLengthLabel = WrappedLabel(
        Named(new QLabel(u"Длина подключаемых термопреобразователей сопротивления для холодной воды"_s, g),
              "Label21"));
    // Starts empty. FillColdList fills it only while the measured cold-water temperature is
    // chosen.
    cold_length_ = List(Named(new QComboBox(g), "length_term_cold_ComboBox"), {}, 60);
    auto* coldLengthUnit = Named(new QLabel(u"мм"_s, g), "Label35");
    // Label and controls are grouped so that SetEnabled turns each group on or off as one.
    cold_choice_ = {coldLabel, constant_cold_, measured_cold_};
    cold_length_row_ = {coldLengthLabel, cold_length_, coldLengthUnit};

    auto* cold = new QButtonGroup(this);
    cold->addButton(constant_cold_);
    cold->addButton(measured_cold_);

    auto* layout = new QVBoxLayout(g);
    layout->setSpacing(3);
    auto* length = Row({lengthLabel, length_, lengthUnit}, false);
    // The label takes the row's spare width, keeping the box and its unit together on the right.
    length->setStretch(0, 1);
    layout->addLayout(length);
    layout->addWidget(coldLabel);
    layout->addLayout(Row({constant_cold_, measured_cold_}));
    auto* coldLength = Row({coldLengthLabel, cold_length_, coldLengthUnit}, false);
    coldLength->setStretch(0, 1);
    layout->addLayout(coldLength);
    return g;
}

QGroupBox* TTemperaturePage::BuildChannel() {
    auto* g = Named(new QGroupBox(this), "GroupBox19");
    channel_ticked_ = Named(new QCheckBox(u"Требуется дополнительный канал расхода(например подпитка):"_s, g),
                            "dop_channel_CheckBox");
    // Holds everything the channel offers. Its visibility follows channel_ticked_, as connected in
    // Connect.
    channel_ = Named(new QGroupBox(g), "dop_channel_GroupBox");
    channel_->setFlat(true);

    // Index i here stands for kind_dop_channel i + 1 in ShowRecord and StoreInto.
    kinds_ = {Named(new QRadioButton(u"Подпитка"_s, channel_), "kind_dop_channel_1_RadioButton"),
              Named(new QRadioButton(u"ГВС"_s, channel_), "kind_dop_channel_2_RadioButton"),
              Named(new QRadioButton(u"Расход"_s, channel_), "kind_dop_channel_3_RadioButton")};
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* radio : kinds_) {
        kinds->addButton(radio);
    }

    auto* flowBox = Named(new QGroupBox(u"Измерение расхода"_s, channel_), "GroupBox21");
    mass_ = Named(new QRadioButton(u"масса(тонны)"_s, flowBox), "mass_RadioButton");
    volume_ = Named(new QRadioButton(u"объем (м3)"_s, flowBox), "volume_RadioButton");
    auto* measures = new QButtonGroup(this);
    measures->addButton(mass_);
    measures->addButton(volume_);
    auto* thermometerBox = Named(new QGroupBox(u"Измерение температуры"_s, flowBox), "GroupBox22");
    auto* lengthLabel = WrappedLabel(Named(
        new QLabel(u"Длина подключаемых термопреобразователей сопротивления"_s, thermometerBox), "Label82"));
    // Unlike the cold-water list, the channel's list offers all six lengths.
    channel_length_ = List(Named(new QComboBox(thermometerBox), "length_term_dop_ComboBox"), kLengths, 60);
    auto* lengthUnit = Named(new QLabel(u"мм"_s, thermometerBox), "Label81");
    channel_length_row_ = {lengthLabel, channel_length_, lengthUnit};
    auto* thermometer = new QHBoxLayout(thermometerBox);
    thermometer->setContentsMargins(6, 2, 6, 4);
    thermometer->addWidget(lengthLabel, 1);
    thermometer->addWidget(channel_length_);
    thermometer->addWidget(lengthUnit);
    auto* massChoice = new QVBoxLayout;
    massChoice->addWidget(mass_);
    massChoice->addWidget(volume_);
    auto* flow = new QHBoxLayout(flowBox);
    flow->setContentsMargins(6, 2, 6, 4);
    flow->addLayout(massChoice);
    flow->addWidget(thermometerBox, 1);

    auto* channel = new QVBoxLayout(channel_);
    channel->setContentsMargins(0, 0, 0, 0);
    channel->setSpacing(3);
    channel->addLayout(Row({kinds_[0], kinds_[1], kinds_[2]}));
    channel->addWidget(flowBox);
    // BuildSensors parents its group to channel_, so it must run after channel_ is created.
    channel->addWidget(BuildSensors());

    auto* layout = new QVBoxLayout(g);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addWidget(channel_ticked_);
    layout->addWidget(channel_);
    return g;
}

QGroupBox* TTemperaturePage::BuildSensors() {
    sensors_ = MakeSensorChoice({"GroupBox23", "el_mag_d_r_dop_RadioButton", "impulse_d_r_dop_RadioButton",
                                 "impulse_maker_Label", "Label83"},
                                channel_);
    QGroupBox* g = sensors_.box;
    auto* sensors = new QButtonGroup(this);
    sensors->addButton(sensors_.elMag);
    sensors->addButton(sensors_.impulse);
    litres_ = Named(new QLineEdit(g), "litr_impulse_dop_Edit");
    litres_->setMaxLength(kLitresTextLength);
    litres_->setFixedWidth(60);
    auto* arrows = Named(new TUpDown(g), "litr_impulse_dop_UpDown");
    arrows->AttachTo(litres_);
    // With WriteBack::Always, an arrow on unreadable text writes the read value back as a number.
    // Steps stay within 0 to kMaxLitresPerImpulse.
    connect(arrows, &TUpDown::clicked, this,
            [this](bool up) { StepText(litres_, up, kMaxLitresPerImpulse, WriteBack::Always); });
    litres_row_ = {sensors_.litres, litres_, arrows};

    auto* litres = Row({sensors_.litres, litres_, arrows});
    litres->setSpacing(2);
    auto* layout = new QVBoxLayout(g);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(sensors_.elMag);
    layout->addWidget(sensors_.impulse);
    // The second line of the impulse choice, under the radio's text.
    sensors_.makers->setIndent(sensors_.impulse->sizeHint().width() -
                               sensors_.impulse->fontMetrics().horizontalAdvance(sensors_.impulse->text()));
    layout->addWidget(sensors_.makers);
    layout->addLayout(litres);
    // The pipe belongs to the electromagnetic sensor. SetImpulseDop hides it while the impulse
    // meter is chosen.
    pipe_ = new TPipeGroup(PipeRole::Channel, dialogs_, g);
    layout->addWidget(pipe_);
    return g;
}

void TTemperaturePage::Connect() {
    // toggled fires on both the radio turned off and the one turned on, so running the rule only
    // when on makes each change run one rule.
    const auto onSelected = [this](QRadioButton* radio, auto rule) {
        connect(radio, &QRadioButton::toggled, this, [rule](bool on) {
            if (on) {
                rule();
            }
        });
    };
    onSelected(constant_cold_, [this] { SetColdChoice(false); });
    onSelected(measured_cold_, [this] { SetColdChoice(true); });
    // Visibility follows the tick directly, with no rule of its own.
    connect(channel_ticked_, &QCheckBox::toggled, channel_, &QWidget::setVisible);
    // mass_ is set and its rule is also called directly. setChecked on an already checked radio
    // emits no toggled, so the rule would otherwise not run.
    onSelected(kinds_[0], [this] {
        mass_->setChecked(true);
        SetThermometerDopEnabled(true);
    });
    // "ГВС" and "Расход" both force volume, which disables the channel's thermometer length.
    for (QRadioButton* radio : {kinds_[1], kinds_[2]}) {
        onSelected(radio, [this] {
            volume_->setChecked(true);
            SetThermometerDopEnabled(false);
        });
    }
    onSelected(mass_, [this] { SetThermometerDopEnabled(true); });
    onSelected(volume_, [this] { SetThermometerDopEnabled(false); });
    onSelected(sensors_.impulse, [this] { SetImpulseDop(true); });
    onSelected(sensors_.elMag, [this] { SetImpulseDop(false); });
}

// Choosing the constant empties the list, so its text is empty. StoreInto then writes no cold
// length, since it reads the list only when measured.
void TTemperaturePage::SetColdChoice(bool measured, const QString* own) {
    SetEnabled(cold_length_row_, measured);
    if (measured) {
        FillColdList(own);
    } else {
        cold_length_->clear();
    }
}

void TTemperaturePage::SetThermometerDopEnabled(bool enabled) {
    SetEnabled(channel_length_row_, enabled);
}

void TTemperaturePage::SetImpulseDop(bool impulse) {
    // The count is reset to "0" on every sensor change. ShowRecord therefore writes a stored count
    // only after calling this.
    litres_->setText(u"0"_s);
    SetEnabled(litres_row_, impulse);
    pipe_->setVisible(!impulse);
}

// With earlier "100" and no own, the list is just "100", selected. A shown record with own "80"
// gets just "80". With no earlier length, the five lengths are offered and own, if given, is
// selected.
void TTemperaturePage::FillColdList(const QString* own) {
    cold_length_->clear();
    if (!earlier_cold_length_.isEmpty()) {
        // A later system reuses the earlier systems' length; a stored system keeps its own.
        cold_length_->addItem(own != nullptr ? *own : earlier_cold_length_);
        cold_length_->setCurrentIndex(0);
    } else {
        cold_length_->addItems(ColdLengths());
        SelectText(cold_length_, own != nullptr ? *own : QString());
    }
}

void TTemperaturePage::ResetPage(int typeIndex, const QString& earlierColdLength) {
    earlier_cold_length_ = earlierColdLength;
    // Out-of-range indices, such as the constructor's -1, give false rather than reading outside
    // kSystemTypes.
    const bool coldUsed = typeIndex >= 0 && typeIndex < kTypeCount && kSystemTypes[typeIndex].t_cold_used;

    length_->setCurrentIndex(0);
    SetEnabled(cold_choice_, coldUsed);
    // SetColdChoice(false) runs explicitly, since the constant radio may already be checked and
    // then emits no toggled.
    constant_cold_->setChecked(true);
    SetColdChoice(false);

    channel_ticked_->setChecked(false);
    // Hidden explicitly for the same reason: an already unticked box emits no toggled.
    channel_->hide();

    // The defaults are "Расход" with volume, so the channel's thermometer length starts disabled.
    kinds_[2]->setChecked(true);
    volume_->setChecked(true);
    SetThermometerDopEnabled(false);
    channel_length_->setCurrentIndex(0);

    sensors_.elMag->setChecked(true);
    // Resets the count to "0" and disables it, and shows the pipe, which is then reset to its
    // defaults.
    SetImpulseDop(false);
    pipe_->Reset();
}

void TTemperaturePage::ShowRecord(const TSystemParams& r) {
    // An empty stored length leaves the box with no selection.
    SelectText(length_, r.length_term);
    // The record's own flag, not the system type, decides whether the cold-water choice is
    // enabled.
    SetEnabled(cold_choice_, r.t_cold_used);
    (r.temperature_const ? constant_cold_ : measured_cold_)->setChecked(true);
    // The record's cold length is passed as own. FillColdList offers it even when an earlier
    // system set a different length.
    SetColdChoice(!r.temperature_const, &r.length_term_cold);

    channel_ticked_->setChecked(r.dop_channel);
    if (!r.dop_channel) {
        return;  // the channel's controls keep their defaults
    }
    // A kind outside 1 to 3 leaves the reset's "Расход" checked.
    if (r.kind_dop_channel >= 1 && r.kind_dop_channel <= 3) {
        kinds_[r.kind_dop_channel - 1]->setChecked(true);
    }
    (r.mass ? mass_ : volume_)->setChecked(true);
    // Called directly because mass_ or volume_ may already hold the state the record asks for.
    SetThermometerDopEnabled(r.mass);
    if (r.mass) {
        SelectText(channel_length_, r.length_term_dop);
    }

    (r.impulse_d_r_dop ? sensors_.impulse : sensors_.elMag)->setChecked(true);
    SetImpulseDop(r.impulse_d_r_dop);
    if (r.impulse_d_r_dop) {
        // For an impulse meter the pipe keeps the state ResetPage gave it.
        litres_->setText(QString::number(r.litr_impulse_dop));
        return;
    }
    // The record's own-range flag chooses "другой"; the chosen text shows the own range.
    pipe_->ShowChoice(r.diam_t_dop, r.another_diap_dop ? kOtherRange : r.diap_p_dop);
    if (r.another_diap_dop) {
        pipe_->SetOwnRange(r.another_diap_min_dop, r.another_diap_max_dop);
    }
    pipe_->ShowOwnRange(pipe_->OtherChosen());
}

// Mirrors ShowRecord's early returns: the fields of an unticked channel, a volume channel's length
// and the unused sensor's data stay as the caller reset them.
void TTemperaturePage::StoreInto(TSystemParams& r) const {
    r.length_term = length_->currentText();
    r.temperature_const = constant_cold_->isChecked();
    if (!r.temperature_const) {
        r.length_term_cold = cold_length_->currentText();
    }
    r.dop_channel = channel_ticked_->isChecked();
    if (!r.dop_channel) {
        return;
    }
    // Kinds 1 to 3 follow kinds_ in order. 0 is stored only when no kind radio is checked.
    r.kind_dop_channel = kinds_[0]->isChecked()   ? 1
                         : kinds_[1]->isChecked() ? 2
                         : kinds_[2]->isChecked() ? 3
                                                  : 0;
    r.mass = mass_->isChecked();
    if (r.mass) {
        r.length_term_dop = channel_length_->currentText();
    }
    r.impulse_d_r_dop = sensors_.impulse->isChecked();
    if (r.impulse_d_r_dop) {
        // Reads the count leniently, as the arrows do.
        r.litr_impulse_dop = LenientToInt(litres_->text());
        return;
    }
    pipe_->Store(r.diam_t_dop, r.diap_p_dop, r.another_diap_dop, r.another_diap_min_dop,
                 r.another_diap_max_dop);
}

bool TTemperaturePage::ChannelShown() const {
    return !channel_->isHidden();
}

// Each entry carries a code, whether the check applies, whether the entry is missing, the control,
// and a message. The pipe's entries come from TPipeGroup.
PageCheckResult TTemperaturePage::RunChecks() {
    const TPipeChecks pipe = pipe_->Checks(this);
    return RunPageChecks(dialogs_, this,
                         {
                             {15, cold_length_->isEnabled(), IsMissing(cold_length_->currentText()),
                              cold_length_, u"Не выбрана длина термометра холодной воды."},
                             {9, ChannelShown() && litres_->isEnabled(), IsMissing(litres_->text()), litres_,
                              u"Не указано количество литров на импульс для дополнительного канала."},
                             pipe.diameter,
                             pipe.range,
                             pipe.ownMin,
                             pipe.ownMax,
                             pipe.reversed,
                         });
}

// With "100" shown, diameter 80 returns here. Diameter 100 selects "100" again, and 130 selects
// "160". Diameter 250 finds no length that large and leaves the box unchanged.
void TTemperaturePage::ProposeLength(int supplyDiameter) {
    if (supplyDiameter < LenientToInt(length_->currentText())) {
        return;
    }
    for (int i = 0; i < length_->count(); ++i) {
        if (LenientToInt(length_->itemText(i)) >= supplyDiameter) {
            length_->setCurrentIndex(i);
            return;
        }
    }
}

QString EarlierColdLength(const TOrder& order, int n) {
    QString length;
    // System n sits at index n - 1, so the scan covers indices 0 to n - 2. n = 3 checks systems at
    // indices 0 and 1, while n of 1 or less gives an empty result. The upper bound caps the scan
    // at kMaxSystems entries.
    const int end = std::clamp(n - 1, 0, kMaxSystems);
    for (int i = 0; i < end; ++i) {
        // A later non-empty length overrides an earlier one, so the last system before n with a
        // length wins.
        if (!order.systems[i].length_term_cold.isEmpty()) {
            length = order.systems[i].length_term_cold;
        }
    }
    return length;
}
