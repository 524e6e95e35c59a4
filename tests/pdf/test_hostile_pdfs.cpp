#include <QtTest>

#include <QTemporaryDir>

#include "conversion/convert_options.h"
#include "export/pdf2txt_converter.h"
#include "pdf/page_rendering.h"
#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_page_handle.h"
#include "pdf/pdf_read_stop_scope.h"
#include "support/raw_pdf.h"

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QByteArray kCatalog = "<< /Type /Catalog /Pages 2 0 R >>";
const QByteArray kFont = "/Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >>";

QByteArray textPage(const QByteArray& extra, int contents)
{
    return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] " + extra + " /Resources << " + kFont
           + " >> /Contents " + QByteArray::number(contents) + " 0 R >>";
}

QByteArray textStream(const QByteArray& text)
{
    return RawPdf::stream("", "BT /F1 12 Tf 72 720 Td (" + text + ") Tj ET");
}

// Two pages, the first showing "Readable page", the second drawing form X0,
// which draws X1 twice, ... down to X`levels`: 2^levels drawings of a line.
QByteArray fanOutForms(int levels)
{
    QList<QByteArray> objects{kCatalog, "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>", textPage("", 4),
                              textStream("Readable page"),
                              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /X0 6 0 R >> >> /Contents 7 0 R >>",
                              QByteArray(), RawPdf::stream("", "/X0 Do")};
    // Form k is object 6 for k = 0, then 8, 9, ...
    const auto objectOf = [](int k) { return k == 0 ? 6 : 7 + k; };
    for (int k = 0; k <= levels; ++k) {
        const QByteArray dict = "/Type /XObject /Subtype /Form /BBox [0 0 612 792]";
        QByteArray body;
        if (k == levels) {
            body = RawPdf::stream(dict, "0 0 m 10 10 l S");
        } else {
            const QByteArray next = "/X" + QByteArray::number(k + 1);
            body = RawPdf::stream(dict + " /Resources << /XObject << " + next + " "
                                      + QByteArray::number(objectOf(k + 1)) + " 0 R >> >>",
                                  next + " Do " + next + " Do");
        }
        if (k == 0)
            objects[5] = body;
        else
            objects.append(body);
    }
    return RawPdf::build(objects);
}

QByteArray pagesClaiming(const QByteArray& count)
{
    return RawPdf::build({kCatalog, "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count " + count + " >>", textPage("", 4),
                          textStream("First"), textPage("", 6), textStream("Second")});
}

// A document opened from `path` with the bytes it reads from; the caller
// holds the PDF lock.
struct OpenDocument {
    QByteArray buffer;
    Varnethert::PdfDocumentHandle handle;
    explicit OpenDocument(const QString& path) : handle(loadPdfDocument(path, nullptr, &buffer, nullptr)) {}
};

const char* const kDamagedLine =
    "[MuPDF] page 2: skipped as damaged: its content exceeds the work budget of one page";

long peakResidentMegabytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

