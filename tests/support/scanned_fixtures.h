#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Scanned PDFs made at test time: pages drawn with fitz, rendered and wrapped
// as image-only pages (make_scanned_pdf.py documents the page description).
namespace ScannedFixtures {

// Source texts of the sample pages, 14 pt.
const QStringList& englishLines();
const QStringList& chineseLines();
const QList<QStringList>& tableCells(); // 5 rows x 3 columns, header first

QJsonObject textPage(const QStringList& lines, const QString& font = QStringLiteral("helv"));
// A heading line above a ruled table of `cells`.
QJsonObject tablePage(const QList<QStringList>& cells);
// englishLines() as a letter in a page frame whose letterhead box, empty,
// is split in two by a short ruling.
QJsonObject framedLetterPage();
// In a page frame: the heading line, the ruled table of tableCells() and
// reportClosingLines() below it.
QJsonObject framedReportPage();
const QStringList& reportClosingLines();
// The heading line, the ruled table of tableCells(), reportClosingLines()
// .first() and the ruled table of storeCells() below it.
QJsonObject twoTablesPage();
const QList<QStringList>& storeCells(); // 3 rows x 2 columns, header first
// englishLines() as paragraphs with rules between them, a change bar beside
// the second, and the dark edges of a scanner's lid around the page.
QJsonObject ruledParagraphsPage();

// A mixed page of A4: its own heading "Native heading of the page" (baseline
// at 142 pt from the top, x 72) and a chart picture at (72, 300)-(372, 500)
// points, without text of its own.
QString mixedChartPagePdf();

// The cached image-only PDF of `pages` scanned at `dpi`; empty on failure.
// With imageDir, the page images are also written there (not cached).
QString scannedPdf(const QString& key, const QJsonArray& pages, int dpi = 200, const QString& imageDir = {});

} // namespace ScannedFixtures
