#pragma once

#include "conversion/base_converter.h"

namespace Varnethert {

// PDF to plain text: the text lines of every page of the range, one line of
// the file per line of the page and an empty line after every page, as
// UTF-8. A run in which no page loads, that is stopped or whose file cannot
// be written fails and leaves no file behind.
class Pdf2TxtConverter : public BaseConverter {
public:
    QString name() const override;
    QString extension() const override;
    QString description() const override;

protected:
    bool doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                   const ConvertOptions& options, PageProgressCallback progress) override;
};

} // namespace Varnethert
