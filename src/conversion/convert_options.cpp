/*
 * Builds a PDF converter's options by copying request fields over a default ConvertOptions.
 */
#include "conversion/convert_options.h"

namespace Varnethert {

ConvertOptions buildConvertOptions(const ConversionJobRequest& request)
{
    ConvertOptions options;
    options.password = request.pdfPassword;
    options.startPage = request.startPage;
    options.endPage = request.endPage;
    options.ocrEnabled = request.ocrEnabled;
    // One request switch drives both flags, so they are on or off together.
    options.ocrAutoDetect = request.ocrEnabled;
    options.ocrLanguage = request.ocrLanguage;
    options.pdfToWordMode = request.pdfToWordMode;
    return options;
}

} // namespace Varnethert
