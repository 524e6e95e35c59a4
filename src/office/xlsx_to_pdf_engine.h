#pragma once

#include "conversion/office_convert_result.h"
#include "office/xlsx_workbook.h"

#include <QString>

#include <functional>

// Points.
struct XlsxToPdfOptions {
    double marginLeft = 36;
    double marginRight = 36;
    double marginTop = 36;
    double marginBottom = 36;
    double pageWidth = 842;
    double pageHeight = 595;
    XlsxReadBudget readBudget;
};

// Excel to PDF without LibreOffice: every sheet with content as a titled
// grid of equal-width cells, continued over as many pages as its rows need.
// Stateless.
class XlsxToPdfEngine {
public:
    OfficeConvertResult convert(const QString& input, const QString& output, const XlsxToPdfOptions& options,
                                const std::function<void(int)>& progress) const;

    // True when a whole PDF now stands at `output`.
    static bool renderSheetsToPdf(const XlsxWorkbookData& workbook, const QString& output,
                                  const XlsxToPdfOptions& options);
};
