#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "pdf/detected_table.h"

#include <string>

// Cached documents with known tables, made by make_table_docs.py (and
// LibreOffice for the DOCX ones). Keys carry a digest of the JSON that
// describes the document, so a changed document makes a new fixture. Empty paths on failure.
namespace TableFixtures {

// A PDF of text lines drawn with fitz: `pages` as the "pages" of a pdf entry.
QString fitzTextPdf(const QString& key, const QJsonArray& pages, double width = 595, double height = 842);

// A DOCX built from `docxEntry` (without "out"), converted to PDF by LibreOffice.
QString libreOfficePdf(const QString& key, const QJsonObject& docxEntry);

// The DOCX itself.
QString docx(const QString& key, const QJsonObject& docxEntry);

// A page of a table of figures between horizontal rules (above the header,
// under it and below the last row): a label column and right-aligned numbers,
// a caption above and a note below. `rules` adds more rules (every row, or
// column rules with an outer frame); `rowsPerPage` repeats the body rows.
enum class FigureRules { HorizontalOnly, EveryRow, ColumnsAndHeaderOnly };
QJsonObject figuresTablePage(FigureRules rules, int bodyRows = 5, double top = 100);
// Its grid as cellLayout gives it.
QStringList figuresTableGrid(int bodyRows = 5);
// Every word of the page, in reading order.
QStringList figuresTableWords(int bodyRows = 5);

// A page set glyph by glyph, as online word processors write it: every
// character its own text object. A heading "Annual figures by region", a
// ruled table of 4 rows x 3 columns (Region Sales Share / North 7,581 12.5% /
// South 12,040 34.7% / Total 19,621 47.2%) and two lines of text under it,
// "Figures in thousands of units, audited." flush with the table's first
// column and "Next report due in spring.".
QString glyphByGlyphPdf();

// One "row,col:rowSpanxcolSpan=text" entry per cell, in the table's order.
QStringList cellLayout(const Varnethert::DetectedTable& table);

// A cell at (row, col) spanning rowSpan x colSpan grid positions.
Varnethert::TableCell cell(int row, int col, int rowSpan, int colSpan, const std::string& text, int fontSize);

// Lines of a statistical table set without rulings, from top-down y `top`:
// an optional caption, a header whose upper line spans two groups of two
// figure columns, labels indented for a hierarchy with leader dots, figures
// right-aligned (a dash and a bracketed negative among them), then optional
// source and note lines. The "lines" of a fitzTextPdf page.
QJsonArray statisticalTableLines(double top, bool withCaption = true, bool withNotes = true);
// Its grid as cellLayout gives it: 8 rows, 5 columns, an empty cell over the
// labels left of the spanning header.
QStringList statisticalTableGrid();

} // namespace TableFixtures
