#include "jobs/office_pdf_content_check.h"

#include "ooxml/opc_library_session.h"
#include "ooxml/opc_package_reader.h"
#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_document_model.h"

#include <QMutexLocker>
#include <QRegularExpression>

namespace Varnethert {

namespace {

// An element named t (text of Word runs, drawing text, inline cell text) or
// v (a cell's value), in any namespace prefix, with a visible character.
bool partHoldsText(const QByteArray& xml)
{
    static const QRegularExpression text(QStringLiteral(R"(<(?:\w+:)?[tv](?:\s[^>]*)?>[^<]*[^\s<])"));
    return text.match(QString::fromUtf8(xml)).hasMatch();
}

bool partHoldsPicture(const QByteArray& xml)
{
    return xml.contains("<pic:pic") || xml.contains("<p:pic") || xml.contains("<v:imagedata")
        || xml.contains("<xdr:pic");
}

bool holdsTextOrPicture(const QByteArray& xml)
{
    return partHoldsPicture(xml) || partHoldsText(xml);
}

// A slide marked not to be shown is not printed.
bool isHiddenSlide(const QByteArray& xml)
{
    static const QRegularExpression hidden(QStringLiteral(R"re(<(?:\w+:)?sld\s[^>]*\bshow="(?:0|false)")re"));
    return hidden.match(QString::fromUtf8(xml.left(4096))).hasMatch();
}

// The parts whose contents a printed document shows. A sheet's cells hold
// their shared strings' numbers, so the sheets tell whether a shown cell has
// a value; a hidden sheet is not printed.
QStringList shownParts(opcContainer* container)
{
    QStringList parts{QStringLiteral("word/document.xml")};
    for (const SlideEntry& slide : listSlides(container))
        parts << slide.first;
    for (const WorksheetEntry& sheet : listWorksheets(container)) {
        if (!sheet.hidden)
            parts << sheet.partPath;
    }
    return parts;
}

bool packageHoldsTextOrPictures(const QString& path)
{
    const OpcLibrarySession session;
    if (!session.ok())
        return false;
    OpcPackageReader package;
    if (!package.open(path))
        return false;
    for (const QString& part : shownParts(package.container)) {
        const QByteArray xml = readPart(package.container, part);
        if (!isHiddenSlide(xml) && holdsTextOrPicture(xml))
            return true;
    }
    return false;
}

// False also when the PDF does not open: nothing is judged then.
bool pdfShowsNothing(const QString& path)
{
    QMutexLocker lock(&pdfiumMutex());
    QByteArray buffer;
    const PdfDocumentHandle document(loadPdfDocument(path, nullptr, &buffer, nullptr));
    if (!document)
        return false;
    const int pageCount = FPDF_GetPageCount(document.get());
    PdfDocumentModel pages(document.get(), 0, pageCount);
    for (int i = 0; i < pageCount; ++i) {
        const PdfPageModel& page = pages.page(i);
        if (!page.loaded() || page.holdsImages() || !page.textRects().empty())
            return false;
        pages.release(i);
    }
    return pageCount > 0;
}

} // namespace

bool officePdfLostAllContent(const QString& sourcePath, const QString& pdfPath)
{
    return pdfShowsNothing(pdfPath) && packageHoldsTextOrPictures(sourcePath);
}

} // namespace Varnethert
