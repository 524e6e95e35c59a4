#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Office documents for the Office-to-Office tests (make_office_fixtures.py,
// kept in the shared fixture cache) and what their users' tools read from a
// converted file (probe_office.py). Paths are empty when a fixture could not
// be made.
namespace OfficeFixtures {

// Headings, lists, styled runs, tables with merged and nested cells, a
// picture and Chinese text; `sections` repeats the middle part.
QString docx(int sections = 1);
// Two sheets with texts, numbers, a merged range and a far column.
QString xlsx();
// Three slides (styled text, a table, Chinese text), written by LibreOffice.
QString pptx();
// Four slides whose placeholders take their boxes and text styles from the
// layout and master (make_inherited_deck.py), the third one hidden.
QString inheritedDeck();
// A numbered list on three levels ("3.", "a)", "(i)") that is interrupted,
// continued and restarted (make_numbered_list.py).
QString numberedListDocx();
// A workbook of a chart sheet drawn from a hidden sheet's data and an empty
// sheet: no visible cell at all.
QString chartSheetXlsx();
// A document whose one picture is an EMF metafile.
QString metafilePictureDocx();
// The three-slide deck with a chart frame added to its first slide.
QString chartDeck();

using Table = QList<QStringList>;

struct Probe {
    bool opened = false; // the user's tool read the file
    bool wellFormed = false;
    QStringList words;
    QList<Table> tables;
    QList<Table> cellTables; // .docx: as python-docx's cell grid reads them
    QString error;
};

Probe probe(const QString& path);

// Share of the source's words that the output keeps in order; with
// tablesLast a Word source counts its tables after its paragraphs. -1 when
// a file could not be read.
double wordsKept(const QString& source, const QString& output, bool tablesLast = false);

} // namespace OfficeFixtures
