/*
 * Supplies the diameter choices to the wizard's combo boxes, and for a chosen diameter the
 * matching rows of a fixed range table. FillRangeList reads the diameter list's current text,
 * fills the range list with that diameter's rows plus kOtherRange and chooses the first entry.
 */
#include "wizard/flowranges.h"

#include <QComboBox>
#include <QFontDatabase>
#include <algorithm>

#include "common/decimal.h"

// Each row pairs a diameter with a range code and the text shown; RangeRows keeps the table's
// order and filters on these two fields.
const std::array<TRangeRow, 58> kRangeRows = {{
    {15, 1, u"Д1   0.02  -   6"},    {15, 2, u"Д2   0.02  -   5"},    {15, 3, u"Д3   0.03  -   6"},
    {15, 4, u"Д4   0.04  -   6"},    {15, 5, u"Д5   0.05  -   6"},    {15, 6, u"Д6   0.06  -   6"},
    {25, 0, u"Д0 0.02  -   10"},     {25, 1, u"Д1 0.02  -   6"},      {25, 2, u"Д2   0.03  -   8"},
    {25, 3, u"Д3   0.04  -   10"},   {25, 4, u"Д4   0.04  -   8"},    {25, 5, u"Д5   0.05  -   10"},
    {25, 6, u"Д6   0.06  -   12"},   {40, 0, u"Д0   0.07  -   30"},   {40, 1, u"Д1   0.07  -   14"},
    {40, 2, u"Д2   0.1   -   20"},   {40, 3, u"Д3   0.15  -   30"},   {40, 4, u"Д4   0.1   -   16"},
    {40, 5, u"Д5   0.15  -   20"},   {40, 6, u"Д6   0.2   -   40"},   {50, 0, u"Д0   0.08  -   40"},
    {50, 1, u"Д1   0.12  -   30"},   {50, 2, u"Д2   0.15  -   40"},   {50, 3, u"Д3   0.2   -   60"},
    {50, 4, u"Д4   0.15  -   30"},   {50, 5, u"Д5   0.2   -   40"},   {50, 6, u"Д6   0.25  -   50"},
    {80, 0, u"Д0   0.2   -   100"},  {80, 1, u"Д1   0.25  -   60"},   {80, 2, u"Д2   0.3   -   80"},
    {80, 3, u"Д3   0.4   -   120"},  {80, 4, u"Д4   0.3   -   60"},   {80, 5, u"Д5   0.4   -   80"},
    {80, 6, u"Д6   0.5   -   120"},  {100, 1, u"Д1   0.5   -   120"}, {100, 2, u"Д2   0.6   -   180"},
    {100, 3, u"Д3   0.8   -   250"}, {100, 4, u"Д4   0.6   -   120"}, {100, 5, u"Д5   0.9   -   180"},
    {100, 6, u"Д6   1.2   -   250"}, {150, 1, u"Д1   1.5 -   300"},   {150, 2, u"Д2   2   -   500"},
    {150, 3, u"Д3   3   -   600"},   {150, 4, u"Д4   2   -   300"},   {150, 5, u"Д5   3   -   400"},
    {150, 6, u"Д6   4   -   600"},   {200, 1, u"Д1   4   -   600"},   {200, 2, u"Д2   5   -   1000"},
    {200, 3, u"Д3   6   -   1200"},  {200, 4, u"Д4   5   -   600"},   {200, 5, u"Д5   6   -   750"},
    {200, 6, u"Д6   8   -   1000"},  {300, 1, u"Д1   6   -   1000"},  {300, 2, u"Д2   7   -   1100"},
    {300, 3, u"Д3   8   -   1200"},  {300, 4, u"Д4   10  -   1500"},  {300, 5, u"Д5   20  -   1800"},
    {300, 6, u"Д6   30  -   2000"},
}};

QStringList DiameterItems() {
    QStringList items;
    for (int diameter : kDiameters) {
        items.append(QString::number(diameter));
    }
    return items;
}

QStringList RangeRows(int diameter, bool reverse) {
    QStringList rows;
    for (const TRangeRow& row : kRangeRows) {
        // In reverse mode, rows with code 0 or 1 are left out: diameter 25 then yields five rows,
        // codes 2 to 6, instead of seven.
        if (row.diameter == diameter && !(reverse && row.code < 2)) {
            rows.append(QString::fromUtf16(row.text));
        }
    }
    return rows;
}

void FillRangeList(const QComboBox* diameterList, QComboBox* rangeList, bool reverse) {
    // The rows' columns (range name, minimum, maximum) line up only in a fixed-width face.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Where the system names no fixed-width face the font matching still picks one.
    fixed.setFixedPitch(true);
    fixed.setStyleHint(QFont::TypeWriter);
    // Point size is copied from the diameter list so both lists show text at the same size.
    fixed.setPointSizeF(diameterList->font().pointSizeF());
    rangeList->setFont(fixed);
    rangeList->clear();
    // A diameter that is not one of kDiameters leaves the range list holding only an empty entry
    // and kOtherRange, with nothing chosen.
    const int diameter = LenientToInt(diameterList->currentText());
    const bool known = std::find(kDiameters.begin(), kDiameters.end(), diameter) != kDiameters.end();
    if (known) {
        rangeList->addItems(RangeRows(diameter, reverse));
    } else {
        rangeList->addItem(QString());
    }
    rangeList->addItem(kOtherRange);
    // Index 0 is the diameter's first table row, or kOtherRange should the table hold none for it.
    rangeList->setCurrentIndex(known ? 0 : -1);
}
