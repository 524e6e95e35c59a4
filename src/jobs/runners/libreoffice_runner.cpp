#include "jobs/runners/libreoffice_runner.h"

#include "jobs/runners/soffice_location.h"
#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"
#include "platform/files/output_file_device.h"
#include "platform/files/staged_output_file.h"
#include "platform/process/child_run.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QUrl>

namespace Varnethert {

namespace {

constexpr int kMinimumPdfBytes = 64;

// The reason a user reads is this program's own sentence in the interface
// language; what LibreOffice printed goes to the log.
OfficeConvertResult failure(const QString& outputPath, const char* message)
{
    OfficeConvertResult result;
    result.outputPath = outputPath;
    result.message = QCoreApplication::translate("Varnethert", message);
    return result;
}

// LibreOffice prints warnings of its own even when it converts.
void logErrorOutput(const QString& errorOutput, bool converted)
{
    if (errorOutput.isEmpty())
        return;
    if (converted)
        qDebug().noquote() << "[LibreOffice] error output:" << errorOutput;
    else
        qWarning().noquote() << "[LibreOffice] error output:" << errorOutput;
}

// LibreOffice exits normally and writes nothing when it cannot load a file.
const char* noOutputReason(const QString& errorOutput)
{
    if (errorOutput.contains(QLatin1String("could not be loaded"), Qt::CaseInsensitive))
        return QT_TRANSLATE_NOOP("Varnethert", "LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）");
    return QT_TRANSLATE_NOOP("Varnethert", "LibreOffice 未生成输出文件");
}

// An empty source gives LibreOffice a new blank document, which it would
// happily print as a blank page: such a file counts as unreadable.
bool copyInput(const QString& inputPath, const QString& copyPath)
{
    const QFileInfo info(inputPath);
    return info.isFile() && info.size() > 0 && QFile::copy(inputPath, copyPath);
}

PlatformProcess::ChildCommand sofficeCommand(const QString& soffice, const QString& workFolder,
                                             const QString& outFolder, const QString& copiedInput)
{
    const QString profileUrl = QString::fromUtf8(
        QUrl::fromLocalFile(workFolder + QStringLiteral("/profile")).toEncoded(QUrl::FullyEncoded));
    PlatformProcess::ChildCommand command;
    command.program = soffice;
    command.arguments = {QStringLiteral("-env:UserInstallation=") + profileUrl,
                         QStringLiteral("--headless"),
                         QStringLiteral("--norestore"),
                         QStringLiteral("--nolockcheck"),
                         QStringLiteral("--nodefault"),
                         QStringLiteral("--nologo"),
                         QStringLiteral("--nofirststartwizard"),
                         QStringLiteral("--convert-to"),
                         QStringLiteral("pdf"),
                         QStringLiteral("--outdir"),
                         outFolder,
                         copiedInput};
    command.workingDirectory = QFileInfo(soffice).absolutePath();
    command.environment = sofficeEnvironment(soffice);
    // LibreOffice keeps a folder of its own (lu*.tmp) in the temporary
    // folder and leaves it behind when it is ended early: this run's goes
    // into its work folder and is removed with it.
    const QString temporary = workFolder + QStringLiteral("/tmp");
    QDir().mkpath(temporary);
    for (const char* name : {"TMPDIR", "TMP", "TEMP"})
        command.environment.insert(QString::fromLatin1(name), temporary);
    return command;
}

bool looksLikePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kMinimumPdfBytes)
        return false;
    return file.read(4) == "%PDF";
}

// The page count of the PDF at `path`, 0 when it does not open.
int pdfPageCount(const QString& path)
{
    QMutexLocker lock(&pdfiumMutex());
    QByteArray buffer;
    const PdfDocumentHandle document(loadPdfDocument(path, nullptr, &buffer, nullptr));
    return document ? FPDF_GetPageCount(document.get()) : 0;
}

