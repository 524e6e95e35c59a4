#pragma once

#include "conversion/office_convert_result.h"
#include "office/docx_document.h"
#include "ooxml/spreadsheet_sheet.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

struct DocxToXlsxOptions {
    bool includeParagraphs = true; // write the sheet "Content"
};

// The Word to Excel sheets are text-only worksheets of the shared
// SpreadsheetML texts.
using DocxXlsxSheet = PdfXlsxSheet;
using DocxXlsxCell = PdfXlsxCell;

// Word to Excel: the paragraphs one per row on "Content", each table on a
// sheet of its own. Stateless.
class DocxToXlsxConverter {
public:
    OfficeConvertResult convert(const QString& input, const QString& output, const DocxToXlsxOptions& options,
                                const std::function<void(int)>& progress) const;
};

// The sheets a document gives, in workbook order (never none).
std::vector<DocxXlsxSheet> buildDocxSheets(const DocxDocument& document, const DocxToXlsxOptions& options);

// The distinct cell texts in order of first occurrence.
std::vector<std::string> collectSharedStrings(const std::vector<DocxXlsxSheet>& sheets);

bool writeXlsx(const DocxDocument& document, const QString& output, const DocxToXlsxOptions& options);
