#pragma once

#include "ooxml/ooxml_names.h"
#include "ooxml/spreadsheet_number_formats.h"
#include "ooxml/spreadsheet_sheet.h"

#include <string>
#include <utility>
#include <vector>

// Part names, content types and relationship ids of a generated workbook
// package, and the four XML texts it consists of. Every builder is a pure
// function; texts from outside are escaped with xmlEscapeText.
namespace SpreadsheetParts {

inline constexpr const char* kWorkbookPart = "xl/workbook.xml";
inline constexpr const char* kStylesPart = "xl/styles.xml";
inline constexpr const char* kSharedStringsPart = "xl/sharedStrings.xml";
inline constexpr const char* kWorksheetPartPattern = "xl/worksheets/sheet%d.xml";
inline constexpr const char* kWorksheetRelIdPattern = "rIdSheet%d";
inline constexpr const char* kWorkbookRelId = "rIdWb";
inline constexpr const char* kStylesRelId = "rIdStyles";
inline constexpr const char* kSharedStringsRelId = "rIdSST";

inline constexpr const char* kCtWorkbook = OoxmlNames::kCtWorkbook;
inline constexpr const char* kCtStyles = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
inline constexpr const char* kCtWorksheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
inline constexpr const char* kCtSharedStrings =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";

// Excel's grid: 16,384 columns and 1,048,576 rows.
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxRows = 1048576;

} // namespace SpreadsheetParts

// (sheet name, relationship id of its worksheet part)
using WorkbookSheetEntry = std::pair<std::string, std::string>;

// Cells are written in row order and, within a row, in column order (the
// first cell added at a place wins); cells outside Excel's grid are left out.
// Text cells are inline strings; numbers use the shortest form that reads
// back exactly, independent of the locale. A number cell whose format code
// is among `formats` uses that format's cell format.
std::string buildWorksheetXml(const PdfXlsxSheet& sheet, const SpreadsheetNumberFormats& formats = {});

// Four fonts (plain, bold, italic, both) times five number formats: cell
// format number = 10 * italic + 5 * bold + CellValueKind; then four cell
// formats for each of `formats`, in its order.
std::string buildStylesXml(const SpreadsheetNumberFormats& formats = {});

std::string buildSharedStringsXml(const std::vector<std::string>& strings);

std::string buildWorkbookXml(const std::vector<WorkbookSheetEntry>& sheets);

// "A" for 0, "Z" for 25, "AA" for 26; empty for a negative index.
std::string columnLetters(int index);

// Shortest decimal text that reads back to exactly `value`, never in the
// locale's form ("0.1", "2.5", "1e+300"); non-finite values give "0".
std::string shortestNumberText(double value);

// `value` with exactly six decimals, locale-free ("12.500000").
std::string fixedSixDecimals(double value);
