// The built-in Word, PowerPoint and Excel to PDF engines, each PDF read back
// with PyMuPDF: pages, their size, where the first word stands, no text off
// the page, and the text against LibreOffice's PDF of the same file.

#include "office/docx_to_pdf_engine.h"
#include "office/pptx_slide_reader.h"
#include "office/pptx_to_pdf_engine.h"
#include "office/xlsx_to_pdf_engine.h"

#include "support/office_fixtures.h"
#include "support/test_files.h"
#include "support/testing_env.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The path hangs on the source tree, not on the working directory, so the probe is found from
// whichever build folder the test runs in.
QString probeScript()
{
    return TestEnv::sourceDir() + QStringLiteral("/tests/support/probe_pdf.py");
}

// What one probe of a PDF tells. Sizes and positions are in points, with y counted down from the
// top of the page, which is why the tests can compare `firstWordAt` with a left and a top margin
// directly.
struct PdfFacts {
    // Stays false when the probe failed. The other fields are then empty too, so an empty
    // `outside` means that no word left its page only while this is true or something else, such
    // as the page count, has been checked.
    bool read = false;
    QList<QSizeF> pages;
    QString firstWord;
    QPointF firstWordAt;
    QStringList outside; // words whose box leaves its page
    QString text;
};

// Runs the probe's "facts" command in a Python process and unpacks the single JSON object it
// prints. A failed run is logged with Python's error text and gives back the default facts instead
// of stopping the test, so the caller's own checks have to notice it.
PdfFacts pdfFacts(const QString& path)
{
    PdfFacts facts;
    const auto out = TestEnv::runPython(probeScript(), {QStringLiteral("facts"), path});
    if (!out.ok()) {
        qWarning("probe_pdf.py: %s", out.standardError.constData());
        return facts;
    }
    // A key that is missing or of another type reads as an empty list, an empty string or 0, so an
    // odd answer shows up as a failed comparison later and not as a crash here.
    const QJsonObject json = QJsonDocument::fromJson(out.standardOutput).object();
    facts.read = true;
    for (const QJsonValue& page : json.value(QLatin1String("pages")).toArray())
        facts.pages << QSizeF(page.toArray().at(0).toDouble(), page.toArray().at(1).toDouble());
    const QJsonObject first = json.value(QLatin1String("first")).toObject();
    facts.firstWord = first.value(QLatin1String("text")).toString();
    facts.firstWordAt = QPointF(first.value(QLatin1String("x")).toDouble(), first.value(QLatin1String("y")).toDouble());
    for (const QJsonValue& word : json.value(QLatin1String("outside")).toArray())
        facts.outside << word.toString();
    facts.text = json.value(QLatin1String("text")).toString();
    return facts;
}

// Share of the reference PDF's words that `pdf` holds.
double wordsKept(const QString& pdf, const QString& reference)
{
    // A probe that fails gives -1, below every share a test asks for, so it cannot pass as a good
    // result. Output that is not a number reads as 0 and fails the same way.
    const auto out = TestEnv::runPython(probeScript(), {QStringLiteral("keep"), pdf, reference});
    return out.ok() ? out.standardOutput.trimmed().toDouble() : -1;
}

// Share of the reference PDF's words that `pdf` holds in the same order.
double wordsKeptInOrder(const QString& pdf, const QString& reference)
{
    // Differs from wordsKept() in that a word printed in the wrong place counts against the PDF
    // although it is there. The value for a failed probe is the same -1.
    const auto out = TestEnv::runPython(probeScript(), {QStringLiteral("inorder"), pdf, reference});
    return out.ok() ? out.standardOutput.trimmed().toDouble() : -1;
}

// Runs `body` on `pdf`, opened as `doc` (sys, json, unicodedata and fitz
// imported); `args` follow the PDF in sys.argv.
TestEnv::ProcessOutput probeWithPython(const QString& pdf, const QString& body, const QStringList& args = {})
{
    // The body is glued on right after the two opening lines, so it must start at column zero as
    // top-level Python. The PDF is sys.argv[1]; the first entry of `args` is therefore
    // sys.argv[2].
    return TestEnv::runPythonCode(
        QStringLiteral("import sys, json, unicodedata, fitz\ndoc = fitz.open(sys.argv[1])\n") + body,
        QStringList{pdf} + args);
}

// About four pages of plain paragraphs that open with a Latin line
// ("Opening"; a CJK face's taller ascent would lower a mixed line).
QString longLetter()
{
    // The numbers from 0 to 109 make each paragraph findable on its own, so a test can tell a lost
    // paragraph from one printed twice. The Chinese words in each of them bring a second face into
    // lines that are otherwise Latin.
    return TestEnv::cachedPythonFixture(QStringLiteral("pdf-engine-letter-v2.docx"), QStringLiteral(
        "import sys, docx\n"
        "d = docx.Document()\n"
        "d.add_paragraph('Opening words of a long letter.')\n"
        "for i in range(110):\n"
        "    d.add_paragraph('Paragraph %d tells the reader about the quarterly figures, 季度数字, and more.' % i)\n"
        "d.save(sys.argv[1])\n"));
}

// Sheets: an empty one first, then one of `rows` rows, then a short one.
QString workbook(int rows, const QString& wideText = QString())
{
    // QString::arg() replaces a percent sign followed by digits and leaves Python's own '%d' and
    // '% r' alone. `wideText` lands between single quotes as it is, so it must hold no quote or
    // backslash; when empty, the `if` is false and the extra row is left out. The file name
    // carries the row count and the length of the text, not the text, so two wide texts of the
    // same length would ask for the same name.
    return TestEnv::cachedPythonFixture(QStringLiteral("pdf-engine-book-%1-%2.xlsx").arg(rows).arg(wideText.size()), QStringLiteral(
        "import sys, openpyxl\n"
        "wb = openpyxl.Workbook()\n"
        "wb.active.title = 'Empty'\n"
        "ws = wb.create_sheet('Ledger')\n"
        "for r in range(%1):\n"
        "    ws.append(['Row%d' % r, r * 3, '行%d' % r])\n"
        "if '%2':\n"
        "    ws.append(['%2', 'short'])\n"
        "wb.create_sheet('Notes').append(['Closing', 'note'])\n"
        "wb.save(sys.argv[1])\n").arg(rows).arg(wideText));
}

// A workbook as offices keep them: dates, times and percentages by custom
// formats, numbers with binary noise, a name with its phonetic reading, a
// block of formatted and merged cells without values below the figures, and
// a hidden sheet.
QString ledgerWithFormats()
{
    // Twelve data rows follow the header, so the values end in row 13, while the fill runs from
    // row 20 to row 2999 over columns A to H. Row i holds 15 March plus i days, 15:30 plus i
    // minutes, 25% plus i and 719.68 plus i, the last with its binary noise. The phonetic reading
    // is put in by rewriting the shared strings inside the zip package, after openpyxl has saved
    // the workbook under a temporary name.
    return TestEnv::cachedPythonFixture(QStringLiteral("pdf-engine-formats-v1.xlsx"), QStringLiteral(
        "import sys, datetime, zipfile, shutil, openpyxl\n"
        "from openpyxl.styles import PatternFill\n"
        "wb = openpyxl.Workbook()\n"
        "ws = wb.active\n"
        "ws.title = 'Figures'\n"
        "ws.append(['Item', 'Booked', 'At', 'Share', 'Amount'])\n"
        "for i in range(12):\n"
        "    ws.append(['豊田' if i == 0 else 'Item%d' % i, datetime.date(2024, 3, 15 + i), datetime.time(15, 30 + i),\n"
        "               0.25 + i / 100, 719.6799999999999 + i])\n"
        "    ws.cell(ws.max_row, 2).number_format = 'yyyy-mm-dd'\n"
        "    ws.cell(ws.max_row, 3).number_format = 'hh:mm'\n"
        "    ws.cell(ws.max_row, 4).number_format = '0%'\n"
        "fill = PatternFill('solid', fgColor='FFFFCC')\n"
        "for r in range(20, 3000):\n"
        "    for c in range(1, 9):\n"
        "        ws.cell(r, c).fill = fill\n"
        "ws.merge_cells('B25:H2900')\n"
        "secret = wb.create_sheet('Secret')\n"
        "secret.append(['SecretWords'])\n"
        "secret.sheet_state = 'hidden'\n"
        "wb.save(sys.argv[1] + '.tmp')\n"
        "with zipfile.ZipFile(sys.argv[1] + '.tmp') as src, zipfile.ZipFile(sys.argv[1], 'w') as dst:\n"
        "    for item in src.infolist():\n"
        "        data = src.read(item.filename)\n"
        "        if item.filename == 'xl/sharedStrings.xml':\n"
        "            data = data.replace('<t>豊田</t>'.encode(),\n"
        "                '<t>豊田</t><rPh sb=\"0\" eb=\"2\"><t>トヨタ</t></rPh>'.encode())\n"
        "        dst.writestr(item, data)\n"));
}

