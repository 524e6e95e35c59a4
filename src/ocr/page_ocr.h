#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

#include "ocr/ocr_layout_job.h"
#include "ocr/ocr_line.h"
#include "ocr/ocr_page_layout.h"
#include "pdf/pdf_handles.h"
#include "pdf/text_run.h"

namespace Varnethert {

struct ConvertOptions;

// Page OCR: renders a page, has the shared OCR engine recognise it and turns
// the lines into the page model. Runs under the PDF lock held by the caller.
// Errors are translated texts; error pointers may be null.

// Whether a page with this native text is to be recognised.
bool needsOcr(const std::vector<TextParagraph>& paragraphs, const ConvertOptions& options);

// The lines as paragraphs, one run per line; a vertical step of more than 28
// pixels between line centres starts a new paragraph. Blank lines are skipped.
std::vector<TextParagraph> ocrLinesToParagraphs(const QList<OcrLine>& lines);

// The mean y of the line's polygon, its centerY when it has none.
double ocrLineMeanY(const OcrLine& line);

// Recognises BGRA pixels (written as a temporary PNG); empty with *error set
// on failure.
QList<OcrLine> ocrImage(const std::vector<uint8_t>& pixels, int width, int height, int stride,
                        const ConvertOptions& options, QString* error);

// The page's recognised text as paragraphs; empty with *error set on failure.
std::vector<TextParagraph> ocrPageParagraphs(FPDF_PAGE page, const ConvertOptions& options, QString* error);

// The page's raster tables with their cells' recognised text, and the other
// lines as positioned lines and paragraphs. A grid whose cells with text
// hold more than six lines each on average holds paragraphs, not a table:
// its lines stay lines.
OcrPageLayout ocrPageLayout(FPDF_PAGE page, const ConvertOptions& options, QString* error);

// ocrPageLayout in two steps, for a caller with other work on the page: the
// start renders the page and leaves its recognition running on a thread of
// its own; the caller may use the PDF library until the finish, which waits
// for the lines and files them.
// A job started with `after` sends its request once that one is done.
OcrLayoutJob startOcrPageLayout(FPDF_PAGE page, const ConvertOptions& options, const OcrLayoutJob* after = nullptr);
OcrPageLayout finishOcrPageLayout(OcrLayoutJob& job, QString* error);

// The recognition step of ocrImage: the engine's availability, then its lines
// for the image file (language empty meaning "ch"). Any thread.
OcrImageLines recogniseOcrImage(const QString& imagePath, const QString& language);

} // namespace Varnethert
