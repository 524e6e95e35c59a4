/*
 * Describes sample pages as JSON and has a Python script turn them into image-only PDFs. The page
 * functions only build objects; callers gather these in an array for scannedPdf, which serialises
 * it, names the result after its content and runs the script. The framed and ruled pages start
 * from a plain page and add keys such as "rules" or "tables" to it. The texts are returned by
 * reference from function statics, so pages and expectations read the same strings. Coordinates
 * are points on a 595 x 842 page.
 */
#include "support/scanned_fixtures.h"

#include "support/testing_env.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace ScannedFixtures {

const QStringList& englishLines()
{
    static const QStringList lines{
        QStringLiteral("Scanned documents are the files that users bring most often."),
        QStringLiteral("This page checks how well printed English text is recognised."),
        QStringLiteral("The quick brown fox jumps over the lazy dog near the river bank."),
        QStringLiteral("Invoice number 2024-0117 was paid on the third of March."),
        QStringLiteral("Please keep this letter together with your other records."),
    };
    return lines;
}

const QStringList& chineseLines()
{
    static const QStringList lines{
        QStringLiteral("扫描文档是用户最常带来的文件。"),
        QStringLiteral("这一页用于检查中文识别的质量。"),
        QStringLiteral("会议将在下周三上午九点举行。"),
        QStringLiteral("请把这封信和其他记录放在一起。"),
    };
    return lines;
}

const QList<QStringList>& tableCells()
{
    static const QList<QStringList> cells{
        {QStringLiteral("Item"), QStringLiteral("Count"), QStringLiteral("Price")},
        {QStringLiteral("Apples"), QStringLiteral("12"), QStringLiteral("36.00")},
        {QStringLiteral("Bananas"), QStringLiteral("7"), QStringLiteral("14.50")},
        {QStringLiteral("Cherries"), QStringLiteral("25"), QStringLiteral("80.25")},
        {QStringLiteral("Total"), QStringLiteral("44"), QStringLiteral("130.75")},
    };
    return cells;
}

QJsonObject textPage(const QStringList& lines, const QString& font)
{
    return QJsonObject{{"font", font}, {"fontsize", 14}, {"lines", QJsonArray::fromStringList(lines)}};
}

QJsonObject tablePage(const QList<QStringList>& cells)
{
    QJsonArray rows;
    for (const QStringList& row : cells)
        rows.append(QJsonArray::fromStringList(row));
    // Five rows of 32 pt starting at 160 end at 320, and three columns of 150 pt starting at 72
    // end at 522. Pages that add content below the table rely on that lower edge.
    const QJsonObject table{{"top", 160}, {"left", 72}, {"colWidths", QJsonArray{150, 150, 150}},
                            {"rowHeight", 32}, {"cells", rows}};
    return QJsonObject{{"font", "helv"}, {"fontsize", 14},
                       {"lines", QJsonArray{QStringLiteral("Quarterly stock report")}}, {"table", table}};
}

namespace {

QJsonArray rule(double x0, double y0, double x1, double y1)
{
    return QJsonArray{x0, y0, x1, y1};
}

QJsonArray pageFrame()
{
    // The frame is inset by 36 pt on all four sides: 595 - 36 = 559 and 842 - 36 = 806.
    return QJsonArray{rule(36, 36, 559, 36), rule(36, 806, 559, 806), rule(36, 36, 36, 806), rule(559, 36, 559, 806)};
}

} // namespace

QJsonObject framedLetterPage()
{
    QJsonObject page = textPage(englishLines());
    QJsonArray rules = pageFrame();
    // These two rules close a strip 30 pt high under the top of the frame and split it near its
    // middle, since (36 + 559) / 2 is 297.5.
    rules.append(rule(36, 66, 559, 66));
    rules.append(rule(297, 36, 297, 66));
    page["rules"] = rules;
    return page;
}

const QStringList& reportClosingLines()
{
    static const QStringList lines{
        QStringLiteral("Stock was counted by hand at the end of the quarter."),
        QStringLiteral("The next count is planned for the first week of July."),
    };
    return lines;
}

QJsonObject framedReportPage()
{
    QJsonObject page = tablePage(tableCells());
    page["after"] = QJsonArray::fromStringList(reportClosingLines());
    page["rules"] = pageFrame();
    return page;
}

const QList<QStringList>& storeCells()
{
    static const QList<QStringList> cells{
        {QStringLiteral("Store"), QStringLiteral("Staff")},
        {QStringLiteral("North"), QStringLiteral("14")},
        {QStringLiteral("South"), QStringLiteral("9")},
    };
    return cells;
}

