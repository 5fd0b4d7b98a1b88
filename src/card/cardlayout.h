#pragma once

// Where everything stands on the order card: fonts, the blocks' texts and lines, the table columns.
// Card units at 96 dots per inch; read only by the card's drawing.

#include <QString>
#include <array>

#include "card/drawordercard.h"
#include "card/paintersurface.h"
#include "order/order.h"

namespace cardlayout {

using namespace Qt::StringLiterals;

inline const QString& kCardFont = kCardFontName;
constexpr int kCardCharset = 214;  // what the card has always asked for; Unicode surfaces ignore it
constexpr int kTitleSize = 14;
constexpr int kDateSize = 12;
constexpr int kCustomerSize = 10;
constexpr int kTableSize = 8;
constexpr int kSubheadingSize = 7;

// A line between two card points; y is relative to the base of its block.
struct CardLine {
    int x1, y1, x2, y2;
};

// A text at its top-left corner; y is relative to the base of its block.
struct CardText {
    const char16_t* text;
    int x, y;
    int size = kTableSize;
};

// A table column: where its left border runs and where its cell texts start.
struct CardColumn {
    int left;
    int textX;
};

// Where the cells of one flow measurement stand in a table: the text x of each cell and the x where
// the cell ends. An own range is written as "min - max" with the dash and the upper end at fixed
// offsets from the range cell.
struct CellSpan {
    int x;
    int right;
};
struct FlowCells {
    CellSpan diameter;
    CellSpan range;
    CellSpan impulse;
};
constexpr int kRangeDashOffset = 33;
constexpr int kRangeMaxOffset = 55;

// ---- title and customer block

// A customer value stands after its label and ends before `next`, where the next text on its line
// begins (or the card's edge). A longer value continues on following lines under its first one, and
// the customer rows below and the rest of the card move down to make room.
struct CustomerField {
    const char16_t* label;
    int x, y;
    QString TCustomerInfo::*value;
    int next;
};
constexpr int kValueGap = 5;  // card units between a label and its value, and a value and what follows

constexpr int kInvoiceX = 748;      // "Счет №", beside the object name
constexpr int kInvoiceDateX = 777;  // the invoice's "от", beside the organisation

const std::array<CustomerField, 5> kCustomerFields = {{
    {u"Название объекта:", 50, 125, &TCustomerInfo::object_name, kInvoiceX},
    {u"Название организации:", 50, 140, &TCustomerInfo::org_name, kInvoiceDateX},
    {u"Телефон:", 50, 155, &TCustomerInfo::phone, 200},
    {u"Факс:", 200, 155, &TCustomerInfo::fax, 370},
    {u"E_mail:", 370, 155, &TCustomerInfo::email, kCardRight},
}};

// Customer rows and note lines follow each other this far apart.
constexpr int kLinePitch = 15;
// A customer value or a note wraps into at most this many lines; the last one is cut with "…".
constexpr int kMaxWrappedLines = 5;
// A table cell's text ends this far before the cell's right border.
constexpr int kCellPad = 1;
// A card drawn smaller to fit leaves out the empty band over its title (the date stands at 103),
// keeping a margin as wide as the one on the left.
constexpr int kFittedTop = 83;

// ---- systems table

enum SystemColumn {
    kNumberColumn,
    kTypeColumn,
    kSensorColumn,
    kDiameterColumn,
    kRangeColumn,
    kImpulseColumn,
    kMaxPressureColumn,
    kIncludeColumn,
    kOwnSensorColumn,
    kLengthColumn,
    kConstColumn,
    kMeasuredColumn,
    kColdLengthColumn,
    kExtraChannelColumn,
};
constexpr std::array<CardColumn, 14> kSystemColumns = {{
    {20, 25},
    {40, 45},
    {220, 235},
    {270, 285},
    {320, 335},
    {420, 430},
    {475, 490},
    {516, 520},
    {566, 610},
    {670, 680},
    {720, 730},
    {770, 780},
    {820, 830},
    {870, 890},
}};
constexpr int kSystemTableRight = 940;
constexpr int kRowsTop = 230;  // T without systems
constexpr int kRowHeight = 20;
constexpr int kRowTextOffset = 5;
// Between the two rows of a two-row system the number, type, sensor and channel cells run on.
constexpr int kPipeCellsLeft = 270;
constexpr int kPipeCellsRight = 870;

constexpr FlowCells kSystemFlowCells{
    {kSystemColumns[kDiameterColumn].textX, kSystemColumns[kRangeColumn].left},
    {kSystemColumns[kRangeColumn].textX, kSystemColumns[kImpulseColumn].left},
    {kSystemColumns[kImpulseColumn].textX, kSystemColumns[kMaxPressureColumn].left}};

constexpr std::array<CardLine, 19> kSystemHeaderLines = {{
    {20, 180, 940, 180},  {220, 200, 870, 200}, {220, 180, 220, 230}, {20, 230, 940, 230},
    {940, 180, 940, 230}, {20, 180, 20, 230},   {40, 180, 40, 230},   {270, 200, 270, 230},
    {320, 200, 320, 230}, {420, 200, 420, 230}, {475, 180, 475, 230}, {516, 200, 516, 230},
    {566, 200, 566, 230}, {670, 180, 670, 230}, {720, 200, 720, 230}, {720, 215, 870, 215},
    {770, 215, 770, 230}, {820, 215, 820, 230}, {870, 180, 870, 230},
}};

constexpr std::array<CardText, 23> kSystemHeaderTexts = {{
    {u"№", 25, 198},
    {u"Тип системы учета тепла", 65, 198},
    {u"Датчики расхода", 315, 185},
    {u"Датчики давления", 530, 185},
    {u"Датчики температуры", 710, 185},
    {u"Тип", 235, 210},
    {u"Диаметр", 273, 202},
    {u"трубы", 273, 215},
    {u"Диапазон", 350, 210},
    {u"л/импульс", 423, 210},
    {u"Р(max)", 481, 210},
    {u"включить", 519, 202},
    {u"в счет", 519, 215},
    {u"уже есть в наличии,", 569, 202},
    {u"диапазон (мА)", 585, 215},
    {u"Длина", 675, 210},
    {u"холодная вода", 750, 201, kSubheadingSize},
    {u"const", 725, 217, kSubheadingSize},
    {u"измерять", 775, 217, kSubheadingSize},
    {u"длина", 825, 217, kSubheadingSize},
    {u"Дополн.", 880, 185},
    {u"канал", 880, 200},
    {u"расхода", 880, 213},
}};

constexpr std::array<const char16_t*, 3> kSignalRanges = {u"4-20", u"0-5", u"0-20"};  // d_p_diap 1..3

// ---- additional-channel table (y relative to T)

enum ChannelColumn {
    kChannelNumberColumn,
    kChannelKindColumn,
    kChannelSensorColumn,
    kChannelDiameterColumn,
    kChannelRangeColumn,
    kChannelImpulseColumn,
    kVolumeColumn,
    kMassColumn,
    kChannelLengthColumn,
};
constexpr std::array<CardColumn, 9> kChannelColumns = {{
    {20, 25},
    {70, 73},
    {120, 125},
    {170, 175},
    {220, 235},
    {320, 335},
    {420, 430},
    {470, 480},
    {520, 590},
}};
constexpr int kChannelTableRight = 670;
constexpr int kChannelRowsTop = 90;  // below T
constexpr FlowCells kChannelFlowCells{
    {kChannelColumns[kChannelDiameterColumn].textX, kChannelColumns[kChannelRangeColumn].left},
    {kChannelColumns[kChannelRangeColumn].textX, kChannelColumns[kChannelImpulseColumn].left},
    {kChannelColumns[kChannelImpulseColumn].textX, kChannelColumns[kVolumeColumn].left}};

constexpr std::array<CardLine, 14> kChannelHeaderLines = {{
    {20, 20, 20, 90},
    {20, 20, 670, 20},
    {20, 40, 670, 40},
    {420, 40, 420, 90},
    {470, 60, 470, 90},
    {120, 40, 120, 90},
    {670, 20, 670, 90},
    {120, 60, 670, 60},
    {20, 90, 670, 90},
    {170, 60, 170, 90},
    {220, 60, 220, 90},
    {320, 60, 320, 90},
    {520, 40, 520, 90},
    {70, 40, 70, 90},
}};

constexpr std::array<CardText, 17> kChannelHeaderTexts = {{
    {u"для", 35, 45},
    {u"системы", 22, 60},
    {u"№", 37, 75},
    {u"Дополнительный канал расхода", 270, 25},
    {u"Тип", 85, 60},
    {u"накапливать", 440, 43},
    {u"Датчики температуры", 540, 43},
    {u"Длина", 580, 70},
    {u"Датчики расхода", 220, 43},
    {u"объем", 425, 62},
    {u"м^3", 430, 75},
    {u"массу", 475, 62},
    {u"т", 485, 75},
    {u"Тип", 135, 70},
    {u"Диаметр", 173, 70},
    {u"Диапазон", 240, 70},
    {u"л/импульс", 340, 70},
}};

constexpr std::array<const char16_t*, 3> kChannelKinds = {u"Подпитка", u"ГВС", u"Расход"};  // kind 1..3

// ---- products table (y relative to T)

constexpr std::array<CardColumn, 2> kProductColumns = {{{720, 722}, {970, 972}}};
constexpr int kProductTableRight = kCardRight;

constexpr std::array<CardLine, 6> kProductHeaderLines = {{
    {720, 20, 1020, 20},
    {720, 40, 1020, 40},
    {720, 60, 1020, 60},
    {720, 20, 720, 60},
    {1020, 20, 1020, 60},
    {970, 40, 970, 60},
}};

constexpr std::array<CardText, 3> kProductHeaderTexts = {{
    {u"Дополнительно включить в поставку.", 790, 22},
    {u"Наименование", 810, 42},
    {u"кол-во", 974, 42},
}};

const std::array<const char16_t*, kProductCount> kProductNames = {
    u"Переносной архиватор «КВАРЕЛ-АРХИВ»",
    u"Блок сопряжения «УСА КВАРЕЛ-1»",
    u"Шлюз «КВАРЕЛ 232-485»",
    u"ПО для опроса теплосчетчиков по модему",
    u"Комплект из двух ПТ-100",
    u"ПТ-100",
    u"Кабель КПВ 3 х 0,5+(2 х 0,35)Э.",
    u"Шкаф монтажный",
    u"Комплект GSM/GPRS модема «КВАРЕЛ-GSM»",
    u"Внешний модем(COM-порт)",
    u"Epson LX-300+",
};

// ---- lower block (y relative to B)

struct FeatureText {
    bool TExtras::*flag;
    const char16_t* text;
};
const std::array<FeatureText, 3> kFeatureTexts = {{
    {&TExtras::air_temperature, u"Измерение температуры воздуха, "},
    {&TExtras::printer_support, u"Поддержка принтера, "},
    {&TExtras::modem_support, u"Поддержка модема"},
}};

constexpr int kContactCentreX = 402;
// The contact person's name stands centred on the name line, within this many card units either side.
constexpr int kContactHalfRoom = 150;
constexpr int kLowerBlockX = 50;

inline const QString kEllipsis = u"…"_s;

}  // namespace cardlayout
