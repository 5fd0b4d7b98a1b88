/*
 * Builds the page of additional products: one row per kProducts entry, with a wrapped description,
 * a quantity edit, up/down arrows and a unit, and keeps the edits in product_edits_ in table
 * order. An arrow click steps its edit's number within the row's maximum; on the archiver row it
 * also sets the rows of the products that come with the archiver. ApplyAirTemperatureRule sets the
 * single thermometer's count. Collect, Show and Clear move the counts between the edits and
 * TExtras, edit k to product_counts[k].
 */
#include "wizard/productspage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/decimal.h"
#include "ui/named.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

namespace {

// The object name of the description label, its text, the highest number the arrows step to, and
// the unit caption.
struct ProductRow {
    const char* label;
    const char16_t* description;
    int maximum;
    const char16_t* unit;
};
const std::array<ProductRow, kProductCount> kProducts = {{
    {"Label50",
     u"Переносной архиватор «КВАРЕЛ-АРХИВ», предназначенный для считывания и переноса данных в компьютер.",
     10, u"шт."},
    {"Label51",
     u"Блок сопряжения «УСА КВАРЕЛ-1» с программным обеспечением, предназначен для подключения "
     u"архиватора«КВАРЕЛ-АРХИВ» к ПК .",
     10, u"шт."},
    {"Label52",
     u"Шлюз «КВАРЕЛ 232-485» (конвертор сигнала RS232-RS485). Предназначен для объединения теплосчётчиков "
     u"«КВАРЕЛ» в единую сеть и передачи информации на расстояние до 1км.",
     10, u"шт."},
    {"Label53",
     u"Программное обеспечение для опроса теплосчетчиков по модему, считывания и распечатки архивов при "
     u"помощи ПК или архиватора.",
     10, u"шт."},
    {"Label59",
     u"Дополнительный комплект из двух согласованных термопреобразователей с двумя защитными "
     u"гильзами(ПТ-100)",
     10, u"шт."},
    {"Label60", u"Дополнительный термопреобразователь с защитной гильзой (ПТ-100).", 10, u"шт."},
    {"Label61",
     u"Кабель КПВ 3 х 0,5+(2 х 0,35)Э. Кабель для подключения электромагнитного первичного "
     u"преобразователя(электроды+индуктор) к электронному блоку.",
     200, u"м"},
    {"Label64", u"Шкаф монтажный (розетка + 2 автомата)", 10, u"шт."},
    {"Label109",
     u"Комплект GSM/GPRS модема «КВАРЕЛ-GSM», предназначен для дистанционного мониторинга объекта и "
     u"считывания накопленных архивов в компьютер, в условиях отсутствия телефонной линии.",
     10, u"шт."},
    {"Label110",
     u"Внешний модем(COM-порт) с блоком питания, предназначен для дистанционного мониторинга объекта и "
     u"считывания накопленных архивов в компьютер.",
     200, u"шт."},
    {"Label111", u"Принтер матричный Epson LX-300+, в комплекте с кабелем.", 10, u"шт."},
}};

// Rows of the products that come with the portable archiver (row 0): the interface unit and the
// polling software.
constexpr int kArchiver = 0;
// Indexes into kProducts: row 1 is the interface unit, row 3 the polling software.
constexpr std::array<int, 2> kArchiverCompanions = {1, 3};
// Row 5, the single thermometer with its well.
constexpr int kSingleThermometer = 5;

// The rules below compare the edits' text with these strings exactly, so "01" or " 1" does not
// count as one.
const QString kZero = u"0"_s;
const QString kOne = u"1"_s;

}  // namespace

TProductsPage::TProductsPage(QWidget* parent)
    : TExtrasPage({"Panel6", "Label80", "GroupBox16", "Image5", "GroupBox17"},
                  u"Укажите какие изделия необходимо дополнительно включить в поставку"_s, parent) {
    QGroupBox* group = Group();
    auto* rows = new QGridLayout(group);
    rows->setVerticalSpacing(3);
    QFont rowFont = group->font();
    rowFont.setPointSizeF(rowFont.pointSizeF() * 0.8);
    for (int i = 0; i < kProductCount; ++i) {
        const ProductRow& product = kProducts[static_cast<size_t>(i)];
        auto* label = Named(new QLabel(QString::fromUtf16(product.description), group), product.label);
        label->setWordWrap(true);
        label->setFont(rowFont);
        // Edits are named from 1 and arrows from 12: row 0 gets Edit1 and UpDown12, row 10 gets
        // Edit11 and UpDown22.
        auto* edit = Named(new QLineEdit(kZero, group), u"Edit%1"_s.arg(i + 1));
        edit->setFixedWidth(40);
        label->setBuddy(edit);
        auto* arrows = Named(new TUpDown(group), u"UpDown%1"_s.arg(i + 12));
        arrows->AttachTo(edit);
        // `i` is captured by value, so each row's arrows report that row.
        connect(arrows, &TUpDown::clicked, this, [this, i](bool up) { UpDownClick(i, up); });
        auto* unit = new QLabel(QString::fromUtf16(product.unit), group);
        unit->setFont(rowFont);
        rows->addWidget(label, i, 0);
        rows->addWidget(edit, i, 1);
        rows->addWidget(arrows, i, 2);
        rows->addWidget(unit, i, 3);
        product_edits_[static_cast<size_t>(i)] = edit;
    }
    rows->setColumnStretch(0, 1);
    rows->setHorizontalSpacing(4);

    FrameExtras({"BackButton5", "CancelButton5", "NextButton5"});
}

void TProductsPage::UpDownClick(int product, bool up) {
    // Rejects a row outside the table before any array is indexed.
    if (product < 0 || product >= kProductCount) {
        return;
    }
    QLineEdit* edit = product_edits_[static_cast<size_t>(product)];
    // The row's maximum bounds the step: 10 for most rows, 200 for the cable and the external
    // modem.
    StepText(edit, up, kProducts[static_cast<size_t>(product)].maximum, WriteBack::WhenStepped);
    if (product != kArchiver) {
        return;
    }
    // The first archiver brings its interface unit and software along; no archiver, none of them.
    const QString text = edit->text();
    // From "0", an up click that gives "1" sets both companions to "1". From "2", a down click
    // that gives "1" leaves them, since it was not up. Any click that leaves "0" sets both to "0".
    if ((text == kOne && up) || text == kZero) {
        for (const int companion : kArchiverCompanions) {
            product_edits_[static_cast<size_t>(companion)]->setText(text);
        }
    }
}

// Without air temperature the thermometer count is forced to zero; with it the count is raised
// only from "0" to "1", so a number the user entered is kept.
void TProductsPage::ApplyAirTemperatureRule(bool airTemperature) {
    QLineEdit* thermometer = product_edits_[kSingleThermometer];
    if (!airTemperature) {
        thermometer->setText(kZero);
    } else if (thermometer->text() == kZero) {
        thermometer->setText(kOne);
    }
}

void TProductsPage::Collect(TExtras& extras) const {
    for (size_t k = 0; k < product_edits_.size(); ++k) {
        extras.product_counts[k] = LenientToInt(product_edits_[k]->text());
    }
}

// Overwrites whatever text the edits held with the stored counts in decimal.
void TProductsPage::Show(const TExtras& extras) {
    for (size_t k = 0; k < product_edits_.size(); ++k) {
        product_edits_[k]->setText(QString::number(extras.product_counts[k]));
    }
}

void TProductsPage::Clear() {
    for (QLineEdit* edit : product_edits_) {
        edit->setText(kZero);
    }
}
