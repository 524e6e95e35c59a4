#pragma once

#include <string>

namespace Varnethert {

// What a cell's text reads as: a CellValueKind and, for the numeric kinds,
// the value the cell carries in place of the text (0 for text).
struct CellValue {
    int kind = 0;
    double value = 0;
};

// Dates (yyyy-M-d, yyyy/M/d, yyyy.M.d, yyyy年M月d日, M月d日 in 1900) as day
// serials from 1 to 59999, percentages as fractions, whole and decimal
// numbers; everything else is text. A text shaped like a date that is no
// valid day ("2月30日") stays text rather than reading as its digits.
CellValue classifyCellValue(const std::string& text);

// True when the text, without non-ASCII bytes, tabs, spaces and commas, is a
// plain decimal number: an optional sign, digits and at most one point. A
// number of more than 15 significant digits, which a double cannot carry
// exactly, or one beyond a double's range is not.
bool parseNumber(const std::string& text, double* value, bool* isInteger);

// The number-format slot of a kind: 1 to 4 map to themselves, every other
// value to 0.
int numberFormatSlot(int kind);

} // namespace Varnethert
