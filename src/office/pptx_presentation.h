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

struct PptxShape {
    QList<PptxParagraph> paragraphs;
    int kind = 0;     // positioned: 1 = picture
    QRectF rect;      // positioned: points from the slide's top-left
    QString imageRId; // positioned
    QColor fill;      // positioned; invalid = no fill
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
