/*
 * Prepares an in-memory PDF writer only for a usable target, and on commit turns the buffer into
 * the final bytes and places them; a null writer marks failure throughout.
 */
#include "office/office_pdf_output.h"

#include "office/pdf_text_mappings.h"
#include "platform/files/output_placement.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>

OfficePdfOutput::OfficePdfOutput(const QString& path, const QSizeF& pageSizePt, const QMarginsF& marginsPt)
    : m_path(path)
{
    // A folder at the path would only fail at the end, after all the work.
    const QFileInfo target(path);
    if ((target.isDir() && !target.isSymLink()) || !target.absoluteDir().exists()
        || !m_pdf.open(QIODevice::WriteOnly))
        return;
    m_writer = std::make_unique<QPdfWriter>(&m_pdf);
    m_writer->setResolution(int(kResolution));
    m_writer->setPageSize(QPageSize(pageSizePt, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    m_writer->setPageMargins(marginsPt, QPageLayout::Point);
}

bool OfficePdfOutput::commit()
{
    if (!m_writer)
        return false;
    // The writer points at the buffer, so it goes before the buffer is read and closed; a second
    // commit then returns false.
    m_writer.reset();
    const QByteArray pdf = withPlainTextMappings(m_pdf.data());
    m_pdf.close();
    // Too few bytes or no PDF header ends here, before the output path is touched.
    if (pdf.size() < 64 || !pdf.startsWith("%PDF"))
        return false;
    return writeOutputFile(m_path, pdf) == Placement::Placed;
}
