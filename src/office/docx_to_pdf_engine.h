#pragma once

#include "conversion/office_convert_result.h"
#include "office/docx_document.h"

#include <QString>

#include <functional>

// Points; a page side that is not greater than 0 stands for A4 (595 x 842).
struct DocxToPdfOptions {
    double marginLeft = 72;
    double marginRight = 72;
    double marginTop = 72;
    double marginBottom = 72;
    double pageWidth = 595;
    double pageHeight = 842;
    // Asked between paragraphs and pages; false stops the conversion, which
    // then writes nothing. Empty: nothing stops it.
    std::function<bool()> keepGoing;
};

// Word to PDF without LibreOffice: the body laid out as a rich-text document
// and printed page by page into a PDF writer at 300 dots per inch. Stateless.
class DocxToPdfEngine {
public:
    OfficeConvertResult convert(const QString& input, const QString& output, const DocxToPdfOptions& options,
                                const std::function<void(int)>& progress) const;

    // True when a whole PDF now stands at `output`.
    static bool renderToPdf(const DocxDocument& document, const QString& output, const DocxToPdfOptions& options);
};
