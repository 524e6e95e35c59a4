#pragma once

#include "conversion/base_converter.h"

namespace Varnethert {

struct PageSize;

// PDF to Word. Mode 1 of the options (the default) rebuilds every page with
// positioned text boxes; any other mode writes the flow document: each page
// as ordinary paragraphs that reflow in Word, its pictures anchored where they
// stood and a page break after it.
class Pdf2DocxConverter : public BaseConverter {
public:
    QString name() const override;
    QString extension() const override;
    QString description() const override;

protected:
    bool doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                   const ConvertOptions& options, PageProgressCallback progress) override;

private:
    bool writeDocxFlow(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                       const ConvertOptions& options, const PageProgressCallback& progress);
};

} // namespace Varnethert
