// Nothing of the user's is lost by a job: what stood at the output name
// goes to the trash or keeps its place, a full disk or a stop leaves the old
// output whole and says why, no output is written through a link, and PDF
// to images names the files it wrote.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>

#include "app/app_settings.h"
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "conversion/i_converter.h"
#include "jobs/conversion_job_service.h"
#include "platform/fpdf/fpdf.h"
#include "support/image_fixtures.h"
#include "support/media_fixtures.h"
#include "support/office_fixtures.h"
#include "support/pdf_fixtures.h"
#include "support/test_files.h"

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Varnethert;
using KK = KalembriteKinds;

namespace {

class DataHomeGuard {
public:
    explicit DataHomeGuard(const QString& dataHome) : m_old(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    }
    ~DataHomeGuard() { qputenv("XDG_DATA_HOME", m_old); }

private:
    QByteArray m_old;
};

// A tmpfs of `bytes` at `mountPoint` while the guard lives.
class SmallDisk {
public:
    SmallDisk(const QString& mountPoint, int kilobytes) : m_point(QFile::encodeName(mountPoint))
    {
        QDir().mkpath(mountPoint);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = ::mount("tmpfs", m_point.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_point.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

    // Fills the disk but for `freeBytes`.
    bool fill(const QString& filler, qint64 freeBytes) const
    {
        QFile file(filler);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray chunk(4096, 'f');
        while (file.write(chunk) == chunk.size() && file.flush()) {
        }
        file.close();
        const qint64 full = QFileInfo(filler).size();
        return ::truncate(QFile::encodeName(filler).constData(), qMax<qint64>(0, full - freeBytes)) == 0;
    }

private:
    QByteArray m_point;
    bool m_mounted = false;
};

// Files of this process cannot grow past `bytes` while the guard lives: a
// write beyond fails with EFBIG instead of raising SIGXFSZ. The stand-in
// for a full disk where no tmpfs can be mounted.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    bool set() const { return m_set; }

private:
    rlimit m_old {};
    void (*m_signal)(int) = SIG_DFL;
    bool m_set = false;
};

struct Family {
    int kind;
    QString format;
    QString source;     // fixture path
    QString outputName; // the file the job writes for an input "NAME.ext"
    bool libreOffice = false;
};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

QStringList folderEntries(const QString& folder)
{
    QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

} // namespace

class TestOutputKeeping : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString pdf;
    QString bigPicture;
    QString plainPicture;

    ConversionJobRequest requestFor(const Family& family, const QString& input, const QString& outputDir) const
    {
        ConversionJobRequest request;
        request.type = family.kind;
        request.inputPath = input;
        request.outputDir = outputDir;
        request.outputFormat = family.format;
        return request;
    }

    // The input copied under `name` into `folder`.
    static QString placedInput(const Family& family, const QString& folder, const QString& name)
    {
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name + QLatin1Char('.') + QFileInfo(family.source).suffix();
        QFile::remove(path);
        return QFile::copy(family.source, path) ? path : QString();
    }

    Family familyNamed(const QString& name) const
    {
        if (name == QLatin1String("PDF to Word"))
            return {KK::PdfToWord, {}, pdf, QStringLiteral("年度经营报告.docx")};
        if (name == QLatin1String("PDF to images"))
            return {KK::PdfToImage, QStringLiteral("png"), pdf, QStringLiteral("年度经营报告_page001.png")};
        if (name == QLatin1String("Word to PDF"))
            return {KK::WordToPdf, {}, OfficeFixtures::docx(), QStringLiteral("年度经营报告.pdf")};
        if (name == QLatin1String("Word to PDF through LibreOffice"))
            return {KK::WordToPdf, {}, OfficeFixtures::docx(), QStringLiteral("年度经营报告.pdf"), true};
        if (name == QLatin1String("Excel to PDF"))
            return {KK::ExcelToPdf, {}, OfficeFixtures::xlsx(), QStringLiteral("年度经营报告.pdf")};
        if (name == QLatin1String("PowerPoint to PDF"))
            return {KK::PptToPdf, {}, OfficeFixtures::pptx(), QStringLiteral("年度经营报告.pdf")};
        if (name == QLatin1String("images to PDF"))
            return {KK::ImageToPdf, {}, bigPicture, QStringLiteral("年度经营报告.pdf")};
        if (name == QLatin1String("PDF compression"))
            return {KK::PdfCompress, {}, pdf, QStringLiteral("年度经营报告_compressed.pdf")};
        if (name == QLatin1String("image"))
            return {KK::ImageToImage, QStringLiteral("jpg"), bigPicture, QStringLiteral("年度经营报告.jpg")};
        // A plain picture that PNG compression would only make larger: the
        // output becomes a copy of the source.
        if (name == QLatin1String("image compression kept as its source"))
            return {KK::ImageCompress, QStringLiteral("png"), plainPicture,
                    QStringLiteral("年度经营报告_compressed.png")};
        if (name == QLatin1String("audio"))
            return {KK::AudioToAudio, QStringLiteral("mp3"), MediaFixtures::pcmWav(), QStringLiteral("年度经营报告.mp3")};
        if (name == QLatin1String("video"))
            return {KK::VideoToVideo, QStringLiteral("mkv"), MediaFixtures::h264AacMp4(), QStringLiteral("年度经营报告.mkv")};
        if (name == QLatin1String("video to GIF"))
            return {KK::VideoToGif, {}, MediaFixtures::h264AacMp4(), QStringLiteral("年度经营报告.gif")};
        return {};
    }

private slots:
    void initTestCase()
    {
        FPDF_InitLibrary();
        // The built-in Office engines, whatever is installed.
        appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), false);
        pdf = dir.filePath(QStringLiteral("three.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(3), pdf));
        bigPicture = dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(ImageFixtures::make(QStringLiteral("png"), bigPicture, 1200, 900));
        plainPicture = dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(ImageFixtures::make(QStringLiteral("png"), plainPicture, 300, 200));
    }

    void cleanupTestCase()
    {
        appSettings().remove(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf));
    }

