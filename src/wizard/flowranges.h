#pragma once

#include <QString>
#include <QStringList>
#include <array>

class QComboBox;

// The standard flow ranges of each pipe diameter. The row texts are stored in orders and printed
// on the card character for character, so they are data, not formatting.
struct TRangeRow {
    int diameter;  // mm
    int code;      // the digit of Д0 ... Д6
    const char16_t* text;
};

inline constexpr std::array<int, 9> kDiameters = {15, 25, 40, 50, 80, 100, 150, 200, 300};
extern const std::array<TRangeRow, 58> kRangeRows;

// The last entry of every filled range list: an own range typed by the user.
inline const QString kOtherRange = QStringLiteral("другой");

// The items of every diameter list, "15" ... "300".
QStringList DiameterItems();

// The rows of one diameter in the order Д0 ... Д6; without Д0 and Д1 when `reverse` (type oo2cr).
// Empty for a diameter that is not in the table.
QStringList RangeRows(int diameter, bool reverse);

// Refills `rangeList` for the diameter shown by `diameterList`: the diameter's rows with the first
// selected, or one empty entry and no selection when no known diameter is chosen; "другой" last.
void FillRangeList(const QComboBox* diameterList, QComboBox* rangeList, bool reverse);
