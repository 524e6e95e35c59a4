#pragma once

#include "conversion/i_converter.h"

namespace Varnethert {

// Everything around a PDF converter's page work: the PDF lock, opening the
// document with its password, the page range, and the result with its
// translated message.
class BaseConverter : public IConverter {
public:
    ConvertResult convert(const QString& inputPath, const QString& outputPath, const ConvertOptions& options,
                          PageProgressCallback progress) override;
    bool isAvailable() const override { return true; }

    // Calls progress(current, total, current * 100 / total), percent 0 when
    // total <= 0; nothing when progress is empty.
    static void reportProgress(const PageProgressCallback& progress, int current, int total);

protected:
    // For a page work whose files are named after the output path rather
    // than at it: the file the result reports (the one the user opens).
    void reportWrittenFile(const QString& path) { writtenFile = path; }

private:
    QString writtenFile;
};

} // namespace Varnethert
