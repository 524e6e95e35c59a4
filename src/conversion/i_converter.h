#pragma once

#include "conversion/convert_options.h"
#include "conversion/convert_result.h"
#include "conversion/page_progress_callback.h"
#include "pdf/pdf_handles.h"

#include <QString>

#include <atomic>

namespace Varnethert {

// The interface of the PDF converters. The stop action sets `cancelled` from
// another thread; the page work polls it once per page.
class IConverter {
public:
    virtual ~IConverter() = default;
    virtual QString name() const = 0;
    virtual QString extension() const = 0;
    virtual QString description() const = 0;
    virtual ConvertResult convert(const QString& inputPath, const QString& outputPath, const ConvertOptions& options,
                                  PageProgressCallback progress) = 0;
    virtual bool isAvailable() const = 0;

    std::atomic<bool> cancelled{false};

protected:
    // The page work over pages options.firstPageIndex .. + pageCount - 1;
    // false on failure. Called by convert with the PDF lock held; the
    // document is opaque here, so that holders of a converter (the job
    // service, the stop action) never see the PDF library.
    virtual bool doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                           const ConvertOptions& options, PageProgressCallback progress) = 0;
};

} // namespace Varnethert
