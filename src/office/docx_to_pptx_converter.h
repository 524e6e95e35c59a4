#pragma once

#include "conversion/office_convert_result.h"
#include "office/docx_document.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Slide size and margins in EMU.
struct DocxToPptxOptions {
    double slideWidth = 9144000;
    double slideHeight = 6858000;
    double marginLeft = 457200;
    double marginTop = 457200;
    double marginRight = 457200;
    double marginBottom = 457200;
};

// Rows of one table that stand on one slide.
struct DocxTableSlice {
    const DocxTable* table = nullptr;
    int firstRow = 0;
    int rowCount = 0;
};

// What one slide shows: a text box of paragraphs above its table slices.
struct DocxSlidePage {
    std::vector<const DocxParagraph*> paragraphs;
    std::vector<DocxTableSlice> tables;
};

// Word to PowerPoint: slides cut at Heading 1 paragraphs, else eight
// paragraphs or one table per slide. Stateless.
class DocxToPptxConverter {
public:
    OfficeConvertResult convert(const QString& input, const QString& output, const DocxToPptxOptions& options,
                                const std::function<void(int)>& progress) const;
};

// The body items grouped into slides, in order.
std::vector<std::vector<DocxBodyItem>> groupSlides(const DocxDocument& document);

// One group laid out on as many slides as its tables need: tables stand below
// each other without overlapping, and a table that does not fit continues on
// further slides.
std::vector<DocxSlidePage> layoutSlidePages(const std::vector<DocxBodyItem>& group, const DocxDocument& document,
                                            const DocxToPptxOptions& options);

std::string buildSlideXml(const DocxSlidePage& page, const DocxToPptxOptions& options);

// One table frame at vertical offset y (EMU); raises `shapeId` when it writes one.
std::string buildTableFrameXml(const DocxTableSlice& slice, const DocxToPptxOptions& options, int64_t y,
                               int& shapeId);

bool writePptx(const DocxDocument& document, const QString& output, const DocxToPptxOptions& options);