class TestHostilePdfs : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    // The render caps (4,096 pixels a side, 16 megapixels) hold for any page
    // size: a /UserUnit of 300 makes a page of 2,550 by 3,300 inches.
    void renderCapsHoldForAnyPageSize_data()
    {
        QTest::addColumn<QByteArray>("pageExtra");
        QTest::addColumn<double>("dpi");
        QTest::newRow("UserUnit 300") << QByteArray("/UserUnit 300") << 150.0;
        QTest::newRow("UserUnit 75000") << QByteArray("/UserUnit 75000") << 150.0;
        QTest::newRow("largest media box") << QByteArray("/MediaBox [0 0 14400 14400]") << 300.0;
        QTest::newRow("a thin ribbon") << QByteArray("/MediaBox [0 0 14400 3] /UserUnit 50") << 150.0;
    }

    void renderCapsHoldForAnyPageSize()
    {
        QFETCH(QByteArray, pageExtra);
        QFETCH(double, dpi);
        const QByteArray pdf = RawPdf::build({kCatalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                              textPage(pageExtra, 4), textStream("Huge")});
        QMutexLocker lock(&pdfiumMutex());
        const OpenDocument document(write("huge.pdf", pdf));
        QVERIFY(document.handle);
        const Varnethert::PdfPageHandle page(FPDF_LoadPage(document.handle.get(), 0));
        QVERIFY(page);
        std::vector<uint8_t> pixels;
        int width = 0, height = 0, stride = 0;
        QVERIFY(renderPageBgra(page.get(), dpi, pixels, width, height, stride));
        QVERIFY2(width >= 1 && width <= 4096 && height >= 1 && height <= 4096, qPrintable(QStringLiteral("%1x%2").arg(width).arg(height)));
        QVERIFY(qint64(width) * height <= 16777216);
        QCOMPARE(pixels.size(), size_t(stride) * size_t(height));
    }

    // The page count is what the page tree holds, whatever /Count claims,
    // and nothing is sized from the claim.
    void pageCountIsWhatTheTreeHolds_data()
    {
        QTest::addColumn<QByteArray>("claimed");
        QTest::newRow("twenty million") << QByteArray("20000000");
        QTest::newRow("two billion") << QByteArray("2000000000");
        QTest::newRow("negative") << QByteArray("-5");
    }

    void pageCountIsWhatTheTreeHolds()
    {
        QFETCH(QByteArray, claimed);
        const QString path = write("count.pdf", pagesClaiming(claimed));
        {
            QMutexLocker lock(&pdfiumMutex());
            const OpenDocument document(path);
            QVERIFY(document.handle);
            QVERIFY(FPDF_GetPageCount(document.handle.get()) <= 2);
        }
        if (claimed.startsWith('-'))
            return; // MuPDF may read a negative count as an empty document
        const long before = peakResidentMegabytes();
        Varnethert::Pdf2TxtConverter converter;
        const Varnethert::ConvertResult result =
            converter.convert(path, dir.filePath("count.txt"), Varnethert::ConvertOptions(), {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, 2);
        QVERIFY(peakResidentMegabytes() - before < 256);
    }

    // A form drawn by forms 2^24 times exceeds the work budget of its page:
    // that page is skipped as damaged, the rest of the document converts, and
    // memory stays far below what the drawing would take.
    void aFanOutPageIsSkippedAndTheRestConverts()
    {
        const QString path = write("fan-out.pdf", fanOutForms(24));
        {
            QMutexLocker lock(&pdfiumMutex());
            const OpenDocument document(path);
            QVERIFY(document.handle);
            QCOMPARE(FPDF_GetPageCount(document.handle.get()), 2);
            QTest::ignoreMessage(QtWarningMsg, kDamagedLine);
            QVERIFY(!Varnethert::PdfPageHandle(FPDF_LoadPage(document.handle.get(), 1)));
            QVERIFY(Varnethert::PdfPageHandle(FPDF_LoadPage(document.handle.get(), 0)));
        }
        QTest::ignoreMessage(QtWarningMsg, kDamagedLine);
        const QString output = dir.filePath("fan-out.txt");
        Varnethert::Pdf2TxtConverter converter;
        const Varnethert::ConvertResult result = converter.convert(path, output, Varnethert::ConvertOptions(), {});
        QVERIFY2(result.success, qPrintable(result.message));
        QFile text(output);
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(text.readAll().contains("Readable page"));
        QVERIFY2(peakResidentMegabytes() < 1024, qPrintable(QString::number(peakResidentMegabytes())));
    }

    // A stop during one slow page ends the reading of its content: the page
    // (2^16 drawings, within the budget) loads without a stop and does not
    // load once the run's stop flag is set, with no "damaged" line.
    void aStopEndsTheReadingOfASlowPage()
    {
        const QString path = write("slow.pdf", fanOutForms(16));
        QMutexLocker lock(&pdfiumMutex());
        const OpenDocument document(path);
        QVERIFY(document.handle);
        std::atomic<bool> stopped{false};
        const Varnethert::PdfReadStopScope scope(stopped);
        QVERIFY(Varnethert::PdfPageHandle(FPDF_LoadPage(document.handle.get(), 1)));
        stopped = true;
        QVERIFY(!Varnethert::PdfPageHandle(FPDF_LoadPage(document.handle.get(), 1)));
    }

    // A FIFO and a link to a device get the read error at once.
    void onlyRegularFilesAreOpened()
    {
        const QString fifo = dir.filePath("fifo.pdf");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath("zero.pdf");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        for (const QString& path : {fifo, zero}) {
            QByteArray buffer;
            QString error;
            QMutexLocker lock(&pdfiumMutex());
            QVERIFY(!loadPdfDocument(path, nullptr, &buffer, &error));
            QVERIFY2(error.startsWith(QStringLiteral("无法读取文件：")), qPrintable(error));
            QVERIFY(buffer.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestHostilePdfs)
#include "test_hostile_pdfs.moc"