    // The user's own 年度经营报告.docx beside 年度经营报告.pdf: after PDF to
    // Word its bytes are in the trash, or, with no trash, it stays and the
    // new output is "年度经营报告 (2).docx", which the job reports.
    void aFileAtTheOutputNameIsKept_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("trash");
        for (const char* name : {"PDF to Word", "PDF to images", "Word to PDF", "images to PDF", "image", "audio",
                                 "video to GIF", "image compression kept as its source"}) {
            QTest::addRow("%s, trash", name) << QString::fromLatin1(name) << true;
            QTest::addRow("%s, no trash", name) << QString::fromLatin1(name) << false;
        }
    }

    void aFileAtTheOutputNameIsKept()
    {
        QFETCH(QString, family);
        QFETCH(bool, trash);
        const Family job = familyNamed(family);
        QTemporaryDir scratch;
        QVERIFY(TestFiles::write(scratch.filePath(QStringLiteral("plain-file")), "x"));
        const QString dataHome = scratch.filePath(trash ? QStringLiteral("data") : QStringLiteral("plain-file/data"));
        const DataHomeGuard dataGuard(dataHome);
        const QString folder = scratch.filePath(QStringLiteral("documents"));
        const QString input = placedInput(job, folder, QStringLiteral("年度经营报告"));
        QVERIFY(!input.isEmpty());
        const QString standing = folder + QLatin1Char('/') + job.outputName;
        const QByteArray own("the user's own document, not made by this program");
        QVERIFY(TestFiles::write(standing, own));

        const ConversionJobResult result = conversionJobService().runJob(requestFor(job, input, folder), {}, {},
                                                                         nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        const QFileInfo standingInfo(standing);
        const QString numbered = folder + QLatin1Char('/') + standingInfo.completeBaseName() + QStringLiteral(" (2).")
            + standingInfo.suffix();
        const QStringList trashed = QDir(dataHome + QStringLiteral("/Trash/files")).entryList(QDir::Files);
        if (trash) {
            QCOMPARE(result.outputPath, standing);
            QCOMPARE(trashed, QStringList{job.outputName});
            QCOMPARE(TestFiles::bytes(dataHome + QStringLiteral("/Trash/files/") + job.outputName), own);
            QVERIFY(TestFiles::bytes(standing) != own);
            QVERIFY(!QFileInfo::exists(numbered));
        } else {
            QCOMPARE(result.outputPath, numbered);
            QCOMPARE(TestFiles::bytes(standing), own);
            QVERIFY(QFileInfo(numbered).size() > 0);
            QCOMPARE(trashed, QStringList());
        }
        if (job.kind == KK::ImageCompress)
            QCOMPARE(TestFiles::bytes(result.outputPath), TestFiles::bytes(input));
        QCOMPARE(TestFiles::hiddenTempFiles(folder), QStringList());
    }

    // The disk holding the output folder is full but for a few bytes (or,
    // the same to the writers, files may not grow past a kilobyte), with
    // the output of an earlier run in place: the job fails, says why, and
    // leaves the old output whole and no partial or temporary file.
    void aFullDiskKeepsTheOldOutput_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("tmpfs");
        QTest::addColumn<QString>("message");
        for (const char* name : {"audio", "video", "video to GIF", "images to PDF", "PDF to images", "image",
                                 "Word to PDF", "Word to PDF through LibreOffice", "PDF to Word",
                                 "PDF compression"}) {
            QTest::addRow("%s, full disk", name) << QString::fromLatin1(name) << true << "磁盘空间不足";
            QTest::addRow("%s, file-size limit", name)
                << QString::fromLatin1(name) << false << "文件超过目标磁盘允许的大小";
        }
    }

    void aFullDiskKeepsTheOldOutput()
    {
        QFETCH(QString, family);
        QFETCH(bool, tmpfs);
        QFETCH(QString, message);
        const Family job = familyNamed(family);
        if (job.libreOffice && !QFileInfo::exists(QStringLiteral("/usr/bin/soffice")))
            QSKIP("LibreOffice is not installed");
        appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), job.libreOffice);
        const auto builtIn = qScopeGuard(
            [] { appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), false); });
        QTemporaryDir scratch;
        const QString input = placedInput(job, scratch.filePath(QStringLiteral("in")), QStringLiteral("年度经营报告"));
        QVERIFY(!input.isEmpty());
        const QString folder = scratch.filePath(QStringLiteral("disk"));
        std::unique_ptr<SmallDisk> disk;
        if (tmpfs) {
            disk = std::make_unique<SmallDisk>(folder, 512);
            if (!disk->mounted())
                QSKIP("no tmpfs can be mounted here (needs root); the file-size limit rows stand in");
        }
        QVERIFY(QDir().mkpath(folder));
        const QString old = folder + QLatin1Char('/') + job.outputName;
        const QByteArray complete = QByteArray("complete output of an earlier run\n").repeated(50);
        QVERIFY(TestFiles::write(old, complete));
        QStringList left{job.outputName};
        if (tmpfs) {
            QVERIFY(disk->fill(folder + QStringLiteral("/filler"), 1024));
            left.append(QStringLiteral("filler"));
        }

        ConversionJobResult result;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (!tmpfs) {
                limit = std::make_unique<FileSizeLimit>(1024);
                QVERIFY(limit->set());
            }
            result = conversionJobService().runJob(requestFor(job, input, folder), {}, {}, nullptr, nullptr);
        }
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        QCOMPARE(TestFiles::bytes(old), complete);
        QCOMPARE(folderEntries(folder), sorted(left));
    }

    // A job stopped midway keeps the complete output of an earlier run at
    // its name, byte for byte, and leaves nothing of its own. The stop comes
    // with the engine's first progress report, as the batch gives it: the
    // answer of keepGoing and, for a PDF converter, its cancelled flag.
    void aStoppedJobKeepsTheOldOutput_data()
    {
        QTest::addColumn<QString>("family");
        for (const char* name : {"audio", "video", "video to GIF", "PDF to images"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void aStoppedJobKeepsTheOldOutput()
    {
        QFETCH(QString, family);
        const Family job = familyNamed(family);
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("kept"));
        const QString input = placedInput(job, folder, QStringLiteral("年度经营报告"));
        QVERIFY(!input.isEmpty());
        const QString old = folder + QLatin1Char('/') + job.outputName;
        const QByteArray complete = QByteArray("complete output of an earlier run\n").repeated(50);
        QVERIFY(TestFiles::write(old, complete));
        bool stopped = false;
        IConverter* converter = nullptr;
        QMutex converterMutex;
        const auto progress = [&](int percent) {
            if (percent < 30 && job.kind != KK::PdfToImage)
                return;
            stopped = true;
            const QMutexLocker lock(&converterMutex);
            if (converter)
                converter->cancelled = true;
        };
        const ConversionJobResult result = conversionJobService().runJob(
            requestFor(job, input, folder), progress, [&] { return !stopped; }, &converter, &converterMutex);
        QVERIFY(stopped);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("转换已取消"));
        QCOMPARE(TestFiles::bytes(old), complete);
        QCOMPARE(folderEntries(folder), sorted({QFileInfo(input).fileName(), job.outputName}));
    }

    // A link at the output name of a built-in Office engine is replaced by
    // the new PDF; the file it points to keeps its bytes.
    void aLinkAtTheOutputNameIsNotFollowed_data()
    {
        QTest::addColumn<QString>("family");
        for (const char* name : {"Word to PDF", "Excel to PDF", "PowerPoint to PDF"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void aLinkAtTheOutputNameIsNotFollowed()
    {
        QFETCH(QString, family);
        const Family job = familyNamed(family);
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("office"));
        const QString input = placedInput(job, folder, QStringLiteral("年度经营报告"));
        QVERIFY(!input.isEmpty());
        const QString victim = scratch.filePath(QStringLiteral("elsewhere.pdf"));
        const QByteArray victimBytes("a file the link points to");
        QVERIFY(TestFiles::write(victim, victimBytes));
        const QString output = folder + QLatin1Char('/') + job.outputName;
        QVERIFY(QFile::link(victim, output));

        const ConversionJobResult result = conversionJobService().runJob(requestFor(job, input, folder), {}, {},
                                                                         nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.outputPath, output);
        QCOMPARE(TestFiles::bytes(victim), victimBytes);
        const QFileInfo written(output);
        QVERIFY(!written.isSymLink());
        QVERIFY(TestFiles::bytes(output).startsWith("%PDF"));
    }

    // LibreOffice keeps its own temporary folder (lu*.tmp) while it runs and
    // leaves it when it is ended early: it goes with the run's work folder,
    // so the temporary folder holds afterwards what it held before. The PDF
    // it made takes its place like every output (the user's file there goes
    // to the trash); a stopped run leaves that file as it was.
    void libreOfficeLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("finished") << false;
        QTest::newRow("stopped once started") << true;
    }

    void libreOfficeLeavesNothingBehind()
    {
        QFETCH(bool, stop);
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/soffice")))
            QSKIP("LibreOffice is not installed");
        appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), true);
        const auto builtIn = qScopeGuard(
            [] { appSettings().setValue(QString::fromLatin1(SettingsKeys::preferLibreOfficeOfficeToPdf), false); });
        const Family job = familyNamed(QStringLiteral("Word to PDF"));
        QTemporaryDir scratch;
        const QString dataHome = scratch.filePath(QStringLiteral("data"));
        const DataHomeGuard dataGuard(dataHome);
        const QString folder = scratch.filePath(QStringLiteral("office"));
        const QString input = placedInput(job, folder, QStringLiteral("年度经营报告"));
        QVERIFY(!input.isEmpty());
        const QString standing = folder + QLatin1Char('/') + job.outputName;
        QVERIFY(TestFiles::write(standing, "the user's own PDF"));
        const QStringList temporaryBefore =
            QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        // The first report comes once LibreOffice has started.
        bool reported = false;
        const ConversionJobResult result = conversionJobService().runJob(
            requestFor(job, input, folder), [&](int) { reported = true; }, [&] { return !(stop && reported); },
            nullptr, nullptr);
        QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 temporaryBefore);
        QCOMPARE(folderEntries(folder), sorted({QFileInfo(input).fileName(), job.outputName}));
        if (stop) {
            QVERIFY(!result.success);
            QCOMPARE(TestFiles::bytes(standing), QByteArray("the user's own PDF"));
            QVERIFY(!QFileInfo::exists(dataHome + QStringLiteral("/Trash/files/") + job.outputName));
            return;
        }
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.outputPath, standing);
        QVERIFY(TestFiles::bytes(standing).startsWith("%PDF"));
        QCOMPARE(TestFiles::bytes(dataHome + QStringLiteral("/Trash/files/") + job.outputName),
                 QByteArray("the user's own PDF"));
    }

    // A write that fails says why: a read-only output folder, a name longer
    // than the file system takes. Nothing is left in the folder.
    void aFailedWriteSaysWhy_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("cause"); // "read-only" or "long name"
        QTest::addColumn<QString>("message");
        for (const char* name : {"PDF to Word", "Word to PDF", "images to PDF", "PDF to images", "image", "audio"})
            QTest::addRow("%s, read-only folder", name) << QString::fromLatin1(name) << "read-only" << "输出文件夹是只读的";
        // The output's extension is one letter longer than the input's.
        for (const char* name : {"PDF to Word", "image", "audio"})
            QTest::addRow("%s, name too long", name) << QString::fromLatin1(name) << "long name" << "文件名过长";
    }

    void aFailedWriteSaysWhy()
    {
        QFETCH(QString, family);
        QFETCH(QString, cause);
        QFETCH(QString, message);
        QTemporaryDir scratch;
        const bool readOnly = cause == QLatin1String("read-only");
        Family job = familyNamed(family);
        if (!readOnly && job.kind == KK::ImageToImage)
            job.format = QStringLiteral("webp");
        if (!readOnly && job.kind == KK::AudioToAudio)
            job.format = QStringLiteral("flac");
        // A 251-byte base name: the input's name fits in 255 bytes, the
        // output's does not.
        const QString name = readOnly ? QStringLiteral("年度经营报告") : QString(83, QChar(0x62A5)) + QStringLiteral("ab");
        const QString inputFolder = scratch.filePath(QStringLiteral("in"));
        const QString input = placedInput(job, inputFolder, name);
        QVERIFY(!input.isEmpty());
        QString folder = inputFolder;
        std::unique_ptr<SmallDisk> disk;
        if (readOnly) {
            folder = scratch.filePath(QStringLiteral("read-only"));
            disk = std::make_unique<SmallDisk>(folder, 1024);
            if (!disk->mounted())
                QSKIP("no tmpfs can be mounted here (needs root)");
            QCOMPARE(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                     0);
        }
        const QStringList before = folderEntries(folder);
        const ConversionJobResult result = conversionJobService().runJob(requestFor(job, input, folder), {}, {},
                                                                         nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        QCOMPARE(folderEntries(folder), before);
    }

    // PDF to images reports a file that exists: the first page's, or the
    // merged picture. A base name so long that the page suffix would pass
    // the file system's 255 bytes is shortened to fit.
    void pdfToImagesNamesWhatItWrote_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("reported");
        const QString longName = QString(81, QChar(0x62A5)) + QStringLiteral("ab"); // 245 bytes
        QTest::newRow("pages") << "报告" << false << "报告_page001.png";
        QTest::newRow("merged") << "报告" << true << "报告_merged.png";
        QTest::newRow("245-byte name, pages") << longName << false << QString(81, QChar(0x62A5)) + "_page001.png";
        QTest::newRow("245-byte name, merged") << longName << true << QString(81, QChar(0x62A5)) + "_merged.png";
    }

    void pdfToImagesNamesWhatItWrote()
    {
        QFETCH(QString, baseName);
        QFETCH(bool, merge);
        QFETCH(QString, reported);
        const Family job = familyNamed(QStringLiteral("PDF to images"));
        QTemporaryDir scratch;
        const QString input = placedInput(job, scratch.filePath(QStringLiteral("in")), baseName);
        QVERIFY(!input.isEmpty());
        const QString folder = scratch.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        ConversionJobRequest request = requestFor(job, input, folder);
        request.mergePages = merge;
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.outputPath, folder + QLatin1Char('/') + reported);
        QVERIFY(QFileInfo(result.outputPath).isFile());
        const QStringList written = folderEntries(folder);
        QCOMPARE(written.size(), merge ? 1 : 3);
        for (const QString& name : written)
            QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
    }

    // Two inputs of one batch named report.pdf, from two folders: the second
    // gets page files of its own ("report (2)_page001.png"), the first's
    // stay as they were written, and nothing goes to the trash.
    void sameNamedInputsOfABatchKeepTheirPagesApart()
    {
        const Family job = familyNamed(QStringLiteral("PDF to images"));
        QTemporaryDir scratch;
        const DataHomeGuard dataGuard(scratch.filePath(QStringLiteral("data")));
        const QString first = placedInput(job, scratch.filePath(QStringLiteral("a")), QStringLiteral("report"));
        const QString second = placedInput(job, scratch.filePath(QStringLiteral("b")), QStringLiteral("report"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QVERIFY(TestFiles::write(second, PdfFixtures::bytes(PdfFixtures::numberedPages(2, 300, 300))));
        const QString folder = scratch.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));

        // As the batch does: the other sources and what earlier jobs wrote
        // are reserved.
        ConversionJobRequest request = requestFor(job, first, folder);
        request.batchReservedPaths = {second};
        const ConversionJobResult one = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY2(one.success, qPrintable(one.message));
        QCOMPARE(one.outputPath, folder + QStringLiteral("/report_page001.png"));
        const QByteArray firstPage = TestFiles::bytes(one.outputPath);

        request.inputPath = second;
        request.batchReservedPaths = {first, one.outputPath};
        const ConversionJobResult two = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY2(two.success, qPrintable(two.message));
        QCOMPARE(two.outputPath, folder + QStringLiteral("/report (2)_page001.png"));
        QCOMPARE(folderEntries(folder),
                 (QStringList{"report (2)_page001.png", "report (2)_page002.png", "report_page001.png",
                              "report_page002.png", "report_page003.png"}));
        QCOMPARE(TestFiles::bytes(one.outputPath), firstPage);
        QCOMPARE(QDir(scratch.filePath(QStringLiteral("data/Trash/files"))).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestOutputKeeping)
#include "test_output_keeping.moc"
