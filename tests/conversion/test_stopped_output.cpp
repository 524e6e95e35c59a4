/*
 * Runs five PDF converters through their common base class and cancels each from inside its own
 * progress callback. Each data row picks an extension and says whether an older file already
 * stands at the output path; the test then examines the result, that path and the directory. The
 * source PDF is written once before the rows run, and all rows share its temporary directory.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "conversion/convert_options.h"
#include "export/html_converter.h"
#include "export/pdf2docx_converter.h"
#include "export/pdf2pptx_converter.h"
#include "export/pdf2txt_converter.h"
#include "export/pdf2xlsx_converter.h"
#include "support/pdf_fixtures.h"

#include <memory>

using namespace Varnethert;

namespace {

std::unique_ptr<BaseConverter> converterFor(const QString& extension)
{
    if (extension == QLatin1String("docx"))
        return std::make_unique<Pdf2DocxConverter>();
    if (extension == QLatin1String("pptx"))
        return std::make_unique<Pdf2PptxConverter>();
    if (extension == QLatin1String("html"))
        return std::make_unique<HtmlConverter>();
    if (extension == QLatin1String("xlsx"))
        return std::make_unique<Pdf2XlsxConverter>();
    // Text is the fallthrough, so a new extension in the data rows needs its own branch above or
    // it would run the text converter.
    return std::make_unique<Pdf2TxtConverter>();
}

QByteArray bytesOf(const QString& path)
{
    // An unreadable file gives an empty array, which cannot equal the 3400 bytes of old output.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A stop during a conversion leaves no partial output: an earlier complete
// output stays byte-identical, and where nothing stood nothing is left. The stop comes from the converter's own first page report,
// on its own thread, so nothing races.
class TestStoppedOutput : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString pdf;

private slots:
    void initTestCase()
    {
        pdf = dir.filePath("five.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(5), pdf));
    }

    void aStopNeverReplacesAnExistingFile_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("oldOutput");
        for (const char* extension : {"docx", "xlsx", "pptx", "txt", "html"}) {
            QTest::addRow("%s, old output in place", extension) << QString::fromLatin1(extension) << true;
            QTest::addRow("%s, nothing in place", extension) << QString::fromLatin1(extension) << false;
        }
    }

    void aStopNeverReplacesAnExistingFile()
    {
        QFETCH(QString, extension);
        QFETCH(bool, oldOutput);
        // The flag prints as 1 or 0, so a row's file is named like "docx, old output in
        // place-1.docx" and no two rows share a path.
        const QString output = dir.filePath(QStringLiteral("%1-%2.%3").arg(QTest::currentDataTag()).arg(oldOutput).arg(extension));
        const QByteArray old = QByteArray("complete output of an earlier run\n").repeated(100);
        if (oldOutput) {
            QFile file(output);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        std::unique_ptr<BaseConverter> converter = converterFor(extension);
        int reports = 0;
        const ConvertResult result = converter->convert(pdf, output, ConvertOptions(), [&](int current, int, int) {
            ++reports;
            if (current >= 1)
                converter->cancelled = true;
        });
        // Without a report the stop was never requested, and a failure would have another cause.
        QVERIFY(reports >= 1);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("转换已取消"));
        if (oldOutput)
            QCOMPARE(bytesOf(output), old);
        else
            QVERIFY(!QFile::exists(output));
        // Dot files are hidden on Unix, so the listing needs the Hidden flag to see leftover
        // working files.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".km_*")}, QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestStoppedOutput)
#include "test_stopped_output.moc"
