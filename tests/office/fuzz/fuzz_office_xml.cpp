// libFuzzer target: any bytes as the XML of a Word body, style sheet or
// numbering part, a slide, or a workbook's shared strings and sheet, read
// by every variant of the readers. The first byte picks the part; the package
// around the parts has a fuzz target of its own.

#include "office/docx_body_reader.h"
#include "office/docx_numbering.h"
#include "office/docx_styles.h"
#include "office/pptx_slide_reader.h"
#include "office/xlsx_workbook_reader.h"

#include <cstddef>
#include <cstdint>

namespace {

void readWordBody(const QByteArray& xml)
{
    for (const DocxReaderVariant variant :
         {DocxReaderVariant::Html, DocxReaderVariant::Pdf, DocxReaderVariant::Pptx, DocxReaderVariant::Xlsx}) {
        DocxDocument document;
        parseDocumentXml(xml, variant, document);
    }
}

void readWordStyles(const QByteArray& xml)
{
    const DocxStyleSheet styles = DocxStyleSheet::parse(xml);
    styles.paragraphStyle(QStringLiteral("Heading1"));
    DocxNumbering numbering = DocxNumbering::parse(xml);
    for (int level = 0; level < DocxNumbering::kLevels; ++level)
        if (numbering.level(1, level))
            numbering.nextLabel(1, level);
}

void readSlide(const QByteArray& xml)
{
    for (const PptxReaderVariant variant : {PptxReaderVariant::Text, PptxReaderVariant::Positioned}) {
        PptxSlide slide;
        parseSlideXml(xml, variant, slide);
    }
    PptxPresentation presentation;
    readSlideSize(xml, presentation);
}

// The same bytes as shared strings and as the sheet that uses them.
void readWorkbook(const QByteArray& xml)
{
    XlsxReadBudget budget;
    budget.maxCells = 1 << 20;
    budget.maxTextChars = 1 << 24;
    for (const XlsxReaderVariant variant : {XlsxReaderVariant::Word, XlsxReaderVariant::Pdf}) {
        XlsxWorkbookData workbook;
        parseSharedStrings(xml, variant, workbook);
        XlsxSheetData sheet;
        parseSheetXml(xml, variant, sheet, workbook, budget);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers log what they skip; a fuzzing run would drown in it.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1u << 20))
        return 0;
    const QByteArray xml(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
    case 0: readWordBody(xml); break;
    case 1: readWordStyles(xml); break;
    case 2: readSlide(xml); break;
    default: readWorkbook(xml); break;
    }
    return 0;
}
