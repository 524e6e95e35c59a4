#pragma once

#include <QString>

#include "conversion/conversion_job_request.h"

namespace Varnethert {

// Options of one PDF converter run and of the page-analysis and OCR
// functions the converters call. Built fresh for every job; never stored.
struct ConvertOptions {
    int pdfToWordMode = 1;       // 1 layout writer, anything else flow writer
    double dpi = 150.0;          // image extraction and page rendering
    bool extractImages = true;
    bool mergePages = false;     // PDF to images
    bool detectTables = true;
    bool detectBorderlessTables = true;
    bool keepPageBreaks = true;
    bool positionedText = true;
    bool keepPageSize = true;
    bool ocrEnabled = false;
    bool ocrOnlyWhenLittleText = true;
    bool ocrAutoDetect = false;
    int minTextChars = 16;       // fewer characters than this make a page "scanned"
    double ocrDpi = 200.0;
    QString ocrLanguage = QStringLiteral("ch");
    int startPage = 0;           // 1-based, 0 = from the first page
    int endPage = 0;             // 1-based, 0 = to the last page
    int firstPageIndex = 0;      // 0-based; set by the converter framework
    QString password;
};

// The options a request asks for. Only the page range, password, OCR
// switches and Word mode come from the request; dpi, mergePages and
// firstPageIndex are left at their defaults for the job or the framework.
ConvertOptions buildConvertOptions(const ConversionJobRequest& request);

} // namespace Varnethert
