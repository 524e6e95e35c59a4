// Word, Excel and PowerPoint to PDF through the job service: the real
// LibreOffice for one file of each kind and for the inputs users get wrong,
// a fake soffice for the failures and the stop, and the settings that leave
// LibreOffice out. No job leaves a process or a stray file behind.

#include "app/app_settings.h"
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "jobs/conversion_job_service.h"
#include "support/fake_programs.h"
#include "support/office_fixtures.h"
#include "support/test_files.h"
#include "support/pdf_fixtures.h"
#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;
using FakePrograms::EnvironmentGuard;

namespace {

// The tests compare the job's message with this text character by character, so a change to the
// Word engine's wording must be made here too. The same holds for the workbook text below, which
// ends the message when both engines fail on a cut Excel file.
const QString kWordUnreadable = QStringLiteral("无法解析 DOCX 文件");
const QString kBookUnreadable = QStringLiteral("无法解析 XLSX 文件");

// The script receives the wanted file path as sys.argv[1]. Success needs both a clean exit and a
// file at that path, so a script that ends normally without saving still counts as a failed
// fixture.
QString makeWithPython(const QString& key, const QString& code)
{
    return TestEnv::cachedFixture(key, [&](const QString& path) {
        return TestEnv::runPythonCode(code, {path}).ok() && QFileInfo::exists(path);
    });
}

// Tests search the finished PDF for the Latin heading and for the Chinese phrase. Keep both
// strings as they are, and keep the document short enough for one page, because the page count is
// compared as well.
QString wordFixture()
{
    return makeWithPython(QStringLiteral("office-pdf-report.docx"), QStringLiteral(
        "import sys, docx\n"
        "d = docx.Document()\n"
        "d.add_heading('Quarterly report', 1)\n"
        "d.add_paragraph('Sales grew in every region. 销售额增长。')\n"
        "d.save(sys.argv[1])\n"));
}

// "Travel" stands in the last row, so finding it in the PDF shows that the sheet was drawn down to
// its end.
QString excelFixture()
{
    return makeWithPython(QStringLiteral("office-pdf-budget.xlsx"), QStringLiteral(
        "import sys, openpyxl\n"
        "wb = openpyxl.Workbook()\n"
        "ws = wb.active\n"
        "ws.append(['Item', 'Amount'])\n"
        "ws.append(['Rent', 1250])\n"
        "ws.append(['Travel', 830])\n"
        "wb.save(sys.argv[1])\n"));
}

// LibreOffice writes the presentation from a flat ODF file, and the old Word
// file from the Word fixture.
QString convertedFixture(const QString& key, const QString& sourceName, const QByteArray& sourceText,
                         const QString& format)
{
    // With empty sourceText, sourceName is the path of a file that already exists. Otherwise it is
    // a bare file name, and the text is first written under it in the temporary folder, so
    // LibreOffice sees the right extension.
    return TestEnv::cachedFixture(key, [&](const QString& path) {
        QTemporaryDir dir;
        QString source = sourceName;
        if (!sourceText.isEmpty()) {
            source = dir.filePath(sourceName);
            // The file object lives in this inner block so that it is flushed and closed at the
            // brace, before LibreOffice reads the source. Comparing the written size catches a
            // partial write.
            QFile file(source);
            if (!file.open(QIODevice::WriteOnly) || file.write(sourceText) != sourceText.size())
                return false;
        }
        const QString produced = TestEnv::convertWithLibreOffice(source, format, dir.filePath(QStringLiteral("out")));
        // The result has to leave the temporary folder before the lambda returns, since
        // QTemporaryDir deletes its content on destruction. An empty name from the conversion
        // means failure and is not passed on to the rename.
        return !produced.isEmpty() && QFile::rename(produced, path);
    });
}

// The two slides carry different text, so a test can tell which of them reached the PDF: "Second
// slide" proves a full conversion, and "Roadmap slide" on a single page proves that the end page
// was obeyed.
QString powerPointFixture()
{
    return convertedFixture(QStringLiteral("office-pdf-deck.pptx"), QStringLiteral("deck.fodp"), QByteArray(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.2\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.presentation\"><office:body><office:presentation>"
        "<draw:page draw:name=\"S1\"><draw:frame svg:x=\"2cm\" svg:y=\"2cm\" svg:width=\"20cm\" svg:height=\"3cm\">"
        "<draw:text-box><text:p>Roadmap slide</text:p></draw:text-box></draw:frame></draw:page>"
        "<draw:page draw:name=\"S2\"><draw:frame svg:x=\"2cm\" svg:y=\"2cm\" svg:width=\"20cm\" svg:height=\"3cm\">"
        "<draw:text-box><text:p>Second slide</text:p></draw:text-box></draw:frame></draw:page>"
        "</office:presentation></office:body></office:document>\n"),
        QStringLiteral("pptx"));
}

QString oldWordFixture()
{
    const QString docx = wordFixture();
    // The Word fixture goes in as a path with no source text, so it is converted where it lies. A
    // missing Word fixture yields an empty string here instead of a LibreOffice run on an empty
    // name.
    return docx.isEmpty() ? QString()
                          : convertedFixture(QStringLiteral("office-pdf-report.doc"), docx, {}, QStringLiteral("doc"));
}

// The Word fixture as an ODF text that only opens with a password, saved so
// by LibreOffice.
QString protectedFixture()
{
    const QString docx = wordFixture();
    if (docx.isEmpty())
        return {};
    return TestEnv::cachedFixture(QStringLiteral("office-pdf-protected.odt"), [&](const QString& path) {
        return TestEnv::runPython(TestEnv::sourceDir() + QStringLiteral("/tests/support/save_with_password.py"),
                                  {docx, path, QStringLiteral("secret"), QStringLiteral("writer8")})
                   .ok()
            && QFileInfo::exists(path);
    });
}

// The dash sends the text to standard output instead of a file beside the PDF, which would
// otherwise show up as a stray entry in the output folder. A failed run gives an empty string, so
// a search for real text then fails.
QString pdfText(const QString& path)
{
    const TestEnv::ProcessOutput out = TestEnv::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    return out.ok() ? QString::fromUtf8(out.standardOutput) : QString();
}

// A PDF that cannot be opened gives -1, which matches no expected page count, so the comparison
// fails and shows that value.
int pdfPages(const QString& path)
{
    const TestEnv::ProcessOutput out = TestEnv::runPythonCode(
        QStringLiteral("import sys, fitz\nprint(fitz.open(sys.argv[1]).page_count)"), {path});
    return out.ok() ? out.standardOutput.trimmed().toInt() : -1;
}

// Processes whose command line names this test's temporary folder, where
// every LibreOffice run keeps its profile.
QStringList processesInTempFolder()
{
    QStringList found;
    const QByteArray temp = QDir::tempPath().toLocal8Bit();
    // /proc also lists folders that are not processes. Those with a name starting with a digit are
    // the process folders, and the check below keeps just these.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        // A process may end between the listing and this open. The open then fails and the entry
        // is skipped, which is right because that process is gone.
        if (entry.front().isDigit() && cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray line = cmdline.readAll();
            // Arguments in cmdline are separated by zero bytes. They become spaces here so that a
            // failed comparison prints a readable process number and command line.
            if (line.contains(temp))
                found << entry + QLatin1Char(' ') + QString::fromLocal8Bit(line).replace(QChar(0), QChar(' '));
        }
    }
    return found;
}

