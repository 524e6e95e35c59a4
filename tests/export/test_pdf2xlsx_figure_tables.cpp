// PDF to Excel of a statistical table set without rulings, read back with
// openpyxl: every label, header and figure lands in its own cell, the
// spanning header as a merged cell, and the notes under the table stay out
// of its grid.
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "support/job_requests.h"
#include "support/table_fixtures.h"
#include "support/xlsx_probe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

class Pdf2XlsxFigureTablesTest : public QObject {
    Q_OBJECT
private slots:
    void statisticalTableFillsItsGrid_data()
    {
        QTest::addColumn<int>("turn");
        QTest::newRow("upright") << 0;
        QTest::newRow("turned on the page") << 90;
    }
    void statisticalTableFillsItsGrid()
    {
        QFETCH(int, turn);
        QJsonObject page{{"lines", TableFixtures::statisticalTableLines(140)}};
        if (turn)
            page.insert(QStringLiteral("turn"), turn);
        const QString pdf = TableFixtures::fitzTextPdf(QStringLiteral("xlsx-statistical-%1").arg(turn), QJsonArray{page});
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir out;
        const ConversionJobResult result =
            JobRequests::run(JobRequests::forFile(KalembriteKinds::PdfToExcel, pdf, out.path()));
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject sheet = XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1");
        const QJsonObject cells = sheet.value("cells").toObject();

        // The table's top-left cell, wherever the caption put it.
        QString regionRef;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.value().toObject().value("value").toString() == QStringLiteral("Region"))
                regionRef = it.key();
        QVERIFY2(!regionRef.isEmpty(), qPrintable(QJsonDocument(sheet).toJson()));
        const int headerRow = regionRef.mid(1).toInt() - 1; // the spanning line above "Region"
        const QChar firstColumn = regionRef.at(0);
        for (const QString& entry : TableFixtures::statisticalTableGrid()) {
            const int row = entry.section(',', 0, 0).toInt();
            const int col = entry.section(',', 1, 1).section(':', 0, 0).toInt();
            const QString text = entry.section('=', 1);
            if (text.isEmpty())
                continue;
            const QString ref = QString(QChar(firstColumn.unicode() + col)) + QString::number(headerRow + row);
            const QJsonObject cell = cells.value(ref).toObject();
            QVERIFY2(XlsxProbe::holds(cell, text), qPrintable(ref + ": " + cell.value("value").toString() + " for " + text));
        }
        // Written once: no line of the page outside the grid repeats a figure.
        int figures = 0;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            figures += it.value().toObject().value("value").toString().contains(QStringLiteral("1250301")) ? 1 : 0;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            figures += it.value().toObject().value("value").toString().contains(QStringLiteral("1,250,301")) ? 1 : 0;
        QCOMPARE(figures, 1);
        const QJsonArray merges = sheet.value("merges").toArray();
        const QString span = QStringLiteral("%1%3:%2%3").arg(QChar(firstColumn.unicode() + 1)).arg(QChar(firstColumn.unicode() + 2)).arg(headerRow);
        QVERIFY2(merges.contains(span), qPrintable(span + " in " + QJsonDocument(merges).toJson()));
    }

    // A raised footnote mark after a figure is no digit of it: the cell
    // holds the figure's value and its format prints the mark after it.
    void footnoteMarkKeepsTheFigureValue()
    {
        QJsonArray lines = TableFixtures::statisticalTableLines(140, false, false);
        lines.append(QJsonObject{{"y", 168}, {"size", 6}, {"cells", QJsonArray{QJsonArray{301, "3"}}}});
        const QString pdf = TableFixtures::fitzTextPdf(QStringLiteral("xlsx-figure-mark"), QJsonArray{QJsonObject{{"lines", lines}}});
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir out;
        const ConversionJobResult result =
            JobRequests::run(JobRequests::forFile(KalembriteKinds::PdfToExcel, pdf, out.path()));
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject sheet = XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1");
        const QJsonObject cells = sheet.value("cells").toObject();
        QJsonObject marked;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const QJsonObject cell = it.value().toObject();
            if (cell.value("value").toString().contains(QStringLiteral("8935112"))
                || cell.value("value").toString().contains(QStringLiteral("8,935,112")))
                marked = cell;
        }
        QVERIFY2(!marked.isEmpty(), qPrintable(QJsonDocument(sheet).toJson()));
        QCOMPARE(marked.value("type").toString(), QStringLiteral("n"));
        QCOMPARE(marked.value("value").toString().toDouble(), 8935112.0);
        QCOMPARE(marked.value("format").toString(), QStringLiteral("#,##0\"\u00B3\""));
    }
};

QTEST_GUILESS_MAIN(Pdf2XlsxFigureTablesTest)
#include "test_pdf2xlsx_figure_tables.moc"
