// The text page of a document written by an office suite: real fonts,
// subsets, spaces, line breaks and CJK text.

#include "platform/fpdf/fpdf.h"
#include "support/testing_env.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the text functions on a PDF that LibreOffice exports from a small Word file, so fonts are
// real subsets and the text includes Chinese. A Python script writes the document, the conversion
// result is stored as a cached fixture, and all tests share the document, page and text page
// opened once at the start. They check the characters and line breaks, the font style and size,
// the text inside each rectangle and the vertical order of the lines.
const char* kMakeDocx = R"PY(
import sys
import docx
doc = docx.Document()
doc.add_paragraph("The quick brown fox jumps over the lazy dog.")
doc.add_paragraph().add_run("Bold statement here.").bold = True
doc.add_paragraph().add_run("Italic words follow.").italic = True
doc.add_paragraph("中文段落测试，这是第二句。")
doc.add_paragraph("Last line with numbers 12345.")
doc.save(sys.argv[1])
)PY";

// The callback does its work in a temporary directory and succeeds only once the PDF has been
// copied to the target path. A failed script or an empty conversion result returns false before
// that.
QString officePdf()
{
    return TestEnv::cachedFixture(QStringLiteral("fpdf-office-text.pdf"), [](const QString& target) {
        QTemporaryDir dir;
        const QString docx = dir.filePath(QStringLiteral("office-text.docx"));
        if (!TestEnv::runPythonCode(QString::fromUtf8(kMakeDocx), {docx}).ok())
            return false;
        const QString pdf = TestEnv::convertWithLibreOffice(docx, QStringLiteral("pdf"), dir.path());
        return !pdf.isEmpty() && QFile::copy(pdf, target);
    });
}

} // namespace

class TestFpdfRealistic : public QObject {
    Q_OBJECT

    QByteArray bytes_;
    // Opened in this order and each derived from the one before. The bytes stay in a member so
    // that they remain in place as long as the document is open.
    FPDF_DOCUMENT document_ = nullptr;
    FPDF_PAGE page_ = nullptr;
    FPDF_TEXTPAGE text_ = nullptr;

private slots:
    void initTestCase()
    {
        FPDF_InitLibrary();
        const QString path = officePdf();
        QVERIFY2(!path.isEmpty(), "LibreOffice could not make the fixture");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes_ = file.readAll();
        document_ = FPDF_LoadMemDocument(bytes_.constData(), int(bytes_.size()), nullptr);
        QVERIFY(document_);
        page_ = FPDF_LoadPage(document_, 0);
        QVERIFY(page_);
        text_ = FPDFText_LoadPage(page_);
        QVERIFY(text_);
    }
    void cleanupTestCase()
    {
        // Closes in reverse order of opening, with the library last.
        FPDFText_ClosePage(text_);
        FPDF_ClosePage(page_);
        FPDF_CloseDocument(document_);
        FPDF_DestroyLibrary();
    }

    void textReadsAsWritten()
    {
        QString all;
        const int n = FPDFText_CountChars(text_);
        for (int i = 0; i < n; ++i) {
            const unsigned int c = FPDFText_GetUnicode(text_, i);
            // The value is a whole code point, so it is converted as UCS-4 rather than cast to a
            // single QChar.
            all.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
        }
        // Lines are separated by CR LF, with none after the last; a trailing pair would add a
        // sixth, empty entry.
        const QStringList lines = all.split(QStringLiteral("\r\n"));
        QCOMPARE(lines, (QStringList{"The quick brown fox jumps over the lazy dog.", "Bold statement here.",
                                     "Italic words follow.", "中文段落测试，这是第二句。",
                                     "Last line with numbers 12345."}));
    }

