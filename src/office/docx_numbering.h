#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One level of a Word list definition.
struct DocxListLevel {
    QString format = QStringLiteral("decimal"); // w:numFmt: bullet, decimal, lowerLetter, ...
    QString text = QStringLiteral("%1.");       // w:lvlText, %1 to %9 standing for the levels' numbers
    int start = 1;
    std::optional<double> indentLeft, firstLineIndent; // points; a hanging indent is negative
};

// The numbering part of a Word package, and the counters of one walk over
// the body: each paragraph of a list takes its label in body order.
class DocxNumbering {
public:
    // Reads "word/numbering.xml"; an empty or broken part defines no list.
    static DocxNumbering parse(const QByteArray& xml);

    // The level `level` of list `numId`; null when the list is not defined
    // (numId 0 switches a list off).
    const DocxListLevel* level(int numId, int level) const;

    // The next paragraph at `level` of list `numId`: its label ("3.", "•",
    // "1.2."), its own number at that level and whether the level counts
    // (a bullet or an unnumbered level does not). Counts it.
    struct Item {
        QString label;
        int number = 0;
        bool ordered = false;
        QString format; // the level's w:numFmt
    };
    Item next(int numId, int level);

    // The label of the next paragraph at `level` of list `numId`; counts
    // it. Empty when the list is not defined.
    QString nextLabel(int numId, int level) { return next(numId, level).label; }

    static constexpr int kLevels = 9;

private:
    struct List {
        int abstractId = -1;
        QHash<int, int> startOverrides; // level -> start
    };
    QHash<int, QList<DocxListLevel>> m_abstracts;
    QHash<int, List> m_lists;
    // Lists that share a definition share its counters, as in Word.
    QHash<int, QList<int>> m_counters; // abstract id -> current number per level, 0 = not begun
    QSet<int> m_started; // lists with start overrides that have begun
};