// Copied into a staging file beside the output (the work folder may lie on
// another file system), so that a full disk fails here and the shared
// placement deals with what stands at the output name.
bool moveIntoPlace(const QString& produced, const QString& outputPath)
{
    QFile in(produced);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    StagedOutputFile staged(outputPath);
    OutputFileDevice out(staged.path());
    if (!out.openForWriting())
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            break;
    }
    return out.finish() == 0 && in.atEnd() && staged.commit();
}

} // namespace

OfficeConvertResult convertWithLibreOffice(const QString& inputPath, const QString& outputPath,
                                           const std::function<void(int)>& progress,
                                           const std::function<bool()>& keepGoing,
                                           const LibreOfficeLimits& limits)
{
    const QDeadlineTimer deadline(limits.totalMs);
    auto report = [&progress](int percent) {
        if (progress)
            progress(percent);
    };

    const QString soffice = findSoffice();
    if (soffice.isEmpty())
        return failure(outputPath, QT_TRANSLATE_NOOP("Varnethert", "未找到 LibreOffice"));
    const QTemporaryDir work;
    if (!work.isValid())
        return failure(outputPath, QT_TRANSLATE_NOOP("Varnethert", "无法创建临时目录"));
    const QString copiedInput = work.filePath(QStringLiteral("input.") + QFileInfo(inputPath).suffix().toLower());
    if (!copyInput(inputPath, copiedInput))
        return failure(outputPath, QT_TRANSLATE_NOOP("Varnethert", "无法读取输入文件"));
    const QString outFolder = work.filePath(QStringLiteral("out"));
    QDir().mkpath(outFolder);

    PlatformProcess::ChildLimits childLimits;
    childLimits.startMs = limits.startMs;
    childLimits.pollMs = limits.pollMs;
    childLimits.deadline = deadline;
    childLimits.killWaitMs = limits.killWaitMs;
    const PlatformProcess::ChildOutcome outcome = PlatformProcess::runChildInOwnGroup(
        sofficeCommand(soffice, work.path(), outFolder, copiedInput), childLimits, [&] { report(10); },
        keepGoing);
    switch (outcome.end) {
    case PlatformProcess::ChildEnd::NotStarted:
        return failure(outputPath, QT_TRANSLATE_NOOP("Varnethert", "LibreOffice 启动失败"));
    case PlatformProcess::ChildEnd::TimedOut:
        return failure(outputPath, QT_TRANSLATE_NOOP("Varnethert", "LibreOffice 转换超时"));
    case PlatformProcess::ChildEnd::Stopped:
        return failure(outputPath, QT_TRANSLATE_NOOP("Varnethert", "LibreOffice 转换已取消"));
    case PlatformProcess::ChildEnd::Finished: break;
    }
    report(90);
    const QString errorOutput = QString::fromLocal8Bit(outcome.standardError).trimmed();
    const auto producedNothingUsable = [&](const char* message) {
        logErrorOutput(errorOutput, false);
        return failure(outputPath, message);
    };

    const QString produced = outFolder + QStringLiteral("/input.pdf");
    if (!QFileInfo::exists(produced))
        return producedNothingUsable(noOutputReason(errorOutput));
    if (!looksLikePdf(produced))
        return producedNothingUsable(QT_TRANSLATE_NOOP("Varnethert", "LibreOffice 输出不是有效 PDF"));
    const int pages = pdfPageCount(produced);
    if (pages <= 0)
        return producedNothingUsable(QT_TRANSLATE_NOOP("Varnethert", "LibreOffice 生成的 PDF 无法打开"));
    logErrorOutput(errorOutput, true);
    if (!moveIntoPlace(produced, outputPath))
        return failure(outputPath, QT_TRANSLATE_NOOP("Varnethert", "无法写出输出文件"));

    qDebug() << "[LibreOffice] PDF ok, pages:" << pages << "size:" << QFileInfo(outputPath).size();
    report(100);
    OfficeConvertResult result;
    result.success = true;
    result.outputPath = outputPath;
    return result;
}

} // namespace Varnethert
