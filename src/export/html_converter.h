#pragma once

#include "conversion/base_converter.h"

namespace Varnethert {

// PDF to HTML: one page holding a block per PDF page, with the page's text
// lines as paragraphs of styled spans. A run in which no page loads, that is
// stopped or whose file cannot be written fails and leaves no file behind.
class HtmlConverter : public BaseConverter {
public:
    QString name() const override;
    QString extension() const override;
    QString description() const override;

protected:
    bool doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                   const ConvertOptions& options, PageProgressCallback progress) override;
};

} // namespace Varnethert