// A deck LibreOffice writes from a flat presentation of these automatic
// styles and pages.
QString deckFromFlatPresentation(const QString& key, const QString& styles, const QString& pages)
{
    // Writes the flat XML, has LibreOffice turn it into a pptx and copies the outcome to the path
    // the fixture helper hands in. The lambda returns false when the source cannot be written, the
    // conversion gives nothing or the copy fails.
    return TestEnv::cachedFixture(key, [&](const QString& path) {
        // Both texts go in with one arg() call, which replaces the two marks in a single pass.
        // With two chained calls a percent mark inside `styles` could be taken for a place to
        // fill.
        const QString fodp = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
            "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
            "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.3\" "
            "office:mimetype=\"application/vnd.oasis.opendocument.presentation\">"
            "<office:automatic-styles>%1</office:automatic-styles><office:body><office:presentation>%2"
            "</office:presentation></office:body></office:document>").arg(styles, pages);
        // The folder and all in it go away when the lambda returns, so the converted deck has to
        // be copied out before that. QFile::copy() does not overwrite, so `path` must not exist
        // yet.
        QTemporaryDir work;
        const QString source = work.filePath(QStringLiteral("deck.fodp"));
        if (!TestFiles::write(source, fodp.toUtf8()))
            return false;
        const QString converted = TestEnv::convertWithLibreOffice(source, QStringLiteral("pptx"), work.path());
        return !converted.isEmpty() && QFile::copy(converted, path);
    });
}

// `slides` slides of `shapes` text frames each; the first frame holds two
// runs side by side.
QString deck(int slides, int shapes)
{
    // Builds the XML of all pages as one string. Slides count from 1 and shapes from 0, so with
    // two shapes a slide holds "Big", "Tail" and its number in the first frame and "Shape1" in the
    // second.
    QString pages;
    for (int s = 1; s <= slides; ++s) {
        pages += QStringLiteral("<draw:page draw:name=\"S%1\">").arg(s);
        for (int k = 0; k < shapes; ++k) {
            // The span's style T1 is defined below as 28 point bold, so "Big" in the default size
            // and "Tail" in the large one are two runs of one paragraph.
            const QString text = k == 0 ? QStringLiteral("<text:p>Big<text:span text:style-name=\"T1\">Tail</text:span> %1</text:p>").arg(s)
                                        : QStringLiteral("<text:p>Shape%1</text:p>").arg(k);
            // Twenty frames stand in a row, 1.2 cm apart, and the rows are 0.55 cm apart; `k / 20`
            // is an integer division on purpose of the row number. Shape 499 is in column 19 of
            // row 24, at x = 1 + 19 * 1.2 = 23.8 cm and y = 1 + 24 * 0.55 = 14.2 cm, still on a
            // slide of 28 x 15.75 cm. The frames are 6 cm wide and so overlap their neighbours: a
            // deck with many shapes suits counts and page bounds, not a check for overlapping
            // lines.
            pages += QStringLiteral("<draw:frame svg:x=\"%1cm\" svg:y=\"%2cm\" svg:width=\"6cm\" svg:height=\"0.6cm\">"
                                    "<draw:text-box>%3</draw:text-box></draw:frame>")
                         .arg(1 + (k % 20) * 1.2).arg(1 + (k / 20) * 0.55).arg(text);
        }
        pages += QStringLiteral("</draw:page>");
    }
    // The name holds both counts, since they alone decide what the deck contains.
    return deckFromFlatPresentation(
        QStringLiteral("pdf-engine-deck-v2-%1-%2.pptx").arg(slides).arg(shapes),
        QStringLiteral("<style:style style:name=\"T1\" style:family=\"text\">"
                       "<style:text-properties fo:font-size=\"28pt\" fo:font-weight=\"bold\"/></style:style>"),
        pages);
}

// A slide with narrow text boxes: one whose long text LibreOffice shrinks
// to fit (normAutofit), a box right below it, and one with wide inner
// padding (bodyPr insets).
QString fittedDeck()
{
    // The order of the frames matters: textKeepsToItsNarrowBoxes() takes the shrunk box as shape 0
    // and the padded narrow one as shape 2. The shrunk box covers 1 to 6 cm from the top and the
    // box below starts at 7 cm, so text that is not scaled down would run towards it. Heights do
    // not grow with the text in either style; otherwise the boxes would stretch and nothing would
    // need to fit.
    return deckFromFlatPresentation(QStringLiteral("pdf-engine-fitted-v1.pptx"), QStringLiteral(
        "<style:style style:name=\"fit\" style:family=\"graphic\"><style:graphic-properties draw:fill=\"none\" "
        "draw:stroke=\"none\" draw:fit-to-size=\"shrink-to-fit\" style:shrink-to-fit=\"true\" "
        "draw:auto-grow-height=\"false\"/></style:style>"
        "<style:style style:name=\"pad\" style:family=\"graphic\"><style:graphic-properties draw:fill=\"none\" "
        "draw:stroke=\"none\" draw:auto-grow-height=\"false\" fo:padding-left=\"1cm\" fo:padding-top=\"0.8cm\"/>"
        "</style:style><style:style style:name=\"big\" style:family=\"paragraph\"><style:text-properties "
        "fo:font-size=\"28pt\"/></style:style>"), QStringLiteral(
        "<draw:page draw:name=\"S1\">"
        "<draw:frame draw:style-name=\"fit\" svg:x=\"1cm\" svg:y=\"1cm\" svg:width=\"6cm\" svg:height=\"5cm\">"
        "<draw:text-box><text:p text:style-name=\"big\">Shrunk text: this long paragraph cannot fit, so "
        "LibreOffice scales it down to the box 中文也缩小</text:p><text:p text:style-name=\"big\">Another "
        "paragraph that also needs room in the same small box</text:p></draw:text-box></draw:frame>"
        "<draw:frame draw:style-name=\"pad\" svg:x=\"1cm\" svg:y=\"7cm\" svg:width=\"6cm\" svg:height=\"3cm\">"
        "<draw:text-box><text:p>Below the fitted box</text:p></draw:text-box></draw:frame>"
        "<draw:frame draw:style-name=\"pad\" svg:x=\"9cm\" svg:y=\"1cm\" svg:width=\"5cm\" svg:height=\"9cm\">"
        "<draw:text-box><text:p>Padded narrow box whose text wraps 在窄框里换行</text:p></draw:text-box>"
        "</draw:frame></draw:page>"));
}

// Hidden entries are listed as well, so a temporary file whose name starts with a dot cannot slip
// past the tests that look for leftovers.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Names the engine in the data tables, so that one test body can run over all three through
// convertWith().
enum class Engine { Word, PowerPoint, Excel };

// Runs the chosen engine with its default options and an empty last argument. A fresh engine is
// made for each call, so nothing carries over from one conversion to the next.
OfficeConvertResult convertWith(Engine engine, const QString& input, const QString& output)
{
    // There is no default branch, which lets the compiler warn when a new engine is added to the
    // enum and not here. The return after the switch is for a value outside the enum.
    switch (engine) {
    case Engine::Word: return DocxToPdfEngine().convert(input, output, {}, {});
    case Engine::PowerPoint: return PptxToPdfEngine().convert(input, output, {}, {});
    case Engine::Excel: return XlsxToPdfEngine().convert(input, output, {}, {});
    }
    return {};
}

