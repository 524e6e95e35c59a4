#pragma once

#include "office/docx_numbering.h"
#include "office/docx_styles.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// What a Word body reader call gathers; each converter runs its own variant.
enum class DocxReaderVariant { Html, Pdf, Pptx, Xlsx };

enum class DocxBodyItemKind { Paragraph = 0, Table = 1 };

struct DocxBodyItem {
    DocxBodyItemKind kind = DocxBodyItemKind::Paragraph;
    int index = 0; // into DocxDocument::paragraphs or ::tables
};

struct DocxRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false; // Html, Pdf
    bool strike = false;    // Html
    int sizeHalfPoints = 22;
    QString font = QStringLiteral("SimSun");
    QString color;     // hex digits as read; Pdf: "#" + them
    QString highlight; // Html: the w:highlight value as read
    QString imageRelId; // Pdf
    double imageWidthPt = 0; // Pdf: the picture's size on the page, 0 when the document gives none
    double imageHeightPt = 0;
};

struct DocxParagraph {
    QList<DocxRun> runs;
    QString alignment;     // the w:jc value as read
    int headingLevel = -1; // 0 = Heading 1 (Html, Pptx)
    bool listItem = false; // Html
    double spacingBefore = 0; // points (Pdf)
    double spacingAfter = 0;
    // Pdf: what the paragraph style and the numbering add to it.
    QString styleId;
    double lineSpacing = 1;  // a multiple of single spacing
    double indentLeft = 0;   // points
    double firstLineIndent = 0; // points; a hanging indent is negative
    QString listLabel;       // "1.", "•": the list number or bullet in front
    // The paragraph's place in a numbered or bulleted list (all variants):
    // its level (-1 = no list), the list, its own number at that level and
    // whether the level counts (not a bullet), with the level's w:numFmt.
    int listLevel = -1;
    int listNumId = 0;
    int listNumber = 0;
    bool listOrdered = false;
    QString listFormat;
    bool pageBreakBefore = false;
    bool contextualSpacing = false; // no spacing against a neighbour of its own style
};

enum class DocxVerticalMerge { None, Restart, Continue };

struct DocxTable;

struct DocxTableCell {
    QList<DocxParagraph> paragraphs;
    int gridSpan = 1; // grid columns the cell covers (w:gridSpan)
    DocxVerticalMerge verticalMerge = DocxVerticalMerge::None; // w:vMerge
    // Pdf: the cell's paragraphs and nested tables in order, its fill
    // ("#RRGGBB", empty for none) and its own frame.
    QList<DocxBodyItem> items; // into paragraphs or tables
    std::vector<DocxTable> tables;
    QString fill;
    DocxBorders borders;
};

struct DocxTableRow {
    QList<DocxTableCell> cells;
};

struct DocxTable {
    QList<DocxTableRow> rows;
    QList<double> columnWidthsPt; // grid columns
    DocxBorders borders; // Pdf: the table style's frame with the table's own edges
};

struct DocxDocument {
    QList<DocxBodyItem> items; // top-level paragraphs and tables in body order
    QList<DocxParagraph> paragraphs;
    QList<DocxTable> tables;
    QMap<QString, QByteArray> images; // Pdf: relationship id -> picture bytes
    QStringList graphicUris; // Pdf: data types of drawings that are no picture (charts, diagrams)
    // Pdf: the package's styles and lists, read before the body.
    DocxStyleSheet styles;
    DocxNumbering numbering;
};
