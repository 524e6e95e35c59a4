// The Word to PDF engine against what a reader of its PDF sees: headings
// and lists as Word's styles and numbering give them (and as LibreOffice
// prints the same file), tables with their merges, fills, frames and nested
// tables, and page breaks that make the pages LibreOffice makes.

#include "office/docx_to_pdf_engine.h"

#include "support/testing_env.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString probeScript()
{
    return TestEnv::sourceDir() + QStringLiteral("/tests/support/probe_pdf.py");
}

QJsonObject probe(const QString& mode, const QString& pdf)
{
    const auto out = TestEnv::runPython(probeScript(), {mode, pdf});
    if (!out.ok())
        qWarning("probe_pdf.py: %s", out.standardError.constData());
    return QJsonDocument::fromJson(out.standardOutput).object();
}

QRectF boxOf(const QJsonValue& value)
{
    const QJsonArray box = value.toArray();
    return QRectF(QPointF(box.at(0).toDouble(), box.at(1).toDouble()),
                  QPointF(box.at(2).toDouble(), box.at(3).toDouble()));
}

// What the first page shows: text spans, thin rules and coloured fills.
struct PageLook {
    QJsonArray spans;
    QList<QRectF> rules;
    QList<QPair<QRectF, QColor>> fills;

    QJsonObject span(const QString& prefix) const
    {
        for (const QJsonValue& span : spans) {
            if (span.toObject().value(QLatin1String("text")).toString().trimmed().startsWith(prefix))
                return span.toObject();
        }
        return {};
    }
    QRectF spanBox(const QString& prefix) const { return boxOf(span(prefix).value(QLatin1String("box"))); }
    // Horizontal lines across the vertical at x, between y0 and y1; rules
    // less than 1.5 points apart (two cells' shared edge) count as one.
    int horizontalRulesAcross(double x, double y0, double y1) const
    {
        QList<double> heights;
        for (const QRectF& rule : rules) {
            if (rule.width() > rule.height() && rule.left() < x && rule.right() > x && rule.center().y() > y0
                && rule.center().y() < y1)
                heights << rule.center().y();
        }
        std::sort(heights.begin(), heights.end());
        int count = 0;
        for (qsizetype i = 0; i < heights.size(); ++i)
            count += i == 0 || heights[i] - heights[i - 1] > 1.5 ? 1 : 0;
        return count;
    }
};

PageLook pageLook(const QString& pdf)
{
    const QJsonObject json = probe(QStringLiteral("look"), pdf);
    PageLook look;
    look.spans = json.value(QLatin1String("spans")).toArray();
    for (const QJsonValue& rule : json.value(QLatin1String("rules")).toArray())
        look.rules << boxOf(rule);
    for (const QJsonValue& fill : json.value(QLatin1String("fills")).toArray()) {
        const QJsonArray c = fill.toObject().value(QLatin1String("color")).toArray();
        look.fills.append({boxOf(fill.toObject().value(QLatin1String("box"))),
                           QColor::fromRgbF(c.at(0).toDouble(), c.at(1).toDouble(), c.at(2).toDouble())});
    }
    return look;
}

// Written by python-docx from its own template, whose styles and lists
// Word and LibreOffice follow.
QString headingsAndLists()
{
    return TestEnv::cachedPythonFixture(QStringLiteral("word-pdf-headings-v1.docx"), QStringLiteral(
        "import sys, docx\n"
        "d = docx.Document()\n"
        "d.add_heading('Annual Summary', 1)\n"
        "d.add_paragraph('Body text here.')\n"
        "d.add_paragraph('First step', style='List Number')\n"
        "d.add_paragraph('Second step', style='List Number')\n"
        "d.add_paragraph('A point', style='List Bullet')\n"
        "d.add_heading('Details', 2)\n"
        "d.save(sys.argv[1])\n"));
}

// A 3 x 3 grid table: the first row's first two cells merged, the first
// column's last two cells merged, an orange cell and a table nested in the
// last cell; then a table without a style, which Word draws without lines.
QString tables()
{
    return TestEnv::cachedPythonFixture(QStringLiteral("word-pdf-tables-v1.docx"), QStringLiteral(
        "import sys, docx\n"
        "from docx.oxml import OxmlElement\n"
        "from docx.oxml.ns import qn\n"
        "d = docx.Document()\n"
        "t = d.add_table(rows=3, cols=3)\n"
        "t.style = 'Table Grid'\n"
        "for r in range(3):\n"
        "    for c in range(3):\n"
        "        t.cell(r, c).text = 'c%d%d' % (r, c)\n"
        "t.cell(0, 0).merge(t.cell(0, 1)).text = 'Wide merged heading over two'\n"
        "t.cell(1, 0).merge(t.cell(2, 0)).text = 'Tall'\n"
        "shd = OxmlElement('w:shd')\n"
        "shd.set(qn('w:val'), 'clear')\n"
        "shd.set(qn('w:fill'), 'FFC000')\n"
        "t.cell(1, 1)._tc.get_or_add_tcPr().append(shd)\n"
        "t.cell(2, 2).add_table(rows=1, cols=2).cell(0, 0).text = 'Inner'\n"
        "d.add_paragraph('Between the tables.')\n"
        "loose = d.add_table(rows=1, cols=2)\n"
        "loose.cell(0, 0).text = 'Loose'\n"
        "loose.cell(0, 1).text = 'Free'\n"
        "d.save(sys.argv[1])\n"));
}

