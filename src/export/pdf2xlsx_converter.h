#pragma once

#include "conversion/base_converter.h"

namespace Varnethert {

// PDF to Excel: one worksheet per page of the range, holding the page's
// tables with their grid, merged cells, widths and heights, then one row per
// text block, then one row per recognised line of a scanned or mixed page
// (with OCR on), then the page's pictures anchored below the text. Texts
// that read as dates, percentages or numbers become numeric cells.
class Pdf2XlsxConverter : public BaseConverter {
public:
    QString name() const override;
    QString extension() const override;
    QString description() const override;

protected:
    bool doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                   const ConvertOptions& options, PageProgressCallback progress) override;
};

} // namespace Varnethert