// Lines that need shaping or more than one face, each with the script it
// needs a font for (none: the fonts every machine of ours has).
struct ScriptLine {
    // A plain C string because qInfo() prints it with %s; it points to a literal and so stays
    // valid for the whole run.
    const char* name;
    QString text;
    // Script_Unknown stands for "no check needed" and takes the default branch of
    // fontInstalledFor().
    QChar::Script needs;
};

// The one list behind both sides of the comparison: scriptsDocument() writes these lines and
// shapedTextReadsBackAsWritten() expects them, in this order. A line added here is pasted into
// Python and XML source as it stands, so it must hold no double quote, backslash, ampersand or
// angle bracket.
const QList<ScriptLine>& scriptLines()
{
    // Built on the first call and kept, so the reference returned stays valid. The accents are
    // written as a letter plus a combining mark; the reader may give back the composed letter,
    // which is why the tests normalize both sides.
    static const QList<ScriptLine> lines{
        {"Arabic, joined letters and the lam-alef ligature", QStringLiteral("مرحبا بالعالم لا"), QChar::Script_Unknown},
        {"Hebrew with points", QStringLiteral("שָׁלוֹם עולם"), QChar::Script_Unknown},
        {"combining accents", QStringLiteral("e\u0301te\u0301 n\u0303"), QChar::Script_Unknown},
        {"Chinese and Latin", QStringLiteral("中文English混排 123 测试"), QChar::Script_Unknown},
        {"Thai", QStringLiteral("ภาษาไทย น้ำ กำลัง"), QChar::Script_Thai},
        {"Devanagari", QStringLiteral("हिन्दी क्षत्रिय"), QChar::Script_Devanagari},
    };
    return lines;
}

// Asks the font database, which needs the application object that QTEST_MAIN creates. A script
// without a case of its own counts as installed, so a new line that needs another font also needs
// a case here, or its test would expect text the machine cannot draw.
bool fontInstalledFor(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Thai: return !QFontDatabase::families(QFontDatabase::Thai).isEmpty();
    case QChar::Script_Devanagari: return !QFontDatabase::families(QFontDatabase::Devanagari).isEmpty();
    default: return true;
    }
}

// One paragraph, cell or text frame per script line.
QString scriptsDocument(Engine engine)
{
    // The lines become a Python list literal: each in double quotes, joined by commas and put in
    // brackets.
    QStringList quoted;
    for (const ScriptLine& line : scriptLines())
        quoted << QLatin1Char('"') + line.text + QLatin1Char('"');
    const QString texts = QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']');
    // Word and Excel share one script that differs in how the document is made and in what `add`
    // does with a text: a new paragraph, or a new row with a single cell.
    if (engine != Engine::PowerPoint) {
        const bool word = engine == Engine::Word;
        // Both variants must end in a newline, because the script puts its `for` directly behind
        // them.
        const QString document = word ? QStringLiteral("import docx\nd = docx.Document()\nadd = d.add_paragraph\n")
                                      : QStringLiteral("import openpyxl\nd = openpyxl.Workbook()\n"
                                                       "add = lambda text: d.active.append([text])\n");
        // The workbook is named "scripts-lines" since "pdf-engine-scripts-v1.xlsx" is already the
        // name of the one-row workbook in cellsOfManyScriptsReadBackInOrder(); the same name for
        // two contents would mix them up.
        return TestEnv::cachedPythonFixture(
            word ? QStringLiteral("pdf-engine-scripts-v1.docx") : QStringLiteral("pdf-engine-scripts-lines-v1.xlsx"),
            QStringLiteral("import sys\n%1for text in %2:\n    add(text)\nd.save(sys.argv[1])\n").arg(document, texts));
    }
    // The frames stand 2 cm apart and are 1.5 cm high, so the six lines start at 1, 3, 5, 7, 9 and
    // 11 cm and do not touch. All begin at x = 1 cm, which the test relies on when it compares the
    // lines' left edges.
    QString frames;
    for (qsizetype i = 0; i < scriptLines().size(); ++i)
        frames += QStringLiteral("<draw:frame svg:x=\"1cm\" svg:y=\"%1cm\" svg:width=\"20cm\" svg:height=\"1.5cm\">"
                                 "<draw:text-box><text:p>%2</text:p></draw:text-box></draw:frame>")
                      .arg(1 + 2 * i).arg(scriptLines()[i].text);
    return deckFromFlatPresentation(QStringLiteral("pdf-engine-scripts-v1.pptx"), QString(),
                                    QStringLiteral("<draw:page draw:name=\"S1\">%1</draw:page>").arg(frames));
}

} // namespace

// Lets QTest keep the enum and the options in its data tables, where values are stored as
// QVariant. The macro specializes a Qt template and so has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Engine)
Q_DECLARE_METATYPE(DocxToPdfOptions)

class TestOfficePdfEngines : public QObject {
    Q_OBJECT

private slots:
    // Makes the fixtures that many tests share before the first of them runs. If one cannot be
    // made, Qt Test runs none of the test functions, so a missing tool shows up once here and not
    // as a row of unrelated failures.
    void initTestCase()
    {
        QVERIFY(!longLetter().isEmpty());
        QVERIFY(!OfficeFixtures::docx().isEmpty());
        QVERIFY(!OfficeFixtures::xlsx().isEmpty());
        QVERIFY(!OfficeFixtures::pptx().isEmpty());
    }

    // The four margins of the second row all differ, so an engine that mixed up left and right, or
    // top and bottom, would put the first word at 100 or 60 instead of 40 or 30. The last row
    // clears the page size but keeps the default margins.
    void wordPagesStartAtTheMargins_data()
    {
        QTest::addColumn<DocxToPdfOptions>("options");
        QTest::addColumn<QSizeF>("page");
        DocxToPdfOptions a4;
        QTest::newRow("the job's A4 with 72-point margins") << a4 << QSizeF(595, 842);
        DocxToPdfOptions letter;
        letter.pageWidth = 612;
        letter.pageHeight = 792;
        letter.marginLeft = 40;
        letter.marginRight = 100;
        letter.marginTop = 30;
        letter.marginBottom = 60;
        QTest::newRow("Letter with uneven margins") << letter << QSizeF(612, 792);
        DocxToPdfOptions unsized;
        unsized.pageWidth = unsized.pageHeight = 0;
        QTest::newRow("no page size means A4") << unsized << QSizeF(595, 842);
    }

