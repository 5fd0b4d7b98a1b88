/*
 * Shows three feature check boxes in the extras frame and copies them to and from a TExtras. One
 * table gives each box its object name, caption and the TExtras field it stands for, so the
 * constructor, Collect and Show stay in step by index.
 */
#include "wizard/featurespage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/named.h"

using namespace Qt::StringLiterals;

namespace {

struct FeatureEntry {
    const char* name;
    const char16_t* caption;
    // Pointer to the bool member of TExtras this box reads and writes, applied as extras.*field.
    bool TExtras::*field;
};
const std::array<FeatureEntry, 3> kFeatures = {{
    {"CheckBox1", u"Измерение температуры воздуха", &TExtras::air_temperature},
    {"CheckBox2", u"Поддержка работы с принтером (поддерживается любой матричный принтер)",
     &TExtras::printer_support},
    {"CheckBox3", u"Поддержка работы с модемом", &TExtras::modem_support},
}};

}  // namespace

TFeaturesPage::TFeaturesPage(QWidget* parent)
    : TExtrasPage({"Panel5", "Label84", "GroupBox15", "Image4", "GroupBox14"},
                  u"Укажите нужные Вам дополнительные возможности теплосчетчика:"_s, parent) {
    auto* boxes = new QVBoxLayout(Group());
    for (size_t i = 0; i < kFeatures.size(); ++i) {
        feature_boxes_[i] =
            Named(new QCheckBox(QString::fromUtf16(kFeatures[i].caption), Group()), kFeatures[i].name);
        boxes->addWidget(feature_boxes_[i]);
    }
    FrameExtras({"BackButton4", "CancelButton4", "NextButton4"});
}

void TFeaturesPage::Collect(TExtras& extras) const {
    for (size_t i = 0; i < kFeatures.size(); ++i) {
        extras.*kFeatures[i].field = feature_boxes_[i]->isChecked();
    }
}

void TFeaturesPage::Show(const TExtras& extras) {
    for (size_t i = 0; i < kFeatures.size(); ++i) {
        feature_boxes_[i]->setChecked(extras.*kFeatures[i].field);
    }
}

void TFeaturesPage::Clear() {
    for (QCheckBox* box : feature_boxes_) {
        box->setChecked(false);
    }
}

bool TFeaturesPage::AirTemperature() const {
    // Index 0 is the air-temperature row of kFeatures; reordering the table changes what this
    // returns.
    return feature_boxes_[0]->isChecked();
}
