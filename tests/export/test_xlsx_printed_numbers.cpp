// PDF to Excel read back as a user reads the sheet: every figure keeps its
// value and, through its number format, the form the page printed it in
// (LibreOffice Calc's text of each cell); headings and list items that start
// with a figure stay text; a European table's decimal commas are decimals.
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "support/job_requests.h"
#include "support/table_fixtures.h"
#include "support/testing_env.h"
#include "support/xlsx_probe.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

ConversionJobResult convert(const QString& pdf, const QString& outputDir)
{
    return JobRequests::run(JobRequests::forFile(KalembriteKinds::PdfToExcel, pdf, outputDir));
}

// A report page: a heading that starts with a year, a table of figures in
// their usual printed forms with a list item under it, and a table of a
// European report whose commas are decimal commas.
QString reportPdf()
{
    const QJsonArray figures{QJsonArray{"项目", "2025", "2026", "变化"},
                             QJsonArray{"营业收入", "7,581", "8,935,112", "12.5%"},
                             QJsonArray{"净利润", "(1,234)", "34.7", "0.323"},
                             QJsonArray{"单价", "¥1,200", "1,200元", "3.5万元"}};
    const QJsonArray european{QJsonArray{"Posten", "Wert"}, QJsonArray{"A", "0,0001"}, QJsonArray{"B", "0,1"},
                              QJsonArray{"C", "1.234,56"}, QJsonArray{"D", "12,345"}};
    return TableFixtures::libreOfficePdf(
        QStringLiteral("xlsx-printed-numbers"),
        QJsonObject{{"title", "2026 年度经营报告"},
                    {"pageBreaks", false},
                    {"tables", QJsonArray{QJsonObject{{"rows", figures}, {"after", "2. 推出两款新产品"}},
                                          QJsonObject{{"rows", european}, {"after", "4.1 风险与对策"}}}}});
}

// Every cell's text, in the sheet's row order.
QStringList textsOf(const QJsonObject& sheet)
{
    QStringList texts;
    const QJsonObject cells = sheet.value("cells").toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it)
        texts << it.value().toObject().value("value").toString();
    return texts;
}

QJsonObject cellOf(const QJsonObject& sheet, const QString& ref)
{
    return sheet.value("cells").toObject().value(ref).toObject();
}

// The first sheet as LibreOffice Calc shows it, one list of cell texts per row.
QList<QStringList> shownRows(const QString& xlsx, const QString& dir)
{
    const QString csv = TestEnv::convertWithLibreOffice(
        xlsx, QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76,1,,1033,false,true,true"), dir);
    QFile file(csv);
    if (csv.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        QStringList cells = line.split('\t');
        for (QString& cell : cells)
            cell.remove('"');
        rows.append(cells);
    }
    return rows;
}

QString shownAt(const QList<QStringList>& rows, int row, int col)
{
    return row < rows.size() && col < rows[row].size() ? rows[row][col] : QString();
}

} // namespace

class XlsxPrintedNumbersTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_out;
    QJsonObject m_sheet;
    QList<QStringList> m_shown;