    // Converts the long letter and checks page size, the place of the first word and the
    // completeness of the text. Each paragraph is counted together with the word after its number,
    // so "Paragraph 1 tells" is not also found in "Paragraph 11 tells".
    void wordPagesStartAtTheMargins()
    {
        QFETCH(DocxToPdfOptions, options);
        QFETCH(QSizeF, page);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("letter.pdf"));
        const OfficeConvertResult result = DocxToPdfEngine().convert(longLetter(), pdf, options, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const PdfFacts facts = pdfFacts(pdf);
        QVERIFY(facts.read);
        // With a single page the checks on breaks between pages would prove nothing.
        QVERIFY2(facts.pages.size() >= 3, "the letter runs over several pages");
        for (const QSizeF& size : facts.pages) {
            QVERIFY(qAbs(size.width() - page.width()) < 1);
            QVERIFY(qAbs(size.height() - page.height()) < 1);
        }
        QCOMPARE(facts.firstWord, QStringLiteral("Opening"));
        // The first word shows the left and the top margin; two points of play leave room for the
        // space a glyph has inside its box.
        QVERIFY2(qAbs(facts.firstWordAt.x() - options.marginLeft) <= 2, qPrintable(QString::number(facts.firstWordAt.x())));
        QVERIFY2(qAbs(facts.firstWordAt.y() - options.marginTop) <= 2, qPrintable(QString::number(facts.firstWordAt.y())));
        QCOMPARE(facts.outside, QStringList());
        // Every paragraph once, in order, and no page number the letter
        // never asked for.
        for (int i = 0; i < 110; ++i)
            QCOMPARE(facts.text.count(QStringLiteral("Paragraph %1 tells").arg(i)), 1);
        // A line made of digits alone would be a page number, as the letter's own lines carry
        // words next to their numbers.
        const QStringList lines = facts.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines)
            QVERIFY2(!QRegularExpression(QStringLiteral("^\\s*\\d+\\s*$")).match(line).hasMatch(), qPrintable(line));
    }

    // The bar: nearly every word LibreOffice puts into its PDF of the same
    // file, Chinese and Latin text and tables alike.
    void keepsTheWordsLibreOfficePrints_data()
    {
        // The rows differ in what can get lost: plain text, list numbers that the file does not
        // hold as text, and placeholder texts whose place comes from another part of the deck.
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<QString>("source");
        QTest::newRow("Word") << Engine::Word << OfficeFixtures::docx();
        QTest::newRow("Word, a numbered list on three levels") << Engine::Word << OfficeFixtures::numberedListDocx();
        QTest::newRow("PowerPoint") << Engine::PowerPoint << OfficeFixtures::pptx();
        QTest::newRow("PowerPoint, placeholders from layout and master")
            << Engine::PowerPoint << OfficeFixtures::inheritedDeck();
        QTest::newRow("Excel") << Engine::Excel << OfficeFixtures::xlsx();
    }

    // Converts the same file twice, with the engine and with LibreOffice, and compares the words
    // of the two PDFs. LibreOffice's print is the measure, so no list of expected words has to be
    // kept for each fixture.
    void keepsTheWordsLibreOfficePrints()
    {
        QFETCH(Engine, engine);
        QFETCH(QString, source);
        QTemporaryDir out;
        const QString ours = out.filePath(QStringLiteral("ours.pdf"));
        const OfficeConvertResult result = convertWith(engine, source, ours);
        QVERIFY2(result.success, qPrintable(result.message));
        // The result must name the very path asked for, since a caller opens the file by it.
        QCOMPARE(result.outputPath, ours);
        // LibreOffice writes into a subfolder of its own, so its PDF cannot meet ours.
        const QString theirs = TestEnv::convertWithLibreOffice(source, QStringLiteral("pdf"), out.filePath(QStringLiteral("lo")));
        QVERIFY(!theirs.isEmpty());
        // The two shares catch different faults: the first drops when words are missing, the
        // second also when all are there but read in another order, for example a table read by
        // columns. The order gets a little more play, 0.95 against 0.97. A failed probe gives -1
        // and fails both.
        const double kept = wordsKept(ours, theirs);
        QVERIFY2(kept >= 0.97, qPrintable(QString::number(kept)));
        const double inOrder = wordsKeptInOrder(ours, theirs);
        QVERIFY2(inOrder >= 0.95, qPrintable(QString::number(inOrder)));
        QCOMPARE(pdfFacts(ours).outside, QStringList());
    }

    // A deck whose placeholders state nothing of their own prints each
    // placeholder's text inside the box its layout (or master) gives it, in
    // the master's white on the master's dark background; a slide with its
    // own background keeps it, and the hidden slide is left out.
    void slidesPrintWhatLayoutAndMasterGive()
    {
        // One probe gathers everything about the deck and the checks below read its report. It
        // looks up the words of a phrase over the whole page, so a phrase must share no word with
        // other text on its page; otherwise that text would be measured against the wrong box.
        const QString source = OfficeFixtures::inheritedDeck();
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("deck.pdf"));
        QVERIFY(PptxToPdfEngine().convert(source, pdf, {}, {}).success);
        // Each entry of `boxes` is a page counted from 0, a phrase and a box as x, y, width and
        // height in points; a word may stick out of it by one point. `spans` keeps the top and
        // bottom edge of each phrase. The background is read from one pixel close to the top left
        // corner, at 20 dpi, where these slides have no text.
        const auto probe = probeWithPython(pdf, QStringLiteral(
            "boxes = json.loads(sys.argv[2])\n"
            "report = {'pages': len(doc), 'outside': [], 'missing': [], 'colors': [], 'backgrounds': [], 'spans': {}}\n"
            "for page_number, phrase, box in boxes:\n"
            "    page = doc[page_number]\n"
            "    words = [w for w in page.get_text('words') if w[4] in phrase.split()]\n"
            "    if len(words) < len(phrase.split()):\n"
            "        report['missing'].append(phrase)\n"
            "    x0, y0, x1, y1 = box[0], box[1], box[0] + box[2], box[1] + box[3]\n"
            "    if words:\n"
            "        report['spans'][phrase] = [min(w[1] for w in words), max(w[3] for w in words)]\n"
            "    for w in words:\n"
            "        if w[0] < x0 - 1 or w[1] < y0 - 1 or w[2] > x1 + 1 or w[3] > y1 + 1:\n"
            "            report['outside'].append('%s at %.0f,%.0f' % (w[4], w[0], w[1]))\n"
            "for page in doc:\n"
            "    pix = page.get_pixmap(dpi=20)\n"
            "    report['backgrounds'].append('%02x%02x%02x' % pix.pixel(2, 2))\n"
            "    spans = [s for b in page.get_text('dict')['blocks'] for l in b.get('lines', []) for s in l['spans']]\n"
            "    report['colors'].append(sorted({'%06x' % s['color'] for s in spans if s['text'].strip()}))\n"
            "report['text'] = '\\n'.join(page.get_text() for page in doc)\n"
            "print(json.dumps(report))\n"),
            {QStringLiteral(
                "[[0, \"Quarterly Review Opening\", [60, 110, 600, 90]],"
                " [0, \"Prepared by the planning office\", [110, 220, 500, 90]],"
                " [1, \"Revenue grew this year\", [40, 20, 640, 70]],"
                " [1, \"Sales rose in every region North led with new stores\", [60, 120, 600, 240]],"
                " [2, \"Plans for next year\", [40, 20, 640, 70]],"
                " [2, \"Open three offices Hire twelve engineers\", [60, 120, 600, 240]]]")});
        // A Python error in the probe ends here with its own message; the report would otherwise
        // be an empty object, and the two empty-list checks below would pass on it.
        QVERIFY2(probe.ok(), probe.standardError.constData());
        const QJsonObject report = QJsonDocument::fromJson(probe.standardOutput).object();
        QCOMPARE(report.value(QLatin1String("pages")).toInt(), 3);
        QCOMPARE(report.value(QLatin1String("missing")).toArray(), QJsonArray());
        QCOMPARE(report.value(QLatin1String("outside")).toArray(), QJsonArray());
        QVERIFY(!report.value(QLatin1String("text")).toString().contains(QLatin1String("Hidden")));
        // The first two slides show the master's background, the third its own.
        QCOMPARE(report.value(QLatin1String("backgrounds")).toArray(),
                 (QJsonArray{QStringLiteral("1b2a49"), QStringLiteral("1b2a49"), QStringLiteral("3a5f0b")}));
        const QJsonArray colors = report.value(QLatin1String("colors")).toArray();
        // The colours of a page are a sorted list without duplicates, so a single entry means that
        // all visible text of the title slide is white. On the third page yellow comes before
        // white because "ffff00" sorts before "ffffff".
        QCOMPARE(colors.at(0).toArray(), QJsonArray{QStringLiteral("ffffff")});
        QCOMPARE(colors.at(2).toArray(), (QJsonArray{QStringLiteral("ffff00"), QStringLiteral("ffffff")}));
        // The title slide's title sits at the bottom of its box, the other
        // titles in the middle of the master's, as the layout and master
        // anchor them; the body text starts at the top.
        const QJsonObject spans = report.value(QLatin1String("spans")).toObject();
        // The title's box runs from 110 to 110 + 90 = 200, so the lower edge of the words has to
        // lie below 200 - 3.6 - 10 = 186.4. Text set at the top or in the middle of the box would
        // end well above that.
        const QJsonArray bottomTitle = spans.value(QLatin1String("Quarterly Review Opening")).toArray();
        QVERIFY2(bottomTitle.at(1).toDouble() > 200 - 3.6 - 10, qPrintable(QString::number(bottomTitle.at(1).toDouble())));
        const QJsonArray middleTitle = spans.value(QLatin1String("Revenue grew this year")).toArray();
        // The master's title box starts at 20 and is 70 high, so its middle is at 20 + 35 = 55.
        const double middle = (middleTitle.at(0).toDouble() + middleTitle.at(1).toDouble()) / 2;
        QVERIFY2(qAbs(middle - 55) < 6, qPrintable(QString::number(middle)));
        const QJsonArray body = spans.value(QLatin1String("Sales rose in every region North led with new stores")).toArray();
        // The body box starts at 120; its first line has to begin within 20 points of that, which
        // text centred in a box 240 high would not.
        QVERIFY2(body.at(0).toDouble() < 120 + 20, qPrintable(QString::number(body.at(0).toDouble())));
    }

    // The page counts follow from the rows: 24 rows fill the first page, so the second row of the
    // table takes one page for the ledger and one for "Notes", and the 25th row opens another. For
    // 10,000 rows, 9976 are left after the first page; rounded up, they need (9976 + 25) / 26 =
    // 384 more, which with the first page and "Notes" makes 386.
    void sheetsTakeOnlyThePagesTheyFill_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // A sheet's first page holds 24 rows, every further page 26;
        // "Notes" takes its own page.
        QTest::newRow("one page") << 3 << 2;
        QTest::newRow("the rows end right at the break") << 24 << 2;
        QTest::newRow("one row more") << 25 << 3;
        QTest::newRow("10,000 rows") << 10000 << 1 + (10000 - 24 + 25) / 26 + 1;
    }

    // Checks the page count at and around a break, and that the last row and the last sheet are
    // still there.
    void sheetsTakeOnlyThePagesTheyFill()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("book.pdf"));
        const OfficeConvertResult result = XlsxToPdfEngine().convert(workbook(rows), pdf, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const PdfFacts facts = pdfFacts(pdf);
        // A failed comparison leaves the test at once, so the next line can take the first page
        // without asking whether there is one. The expected 842 x 595 is A4 on its side.
        QCOMPARE(facts.pages.size(), pages);
        QVERIFY(qAbs(facts.pages.first().width() - 842) < 1 && qAbs(facts.pages.first().height() - 595) < 1);
        // The empty first sheet leaves no blank page: the ledger's title
        // opens the PDF, at the margins.
        QCOMPARE(facts.firstWord, QStringLiteral("Ledger"));
        // The left margin of a sheet is 36 points.
        QVERIFY(qAbs(facts.firstWordAt.x() - 36) < 3);
        // The last row is looked up in its Latin and in its Chinese column, so a table cut off at
        // the end or on the right is noticed.
        QVERIFY(facts.text.contains(QStringLiteral("Row%1").arg(rows - 1)));
        QVERIFY(facts.text.contains(QStringLiteral("行%1").arg(rows - 1)));
        // "note" is the last cell of the last sheet, so nothing may be printed after it.
        QVERIFY(facts.text.trimmed().endsWith(QStringLiteral("note")));
        QCOMPARE(facts.outside, QStringList());
    }

    // Cells print as Excel shows them, the printed range ends with the
    // values, and a hidden sheet is not printed: one page, as LibreOffice
    // prints it, with its words in its order.
    void sheetsPrintAsExcelShowsThem()
    {
        // Every value checked here comes from the first or the last data row of the fixture, so
        // both ends of the printed range are covered.
        const QString source = ledgerWithFormats();
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString ours = out.filePath(QStringLiteral("ours.pdf"));
        QVERIFY(XlsxToPdfEngine().convert(source, ours, {}, {}).success);
        const PdfFacts facts = pdfFacts(ours);
        // The 13 rows with values fit the 24 of a first page. If the filled and merged cells below
        // counted, the sheet would run on to row 2999 and take over a hundred pages.
        QCOMPARE(facts.pages.size(), 1);
        // The first four values belong to row 0 of the data and the last four to row 11: 15 + 11 =
        // 26 March, 15:30 + 11 minutes = 15:41, 25% + 11% = 36% and 719.68 + 11 = 730.68.
        for (const char* shown : {"2024-03-15", "15:30", "25%", "719.68", "2024-03-26", "15:41", "36%", "730.68"})
            QVERIFY2(facts.text.contains(QLatin1String(shown)), shown);
        // Each of these is what a cell holds but Excel does not show: the amount with its noise,
        // 45366 as the serial number of 15 March 2024, the phonetic reading of the name, and the
        // words of the hidden sheet.
        for (const QString& absent : {QStringLiteral("719.679"), QStringLiteral("45366"), QStringLiteral("トヨタ"),
                                      QStringLiteral("SecretWords")})
            QVERIFY2(!facts.text.contains(absent), qPrintable(absent));
        QVERIFY(facts.text.contains(QStringLiteral("豊田")));
        const QString theirs = TestEnv::convertWithLibreOffice(source, QStringLiteral("pdf"), out.filePath(QStringLiteral("lo")));
        QVERIFY(!theirs.isEmpty());
        const double inOrder = wordsKeptInOrder(ours, theirs);
        QVERIFY2(inOrder >= 0.95, qPrintable(QString::number(inOrder)));
    }

    // The wide text stands in column A of an extra row with "short" beside it, so one page shows a
    // cell that must be cut next to cells that must not.
    void cellTextIsElidedOnlyWhenTooWide()
    {
        const QString wide = QStringLiteral("Averyveryverylongcellvaluethatcannotfitinthewidthofonecolumnofthegrid");
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("book.pdf"));
        QVERIFY(XlsxToPdfEngine().convert(workbook(2, wide), pdf, {}, {}).success);
        const PdfFacts facts = pdfFacts(pdf);
        // Three signs of a cut cell together: the whole text is gone, its beginning is still
        // there, and an ellipsis stands in the PDF.
        QVERIFY(!facts.text.contains(wide));
        QVERIFY(facts.text.contains(QStringLiteral("Averyvery")));
        QVERIFY(facts.text.contains(QChar(0x2026)));
        // The newline is part of what is searched for: a whole cell ends its line right after its
        // last letter, while a cut one would have the ellipsis there.
        for (const QString& whole : {QStringLiteral("Row0"), QStringLiteral("Row1"), QStringLiteral("short"),
                                     QStringLiteral("行1")})
            QVERIFY2(facts.text.contains(whole + QLatin1Char('\n')), qPrintable(whole));
        QCOMPARE(facts.outside, QStringList());
    }

    // Cells of many scripts read back whole and in order, Chinese in the
    // CJK face and Latin in the Latin one, also within one cell; text that
    // needs shaping (combining marks, right-to-left) still prints.
    void cellsOfManyScriptsReadBackInOrder()
    {
        // The first five cells can be compared line by line; the last two, with combining marks
        // and right-to-left letters, stand at the end because a reader may join their lines.
        const QStringList cells{QStringLiteral("Ελληνικά"), QStringLiteral("Русский"), QStringLiteral("日本語かなカナ"),
                                QStringLiteral("한국어"), QStringLiteral("第3行 total"), QStringLiteral("e\u0301te\u0301"),
                                QStringLiteral("שלום")};
        // The cells become a Python list literal in single quotes, so none of them may hold such a
        // quote.
        const QString book = TestEnv::cachedPythonFixture(QStringLiteral("pdf-engine-scripts-v1.xlsx"), QStringLiteral(
            "import sys, openpyxl\n"
            "wb = openpyxl.Workbook()\n"
            "wb.active.append(%1)\n"
            "wb.save(sys.argv[1])\n").arg(QStringLiteral("['") + cells.join(QStringLiteral("', '")) + QStringLiteral("']")));
        QVERIFY(!book.isEmpty());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("book.pdf"));
        QVERIFY(XlsxToPdfEngine().convert(book, pdf, {}, {}).success);
        // Reports the text in composed form and, for each span, its text, font name and left edge.
        // A change of face starts a new span, which is how the checks below see where the engine
        // switched fonts inside a cell.
        const auto probe = probeWithPython(pdf, QStringLiteral(
            "spans = [s for b in doc[0].get_text('dict')['blocks'] for l in b.get('lines', []) for s in l['spans']]\n"
            "print(json.dumps({'text': unicodedata.normalize('NFC', doc[0].get_text()),\n"
            "                  'spans': [[s['text'], s['font'], s['bbox'][0]] for s in spans]}))\n"));
        QVERIFY2(probe.ok(), probe.standardError.constData());
        const QJsonObject json = QJsonDocument::fromJson(probe.standardOutput).object();
        const QStringList lines = json.value(QLatin1String("text")).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The sheet's title, openpyxl's default "Sheet", is printed above the cells and so is the
        // first line read back.
        QStringList expected{QStringLiteral("Sheet")};
        for (const QString& cell : cells)
            expected << cell.normalized(QString::NormalizationForm_C);
        // (A reader may join the right-to-left cell to its neighbour's line.)
        QCOMPARE(lines.join(QString()), expected.join(QString()));
        QCOMPARE(lines.mid(0, 6), expected.mid(0, 6));
        // In "第3行 total" the first character has to come from the CJK face and the "3" after it
        // from the Latin one. Spans with other texts are passed over.
        for (const QJsonValue& value : json.value(QLatin1String("spans")).toArray()) {
            const QJsonArray span = value.toArray();
            const QString text = span.at(0).toString();
            const bool cjkFace = span.at(1).toString().contains(QLatin1String("CJK"));
            // 38 is the sheet's left margin of 36 plus the 2 points of padding.
            if (text == u"Ελληνικά")
                QVERIFY2(qAbs(span.at(2).toDouble() - 38) < 1, "the first cell starts 2 points inside its frame");
            if (text == u"第" || text == u"日本語かなカナ")
                QVERIFY2(cjkFace, qPrintable(text));
            if (text.startsWith(u"3") || text == u"Русский")
                QVERIFY2(!cjkFace, qPrintable(text));
        }
    }

    // Text that Qt shapes (joined Arabic letters and their ligatures, marks
    // placed on their letters) or draws from two faces reads back from the
    // PDF of every engine as it was written, each line once and in order,
    // right-to-left lines in their logical order.
    void shapedTextReadsBackAsWritten_data()
    {
        QTest::addColumn<Engine>("engine");
        QTest::newRow("Word") << Engine::Word;
        QTest::newRow("PowerPoint") << Engine::PowerPoint;
        QTest::newRow("Excel") << Engine::Excel;
    }

    // Builds one document per engine from the shared lines, converts it and compares what the PDF
    // reads back with the same lines. Lines whose script has no font on the machine are left out
    // on both sides.
    void shapedTextReadsBackAsWritten()
    {
        QFETCH(Engine, engine);
        const QString source = scriptsDocument(engine);
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("scripts.pdf"));
        QVERIFY(convertWith(engine, source, pdf).success);
        // `spread` is the distance between the leftmost and the rightmost start of a line. The
        // title "Sheet", which only the workbook prints, is kept out of both lists so that the
        // three engines can be held to the same expectation. With no line at all, max() raises an
        // error and the probe counts as failed.
        const auto probe = probeWithPython(pdf, QStringLiteral(
            "lines = [l for b in doc[0].get_text('dict')['blocks'] for l in b.get('lines', [])]\n"
            "starts = [l['bbox'][0] for l in lines if l['spans'][0]['text'] != 'Sheet']\n"
            "print(json.dumps({'repaired': doc.is_repaired, 'spread': max(starts) - min(starts),\n"
            "                  'lines': [unicodedata.normalize('NFC', l)"
            " for l in doc[0].get_text().split('\\n') if l.strip() and l != 'Sheet']}))\n"));
        QVERIFY2(probe.ok(), probe.standardError.constData());
        const QJsonObject json = QJsonDocument::fromJson(probe.standardOutput).object();
        // Longer maps move the objects after them: the offsets still hold.
        QVERIFY(!json.value(QLatin1String("repaired")).toBool(true));
        // A script no installed font has prints as empty boxes, whose text
        // is lost (no glyph of its own to map back).
        QStringList expected;
        for (const ScriptLine& line : scriptLines()) {
            if (fontInstalledFor(line.needs))
                expected << line.text.normalized(QString::NormalizationForm_C);
            else
                qInfo("%s: no font for it on this machine", line.name);
        }
        // Matches a line of nothing but replacement characters and spaces, the trace that empty
        // boxes leave. If a font is installed and the line still comes out as boxes, it is dropped
        // here, and the comparison fails because the line is expected.
        static const QRegularExpression boxesOnly(QStringLiteral("^[\\x{FFFD} ]*$"));
        QStringList lines;
        for (const QJsonValue& line : json.value(QLatin1String("lines")).toArray()) {
            if (!boxesOnly.match(line.toString()).hasMatch())
                lines << line.toString();
        }
        QCOMPARE(lines, expected);
        // Each in a left-to-right paragraph, frame or cell: all start at
        // its left edge.
        QVERIFY2(json.value(QLatin1String("spread")).toDouble(99) < 1, probe.standardOutput.constData());
    }

    // Characters beyond the first plane (mathematical letters, emoji) copy
    // out of the PDF of every engine: its text maps reach them.
    void supplementaryCharactersCanBeCopied_data()
    {
        QTest::addColumn<Engine>("engine");
        QTest::newRow("Word") << Engine::Word;
        QTest::newRow("PowerPoint") << Engine::PowerPoint;
        QTest::newRow("Excel") << Engine::Excel;
    }

    // Writes one line with such characters into a document for the engine and looks for it in the
    // PDF's text as another program extracts it.
    void supplementaryCharactersCanBeCopied()
    {
        QFETCH(Engine, engine);
        // Without a font that has the glyphs there is nothing to map back to a character, so the
        // test is skipped unless both families are installed.
        const QStringList families = QFontDatabase::families();
        if (!families.contains(QStringLiteral("DejaVu Math TeX Gyre")) || !families.contains(QStringLiteral("DejaVu Sans")))
            QSKIP("no font on this machine draws these characters");
        // In a QString each of these characters takes two UTF-16 units, a surrogate pair, so a
        // text map that handles one unit at a time would lose them.
        const QString line = QStringLiteral("Letters 𝐀𝐁𝐂 and 😀 here");
        QString source;
        if (engine == Engine::PowerPoint) {
            source = deckFromFlatPresentation(QStringLiteral("pdf-engine-supplementary-v1.pptx"), QString(),
                QStringLiteral("<draw:page draw:name=\"S1\"><draw:frame svg:x=\"1cm\" svg:y=\"1cm\" svg:width=\"20cm\" "
                               "svg:height=\"2cm\"><draw:text-box><text:p>%1</text:p></draw:text-box></draw:frame>"
                               "</draw:page>").arg(line));
        } else {
            const bool word = engine == Engine::Word;
            // One script serves both formats and goes by the ending of the path it gets, so the
            // fixture's name must keep its extension.
            source = TestEnv::cachedPythonFixture(
                QStringLiteral("pdf-engine-supplementary-v1.%1").arg(word ? QStringLiteral("docx") : QStringLiteral("xlsx")),
                QStringLiteral("import sys, docx, openpyxl\n"
                               "if sys.argv[1].endswith('.docx'):\n"
                               "    d = docx.Document(); d.add_paragraph('%1')\n"
                               "else:\n"
                               "    d = openpyxl.Workbook(); d.active.append(['%1'])\n"
                               "d.save(sys.argv[1])\n").arg(line));
        }
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("supplementary.pdf"));
        QVERIFY(convertWith(engine, source, pdf).success);
        // Poppler's pdftotext reads the maps here, not PyMuPDF; the "-" sends the text to standard
        // output.
        const auto text = TestEnv::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.ok());
        // Line ends and repeated spaces are folded into one space, so the line is found wherever
        // the extracted text breaks.
        const QString copied = QString::fromUtf8(text.standardOutput).simplified();
        QVERIFY2(copied.contains(line), qPrintable(copied));
        QVERIFY2(!probeWithPython(pdf, QStringLiteral("print(doc.is_repaired)")).standardOutput.contains("True"),
                 "the maps that grew keep the file's offsets");
    }

    // What an engine cannot draw (a metafile picture, a chart, a sheet's
    // drawing) is noted on a successful result; a document that holds none
    // of them gets no note.
    void contentThatIsNotDrawnIsNoted_data()
    {
        // Each engine has one file with something it cannot draw and one without, so a note that
        // is missing and a note that is given for nothing both fail.
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("noted");
        QTest::newRow("Word, an EMF picture") << Engine::Word << OfficeFixtures::metafilePictureDocx() << true;
        QTest::newRow("Word, a PNG picture") << Engine::Word << OfficeFixtures::docx() << false;
        QTest::newRow("PowerPoint, a chart frame") << Engine::PowerPoint << OfficeFixtures::chartDeck() << true;
        QTest::newRow("PowerPoint, a table") << Engine::PowerPoint << OfficeFixtures::pptx() << false;
        QTest::newRow("Excel, a chart sheet") << Engine::Excel << OfficeFixtures::chartSheetXlsx() << true;
        QTest::newRow("Excel, cells only") << Engine::Excel << OfficeFixtures::xlsx() << false;
    }

    // The conversion has to succeed in all rows; the note is extra information and not an error.
    void contentThatIsNotDrawnIsNoted()
    {
        QFETCH(Engine, engine);
        QFETCH(QString, source);
        QFETCH(bool, noted);
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("out.pdf"));
        // Qt Test fails a test when an announced message does not come, so this line also demands
        // that the engine logs the warning. It has to stand before the conversion.
        if (noted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not drawn: ")));
        const OfficeConvertResult result = convertWith(engine, source, pdf);
        QVERIFY2(result.success, qPrintable(result.message));
        // The text is compared in full because it is what the user gets to read; without such
        // content the note must be empty.
        QCOMPARE(result.notice, noted ? QStringLiteral("部分内容未能绘制（WMF/EMF 图片、图表或绘图）") : QString());
        // A picture that is left out must not take the text behind it along.
        if (engine == Engine::Word && noted)
            QVERIFY(pdfFacts(pdf).text.contains(QLatin1String("Text after the picture.")));
    }

    // A limit of 0 means no limit, and one larger than the deck changes nothing.
    void slidePagesFollowTheDeckAndTheLimit_data()
    {
        QTest::addColumn<int>("maxSlides");
        QTest::addColumn<int>("pages");
        QTest::newRow("all slides") << 0 << 3;
        QTest::newRow("the first two") << 2 << 2;
        QTest::newRow("a limit past the end") << 9 << 3;
    }

    // Uses a deck of three slides with two frames each.
    void slidePagesFollowTheDeckAndTheLimit()
    {
        QFETCH(int, maxSlides);
        QFETCH(int, pages);
        PptxToPdfOptions options;
        options.maxSlides = maxSlides;
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("deck.pdf"));
        QVERIFY(PptxToPdfEngine().convert(deck(3, 2), pdf, options, {}).success);
        const PdfFacts facts = pdfFacts(pdf);
        QCOMPARE(facts.pages.size(), pages);
        // LibreOffice writes its 28 x 15.75 cm slide size into the deck.
        for (const QSizeF& size : facts.pages)
            QVERIFY2(qAbs(size.width() - 793.7) < 1 && qAbs(size.height() - 446.5) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // "Shape1" stands once on each slide, and with two frames there is no "Shape10" to be
        // counted along, so its count equals the number of printed pages.
        QCOMPARE(facts.text.count(QStringLiteral("Shape1")), pages);
        QCOMPARE(facts.outside, QStringList());
    }

    // Runs are measured on the writer: a small run and a large bold one
    // follow each other on one line without overlapping.
    void runsOfALineFollowEachOther()
    {
        // One slide with one frame, whose paragraph holds the small "Big" and the bold "Tail". The
        // probe prints four numbers on one line: the right edge of the first run, then the left
        // edge, font size and box height of the second. If a run is missing, next() raises an
        // error and the probe fails.
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("deck.pdf"));
        QVERIFY(PptxToPdfEngine().convert(deck(1, 1), pdf, {}, {}).success);
        const auto probe = probeWithPython(pdf, QStringLiteral(
            "spans = [s for b in doc[0].get_text('dict')['blocks'] for l in b.get('lines', [])"
            " for s in l['spans']]\n"
            "big = next(s for s in spans if s['text'].startswith('Big'))\n"
            "tail = next(s for s in spans if s['text'].startswith('Tail'))\n"
            "print(big['bbox'][2], tail['bbox'][0], tail['size'], tail['bbox'][3] - tail['bbox'][1])\n"));
        QVERIFY2(probe.ok(), probe.standardError.constData());
        const QList<QByteArray> values = probe.standardOutput.trimmed().split(' ');
        QCOMPARE(values.size(), 4);
        // Half a point of overlap is allowed, for rounding and for glyphs that reach slightly past
        // their advance.
        QVERIFY2(values[0].toDouble() <= values[1].toDouble() + 0.5, probe.standardOutput.constData());
        // 28 points is the size that the deck's style T1 gives this run.
        QVERIFY2(qAbs(values[2].toDouble() - 28) < 0.5, probe.standardOutput.constData());
        // Not cut to a screen-sized line: the box holds the glyphs' height.
        QVERIFY2(values[3].toDouble() >= 28, probe.standardOutput.constData());
    }

    // A slide table prints every cell's text on the table's own page, each
    // word inside the frame the deck gives the table.
    void slideTableTextStaysInItsFrame()
    {
        // Reads the deck with the engines' own parser to learn where the table is and which words
        // it holds, then looks for these words in the PDF.
        const QString source = OfficeFixtures::pptx();
        PptxPresentation deck;
        QVERIFY(parsePptx(source, PptxReaderVariant::Positioned, deck));
        // Stays -1 while no table is found. The slide's index serves as the page number below,
        // which holds as long as every slide before it is printed.
        int page = -1;
        QRectF frame;
        QStringList cellTexts;
        // The search ends with the first slide that has a table. `frame` keeps one rectangle, so
        // that slide should hold a single table.
        for (qsizetype i = 0; i < deck.slides.size() && page < 0; ++i)
            for (const PptxShape& shape : deck.slides[i].shapes)
                if (!shape.table.rows.isEmpty()) {
                    page = int(i);
                    frame = shape.rect;
                    for (const PptxTableRow& row : shape.table.rows)
                        for (const PptxTableCell& cell : row.cells)
                            for (const PptxParagraph& paragraph : cell.paragraphs)
                                for (const PptxRun& run : paragraph.runs)
                                    cellTexts << run.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                }
        QVERIFY(page >= 0);
        // Six cells of two words each; another number would mean that the fixture or the parser
        // has changed and the check below covers something else.
        QCOMPARE(cellTexts.size(), 12); // T00 ... T21 and their words

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("deck.pdf"));
        QVERIFY(PptxToPdfEngine().convert(source, pdf, {}, {}).success);
        // The page arrives as sys.argv[2] and the frame's left, top, right and bottom edges as
        // sys.argv[3] to sys.argv[6]. For each word of the page one line is printed, the word and
        // 1 or 0 for inside or outside, with half a point of play.
        const auto probe = probeWithPython(pdf, QStringLiteral(
            "x0, y0, x1, y1 = map(float, sys.argv[3:7])\n"
            "for w in doc[int(sys.argv[2])].get_text('words'):\n"
            "    inside = w[0] >= x0 - 0.5 and w[1] >= y0 - 0.5 and w[2] <= x1 + 0.5 and w[3] <= y1 + 0.5\n"
            "    print(w[4], int(inside))\n"),
            {QString::number(page), QString::number(frame.left()), QString::number(frame.top()),
             QString::number(frame.right()), QString::number(frame.bottom())});
        QVERIFY2(probe.ok(), probe.standardError.constData());
        // Keyed by the word, so a word that stands twice on the page keeps the answer of its last
        // place.
        QMap<QString, bool> printed;
        for (const QByteArray& line : probe.standardOutput.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Leaves out the empty piece after the last newline.
            if (fields.size() == 2)
                printed.insert(QString::fromUtf8(fields[0]), fields[1] == "1");
        }
        // Asks first whether the word is there and then whether it is inside: value() gives false
        // for an unknown word, and the two faults should not look alike.
        for (const QString& text : cellTexts) {
            QVERIFY2(printed.contains(text), qPrintable(text + " missing: " + probe.standardOutput));
            QVERIFY2(printed.value(text), qPrintable(text + " outside the table's frame"));
        }
    }

    // Text that LibreOffice shrank to fit its box prints at the shrunk size
    // and stays in the box, so no line runs into the box below; padding
    // moves the text in. No two lines of the page overlap.
    void textKeepsToItsNarrowBoxes()
    {
        // The deck is parsed to get the boxes, the font scale and the insets that the PDF is then
        // measured against.
        const QString source = fittedDeck();
        QVERIFY(!source.isEmpty());
        PptxPresentation deck;
        QVERIFY(parsePptx(source, PptxReaderVariant::Positioned, deck));
        QCOMPARE(deck.slides.size(), 1);
        QCOMPARE(deck.slides[0].shapes.size(), 3);
        // The references point into `deck`, which must stay unchanged and alive until the end of
        // the test.
        const PptxShape& fitted = deck.slides[0].shapes[0];
        const PptxShape& padded = deck.slides[0].shapes[2];
        // Makes sure that LibreOffice really shrank the text; at full size the checks on the
        // fitted box would show nothing.
        QVERIFY2(fitted.textBody.fontScale < 0.9, qPrintable(QString::number(fitted.textBody.fontScale)));
        // 1 cm of padding is 72 / 2.54 = 28.35 points.
        QVERIFY(qAbs(padded.textBody.insets.left() - 28.35) < 0.5);

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("deck.pdf"));
        QVERIFY(PptxToPdfEngine().convert(source, pdf, {}, {}).success);
        // Prints one record per text line, the word "line", the four edges, the largest font size
        // and the text, and an "overlap" record for each pair of lines whose boxes share more than
        // half a point in both directions. Starting at i + 1 compares each pair once.
        const auto probe = probeWithPython(pdf, QStringLiteral(
            "page = doc[0]\n"
            "lines = [(fitz.Rect(l['bbox']), ''.join(s['text'] for s in l['spans']), max(s['size'] for s in l['spans']))\n"
            "         for b in page.get_text('dict')['blocks'] for l in b.get('lines', [])]\n"
            "for i, (a, t, size) in enumerate(lines):\n"
            "    print('line %.2f %.2f %.2f %.2f %.2f %s' % (a.x0, a.y0, a.x1, a.y1, size, t))\n"
            "    for b, u, _ in lines[i + 1:]:\n"
            "        inter = a & b\n"
            "        if not inter.is_empty and inter.width > 0.5 and inter.height > 0.5:\n"
            "            print('overlap', t, '|', u)\n"));
        QVERIFY2(probe.ok(), probe.standardError.constData());
        const QString report = QString::fromUtf8(probe.standardOutput);
        // Has to come before the loop below, which takes each record for a "line" record and reads
        // its fields by position.
        QVERIFY2(!report.contains(QStringLiteral("overlap ")), qPrintable(report));
        const QRectF fittedBox = fitted.rect;
        bool sawFitted = false, sawPadded = false;
        for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char(' '));
            const QRectF box(QPointF(f[1].toDouble(), f[2].toDouble()), QPointF(f[3].toDouble(), f[4].toDouble()));
            // A line belongs to the box that holds its centre, so a line that sticks out a little
            // is still assigned to its box and then fails on the edge.
            if (fittedBox.contains(box.center())) {
                sawFitted = true;
                // The deck asks for 28 points; at a scale of 0.5, for example, the line would have
                // to be 14 points high in type.
                QVERIFY2(qAbs(f[5].toDouble() - 28 * fitted.textBody.fontScale) < 0.6, qPrintable(line));
                QVERIFY2(box.bottom() <= fittedBox.bottom() + 2, qPrintable(line));
            }
            if (padded.rect.contains(box.center())) {
                sawPadded = true;
                // The text has to start inside the padding, one point of play included, at the
                // left and at the top.
                QVERIFY2(box.left() >= padded.rect.left() + padded.textBody.insets.left() - 1, qPrintable(line));
                QVERIFY2(box.top() >= padded.rect.top() + padded.textBody.insets.top() - 1, qPrintable(line));
            }
        }
        // Text printed outside both boxes would skip all checks in the loop; the two flags turn
        // that into a failure.
        QVERIFY(sawFitted && sawPadded);
    }

    // Many frames on one slide must neither spill onto a second page nor get lost: the last shape,
    // number 499, has to be in the text.
    void aSlideOfFiveHundredShapes()
    {
        const QString source = deck(1, 500);
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("deck.pdf"));
        QVERIFY(PptxToPdfEngine().convert(source, pdf, {}, {}).success);
        const PdfFacts facts = pdfFacts(pdf);
        QCOMPARE(facts.pages.size(), 1);
        QVERIFY(facts.text.contains(QStringLiteral("Shape499")));
        QCOMPARE(facts.outside, QStringList());
    }

    // Only a whole PDF counts: a folder at the output path, or input that
    // does not read, fails and leaves the old file and the folder as they
    // were, without a temporary file.
    void onlyAWholePdfIsSuccess_data()
    {
        // The messages are those a user sees and are compared word for word. In each row one thing
        // is wrong, the output path or the input.
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<bool>("goodInput");
        QTest::addColumn<bool>("folderAtOutput");
        QTest::addColumn<QString>("message");
        QTest::newRow("Word, folder in the way") << Engine::Word << true << true << "无法生成 PDF 文件";
        QTest::newRow("PowerPoint, folder in the way") << Engine::PowerPoint << true << true << "无法生成 PDF";
        QTest::newRow("Excel, folder in the way") << Engine::Excel << true << true << "无法生成 PDF";
        QTest::newRow("Word, damaged package") << Engine::Word << false << false << "无法解析 DOCX 文件";
        QTest::newRow("PowerPoint, damaged package") << Engine::PowerPoint << false << false << "无法解析 PPTX 文件";
        QTest::newRow("Excel, damaged package") << Engine::Excel << false << false << "无法解析 XLSX 文件";
    }

    // Tries a conversion that cannot succeed and then compares the output folder with what was
    // there before.
    void onlyAWholePdfIsSuccess()
    {
        QFETCH(Engine, engine);
        QFETCH(bool, goodInput);
        QFETCH(bool, folderAtOutput);
        QFETCH(QString, message);
        const QString fixture = engine == Engine::Word ? OfficeFixtures::docx()
            : engine == Engine::PowerPoint                 ? OfficeFixtures::pptx()
                                                           : OfficeFixtures::xlsx();
        QTemporaryDir in;
        // The input has no extension, so an engine has to go by the content.
        const QString input = in.filePath(QStringLiteral("input"));
        const QByteArray bytes = TestFiles::bytes(fixture);
        // A zip package keeps its directory of entries at the end, so the first half of the file
        // can no longer be opened as one.
        QVERIFY(TestFiles::write(input, goodInput ? bytes : bytes.left(bytes.size() / 2)));
        QTemporaryDir out;
        const QString output = out.filePath(QStringLiteral("result.pdf"));
        // The folder in the way is given a subfolder, which shows afterwards that it was neither
        // emptied nor replaced.
        if (folderAtOutput)
            QVERIFY(QDir().mkpath(output + QStringLiteral("/inside")));
        else
            QVERIFY(TestFiles::write(output, "an older conversion"));
        const OfficeConvertResult result = convertWith(engine, input, output);
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        // Exactly one entry may be left next to the output; folderEntries() would also list a
        // hidden temporary file.
        QCOMPARE(folderEntries(out.path()), QStringList{QStringLiteral("result.pdf")});
        if (folderAtOutput)
            QCOMPARE(folderEntries(output), QStringList{QStringLiteral("inside")});
        else
            QCOMPARE(TestFiles::bytes(output), QByteArray("an older conversion"));
    }

    // The counterpart of the failing runs: on success the old content gives way to a file that
    // starts with the PDF signature, and again nothing else stays in the folder.
    void aGoodRunReplacesTheOldFile()
    {
        QTemporaryDir out;
        const QString output = out.filePath(QStringLiteral("book.pdf"));
        QVERIFY(TestFiles::write(output, "an older conversion"));
        QVERIFY(XlsxToPdfEngine().convert(OfficeFixtures::xlsx(), output, {}, {}).success);
        QVERIFY(TestFiles::bytes(output).startsWith("%PDF"));
        QCOMPARE(folderEntries(out.path()), QStringList{QStringLiteral("book.pdf")});
    }
};

// Creates the application object that fonts and painting need and runs the test class. The class
// is declared in a .cpp file with Q_OBJECT, so the generated moc file has to be included after it.
QTEST_MAIN(TestOfficePdfEngines)
#include "test_office_pdf_engines.moc"
