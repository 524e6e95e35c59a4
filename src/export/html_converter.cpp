/*
 * Turns a PDF page range into one HTML page by handing a head, a tail and a per-page callback to
 * writePageRangeText, which drives the pages and writes the file. For each page the callback
 * appends a div filled with the lines from pageTextLines. Each run becomes escaped text, wrapped
 * in a span only when it has styling. Font name and colour come from the document and are filtered
 * before they enter the style.
 */
#include "export/html_converter.h"

#include "ooxml/hex_color.h"
#include "export/page_text_lines.h"
#include "export/page_range_text.h"

namespace Varnethert {

namespace {

const char kHtmlHead[] =
    "<!DOCTYPE html>\n"
    "<html>\n"
    "<head>\n"
    "<meta charset=\"UTF-8\">\n"
    "<title>PDF Converted</title>\n"
    "<style>\n"
    "body { font-family: SimSun, serif; line-height: 1.6; margin: 40px; }\n"
    ".page { margin-bottom: 40px; padding-bottom: 20px; border-bottom: 1px solid #ccc; }\n"
    "</style>\n"
    "</head>\n"
    "<body>\n";

const char kHtmlTail[] = "</body>\n</html>\n";

// Font names come from the document: only letters, digits, blanks and a few
// joining marks may go into the style, so that no name can end the quoted
// family, the declaration or the attribute.
QString safeFontFamily(const QString& name)
{
    // For example, Foo'; x becomes Foo x. A name without any permitted character becomes empty,
    // and runStyle then leaves the family out.
    QString safe;
    for (const QChar c : name)
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_')
            || c == QLatin1Char('.'))
            safe += c;
    return safe.trimmed();
}

QString runStyle(const TextRun& run)
{
    QString style;
    const QString family = safeFontFamily(QString::fromStdString(run.fontName));
    if (!family.isEmpty())
        style += QStringLiteral("font-family:'%1';").arg(family);
    // Sizes are in half points, so 21 gives 10.5pt; with zero or less the run inherits its size.
    if (run.fontSize > 0)
        style += QStringLiteral("font-size:%1pt;").arg(QString::number(run.fontSize * 0.5));
    // Black is left out as the usual default. Text that is not six hex digits is dropped, since it
    // could add declarations of its own.
    if (run.color != "000000" && isHexColor(run.color))
        style += QStringLiteral("color:#%1;").arg(QString::fromStdString(run.color));
    if (run.bold)
        style += QLatin1String("font-weight:bold;");
    if (run.italic)
        style += QLatin1String("font-style:italic;");
    return style;
}

QString runHtml(const TextRun& run)
{
    const QString text = QString::fromStdString(run.text).toHtmlEscaped();
    const QString style = runStyle(run);
    if (style.isEmpty())
        return text;
    // The attribute is in double quotes, so the single quotes around the font family do not end
    // it.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style.toHtmlEscaped(), text);
}

void appendPageHtml(QString& html, const PdfPageModel& page, int index, const ConvertOptions& options)
{
    // Index 0 is shown as page 1 and gets the id page1.
    const QString number = QString::number(index + 1);
    html += QStringLiteral("<div class=\"page\" id=\"page%1\">\n").arg(number);
    html += QStringLiteral("<h4>第 %1 页</h4>\n").arg(number);
    for (const TextParagraph& line : pageTextLines(page, index, options, "[HtmlConverter]")) {
        html += QLatin1String("<p>");
        for (const TextRun& run : line)
            html += runHtml(run);
        html += QLatin1String("</p>\n");
    }
    html += QLatin1String("</div>\n");
}

} // namespace

QString HtmlConverter::name() const { return QStringLiteral("HTML 转换器"); }
QString HtmlConverter::extension() const { return QStringLiteral("html"); }
QString HtmlConverter::description() const { return QStringLiteral("网页 (.html)"); }

bool HtmlConverter::doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                              const ConvertOptions& options, PageProgressCallback progress)
{
    // The callback holds options by reference, so this layout must not outlive the call.
    const PageRangeText layout{QString::fromUtf8(kHtmlHead), QString::fromUtf8(kHtmlTail),
                               [&](QString& html, const PdfPageModel& page, int i) {
                                   appendPageHtml(html, page, i, options);
                               },
                               "[HtmlConverter]"};
    return writePageRangeText(document, pageCount, outputPath, options, cancelled, progress, layout);
}

} // namespace Varnethert
