#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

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

// A DrawingML spacing as the file states it (positioned variant): exact
// points (spcPts) or a share (spcPct: of the single line for line spacing,
// of the font size for the space before and after a paragraph).
struct PptxSpacing {
    bool stated = false;
    double points = 0;
    double share = 0;
};

struct PptxParagraph {
    QList<PptxRun> runs;
    QString alignment; // DrawingML "algn" as written, or as the styles give it
    PptxSpacing lineSpacing;  // positioned
    PptxSpacing spaceBefore;  // positioned
    PptxSpacing spaceAfter;   // positioned
    double marginLeft = -1;   // positioned: points from the text's left edge (marL); -1 = not stated
    // Positioned: the bullet character in front of the paragraph (buChar),
    // empty for none (buNone); unset when neither the paragraph nor its
    // styles say.
    std::optional<QString> bullet;
};

// How a shape's text body sets its text (positioned variant): the insets
// from the shape's edges in points, a negative side where the file states
// none, and the shrink that a fitted text (normAutofit) asks for.
struct PptxTextBody {
    QMarginsF insets{-1, -1, -1, -1};
    double fontScale = 1;            // the share of every run's size that is shown
    double lineSpacingReduction = 0; // taken off every line's spacing share
    QString anchor;                  // "t", "ctr", "b" as written (or inherited); empty = top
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
    PptxTextBody textBody; // positioned
    // A placeholder takes its box and text style from its layout and master.
    bool placeholder = false;
};

struct PptxSlide {
    QList<PptxShape> shapes;
    QColor background = Qt::white;    // positioned: its own, else its layout's or master's
    QByteArray backgroundImage;       // positioned: a picture fill of the background
    QMap<QString, QByteArray> images; // positioned: relationship id -> picture bytes
    bool hidden = false;              // show="0": left out when printed
    QStringList graphicUris;          // positioned: data types of graphic frames (tables, charts, ...)
};

struct PptxPresentation {
    QList<PptxSlide> slides;
    double widthEmu = 9144000; // positioned
    double heightEmu = 6858000;
};
