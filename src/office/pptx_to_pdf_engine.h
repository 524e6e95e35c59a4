#pragma once

#include "conversion/office_convert_result.h"
#include "office/pptx_presentation.h"

#include <QString>

#include <functional>

struct PptxToPdfOptions {
    double defaultWidthPt = 960;  // when the deck names no positive size
    double defaultHeightPt = 540;
    int maxSlides = 0; // > 0: only the first maxSlides slides
};

// PowerPoint to PDF without LibreOffice: one page per slide, sized like the
// slide, with its background, fills, pictures and text runs where the slide
// places them. Stateless.
class PptxToPdfEngine {
public:
    OfficeConvertResult convert(const QString& input, const QString& output, const PptxToPdfOptions& options,
                                const std::function<void(int)>& progress) const;

    // True when a whole PDF now stands at `output`.
    static bool renderSlidesToPdf(const PptxPresentation& presentation, const QString& output,
                                  const PptxToPdfOptions& options);
};
