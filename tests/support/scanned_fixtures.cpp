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
    const QJsonObject table{{"top", 160}, {"left", 72}, {"colWidths", QJsonArray{150, 150, 150}},
                            {"rowHeight", 32}, {"cells", rows}};
    return QJsonObject{{"font", "helv"}, {"fontsize", 14},
                       {"lines", QJsonArray{QStringLiteral("Quarterly stock report")}}, {"table", table}};
}

QString scannedPdf(const QString& key, const QJsonArray& pages, int dpi, const QString& imageDir)
{
    const QJsonObject description{{"dpi", dpi}, {"pages", pages}};
    const QByteArray json = QJsonDocument(description).toJson(QJsonDocument::Compact);
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Sha1).toHex().left(10));
    auto make = [&](const QString& path) {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("description.json")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(json);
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
    if (!imageDir.isEmpty()) {
        const QString path = imageDir + QStringLiteral("/scanned.pdf");
        return make(path) ? path : QString();
    }
    return TestEnv::cachedFixture(key + QLatin1Char('-') + digest + QStringLiteral(".pdf"), make);
}

namespace {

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
    return TestEnv::cachedFixture(QStringLiteral("word-ocr-v1-mixed-chart.pdf"), [](const QString& path) {
        const auto out = TestEnv::runPythonCode(QString::fromUtf8(kMixedPagePdf), {path});
        if (!out.ok())
            qWarning("%s", out.standardError.constData());
        return out.ok();
    });
}


} // namespace ScannedFixtures
