#pragma once

#include "office/xlsx_workbook.h"

#include <QByteArray>
#include <QString>

// Reads the shared strings and every worksheet the workbook names. True when
// at least one sheet was read; false also when a workbook would need more
// cells or text than `budget` allows, which sets `out.overBudget` and keeps
// no sheet. Never throws.
bool parseXlsx(const QString& path, XlsxReaderVariant variant, XlsxWorkbookData& out,
               const XlsxReadBudget& budget = {});

// Always true.
bool parseSharedStrings(const QByteArray& xml, XlsxReaderVariant variant, XlsxWorkbookData& out);

// Word variant: true when the sheet has a row; PDF variant: always true,
// except that both give false when the sheet is over the budget.
bool parseSheetXml(const QByteArray& xml, XlsxReaderVariant variant, XlsxSheetData& sheet,
                   const XlsxWorkbookData& workbook, const XlsxReadBudget& budget = {});

// One-based column number of a cell reference ("A1" -> 1, "AA7" -> 27), 0
// when it starts with no letter, -1 when it names a column beyond Excel's
// 16,384 (such as "XFE1" or a seven-letter reference).
int columnNumberOfReference(QStringView reference);

// The engines' message for a workbook over its read budget.
QString workbookTooLarge();
