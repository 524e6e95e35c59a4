#include "export/pdf2pptx_converter.h"

#include "conversion/convert_options.h"
#include "export/pptx_slide_builders.h"
#include "ooxml/office_package_build.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/picture_part.h"
#include "ooxml/presentation_skeleton.h"
#include "pdf/layout_analyzer.h"
#include "pdf/page_rendering.h"
#include "pdf/pdf_document_model.h"
#include "pdf/table_detector.h"

#include <QDebug>

#include <optional>

namespace Varnethert {

namespace {

// What every page's slide needs besides the page.
struct PresentationRun {
    opcContainer* container = nullptr;
    opcPart presentation = nullptr;
    const ConvertOptions& options;
    TableDetector detector;
    HeaderFooterInfo headerFooter;
    int nextPicture = 1; // runs on across the slides
};

std::vector<SlidePicture> storeSlidePictures(const PdfPageModel& page, opcPart slide, PresentationRun& run)
{
    std::vector<SlidePicture> pictures;
    for (const ExtractedImage& image : ExtractPageImages(page, run.options.dpi)) {
        if (image.png.empty())
            continue;
        const int number = run.nextPicture++;
        SlidePicture picture{"rIdImg" + std::to_string(number), image.x, image.y, image.width, image.height};
        // A picture whose part could not be stored is left off the slide
        // rather than pointing at a missing part.
        if (addPicturePart(run.container, slide, "ppt/media/image" + std::to_string(number) + ".png", picture.relId,
                           image.png))
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

// The slide of page `index` of the range, numbered index + 1 like its part.
// Nothing when the page did not load or its part cannot be made. The first
// slide sets the presentation's one slide size; later pages are fitted to it.
std::optional<PresentationSlide> writePageSlide(const PdfPageModel& page, int index, PresentationRun& run,
                                                std::optional<SlideGeometry>& firstSlide)
{
    if (!page.loaded())
        return std::nullopt;
    const int number = index + 1;
    const opcPart slide = addSlidePart(run.container, run.presentation, number);
    if (!slide)
        return std::nullopt;
    const bool first = !firstSlide;
    if (first)
        firstSlide = slideGeometryForPage(page.width(), page.height());
    const SlideGeometry geometry =
        first ? *firstSlide : fitPageToSlide(page.width(), page.height(), firstSlide->cx, firstSlide->cy);
    std::vector<SlidePicture> pictures;
    if (run.options.extractImages)
        pictures = storeSlidePictures(page, slide, run);
    std::vector<DetectedTable> tables;
    if (run.options.detectTables) {
        tables = run.detector.detect(page);
        qDebug() << "[PptxConverter] Page" << number << "detected" << tables.size() << "tables";
    }
    writePartBytes(run.container, slide, buildPageSlideXml(page, pictures, tables, geometry, run.headerFooter));
    return PresentationSlide{slideRelId(number), slidePartName(number)};
}

} // namespace

QString Pdf2PptxConverter::name() const { return QStringLiteral("PPT 转换器"); }
QString Pdf2PptxConverter::extension() const { return QStringLiteral("pptx"); }
QString Pdf2PptxConverter::description() const { return QStringLiteral("PowerPoint (.pptx)"); }

bool Pdf2PptxConverter::doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                                  const ConvertOptions& options, PageProgressCallback progress)
{
    OfficePackageBuild build("[PptxConverter]");
    if (!build.open(outputPath))
        return false;
    PresentationRun run{build.container(), nullptr, options, {}, {}};
    opcExtensionRegister(run.container, "rels", OoxmlNames::kCtRelationships);
    opcExtensionRegister(run.container, "xml", OoxmlNames::kCtXml);
    opcExtensionRegister(run.container, "png", OoxmlNames::kCtPng);
    opcExtensionRegister(run.container, "jpeg", OoxmlNames::kCtJpeg);
    writeCoreProperties(run.container, "PDF to PPTX", "Varneth");
    writeAppProperties(run.container, "Varneth");
    run.presentation = writePresentationSkeleton(run.container);
    reportProgress(progress, 0, pageCount);

    PdfDocumentModel pages(document, options.firstPageIndex, pageCount);
    run.headerFooter = LayoutAnalyzer::detectHeaderFooter(pages);
    run.detector.detectBorderless = options.detectBorderlessTables;

    PresentationSlideList slides;
    std::optional<SlideGeometry> firstSlide;
    for (int i = 0; i < pageCount && !cancelled; ++i) {
        const std::optional<PresentationSlide> slide = writePageSlide(pages.page(i), i, run, firstSlide);
        pages.release(i);
        if (!slide)
            continue;
        slides.push_back(*slide);
        reportProgress(progress, i + 1, pageCount);
    }
    // A stopped run, or one in which no page loaded, keeps whatever was at
    // the target: the unfinished package goes with the build.
    if (cancelled)
        return false;
    if (slides.empty()) {
        qWarning() << "[PptxConverter] No page of the range could be loaded";
        return false;
    }
    writePartBytes(run.container, run.presentation,
                   buildPresentationXml(slides, firstSlide->cx, firstSlide->cy));
    if (!build.commit())
        return false;
    qDebug() << "[PptxConverter] Created" << pageCount << "slides";
    return true;
}

} // namespace Varnethert
