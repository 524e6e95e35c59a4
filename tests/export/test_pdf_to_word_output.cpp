// The Word documents of both writers stay as they were, byte for byte apart
// from the timestamps of their document properties: the parts and their order
// are fingerprinted in tests/data/pdf_to_word_parts.txt, taken from the
// writers before they read pages through the page model.

#include "conversion/convert_options.h"
#include "export/pdf2docx_converter.h"
#include "support/testing_env.h"
#include "support/text_fixture_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Timestamps and the pictures' pixel density (it follows the screen of the
// process that encodes them) are no part of what must stay.
const char* kFingerprint = R"(
import hashlib, re, struct, sys, zipfile

def without_density(data):
    if not data.startswith(b'\x89PNG'):
        return data
    out, i = data[:8], 8
    while i < len(data):
        n = struct.unpack('>I', data[i:i + 4])[0]
        if data[i + 4:i + 8] != b'pHYs':
            out += data[i:i + 12 + n]
        i += 12 + n
    return out

z = zipfile.ZipFile(sys.argv[1])
for part in z.namelist():
    data = z.read(part)
    if part == 'docProps/core.xml':
        data = re.sub(rb'\d{4}-\d\d-\d\dT[\d:]+Z', b'', data)
    print(part, hashlib.sha256(without_density(data)).hexdigest()[:16])
)";

// "part hash" lines of one fixture and mode, in package order.
QStringList expectedParts(const QString& name, int mode)
{
    QFile file(TestEnv::dataDir() + QStringLiteral("/pdf_to_word_parts.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList parts;
    const QString prefix = QStringLiteral("%1 %2 ").arg(name).arg(mode);
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            parts << line.mid(prefix.size());
    }
    return parts;
}

} // namespace

class TestPdfToWordOutput : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void documentsStayByteForByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        for (const char* name : {"text", "tables", "pictures"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 layout").arg(name))) << QString::fromLatin1(name) << 1;
            QTest::newRow(qPrintable(QStringLiteral("%1 flow").arg(name))) << QString::fromLatin1(name) << 0;
        }
    }
    void documentsStayByteForByte()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        const QString pdf = TextFixtures::geometryPdf(QStringLiteral("word_writer_") + name);
        QVERIFY(!pdf.isEmpty());
        const QStringList expected = expectedParts(name, mode);
        QVERIFY(!expected.isEmpty());

        ConvertOptions options;
        options.pdfToWordMode = mode;
        Pdf2DocxConverter converter;
        const QString out = dir_.filePath(QStringLiteral("%1-%2.docx").arg(name).arg(mode));
        const ConvertResult result = converter.convert(pdf, out, options, {});
        QVERIFY2(result.success, qPrintable(result.message));

        const auto fingerprint = TestEnv::runPythonCode(QString::fromLatin1(kFingerprint), {out});
        QVERIFY2(fingerprint.ok(), fingerprint.standardError.constData());
        const QStringList parts = QString::fromUtf8(fingerprint.standardOutput).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(parts, expected);
    }
};

QTEST_GUILESS_MAIN(TestPdfToWordOutput)
#include "test_pdf_to_word_output.moc"
