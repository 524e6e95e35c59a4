#pragma once

#include "conversion/office_convert_result.h"
#include "office/xlsx_workbook.h"

#include <QString>

#include <functional>
#include <string>

struct XlsxToDocxOptions {
    bool firstRowHeader = true; // the first row of every table is bold
    bool sheetHeadings = true;  // a Heading2 with the sheet name when there are several sheets
    XlsxReadBudget readBudget;
};

// Excel to Word: every worksheet as one Word table on A4 landscape. Stateless.
class XlsxToDocxConverter {
public:
    OfficeConvertResult convert(const QString& input, const QString& output, const XlsxToDocxOptions& options,
                                const std::function<void(int)>& progress) const;

    static std::string buildDocumentXml(const XlsxWorkbookData& workbook, const XlsxToDocxOptions& options);
    static std::string buildSheetTableXml(const XlsxSheetData& sheet, const XlsxToDocxOptions& options);
    static bool writeDocx(const XlsxWorkbookData& workbook, const QString& output, const XlsxToDocxOptions& options);
};