// `chapters` chapters of four paragraphs and a table, each ending with a
// page break: LibreOffice prints one chapter a page.
QString chapters(int chapters)
{
    return TestEnv::cachedPythonFixture(QStringLiteral("word-pdf-chapters-v1-%1.docx").arg(chapters), QStringLiteral(
        "import sys, docx\n"
        "from docx.enum.text import WD_BREAK\n"
        "d = docx.Document()\n"
        "n = %1\n"
        "for page in range(n):\n"
        "    d.add_paragraph('Chapter %d opens' % (page + 1))\n"
        "    for k in range(4):\n"
        "        d.add_paragraph(' '.join('word%d' % ((page + k + i) % 97) for i in range(45)) + ' 春江潮水连海平。')\n"
        "    t = d.add_table(rows=3, cols=3)\n"
        "    for r in range(3):\n"
        "        for c in range(3):\n"
        "            t.cell(r, c).text = '%d.%d' % (r, c)\n"
        "    if page < n - 1:\n"
        "        d.add_paragraph().add_run().add_break(WD_BREAK.PAGE)\n"
        "d.save(sys.argv[1])\n").arg(chapters));
}

QString convert(const QString& source, const QTemporaryDir& out)
{
    const QString pdf = out.filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".pdf"));
    const OfficeConvertResult result = DocxToPdfEngine().convert(source, pdf, {}, {});
    if (!result.success)
        qWarning("conversion failed: %s", qPrintable(result.message));
    return result.success ? pdf : QString();
}

} // namespace

class TestDocxToPdfEngine : public QObject {
    Q_OBJECT

private slots:
    void headingsAndListsPrintAsLibreOfficePrintsThem()
    {
        const QString source = headingsAndLists();
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString ours = convert(source, out);
        QVERIFY(!ours.isEmpty());
        const QString theirs = TestEnv::convertWithLibreOffice(source, QStringLiteral("pdf"), out.filePath(QStringLiteral("lo")));
        QVERIFY(!theirs.isEmpty());
        const PageLook look = pageLook(ours);
        const PageLook reference = pageLook(theirs);

        for (const QString& heading : {QStringLiteral("Annual Summary"), QStringLiteral("Details")}) {
            const QJsonObject mine = look.span(heading);
            const QJsonObject lo = reference.span(heading);
            QVERIFY2(!mine.isEmpty() && !lo.isEmpty(), qPrintable(heading));
            QVERIFY2(qAbs(mine.value(QLatin1String("size")).toDouble() - lo.value(QLatin1String("size")).toDouble()) < 0.5,
                     qPrintable(heading));
            QVERIFY(mine.value(QLatin1String("bold")).toBool());
            QVERIFY(lo.value(QLatin1String("bold")).toBool());
        }
        const QJsonObject body = look.span(QStringLiteral("Body text"));
        QVERIFY(qAbs(body.value(QLatin1String("size")).toDouble() - 11) < 0.5);
        QVERIFY(!body.value(QLatin1String("bold")).toBool());
        QVERIFY(look.span(QStringLiteral("Annual")).value(QLatin1String("size")).toDouble()
                > body.value(QLatin1String("size")).toDouble() + 2);

        // The list numbers LibreOffice prints, in front of their items, and
        // a bullet in front of the bulleted one.
        for (const QString& item : {QStringLiteral("1. First step"), QStringLiteral("2. Second step")}) {
            QVERIFY2(!look.span(item).isEmpty(), qPrintable(item));
            QVERIFY2(!reference.span(item).isEmpty(), qPrintable(item));
        }
        const QRectF bullet = look.spanBox(QStringLiteral("•"));
        const QRectF point = look.spanBox(QStringLiteral("A point"));
        QVERIFY(!bullet.isEmpty() && !point.isEmpty());
        QVERIFY(qAbs(bullet.center().y() - point.center().y()) < 1);
        QVERIFY(bullet.right() < point.left());
    }