private slots:
    void initTestCase()
    {
        const QString pdf = reportPdf();
        QVERIFY(!pdf.isEmpty());
        const ConversionJobResult result = convert(pdf, m_out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        m_sheet = XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1");
        QVERIFY(!m_sheet.isEmpty());
        m_shown = shownRows(result.outputPath, m_out.filePath("csv"));
        QVERIFY(!m_shown.isEmpty());
    }

    void figuresKeepValueAndPrintedForm_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("year heading") << "B1" << "2025" << "n" << "0" << "2025";
        QTest::newRow("thousands") << "B2" << "7581" << "n" << "#,##0" << "7,581";
        QTest::newRow("millions") << "C2" << "8935112" << "n" << "#,##0" << "8,935,112";
        QTest::newRow("percent, one decimal") << "D2" << "0.125" << "n" << "0.0%" << "12.5%";
        QTest::newRow("negative in parentheses") << "B3" << "-1234" << "n" << "#,##0;(#,##0)" << "(1,234)";
        QTest::newRow("one decimal") << "C3" << "34.7" << "n" << "0.0" << "34.7";
        QTest::newRow("three decimals") << "D3" << "0.323" << "n" << "0.000" << "0.323";
        QTest::newRow("yen") << "B4" << "1200" << "n" << "\"¥\"#,##0" << "¥1,200";
        QTest::newRow("yuan") << "C4" << "1200" << "n" << "#,##0\"元\"" << "1,200元";
        QTest::newRow("ten thousand yuan") << "D4" << "3.5" << "n" << "0.0\"万元\"" << "3.5万元";
        QTest::newRow("decimal comma") << "B7" << "0.0001" << "n" << "0.0000" << "0.0001";
        QTest::newRow("short decimal comma") << "B8" << "0.1" << "n" << "0.0" << "0.1";
        QTest::newRow("points for thousands") << "B9" << "1234.56" << "n" << "#,##0.00" << "1,234.56";
        QTest::newRow("three digits after a decimal comma") << "B10" << "12.345" << "n" << "0.000" << "12.345";
    }

    void figuresKeepValueAndPrintedForm()
    {
        QFETCH(QString, ref);
        QFETCH(QString, value);
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        const QJsonObject cell = cellOf(m_sheet, ref);
        QCOMPARE(cell.value("value").toString(), value);
        QCOMPARE(cell.value("type").toString(), type);
        QCOMPARE(cell.value("format").toString(), format);
        const int row = ref.mid(1).toInt() - 1;
        QCOMPARE(shownAt(m_shown, row, ref[0].unicode() - 'A'), shown);
    }

    // Headings and list items that begin with a figure are text, whole, and
    // a paragraph set just under a table, flush with its first column,
    // reaches the sheet on a row of its own, once.
    void labelsThatStartWithFiguresStayText()
    {
        const QStringList texts = textsOf(m_sheet);
        for (const char* label : {"2026 年度经营报告", "2. 推出两款新产品", "4.1 风险与对策"}) {
            QVERIFY2(texts.count(QString::fromUtf8(label)) == 1, qPrintable(texts.join(" | ")));
            bool asText = false;
            for (const QJsonValue& cell : m_sheet.value("cells").toObject()) {
                if (cell.toObject().value("value").toString() == QString::fromUtf8(label))
                    asText = cell.toObject().value("type").toString() == QLatin1String("s");
            }
            QVERIFY2(asText, label);
        }
        // The cells' texts are in the tables alone.
        for (const char* word : {"营业收入", "净利润", "单价", "Posten", "Wert"})
            QVERIFY2(texts.count(QString::fromUtf8(word)) == 1, word);
        QCOMPARE(texts.size(), 16 + 10 + 3);
    }

    // A page set glyph by glyph: its table is written once, as the table,
    // and the lines of text under it each reach a row of their own.
    void glyphByGlyphPageWritesItsTableOnce()
    {
        const QString pdf = TableFixtures::glyphByGlyphPdf();
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject sheet = XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1");
        const QStringList texts = textsOf(sheet);
        const QStringList grid{"Region", "Sales", "Share", "North", "7581", "0.125", "South", "12040", "0.347",
                               "Total", "19621", "0.472"};
        for (int i = 0; i < grid.size(); ++i) {
            const QString ref = QString(QChar('A' + i % 3)) + QString::number(i / 3 + 1);
            QVERIFY2(cellOf(sheet, ref).value("value").toString() == grid[i],
                     qPrintable(ref + ": " + texts.join(" | ")));
        }
        QCOMPARE(cellOf(sheet, "B2").value("format").toString(), QStringLiteral("#,##0"));
        QCOMPARE(cellOf(sheet, "C3").value("format").toString(), QStringLiteral("0.0%"));
        for (const char* line : {"Annual figures by region", "Figures in thousands of units, audited.",
                                 "Next report due in spring."})
            QVERIFY2(texts.count(QString::fromUtf8(line)) == 1, qPrintable(texts.join(" | ")));
        QCOMPARE(texts.size(), grid.size() + 3);
    }
};

QTEST_GUILESS_MAIN(XlsxPrintedNumbersTest)
#include "test_xlsx_printed_numbers.moc"
