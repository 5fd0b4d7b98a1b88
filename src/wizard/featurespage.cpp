#include "wizard/featurespage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "common/named.h"
#include "wizard/meterpicture.h"
#include "wizard/pagelayout.h"

using namespace Qt::StringLiterals;

namespace {

struct FeatureEntry {
    const char* name;
    const char16_t* caption;
    bool TExtras::*field;
};
const std::array<FeatureEntry, 3> kFeatures = {{
    {"CheckBox1", u"Измерение температуры воздуха", &TExtras::air_temperature},
    {"CheckBox2", u"Поддержка работы с принтером (поддерживается любой матричный принтер)",
     &TExtras::printer_support},
    {"CheckBox3", u"Поддержка работы с модемом", &TExtras::modem_support},
}};

}  // namespace

TFeaturesPage::TFeaturesPage(QWidget* parent) : TWizardPage("Panel5", parent) {
    QLabel* heading =
        MakeHeading(u"Укажите нужные Вам дополнительные возможности теплосчетчика:"_s, "Label84");
    QWidget* picture = MakePictureArea("GroupBox15", "Image4", kMeterPictureSize);
    SetPicture(HeatMeterPicture(kMeterPictureSize));

    auto* group = Named(new QGroupBox(this), "GroupBox14");
    auto* boxes = new QVBoxLayout(group);
    for (size_t i = 0; i < kFeatures.size(); ++i) {
        feature_boxes_[i] =
            Named(new QCheckBox(QString::fromUtf16(kFeatures[i].caption), group), kFeatures[i].name);
        boxes->addWidget(feature_boxes_[i]);
    }
    Frame(BesidePicture(picture, Column({heading, group})), {"BackButton4", "CancelButton4", "NextButton4"});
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
    return feature_boxes_[0]->isChecked();
}