    void tablesShowTheirMergesFillsFramesAndNestedTables()
    {
        const QString source = tables();
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString ours = convert(source, out);
        QVERIFY(!ours.isEmpty());
        const PageLook look = pageLook(ours);

        // Two merged grid columns hold the wide text on one line, which one
        // column could not.
        const QRectF wide = look.spanBox(QStringLiteral("Wide merged heading over two"));
        const QRectF c02 = look.spanBox(QStringLiteral("c02"));
        QVERIFY(!wide.isEmpty() && !c02.isEmpty());
        QVERIFY(wide.width() > 150); // a grid column is 144 points wide
        QVERIFY(wide.right() < c02.left());
        QCOMPARE(wide.top(), c02.top());
        QVERIFY(look.span(QStringLiteral("c01")).isEmpty());

        // The tall cell has no rule between its two rows; its neighbour has.
        const QRectF tall = look.spanBox(QStringLiteral("Tall"));
        const QRectF c11 = look.spanBox(QStringLiteral("c11"));
        const QRectF c21 = look.spanBox(QStringLiteral("c21"));
        QVERIFY(!tall.isEmpty() && !c11.isEmpty() && !c21.isEmpty());
        QVERIFY(look.span(QStringLiteral("c10")).isEmpty() && look.span(QStringLiteral("c20")).isEmpty());
        QCOMPARE(look.horizontalRulesAcross(tall.center().x(), c11.bottom(), c21.top() + 1), 0);
        QCOMPARE(look.horizontalRulesAcross(c11.center().x(), c11.bottom(), c21.top() + 1), 1);
        QVERIFY(look.horizontalRulesAcross(c11.center().x(), wide.top() - 3, c21.bottom() + 3) >= 3);

        // The orange fill lies under its cell's text.
        bool filled = false;
        for (const auto& [box, color] : look.fills)
            filled = filled || (box.contains(c11.center()) && color.red() > 240 && qAbs(color.green() - 192) < 4 && color.blue() < 10);
        QVERIFY(filled);

        // The nested table sits inside its cell, under the cell's own text.
        const QRectF c22 = look.spanBox(QStringLiteral("c22"));
        const QRectF inner = look.spanBox(QStringLiteral("Inner"));
        QVERIFY(!inner.isEmpty());
        QVERIFY(inner.top() >= c22.bottom() - 1 && inner.left() >= c22.left());

        // A table without a style draws no rule at all.
        const QRectF loose = look.spanBox(QStringLiteral("Loose"));
        QVERIFY(!loose.isEmpty());
        for (const QRectF& rule : look.rules)
            QVERIFY(rule.bottom() < loose.top() - 1 || rule.top() > loose.bottom() + 1);
        // Its cells still start at their grid columns (two of 216 points
        // from the margin at 72) after Word's cell margin of 5.75 points.
        const QRectF free = look.spanBox(QStringLiteral("Free"));
        QVERIFY(!free.isEmpty());
        QVERIFY2(qAbs(loose.left() - (72 + 5.75)) < 0.5, qPrintable(QString::number(loose.left())));
        QVERIFY2(qAbs(free.left() - (72 + 216 + 5.75)) < 0.5, qPrintable(QString::number(free.left())));
        QCOMPARE(free.top(), loose.top());
    }

    void hardBreaksGiveWordsPages_data()
    {
        QTest::addColumn<QStringList>("paragraphs"); // a leading "^" asks for a page break before it
        QTest::addColumn<int>("pages");
        QTest::newRow("a break before any text leaves a blank first page") << QStringList{"\fA"} << 2;
        QTest::newRow("page break before the first paragraph") << QStringList{"^A", "B"} << 1;
        QTest::newRow("page break before a later paragraph") << QStringList{"A", "^B"} << 2;
        QTest::newRow("two breaks in a row") << QStringList{"A\f\fB"} << 3;
        QTest::newRow("a break ending the body") << QStringList{"A\f"} << 2;
    }

    void hardBreaksGiveWordsPages()
    {
        QFETCH(QStringList, paragraphs);
        QFETCH(int, pages);
        DocxDocument document;
        for (const QString& text : paragraphs) {
            DocxParagraph paragraph;
            paragraph.pageBreakBefore = text.startsWith(QLatin1Char('^'));
            DocxRun run;
            run.text = paragraph.pageBreakBefore ? text.mid(1) : text;
            paragraph.runs << run;
            document.paragraphs << paragraph;
            document.items.append({DocxBodyItemKind::Paragraph, int(document.paragraphs.size() - 1)});
        }
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("breaks.pdf"));
        QVERIFY(DocxToPdfEngine::renderToPdf(document, pdf, {}));
        QCOMPARE(probe(QStringLiteral("facts"), pdf).value(QLatin1String("pages")).toArray().size(), pages);
    }

    // Every chapter ends with a page break, so the PDF has one page per
    // chapter, as LibreOffice's (a long document of 2,000 such pages is in
    // the benchmark).
    void pageBreaksStartNewPages()
    {
        const int count = 150;
        const QString source = chapters(count);
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString pdf = convert(source, out);
        QVERIFY(!pdf.isEmpty());
        const QJsonObject facts = probe(QStringLiteral("facts"), pdf);
        QCOMPARE(facts.value(QLatin1String("pages")).toArray().size(), count);
        const QStringList pages = facts.value(QLatin1String("text")).toString().split(QStringLiteral("Chapter "));
        QCOMPARE(pages.size(), count + 1);
        QCOMPARE(facts.value(QLatin1String("first")).toObject().value(QLatin1String("text")).toString(),
                 QStringLiteral("Chapter"));
        QCOMPARE(facts.value(QLatin1String("outside")).toArray().size(), 0);
    }
};

QTEST_MAIN(TestDocxToPdfEngine)
#include "test_docx_to_pdf_engine.moc"
