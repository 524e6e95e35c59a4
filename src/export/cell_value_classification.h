#pragma once

#include <string>
#include <vector>

namespace Varnethert {

// What a cell's text reads as: a CellValueKind and, for the numeric kinds,
// the value the cell carries in place of the text (0 for text) and the
// number format that shows the value as the text printed it (thousands
// separators, count of decimals, percent, parentheses, currency or unit).
struct CellValue {
    int kind = 0;
    double value = 0;
    std::string numberFormat; // empty for text
};

// How the commas of a table's figures read: as thousands separators (with
// a point for decimals), as decimal separators (with points for thousands),
// or, where the figures disagree, not at all: a figure whose comma could be
// either stays text.
enum class CommaReading { Thousands, Decimal, Doubtful };

// The reading of a table from all its figures: a comma followed by exactly
// three digits everywhere is a thousands separator; a comma with another
// count of digits, or after a thousands point, is a decimal comma; figures
// that show both readings make the table doubtful.
CommaReading commaReadingOf(const std::vector<std::string>& texts);

// Dates (yyyy-M-d, yyyy/M/d, yyyy.M.d, yyyy年M月d日, M月d日 in 1900) as day
// serials from 1 to 59999, percentages as fractions, whole and decimal
// numbers; everything else is text. A number is a figure alone, with at
// most a sign or parentheses, a currency sign before it and a short unit
// (元, 万元, 年...) after it: a figure followed by words ("2026 年度报告",
// "4.1 风险") or behind a word ("行0") is a label and stays text, as does a
// text shaped like a date that is no valid day ("2月30日").
CellValue classifyCellValue(const std::string& text, CommaReading reading);
// The same with the reading of the text's own figure.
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