// QFile::copy refuses to overwrite, so a file left at the target is removed first. The result of
// the removal is ignored because a target that does not exist is the normal case.
bool copyTo(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Progress holds the percentages in the order the job reported them, repeats included, so tests
// can check the sequence as well as the last value.
struct JobRun {
    ConversionJobResult result;
    QList<int> progress;
};

// The call returns when the job has its result, so the tests can look at files and processes
// straight afterwards. keepGoing answers true to go on and false to stop. An endPage of 0 sets no
// limit: the two-slide deck then gives two pages, while 1 gives one.
JobRun runOfficeJob(int kind, const QString& input, const QString& outputDir,
                    const std::function<bool()>& keepGoing = {}, int endPage = 0)
{
    ConversionJobRequest request;
    request.type = kind;
    request.inputPath = input;
    request.outputDir = outputDir;
    request.endPage = endPage;
    JobRun run;
    // The progress callback writes into the local run by reference while runJob is still working,
    // and the result is stored in the same object once it returns.
    run.result = conversionJobService().runJob(request, [&](int percent) { run.progress << percent; }, keepGoing,
                                               nullptr, nullptr);
    return run;
}

} // namespace

// QtTest calls initTestCase once and init before each test function and data row. The inputs
// folder is shared by the rows and lasts as long as the test object, while outputs go to a fresh
// temporary folder per run. Keeping the two apart lets a test compare the full content of the
// output folder with what the job should have left.
class TestOfficeToPdfJob : public QObject {
    Q_OBJECT

