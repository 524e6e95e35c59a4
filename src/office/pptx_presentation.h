#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

// What a PowerPoint slide reader call gathers. The text variant (PowerPoint
// to Word) keeps every shape's formatted text, tables included; the
// positioned variant (PowerPoint to PDF) keeps rectangles, fills, pictures
// and plain runs.
enum class PptxReaderVariant { Text, Positioned };

struct PptxRun {
    QString text;
    bool bold = false;
    bool italic = false;
    int size = 1800; // text: hundredths of a point; positioned: whole points (18)
    QString font = QStringLiteral("SimSun");
    QString color;                // text: hex digits as written
    QColor colorValue = Qt::black; // positioned
};

struct PptxParagraph {
    QList<PptxRun> runs;
    QString alignment; // DrawingML "algn" as written (text variant)
};

// A table of a slide's graphic frame (positioned variant): the grid's column
// widths and each row's height in points as written (a row grows when its
// text needs more), and every cell of every row in grid order. A cell that
// another one spans over is kept, marked as merged, and drawn by its owner.
struct PptxTableCell {
    QList<PptxParagraph> paragraphs;
    int gridSpan = 1;
    int rowSpan = 1;
    bool hMerge = false;
    bool vMerge = false;
};

struct PptxTableRow {
    double height = 0;
    QList<PptxTableCell> cells;
};

struct PptxTable {
    QList<double> columnWidths;
    QList<PptxTableRow> rows;
};

struct PptxShape {
    QList<PptxParagraph> paragraphs;
    int kind = 0;     // positioned: 1 = picture
    QRectF rect;      // positioned: points from the slide's top-left
    QString imageRId; // positioned
    QColor fill;      // positioned; invalid = no fill
    PptxTable table;  // positioned: a graphic frame's table; no rows otherwise
};

struct PptxSlide {
    QList<PptxShape> shapes;
    QColor background = Qt::white;    // positioned
    QMap<QString, QByteArray> images; // positioned: relationship id -> picture bytes
};

struct PptxPresentation {
    QList<PptxSlide> slides;
    double widthEmu = 9144000; // positioned
    double heightEmu = 6858000;
};
