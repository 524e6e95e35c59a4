#pragma once

#include <QBuffer>
#include <QMarginsF>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>

#include <memory>

// The PDF writer of an Office-to-PDF engine. The PDF is drawn into memory
// and only `commit` writes it, through the shared output placement (a
// staging file beside the output, renamed over it at the end), so a failed
// or interrupted run leaves neither a partial PDF nor a changed old file, a
// link at the output name is replaced and never written through, and a
// folder at the output path is never mistaken for a written PDF.
class OfficePdfOutput {
public:
    // Pages of `pageSizePt` points with `marginsPt` of page margins, at 300
    // dots per inch.
    OfficePdfOutput(const QString& path, const QSizeF& pageSizePt, const QMarginsF& marginsPt);
    OfficePdfOutput(const OfficePdfOutput&) = delete;
    OfficePdfOutput& operator=(const OfficePdfOutput&) = delete;

    // False when the output cannot be written at all.
    bool isOpen() const { return m_writer != nullptr; }
    QPdfWriter& writer() { return *m_writer; }

    // Device pixels per point.
    static constexpr double kResolution = 300;
    static constexpr double kScale = kResolution / 72.0;

    // Call after painting has ended: true when a whole PDF now stands at
    // the output path.
    bool commit();

private:
    QString m_path;
    QBuffer m_pdf;
    std::unique_ptr<QPdfWriter> m_writer;
};
