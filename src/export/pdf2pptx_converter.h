#pragma once

#include "conversion/base_converter.h"

namespace Varnethert {

// PDF to PowerPoint: every page of the range becomes one slide of the page's
// own size with the page's pictures, its tables as DrawingML tables and its
// text as positioned text boxes; running headers and footers are left out.
// A run that gives no slide, is stopped or cannot finish its package leaves
// no file behind.
class Pdf2PptxConverter : public BaseConverter {
public:
    QString name() const override;
    QString extension() const override;
    QString description() const override;

protected:
    bool doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                   const ConvertOptions& options, PageProgressCallback progress) override;
};

} // namespace Varnethert
