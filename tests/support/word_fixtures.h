#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Realistic PDFs for the PDF-to-Word tests: Word documents written with
// python-docx (make_word_fixtures.py) and printed to PDF by LibreOffice, kept
// in the shared fixture cache. Every function returns an empty path when the
// fixture could not be made.
namespace WordFixtures {

// The Word source document of a kind of make_word_fixtures.py ("rich",
// "letter", "pages", "pictures"); pages only matters for the last two.
QString sourceDocx(const QString& kind, int pages = 0);

// That document as LibreOffice prints it.
QString pdf(const QString& kind, int pages = 0);

// The "rich" PDF encrypted with qpdf (AES-256) under the user password below.
QString encryptedPdf();
QString encryptedPdfPassword();

// A file that starts like a PDF but holds no usable PDF structure.
QString damagedPdf();

// The header and footer texts the "rich" and "pages" documents repeat.
QString runningHeaderText();
QString runningFooterPrefix();

struct Section {
    int widthTwips = 0;
    int heightTwips = 0;
    QString orient;
    int marginTwips = -1; // the left margin; -1 when the section names none
};

// What probe_docx.py reports about a .docx; opened is false when python-docx
// could not open it.
struct ProbedRun {
    QString text;
    bool bold = false;
    bool italic = false;
    QString color; // RRGGBB, empty when the run names none
};

struct DocxProbe {
    bool opened = false;
    QString error;
    QStringList paragraphs;
    QList<ProbedRun> runs;
    int pageBreaks = 0;
    QList<qint64> pictureBytes;
    QList<Section> sections;

    QString text() const { return paragraphs.join(QLatin1Char('\n')); }
};

DocxProbe probeDocx(const QString& path);

} // namespace WordFixtures