QJsonObject twoTablesPage()
{
    QJsonObject page = tablePage(tableCells()); // its table ends at 320 pt
    QJsonArray rows;
    for (const QStringList& row : storeCells())
        rows.append(QJsonArray::fromStringList(row));
    // The sentence at 358 falls between the two tables, the first ending at 320 and the second
    // starting at 400. The second has three rows and so ends at 400 + 3 * 32 = 496.
    page["texts"] = QJsonArray{QJsonArray{72, 358, reportClosingLines().first()}};
    page["tables"] = QJsonArray{QJsonObject{{"top", 400}, {"left", 72}, {"colWidths", QJsonArray{200, 120}},
                                            {"rowHeight", 32}, {"cells", rows}}};
    return page;
}

QJsonObject ruledParagraphsPage()
{
    QJsonArray lines;
    for (const QString& line : englishLines())
        lines << line << QString();
    QJsonObject page{{"font", "helv"}, {"fontsize", 14}, {"lines", lines}};
    // Text lines sit 22.4 pt apart from a baseline at 86 pt; the rules fall
    // into the blank line after each one.
    QJsonArray rules;
    for (int i = 0; i < 4; ++i) {
        // For i = 0 this gives 108.4, halfway between the baselines 86 and 130.8; for i = 3 it
        // gives 242.8. Four rules separate the five texts, so none follows the last.
        const double y = 86 + 22.4 * (2 * i + 1);
        rules.append(rule(60, y, 535, y));
    }
    // The bar runs from the first rule at 108.4 to the second at 153.2, which encloses just the
    // second text with its baseline at 130.8.
    rules.append(rule(60, 86 + 22.4, 60, 86 + 22.4 * 3));
    // The edge takes the values 0.5, 1.5 and 2.5, so three lines lie side by side along each
    // border of the page.
    for (double edge = 0.5; edge < 3; edge += 1) {
        rules.append(rule(0, edge, 595, edge));
        rules.append(rule(0, 842 - edge, 595, 842 - edge));
        rules.append(rule(edge, 0, edge, 842));
        rules.append(rule(595 - edge, 0, 595 - edge, 842));
    }
    page["rules"] = rules;
    return page;
}

QString scannedPdf(const QString& key, const QJsonArray& pages, int dpi, const QString& imageDir)
{
    const QJsonObject description{{"dpi", dpi}, {"pages", pages}};
    const QByteArray json = QJsonDocument(description).toJson(QJsonDocument::Compact);
    // The digest covers the resolution and the pages, and QJsonObject keeps its keys sorted, so
    // equal descriptions share a file name. An edit to the Python script does not change the name;
    // use a new key then.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Sha1).toHex().left(10));
    auto make = [&](const QString& path) {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("description.json")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(json);
        // Closing flushes the JSON to disk before the script opens the file. The temporary folder
        // must outlive the script, so it stays local to this function.
        file.close();
        QStringList arguments{file.fileName(), path};
        if (!imageDir.isEmpty())
            arguments << imageDir;
        const TestEnv::ProcessOutput out = TestEnv::runPython(
            TestEnv::sourceDir() + QStringLiteral("/tests/support/make_scanned_pdf.py"), arguments);
        if (!out.ok())
            qWarning() << "make_scanned_pdf.py failed:" << out.standardError;
        return out.ok();
    };
    // This path goes around the cache, because a cached PDF would be returned without running the
    // script and no page images would appear in imageDir.
    if (!imageDir.isEmpty()) {
        const QString path = imageDir + QStringLiteral("/scanned.pdf");
        return make(path) ? path : QString();
    }
    return TestEnv::cachedFixture(key + QLatin1Char('-') + digest + QStringLiteral(".pdf"), make);
}

namespace {

// The picture is one flat colour, so it holds no text to recognise. Its 150 x 100 pixels have the
// same 3:2 shape as the 300 x 200 pt box, so it fills the box without margins.
const char kMixedPagePdf[] = R"PY(
import sys, fitz
doc = fitz.open()
page = doc.new_page(width=595, height=842)
page.insert_text((72, 142), "Native heading of the page", fontsize=12)
pix = fitz.Pixmap(fitz.csRGB, fitz.IRect(0, 0, 150, 100), False)
pix.set_rect(pix.irect, (90, 140, 200))
page.insert_image(fitz.Rect(72, 300, 372, 500), stream=pix.tobytes("png"))
doc.save(sys.argv[1])
)PY";

} // namespace

QString mixedChartPagePdf()
{
    return TestEnv::cachedPythonFixture(QStringLiteral("word-ocr-v1-mixed-chart.pdf"), QString::fromUtf8(kMixedPagePdf));
}

} // namespace ScannedFixtures
