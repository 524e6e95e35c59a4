/*
 * Reads a PowerPoint file with the text reader and writes its paragraphs, slide after slide, as
 * one Word document. convert packs reading and writing into two steps that share a local
 * PptxPresentation and lets runOfficeConversion run them; the read step has to fill it before the
 * write step uses it. buildDocumentXml joins the XML of headings, paragraphs and runs into the
 * document part, and writeDocx has it packed.
 */
#include "office/pptx_to_docx_converter.h"

#include "app/tr_conv_error.h"
#include "office/office_conversion.h"
#include "export/wordprocessing_builders.h"
#include "ooxml/hex_color.h"
#include "office/pptx_slide_reader.h"
#include "office/word_package_output.h"
#include "ooxml/xml_escape_text.h"

#include <QDebug>
#include <QFileInfo>

namespace {

// Word calls justified text "both". Values not listed, "l" among them, become left.
const char* wordAlignment(const QString& algn)
{
    if (algn == u"ctr")
        return "center";
    if (algn == u"r")
        return "right";
    if (algn == u"just")
        return "both";
    return "left";
}

Varnethert::TextRun wordRun(const PptxRun& run, bool keepFormatting)
{
    Varnethert::TextRun word;
    word.text = run.text.toStdString();
    // 21 half-points, or 10.5 points, is the size when formatting is dropped or the slide's size
    // cannot be used.
    word.fontSize = 21;
    word.color.clear();
    if (!keepFormatting)
        return word;
    word.bold = run.bold;
    word.italic = run.italic;
    if (run.size > 0) {
        // Word counts half-points, the slide hundredths of a point: 1800 / 50 = 36, or 18 points.
        // Below 10 half-points the fallback applies, so 450 gives 9 and then 21.
        const int halfPoints = run.size / 50;
        word.fontSize = halfPoints < 10 ? 21 : halfPoints;
    }
    word.fontName = run.font.toStdString();
    word.color = Varnethert::hexColorOrEmpty(run.color.toStdString());
    return word;
}

std::string paragraphXml(const PptxParagraph& paragraph, bool keepFormatting)
{
    std::string xml = "<w:p>";
    if (!paragraph.alignment.isEmpty())
        xml += std::string("<w:pPr><w:jc w:val=\"") + wordAlignment(paragraph.alignment) + "\"/></w:pPr>";
    // A paragraph without runs still yields an empty w:p, which keeps the blank line.
    for (const PptxRun& run : paragraph.runs)
        if (!run.text.isEmpty())
            xml += Varnethert::buildRunXml(wordRun(run, keepFormatting));
    return xml + "</w:p>";
}

} // namespace

std::string PptxToDocxConverter::buildDocumentXml(const PptxPresentation& presentation,
                                                  const PptxToDocxOptions& options)
{
    std::string xml = Varnethert::docxDocumentOpening(false);
    for (qsizetype i = 0; i < presentation.slides.size(); ++i) {
        if (options.addSlideHeadings) {
            const QString heading = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "第 %1 页")).arg(i + 1);
            xml += "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>"
                   + xmlEscapeText(heading.toStdString()) + "</w:t></w:r></w:p>";
        }
        for (const PptxShape& shape : presentation.slides.at(i).shapes)
            for (const PptxParagraph& paragraph : shape.paragraphs)
                xml += paragraphXml(paragraph, options.keepFormatting);
        // Goes between slides only, so the document does not end on a separator.
        if (i + 1 < presentation.slides.size())
            xml += "<w:p><w:pPr><w:pStyle w:val=\"SlideSeparator\"/></w:pPr></w:p>";
    }
    // 595.3 by 841.9 is A4 in points. The section properties have to be the last child of the
    // body, after the paragraphs.
    xml += Varnethert::buildSectPrXml(595.3, 841.9, 0, 1440);
    return xml + Varnethert::kDocxDocumentClosing;
}

bool PptxToDocxConverter::writeDocx(const PptxPresentation& presentation, const QString& output,
                                    const PptxToDocxOptions& options)
{
    if (!writeWordPackage("[PptxToDocx]", output, "PPTX to DOCX", kSlidesToDocxStylesXml,
                          buildDocumentXml(presentation, options)))
        return false;
    qDebug().noquote() << "[PptxToDocx] Created DOCX from" << presentation.slides.size() << "slides";
    return true;
}

OfficeConvertResult PptxToDocxConverter::convert(const QString& input, const QString& output,
                                                 const PptxToDocxOptions& options,
                                                 const std::function<void(int)>& progress) const
{
    PptxPresentation presentation;
    // The lambdas below hold references to locals and parameters, so they must run before convert
    // returns.
    OfficeConversionSteps steps;
    steps.read = [&] {
        if (!parsePptx(input, PptxReaderVariant::Text, presentation))
            return false;
        qDebug().noquote() << "[PptxToDocx] Parsed:" << presentation.slides.size() << "slides";
        return true;
    };
    steps.readError = QT_TRANSLATE_NOOP("ConvErrors", "无法解析 PPTX 文件");
    steps.write = [&] { return writeDocx(presentation, output, options); };
    steps.writeError = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 DOCX 文件"));
    steps.successLog = "[PptxToDocx] Conversion successful:";
    return runOfficeConversion(input, output, progress, steps);
}
