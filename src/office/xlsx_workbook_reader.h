#pragma once

#include "office/xlsx_workbook.h"

#include <QByteArray>
#include <QString>

// Reads the shared strings and every worksheet the workbook names. True when
// at least one sheet was read; false also when a workbook would need more
// cells than a conversion can hold. Never throws.
bool parseXlsx(const QString& path, XlsxReaderVariant variant, XlsxWorkbookData& out);

// Always true.
bool parseSharedStrings(const QByteArray& xml, XlsxReaderVariant variant, XlsxWorkbookData& out);

// Word variant: true when the sheet has a row; PDF variant: always true,
// except that both give false when the sheet is over the cell budget.
bool parseSheetXml(const QByteArray& xml, XlsxReaderVariant variant, XlsxSheetData& sheet,
                   const XlsxWorkbookData& workbook);

// One-based column number of a cell reference ("A1" -> 1, "AA7" -> 27), 0
// when it starts with no letter, -1 when it names a column beyond Excel's
// 16,384 (such as "XFE1" or a seven-letter reference).
int columnNumberOfReference(QStringView reference);

// Most cells (padding included) that one workbook read may hold.
inline constexpr qsizetype kMaxWorkbookCells = 8 * 1024 * 1024;
