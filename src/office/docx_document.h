#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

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
};

struct DocxParagraph {
    QList<DocxRun> runs;
    QString alignment;     // the w:jc value as read
    int headingLevel = -1; // 0 = Heading 1 (Html, Pptx)
    bool listItem = false; // Html
    double spacingBefore = 0; // points (Pdf)
    double spacingAfter = 0;
};

enum class DocxVerticalMerge { None, Restart, Continue };

struct DocxTableCell {
    QList<DocxParagraph> paragraphs;
    int gridSpan = 1; // grid columns the cell covers (w:gridSpan)
    DocxVerticalMerge verticalMerge = DocxVerticalMerge::None; // w:vMerge
};

struct DocxTableRow {
    QList<DocxTableCell> cells;
};

struct DocxTable {
    QList<DocxTableRow> rows;
    QList<double> columnWidthsPt; // grid columns (not read by Pdf)
};

struct DocxDocument {
    QList<DocxBodyItem> items; // top-level paragraphs and tables in body order
    QList<DocxParagraph> paragraphs;
    QList<DocxTable> tables;
    QMap<QString, QByteArray> images; // Pdf: relationship id -> picture bytes
};
