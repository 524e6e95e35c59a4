#pragma once

#include "conversion/office_convert_result.h"
#include "office/pptx_presentation.h"

#include <QString>

#include <functional>
#include <string>

struct PptxToDocxOptions {
    bool addSlideHeadings = true; // a Heading1 "第 %1 页" before each slide
    bool keepFormatting = true;   // the runs' bold, italic, size, font and colour
};

// PowerPoint to Word: every slide's text paragraphs under an optional page
// heading. Stateless.
class PptxToDocxConverter {
public:
    OfficeConvertResult convert(const QString& input, const QString& output, const PptxToDocxOptions& options,
                                const std::function<void(int)>& progress) const;

    static std::string buildDocumentXml(const PptxPresentation& presentation, const PptxToDocxOptions& options);
    static bool writeDocx(const PptxPresentation& presentation, const QString& output,
                          const PptxToDocxOptions& options);
};
