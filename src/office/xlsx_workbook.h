#pragma once

#include "office/xlsx_number_formats.h"

#include <QList>
#include <QString>
#include <QStringList>

// What an Excel workbook reader call gathers. The Word variant (Excel to
// Word) also keeps column widths and places cells in written order; the PDF
// variant (Excel to PDF) places cells at their columns.
enum class XlsxReaderVariant { Word, Pdf };

struct XlsxCellData {
    QString text; // empty for an empty or padding cell
};

struct XlsxSheetData {
    QString name;
    QList<QList<XlsxCellData>> rows; // consecutive; omitted rows leave no gap
    QList<double> columnWidths;      // Word variant: sheet width x 7
    bool hasDrawing = false;         // charts, pictures or shapes over the cells
};

struct XlsxWorkbookData {
    QList<XlsxSheetData> sheets;
    QStringList sharedStrings;
    XlsxNumberFormats numberFormats; // how number cells show their values
    bool overBudget = false; // the read ended at its budget and kept no sheet
};

// What one workbook read may gather: cells (padding included) and cell text
// in characters, counted as every cell shows it (a shared string once per
// cell). No real workbook comes near; the budget is lowered in tests.
struct XlsxReadBudget {
    qsizetype maxCells = 8 * 1024 * 1024;
    qsizetype maxTextChars = 256 * 1024 * 1024; // 512 MB of text
};
