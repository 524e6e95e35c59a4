#pragma once

#include "conversion/base_converter.h"

namespace Varnethert {

// PDF to images: renders every page of the range and writes one image file
// per page ("<base>_page001.png", ...) or, when merging, all pages stacked
// into "<base>_merged.png". The format follows the output path's suffix
// (PNG, JPEG, BMP, TIFF or WebP). A merged picture that would pass the
// merge limit or the format's largest side is written as page files
// instead. A base name too long for the file system with its page suffix is
// shortened to fit. Nothing is placed unless every page was written, and a
// stopped run removes the files it wrote. The result names the first file.
class PngConverter : public BaseConverter {
public:
    // What follows the base name in the files of a run: "_page001", "_merged".
    static QStringList fileNameTails();

    QString name() const override;
    QString extension() const override;
    QString description() const override;

protected:
    bool doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                   const ConvertOptions& options, PageProgressCallback progress) override;
};

} // namespace Varnethert