    QTemporaryDir inputs;

    // Hidden entries are listed too, so a temporary file whose name starts with a dot counts as a
    // leftover. The dot and dot-dot entries are left out, which makes an untouched folder compare
    // equal to an empty list.
    QStringList outputFolderEntries(const QTemporaryDir& out) const
    {
        return QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/bin/soffice")), "LibreOffice is installed");
        // Building the fixtures here makes a missing Python module or a failed conversion show up
        // once, because QtTest skips the test functions when initTestCase fails. The old Word file
        // and the protected document are both made from the Word fixture.
        QVERIFY(!wordFixture().isEmpty());
        QVERIFY(!excelFixture().isEmpty());
        QVERIFY(!powerPointFixture().isEmpty());
        QVERIFY(!oldWordFixture().isEmpty());
        QVERIFY(!protectedFixture().isEmpty());
    }

    void init()
    {
        // Tests that turn LibreOffice off write this setting and do not reset it themselves.
        // Removing it before each row puts the default back, so the order of the tests does not
        // matter.
        appSettings().remove(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf));
        // A path set in the shell that starts the tests would otherwise replace the installed
        // LibreOffice in the tests that want the real one.
        qunsetenv("KALEMBRITE_SOFFICE");
    }

    void libreOfficeConvertsEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        // QtTest checks that each value has its column's declared type, so the kinds are cast to
        // int. Plain string literals are taken as UTF-8 and stored as QString, which is why the
        // Chinese name and text can stand here without a wrapper.
        QTest::newRow("Word, path with spaces and Chinese")
            << int(KalembriteKinds::WordToPdf) << wordFixture() << "季度 报告 final.docx" << 1 << "销售额增长";
        QTest::newRow("Excel") << int(KalembriteKinds::ExcelToPdf) << excelFixture() << "budget.xlsx" << 1 << "Travel";
        QTest::newRow("PowerPoint") << int(KalembriteKinds::PptToPdf) << powerPointFixture() << "deck.pptx" << 2
                                    << "Second slide";
        QTest::newRow("old Word file") << int(KalembriteKinds::WordToPdf) << oldWordFixture() << "legacy.doc" << 1
                                       << "Quarterly report";
        // LibreOffice goes by the content, not by the name.
        QTest::newRow("Word file named .xlsx") << int(KalembriteKinds::ExcelToPdf) << wordFixture() << "misnamed.xlsx"
                                               << 1 << "Quarterly report";
    }

    void libreOfficeConvertsEachKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(int, pages);
        QFETCH(QString, text);
        const QString folder = inputs.filePath(QStringLiteral("源 文件"));
        // The folder is shared by the rows. mkpath also succeeds when the folder is already there,
        // so no row depends on being the first.
        QDir().mkpath(folder);
        const QString input = folder + QLatin1Char('/') + name;
        QVERIFY(copyTo(fixture, input));
        QTemporaryDir out;
        const JobRun run = runOfficeJob(kind, input, out.path());
        QVERIFY2(run.result.success, qPrintable(run.result.message));
        // Just the last suffix is replaced, and the rest of the name, with its spaces and Chinese
        // characters, must survive. For the first row "季度 报告 final.docx" becomes "季度 报告
        // final.pdf".
        QCOMPARE(run.result.outputPath, out.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".pdf")));
        QCOMPARE(pdfPages(run.result.outputPath), pages);
        QVERIFY2(pdfText(run.result.outputPath).contains(text), qPrintable(pdfText(run.result.outputPath)));
        // The LibreOffice route reports exactly these three steps. A run that fell back to a
        // built-in engine would be likely to differ here, and the tests for those engines ask for
        // steady progress instead of fixed numbers.
        QCOMPARE(run.progress, (QList<int>{10, 90, 100}));
        QCOMPARE(outputFolderEntries(out), QStringList{QFileInfo(run.result.outputPath).fileName()});
        QCOMPARE(processesInTempFolder(), QStringList());
    }

    void inputsItCannotConvert_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // This column holds the start of the message, not the whole. For the rows where both
        // engines are asked it ends right after the label of the built-in engine.
        QTest::addColumn<QString>("message");
        const QByteArray docx = TestFiles::bytes(wordFixture());
        QVERIFY(!docx.isEmpty());
        // A package cut short: LibreOffice cannot load it, the built-in
        // engine is asked next.
        QTest::newRow("damaged Word package")
            << int(KalembriteKinds::WordToPdf) << "damaged.docx" << docx.left(docx.size() / 2)
            << "LibreOffice: LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）\n内置引擎: ";
        // LibreOffice asks nobody for the password and gives up at once.
        QTest::newRow("password-protected document")
            << int(KalembriteKinds::WordToPdf) << "protected.odt" << TestFiles::bytes(protectedFixture())
            << "LibreOffice: LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）\n内置引擎: ";
        // An empty file would come back as a blank page: it is said to be
        // empty before LibreOffice or a built-in engine is asked.
        QTest::newRow("empty Word file") << int(KalembriteKinds::WordToPdf) << "empty.docx" << QByteArray()
                                         << "文件为空（0 字节），无法转换";
        QTest::newRow("empty Excel file") << int(KalembriteKinds::ExcelToPdf) << "empty.xlsx" << QByteArray()
                                          << "文件为空（0 字节），无法转换";
    }

    void inputsItCannotConvert()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString input = inputs.filePath(name);
        QVERIFY(TestFiles::write(input, content));
        QTemporaryDir out;
        const JobRun run = runOfficeJob(kind, input, out.path());
        QVERIFY(!run.result.success);
        QVERIFY2(run.result.message.startsWith(message), qPrintable(run.result.message));
        // The start checked above ends with the built-in engine's label and this ending begins
        // with it, so both failures must be in the message, LibreOffice first. The protected .odt
        // gets the DOCX wording as well, because the job's kind picks the engine, not the file's
        // extension.
        if (kind == KalembriteKinds::WordToPdf && !content.isEmpty())
            QVERIFY(run.result.message.endsWith(QStringLiteral("\n内置引擎: ") + kWordUnreadable));
        // The flag says whether the run was meant to succeed, as the later test that passes its
        // success value shows. Here the progress belongs to a failed job.
        QVERIFY(TestFiles::isSteadyProgress(run.progress, false));
        QCOMPARE(outputFolderEntries(out), QStringList());
        QCOMPARE(processesInTempFolder(), QStringList());
    }

    // LibreOffice left out by the setting: the built-in engines write the
    // PDF; a PowerPoint job's end page limits the slides.
    void withoutLibreOfficeTheBuiltInEngineConverts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("endPage");
        // The tag is the prefix of the warning the job logs when it turns to the built-in engine.
        // It differs by kind, so it also shows that the right engine was chosen.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        QTest::newRow("Word") << int(KalembriteKinds::WordToPdf) << wordFixture() << 0 << "[runWordToPdf]" << 1
                              << "销售额增长";
        QTest::newRow("Excel") << int(KalembriteKinds::ExcelToPdf) << excelFixture() << 0 << "[runExcelToPdf]"
                               << 1 << "Travel";
        QTest::newRow("PowerPoint") << int(KalembriteKinds::PptToPdf) << powerPointFixture() << 0
                                    << "[runPptToPdf]" << 2 << "Second slide";
        QTest::newRow("PowerPoint up to page 1") << int(KalembriteKinds::PptToPdf) << powerPointFixture() << 1
                                                 << "[runPptToPdf]" << 1 << "Roadmap slide";
    }

    void withoutLibreOfficeTheBuiltInEngineConverts()
    {
        QFETCH(int, kind);
        QFETCH(QString, fixture);
        QFETCH(int, endPage);
        QFETCH(QString, tag);
        QFETCH(int, pages);
        QFETCH(QString, text);
        appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), false);
        // ignoreMessage is also a check: QtTest fails the test if the announced warning does not
        // appear. It has to be set up before the job runs.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(tag + QStringLiteral(" fallback to builtin engine")));
        QTemporaryDir out;
        const JobRun run = runOfficeJob(kind, fixture, out.path(), {}, endPage);
        QVERIFY2(run.result.success, qPrintable(run.result.message));
        // A successful job has an empty message unless something was left undrawn, so this also
        // states that the plain fixtures are drawn without a note.
        QCOMPARE(run.result.message, QString());
        QCOMPARE(pdfPages(run.result.outputPath), pages);
        QVERIFY2(pdfText(run.result.outputPath).contains(text), qPrintable(pdfText(run.result.outputPath)));
        QVERIFY(TestFiles::isSteadyProgress(run.progress, true));
        QCOMPARE(run.progress.last(), 100);
        QCOMPARE(outputFolderEntries(out), QStringList{QFileInfo(run.result.outputPath).fileName()});
    }

    // The built-in engines never call a PDF of blank pages a conversion of
    // a document that has text, such as a deck whose titles have no
    // position of their own. A document without text may print as a blank
    // page.
    void builtInEnginesShowWhatTheDocumentHolds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("success");
        // The text column has two meanings. For a success it is looked up in the PDF, and for a
        // failure it is the exact message of the job.
        QTest::addColumn<QString>("text");
        const QString drewNothing = QStringLiteral("内置引擎未能绘制文档中的任何文字或图片");
        QTest::newRow("deck with placed titles") << int(KalembriteKinds::PptToPdf) << "deck-placed" << true
                                                 << "Roadmap part 5";
        QTest::newRow("deck whose titles the engine cannot place") << int(KalembriteKinds::PptToPdf)
                                                                   << "deck-unplaced" << false << drewNothing;
        // Text the engine does draw is never taken for a blank page.
        QTest::newRow("Word file in the Strict namespace") << int(KalembriteKinds::WordToPdf) << "word-strict" << true
                                                           << "Strict quarterly report";
        // The expected text is empty, and contains() is true for an empty string. This row
        // therefore rests on the job's success and on the single file in the output folder.
        QTest::newRow("Word file without text") << int(KalembriteKinds::WordToPdf) << "word-empty" << true << "";
    }

    void builtInEnginesShowWhatTheDocumentHolds()
    {
        QFETCH(int, kind);
        QFETCH(QString, variant);
        QFETCH(bool, success);
        QFETCH(QString, text);
        // The script gets the full target path and the variant name, and the extension follows the
        // kind. With "deck-placed" the file is deck-placed.pptx, with "word-strict" it is
        // word-strict.docx.
        const QString input = inputs.filePath(variant + (kind == KalembriteKinds::PptToPdf ? QStringLiteral(".pptx")
                                                                                           : QStringLiteral(".docx")));
        QVERIFY(TestEnv::runPython(TestEnv::sourceDir() + QStringLiteral("/tests/support/make_unplaceable_office.py"),
                                   {input, variant})
                    .ok());
        appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), false);
        QTemporaryDir out;
        const JobRun run = runOfficeJob(kind, input, out.path());
        QCOMPARE(run.result.success, success);
        if (success) {
            QVERIFY2(pdfText(run.result.outputPath).contains(text), qPrintable(pdfText(run.result.outputPath)));
            QCOMPARE(outputFolderEntries(out), QStringList{QFileInfo(run.result.outputPath).fileName()});
        } else {
            // A refused blank result must leave nothing behind, so the message and the empty
            // folder are checked together.
            QCOMPARE(run.result.message, text);
            QCOMPARE(outputFolderEntries(out), QStringList());
        }
    }

    // What the built-in engine could not draw reaches the job's result as
    // the note of a successful job.
    void theBuiltInEngineNotesWhatItDidNotDraw()
    {
        appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), false);
        QTest::ignoreMessage(QtWarningMsg, "[runExcelToPdf] fallback to builtin engine");
        // The detailed warning, with the sheet named in brackets, goes to the log, while the user
        // gets the general note checked below. Both warnings must appear for the test to pass.
        QTest::ignoreMessage(QtWarningMsg, "[XlsxToPdf] Not drawn: drawing (Charts)");
        QTemporaryDir out;
        const JobRun run = runOfficeJob(int(KalembriteKinds::ExcelToPdf), OfficeFixtures::chartSheetXlsx(), out.path(),
                                        {}, 0);
        QVERIFY(run.result.success);
        // The message field serves successes as well as failures. Code that reads a result must
        // look at the success flag and not take a filled message for an error.
        QCOMPARE(run.result.message, QStringLiteral("部分内容未能绘制（WMF/EMF 图片、图表或绘图）"));
        QVERIFY(QFileInfo::exists(run.result.outputPath));
    }

    // LibreOffice absent (the path set for it names no program) or failing
    // (it exits with an error, or ends without writing anything): every
    // kind's built-in engine writes the PDF in place of the older one.
    void theBuiltInEngineStandsInForLibreOffice_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("libreOffice");
        // Each kind is combined with each way LibreOffice can be unusable, three times three,
        // which gives nine rows. A new kind needs one more line in this table and gets its three
        // rows from the loops.
        const struct {
            int kind;
            QString fixture;
            const char* tag;
            const char* text;
        } kinds[] = {
            {KalembriteKinds::WordToPdf, wordFixture(), "[runWordToPdf]", "销售额增长"},
            {KalembriteKinds::ExcelToPdf, excelFixture(), "[runExcelToPdf]", "Travel"},
            {KalembriteKinds::PptToPdf, powerPointFixture(), "[runPptToPdf]", "Second slide"},
        };
        for (const auto& kind : kinds) {
            for (const char* libreOffice : {"missing", "fail", "nothing"}) {
                // The row name is put together from the tag and the mode, for example
                // "[runWordToPdf] LibreOffice missing", so a failure names its combination.
                QTest::addRow("%s LibreOffice %s", kind.tag, libreOffice)
                    << kind.kind << kind.fixture << kind.tag << kind.text << libreOffice;
            }
        }
    }

    void theBuiltInEngineStandsInForLibreOffice()
    {
        QFETCH(int, kind);
        QFETCH(QString, fixture);
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(QString, libreOffice);
        QTemporaryDir work;
        EnvironmentGuard env;
        if (libreOffice == u"missing") {
            // The path lies in a temporary folder that was just created, so no program can exist
            // there. The warning below must quote this same path.
            const QString missing = work.filePath(QStringLiteral("LibreOffice/program/soffice"));
            env.set("KALEMBRITE_SOFFICE", missing);
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral(
                "[LibreOffice] KALEMBRITE_SOFFICE names no program, LibreOffice not used: ") + missing));
        } else {
            env.set("KALEMBRITE_SOFFICE", FakePrograms::fakeSoffice());
            env.set("FAKE_SOFFICE_MODE", libreOffice);
            // The two failures are reported differently. A run that ends without writing anything
            // is taken as a file LibreOffice could not open, while an exit with an error is
            // reported as no output file produced.
            const QString reason = libreOffice == u"nothing" ? QStringLiteral("LibreOffice 无法打开此文件")
                                                               : QStringLiteral("LibreOffice 未生成输出文件");
            // A pattern is used because more text may follow the reason. The tag has to be
            // escaped, since its square brackets would otherwise be read as a set of characters.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^%1 LibreOffice failed: %2")
                                                                      .arg(QRegularExpression::escape(tag), reason)));
        }
        QTest::ignoreMessage(QtWarningMsg, qPrintable(tag + QStringLiteral(" fallback to builtin engine")));
        QTemporaryDir out;
        const QString output = out.filePath(QFileInfo(fixture).completeBaseName() + QStringLiteral(".pdf"));
        // An older file waits under the name the job will use. The text check below proves that
        // its content was replaced, and the folder listing proves that the new PDF was not put
        // beside it under another name.
        QVERIFY(TestFiles::write(output, "an older conversion"));
        const JobRun run = runOfficeJob(kind, fixture, out.path());
        QVERIFY2(run.result.success, qPrintable(run.result.message));
        QCOMPARE(run.result.message, QString());
        QCOMPARE(run.result.outputPath, output);
        QVERIFY2(pdfText(output).contains(text), qPrintable(pdfText(output)));
        QVERIFY(TestFiles::isSteadyProgress(run.progress, true));
        QCOMPARE(run.progress.last(), 100);
        QCOMPARE(outputFolderEntries(out), QStringList{QFileInfo(output).fileName()});
    }

    // The built-in Word engine is no substitute for the binary .doc format. The job must say so
    // and tell the user what to do, instead of reporting a damaged file.
    void anOldWordFileWithoutLibreOfficeFails()
    {
        appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), false);
        QTemporaryDir out;
        const JobRun run = runOfficeJob(KalembriteKinds::WordToPdf, oldWordFixture(), out.path());
        QVERIFY(!run.result.success);
        QCOMPARE(run.result.message, QStringLiteral("老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 "
                                                     "LibreOffice，或在 Word 中另存为 .docx 后再转 PDF"));
        QCOMPARE(outputFolderEntries(out), QStringList());
    }

    // The built-in Word engine hears the batch's stop: a word of three
    // million letters ends at the stop with the stop's message and leaves
    // the output folder empty.
    void theBuiltInWordEngineStopsWithTheBatch()
    {
        appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), false);
        const QString input = inputs.filePath(QStringLiteral("long-word.docx"));
        // The package is written by hand with just the content types and the document part. The
        // single run of three million letters has no space at which a line could be broken, which
        // gives the engine long work inside one word.
        const TestEnv::ProcessOutput made = TestEnv::runPythonCode(
            QStringLiteral("import sys, zipfile\n"
                           "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                           "z.writestr('[Content_Types].xml', '<Types xmlns=\"http://schemas.openxmlformats.org/package/"
                           "2006/content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>')\n"
                           "z.writestr('word/document.xml', '<w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                           "wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>' + 'w' * 3000000 + '</w:t></w:r></w:p>"
                           "</w:body></w:document>')\n"
                           "z.close()\n"),
            {input});
        QVERIFY2(made.ok(), made.standardError.constData());
        QTemporaryDir out;
        // The counter makes the stop independent of timing. The first three questions are answered
        // with true, the fourth with false, and later ones stay false because the count keeps
        // rising.
        int asked = 0;
        // The job has reached the engine once the batch is asked a few times.
        const JobRun run = runOfficeJob(KalembriteKinds::WordToPdf, input, out.path(), [&] { return ++asked < 4; });
        QVERIFY(!run.result.success);
        // This wording belongs to a stop inside the built-in engine. A stop during the LibreOffice
        // run gives a different message, which the next test checks.
        QCOMPARE(run.result.message, QStringLiteral("用户已取消"));
        QCOMPARE(outputFolderEntries(out), QStringList());
    }

    void libreOfficeFailuresAndStop_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        // The columns after the name are mode, damaged, stop, success and message. Here the fake
        // delivers a PDF from an intact workbook, no stop comes, and the message stays empty.
        QTest::newRow("fake converts") << "pdf" << false << false << true << QString();
        QTest::newRow("LibreOffice fails, the built-in engine converts") << "fail" << false << false << true
                                                                          << QString();
        QTest::newRow("both engines fail, LibreOffice first")
            << "fail" << true << false << false
            << "LibreOffice: LibreOffice 未生成输出文件\n内置引擎: " + kBookUnreadable;
        // A stop ends LibreOffice, and the built-in engine does not start.
        QTest::newRow("stopped") << "hang" << false << true << false << "LibreOffice 转换已取消";
    }

    void libreOfficeFailuresAndStop()
    {
        QFETCH(QString, mode);
        QFETCH(bool, damaged);
        QFETCH(bool, stop);
        QFETCH(bool, success);
        QFETCH(QString, message);
        QTemporaryDir work;
        EnvironmentGuard env;
        env.set("KALEMBRITE_SOFFICE", FakePrograms::fakeSoffice());
        env.set("FAKE_SOFFICE_MODE", mode);
        // The fake needs a real PDF to hand over, because the test recognises a success by the
        // %PDF at the start of the output.
        const QString pdf = work.filePath(QStringLiteral("one.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(1), pdf));
        env.set("FAKE_PDF", pdf);
        const QString pidFile = work.filePath(QStringLiteral("helper.pid"));
        env.set("FAKE_PID_FILE", pidFile);
        const bool libreOfficeFails = mode != u"pdf";
        // The expected warnings depend on the row. Mode "pdf" logs neither, "fail" logs the
        // LibreOffice failure and the fallback, and the stopped row logs the failure without a
        // fallback, since no second engine may start after a stop.
        if (libreOfficeFails && !stop)
            QTest::ignoreMessage(QtWarningMsg, "[runExcelToPdf] fallback to builtin engine");
        if (libreOfficeFails)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^\\[runExcelToPdf\\] LibreOffice failed:")));
        const QString input = work.filePath(QStringLiteral("budget.xlsx"));
        const QByteArray book = TestFiles::bytes(excelFixture());
        // An .xlsx file is a zip package with its directory at the end. Half of the bytes leave
        // that directory out, so the built-in engine cannot open the workbook either.
        QVERIFY(TestFiles::write(input, damaged ? book.left(book.size() / 2) : book));
        QTemporaryDir out;
        const QString output = out.filePath(QStringLiteral("budget.pdf"));
        QVERIFY(TestFiles::write(output, "an older conversion"));
        // In the stopped row the answer waits for the fake's process number. Once one is there the
        // lambda returns false, so the stop arrives while the process is running and not before it
        // started. In the other rows the answer is true at once.
        auto keepGoing = [&] { return !stop || FakePrograms::waitForPidFile(pidFile) == 0; };
        const JobRun run = runOfficeJob(KalembriteKinds::ExcelToPdf, input, out.path(), keepGoing);
        QCOMPARE(run.result.success, success);
        QCOMPARE(run.result.message, message);
        // The output path is filled in even when the conversion fails, because it was settled
        // before an engine was asked.
        QCOMPARE(run.result.outputPath, output);
        QVERIFY(TestFiles::isSteadyProgress(run.progress, success));
        // The older file does not start with %PDF. On success it must therefore have been
        // replaced, and on failure or stop it must not have become a PDF. The listing below shows
        // that a file of that name is still there.
        QCOMPARE(TestFiles::bytes(output).startsWith("%PDF"), success);
        QCOMPARE(outputFolderEntries(out), QStringList{QStringLiteral("budget.pdf")});
    }

    // The output name comes from the input's base name, so report.pdf converted into its own
    // folder would become report.pdf again and overwrite the source. The job has to refuse before
    // it does any work, which the empty output path and the empty progress list show.
    void outputThatWouldReplaceTheInputIsRefused()
    {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(TestFiles::write(input, "PK a Word file with the wrong name"));
        const JobRun run = runOfficeJob(KalembriteKinds::WordToPdf, input, dir.path());
        QVERIFY(!run.result.success);
        QCOMPARE(run.result.message, QStringLiteral("输入或输出路径无效"));
        QVERIFY(run.result.outputPath.isEmpty());
        QVERIFY(run.progress.isEmpty());
    }
};

// The macro supplies main with an application object and runs the private slots as tests. Because
// the class is declared in a .cpp file, its moc output has to be included below it.
QTEST_MAIN(TestOfficeToPdfJob)
#include "test_office_to_pdf_job.moc"
