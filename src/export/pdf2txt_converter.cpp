/*
 * Writes the text of a page range to one file. The page loop and file writing sit in
 * writePageRangeText, which calls back here with a page at a time, and appendPageText turns that
 * page's lines into text.
 */
#include "export/pdf2txt_converter.h"

#include "export/page_text_lines.h"
#include "export/page_range_text.h"

namespace Varnethert {

namespace {

void appendPageText(QString& text, const PdfPageModel& page, int index, const ConvertOptions& options)
{
    for (const TextParagraph& line : pageTextLines(page, index, options, "[TxtConverter]")) {
        // The runs of a line are joined with nothing between them, so any space must already be in
        // their text.
        for (const TextRun& run : line)
            text += QString::fromStdString(run.text);
        text += QLatin1Char('\n');
    }
    // Added even when the page gave no lines.
    text += QLatin1Char('\n');
}

} // namespace

QString Pdf2TxtConverter::name() const { return QStringLiteral("文本转换器"); }
QString Pdf2TxtConverter::extension() const { return QStringLiteral("txt"); }
QString Pdf2TxtConverter::description() const { return QStringLiteral("纯文本 (.txt)"); }

bool Pdf2TxtConverter::doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                                 const ConvertOptions& options, PageProgressCallback progress)
{
    const PageRangeText layout{{}, {},
                               [&](QString& text, const PdfPageModel& page, int i) {
                                   // The lambda holds `options` by reference, so `layout` must not
                                   // outlive this call.
                                   appendPageText(text, page, i, options);
                               },
                               "[TxtConverter]"};
    return writePageRangeText(document, pageCount, outputPath, options, cancelled, progress, layout);
}

} // namespace Varnethert
