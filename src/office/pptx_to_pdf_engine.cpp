#include "office/pptx_to_pdf_engine.h"

#include "app/tr_conv_error.h"
#include "office/office_font_substitutes.h"
#include "office/office_pdf_output.h"
#include "office/pptx_slide_reader.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr double kScale = OfficePdfOutput::kScale;
constexpr double kEmuPerInch = 914400;
constexpr double kTextInset = 5;        // points inside the shape
constexpr double kParagraphStep = 25;   // points, at the least
const QString kDefaultFont = QStringLiteral("SimSun");

QFont runFont(const PptxRun& run)
{
    QFont font(run.font.isEmpty() ? kDefaultFont : run.font);
    font.setPointSizeF(run.size > 0 ? run.size : 18);
    font.setBold(run.bold);
    font.setItalic(run.italic);
    return font;
}

void drawPicture(QPainter& painter, const PptxSlide& slide, const PptxShape& shape, const QRectF& box)
{
    const auto bytes = slide.images.constFind(shape.imageRId);
    if (bytes == slide.images.cend())
        return;
    QImage image;
    if (image.loadFromData(*bytes))
        painter.drawImage(box, image);
}

// A paragraph's runs in one layout on the writer, so that they follow each
// other at the sizes they print at, wrapped at the width of the shape's text
// area. Lines that would leave the page are not drawn. Returns the height.
double drawParagraph(QPainter& painter, const PptxParagraph& paragraph, const QPointF& at, double width,
                     const QRectF& page)
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const PptxRun& run : paragraph.runs) {
        QTextLayout::FormatRange range;
        range.start = int(text.size());
        range.length = int(run.text.size());
        range.format.setFont(withoutLigatures(runFont(run)));
        range.format.setForeground(run.colorValue);
        formats << range;
        text += run.text;
    }
    if (text.isEmpty() || width <= 0)
        return 0;
    QTextLayout layout(text, formats.first().format.font(), painter.device());
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const double top = at.y() + line.y();
        if (at.x() >= page.left() && top >= page.top() && top + line.height() <= page.bottom())
            line.draw(&painter, at);
    }
    return height;
}

// The text starts 5 points inside the shape; a paragraph takes at least
// 25 points, more when its lines need it.
void drawText(QPainter& painter, const PptxShape& shape, const QRectF& box, const QRectF& page)
{
    const double inset = kTextInset * kScale;
    const double width = std::min(box.right(), page.right()) - inset - (box.left() + inset);
    double y = box.top() + inset;
    for (const PptxParagraph& paragraph : shape.paragraphs) {
        const double height = drawParagraph(painter, paragraph, QPointF(box.left() + inset, y), width, page);
        y += std::max(kParagraphStep * kScale, height);
    }
}

void drawSlide(QPainter& painter, const PptxSlide& slide, const QRectF& page)
{
    painter.fillRect(page, slide.background);
    for (const PptxShape& shape : slide.shapes) {
        const QRectF box(shape.rect.x() * kScale, shape.rect.y() * kScale, shape.rect.width() * kScale,
                         shape.rect.height() * kScale);
        if (shape.kind == 1) {
            drawPicture(painter, slide, shape, box);
            continue;
        }
        if (shape.fill.isValid() && shape.fill.alpha() > 0)
            painter.fillRect(box, shape.fill);
        drawText(painter, shape, box, page);
    }
}

} // namespace

OfficeConvertResult PptxToPdfEngine::convert(const QString& input, const QString& output,
                                             const PptxToPdfOptions& options,
                                             const std::function<void(int)>& progress) const
{
    OfficeConvertResult result;
    const auto report = [&](int percent) {
        if (progress)
            progress(percent);
    };
    qDebug() << "[PptxToPdf] Starting conversion:" << input << "->" << output;
    report(5);
    PptxPresentation presentation;
    presentation.widthEmu = 9144000;
    presentation.heightEmu = 6858000;
    if (!parsePptx(input, PptxReaderVariant::Positioned, presentation)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法解析 PPTX 文件"));
        qDebug() << "[PptxToPdf] Parse failed";
        return result;
    }
    qDebug() << "[PptxToPdf] Parsed" << presentation.slides.size() << "slides";
    if (options.maxSlides > 0 && options.maxSlides < presentation.slides.size())
        presentation.slides.resize(options.maxSlides);
    report(60);
    if (!renderSlidesToPdf(presentation, output, options)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 PDF"));
        qDebug() << "[PptxToPdf] Render failed";
        return result;
    }
    report(100);
    qDebug() << "[PptxToPdf] Conversion successful";
    result.success = true;
    result.outputPath = output;
    return result;
}

bool PptxToPdfEngine::renderSlidesToPdf(const PptxPresentation& presentation, const QString& output,
                                        const PptxToPdfOptions& options)
{
    useInstalledFontsForOfficeDefaults();
    const double width = presentation.widthEmu > 0 ? presentation.widthEmu / kEmuPerInch * 72 : options.defaultWidthPt;
    const double height =
        presentation.heightEmu > 0 ? presentation.heightEmu / kEmuPerInch * 72 : options.defaultHeightPt;
    qDebug() << "[PptxToPdf] Rendering slides:" << width << "x" << height << "points";
    OfficePdfOutput pdf(output, QSizeF(width, height), QMarginsF());
    if (!pdf.isOpen())
        return false;
    QPainter painter;
    if (!painter.begin(&pdf.writer()))
        return false;
    const QRectF page(0, 0, width * kScale, height * kScale);
    for (qsizetype i = 0; i < presentation.slides.size(); ++i) {
        if (i > 0)
            pdf.writer().newPage();
        drawSlide(painter, presentation.slides[i], page);
    }
    const bool painted = painter.end();
    const bool written = painted && pdf.commit();
    qDebug() << "[PptxToPdf] PDF created:" << (written ? 1 : 0);
    return written;
}