    // Finds the first occurrence of one word per style and checks the font of its first character.
    void stylesOfTheRuns()
    {
        struct Expect {
            QString word;
            bool bold;
            bool italic;
        };
        const QList<Expect> expectations{{"quick", false, false}, {"Bold", true, false}, {"Italic", false, true}};
        const int n = FPDFText_CountChars(text_);
        for (const Expect& e : expectations) {
            int index = -1;
            // The bound keeps the whole word inside the text, and the loop stops at the first
            // match.
            for (int i = 0; i + e.word.size() <= n && index < 0; ++i) {
                bool match = true;
                for (int k = 0; k < e.word.size() && match; ++k)
                    match = FPDFText_GetUnicode(text_, i + k) == e.word.at(k).unicode();
                if (match)
                    index = i;
            }
            QVERIFY2(index >= 0, qPrintable(e.word));
            char name[256] = {};
            int flags = 0;
            // The returned length includes the terminating zero, so more than 1 means a name that
            // is not empty.
            QVERIFY(FPDFText_GetFontInfo(text_, index, name, sizeof name, &flags) > 1);
            const QString font = QString::fromLatin1(name);
            // Embedded subsets carry a tag of six capitals and a plus sign before the font name.
            QVERIFY2(QRegularExpression("^[A-Z]{6}\\+").match(font).hasMatch(), qPrintable(font));
            QCOMPARE(font.contains("Bold"), e.bold);
            QCOMPARE(font.contains("Italic"), e.italic);
            const double size = FPDFText_GetFontSize(text_, index);
            FS_MATRIX m;
            QVERIFY(FPDFText_GetMatrix(text_, index, &m));
            // The size on the page is the font size times the matrix scale, so 11 at scale 1 and 1
            // at scale 11 both pass.
            QVERIFY2(std::fabs(size * std::hypot(m.a, m.b) - 11) < 0.01, qPrintable(QString::number(size)));
        }
    }

    void everyRectangleHoldsItsText()
    {
        const int n = FPDFText_CountChars(text_);
        const int rects = FPDFText_CountRects(text_, 0, n);
        // Five lines need at least five rectangles; a line may be split into more.
        QVERIFY(rects >= 5);
        QString joined;
        const double pageHeight = FPDF_GetPageHeightF(page_);
        for (int i = 0; i < rects; ++i) {
            double l, t, r, b;
            QVERIFY(FPDFText_GetRect(text_, i, &l, &t, &r, &b));
            QVERIFY(l >= 0 && r <= FPDF_GetPageWidthF(page_) && b >= 0 && t <= pageHeight && t > b);
            // Measured first, then read with one spare slot; both calls must report the same
            // length.
            const int k = FPDFText_GetBoundedText(text_, l, t, r, b, nullptr, 0);
            QVERIFY(k > 0);
            std::vector<FPDF_WCHAR> units(size_t(k) + 1, 0);
            QCOMPARE(FPDFText_GetBoundedText(text_, l, t, r, b, units.data(), k + 1), k);
            joined += QString::fromUtf16(reinterpret_cast<const char16_t*>(units.data()), k);
        }
        // Rectangles carry no line breaks, so the lines are joined directly. The threshold
        // tolerates small differences, for example in spaces where a line is split.
        QVERIFY2(TestEnv::textSimilarity(joined, "The quick brown fox jumps over the lazy dog.Bold statement here."
                                                 "Italic words follow.中文段落测试，这是第二句。"
                                                 "Last line with numbers 12345.") > 0.98,
                 qPrintable(joined));
    }

    void boxesSitOnTheirLines()
    {
        // Characters of one line share a baseline band; the next line lies below.
        double previousTop = 1e9;
        // The extreme start values let the first line pass the comparison and let any real box
        // replace lineTop.
        const int n = FPDFText_CountChars(text_);
        double lineTop = -1e9;
        for (int i = 0; i < n; ++i) {
            const unsigned int c = FPDFText_GetUnicode(text_, i);
            if (c == 13)
                continue;
            // CR is skipped and LF ends the line: its highest box must lie below that of the line
            // before, as y grows upward.
            if (c == 10) {
                QVERIFY(lineTop < previousTop);
                previousTop = lineTop;
                lineTop = -1e9;
                continue;
            }
            double l, r, b, t;
            QVERIFY(FPDFText_GetCharBox(text_, i, &l, &r, &b, &t));
            QVERIFY(r >= l && t >= b);
            lineTop = std::max(lineTop, t);
        }
    }
};

QTEST_GUILESS_MAIN(TestFpdfRealistic)
#include "test_fpdf_realistic.moc"
